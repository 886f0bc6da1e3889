/*
 * Every caller shares one Settings object, created on the first call.
 */
#include "platform/settings.h"

namespace platform {

Settings& GetSettings() {
    static Settings s;
    return s;
}

}  // namespace platform
