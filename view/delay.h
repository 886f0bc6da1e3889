// The busy wait behind every pause of the game: it handles no input and lets no timer run.
#pragma once
#include <functional>

// Waits until ms - 15 milliseconds have passed on the game clock; 15 or less returns after one
// reading. The frame drawn so far is presented first, so the screen shows it during the wait.
void Delay(int ms);

// What presents the current frame to the screen during a wait (nothing until one is installed).
void SetDelayPresenter(std::function<void()> present);
