/*
 * Holds the one ObjectTable that the units of both sides share.
 */
#include "state/objects.h"

ObjectTableType ObjectTable;
