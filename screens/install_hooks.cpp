/*
 * Calls the installers of map drawing, movement, the screens and the play window in turn, so that
 * lower code reaches them through hooks without including them.
 */
#include "screens/install_hooks.h"

#include "engine/movement/move_range.h"
#include "screens/end_screen.h"
#include "screens/headquarters.h"
#include "screens/message_window.h"
#include "screens/score_submission.h"
#include "screens/startup.h"
#include "view/map_views.h"
#include "view/play_window.h"

void InstallAllHooks() {
    InstallMapDrawingHooks();
    InstallMovementHooks();
    InstallEndScreenHooks();
    InstallHeadquartersHooks();
    InstallScoreSubmissionHooks();
    InstallPlayWindowHooks();
    InstallMessageWindowHooks();
    InstallStartupHooks();
}
