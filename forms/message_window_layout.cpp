#include "forms/message_window_layout.h"

namespace forms {

namespace {

using namespace platform::colors;

constexpr const char* kClick = "CLICK TO CONTINUE";
constexpr unsigned kLine = kCentred | kFixedSize | kTransparent;

const Component kRows[] = {
    // kind          name         left top  width height caption  font         colour        hint    switches
    {Kind::Label,  "LB1",       8,   1,   330,  17,   "",      Courier(15), kParentColor, kClick, kLine},
    {Kind::Image,  "IMzastava", 145, 20,  52,   33,   "",      {},          kParentColor, kClick},
    {Kind::Label,  "LB2",       9,   60,  330,  17,   "",      Courier(15), kParentColor, kClick, kLine},
    {Kind::Label,  "LB3",       9,   83,  330,  17,   "",      Courier(13), kParentColor, kClick, kLine},
    {Kind::Label,  "LB4",       9,   107, 330,  17,   "",      Courier(13), kParentColor, kClick, kLine},
    {Kind::Label,  "lb5",       9,   131, 330,  17,   "",      Courier(13, kNavy), kParentColor, kClick, kLine},
    {Kind::Button, "BTsave",    2,   220, 78,   19,   "SAVE GAME", {"Times New Roman", 11, true}, kParentColor,
     "SAVE THE CURRENT GAME"},
};

}  // namespace

const FormLayout& MessageWindowLayout() {
    // No border, a client area of 346 by 240 in the middle of the screen; any key closes it.
    static const FormLayout layout{
        {.maximised = false, .width = 346, .height = 240, .keyPreview = true, .hint = kClick}, kRows};
    return layout;
}

}  // namespace forms
