// Start-up wiring: every subsystem's routines for the upward calls of state/hooks.h.
#pragma once

// Installs the hooks of the view, the engine and the screens (the developer tools install
// their own from main).
void InstallAllHooks();
