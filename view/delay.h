// The busy wait behind every pause of the game: it handles no input and lets no timer run.
#pragma once

// Waits until ms - 15 milliseconds have passed on the game clock; 15 or less returns after one
// reading. While it waits, the screen is kept showing what was drawn before the call.
void Delay(int ms);
