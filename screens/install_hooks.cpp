#include "screens/install_hooks.h"

#include "view/map_views.h"

void InstallAllHooks() {
    InstallMapDrawingHooks();
}
