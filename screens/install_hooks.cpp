#include "screens/install_hooks.h"

#include "engine/movement/move_range.h"
#include "screens/end_screen.h"
#include "screens/headquarters.h"
#include "screens/score_submission.h"
#include "view/map_views.h"

void InstallAllHooks() {
    InstallMapDrawingHooks();
    InstallMovementHooks();
    InstallEndScreenHooks();
    InstallHeadquartersHooks();
    InstallScoreSubmissionHooks();
}
