#include "forms/message_window_layout.h"

using namespace platform::colors;
using forms::Kind;
using forms::kParentColor;

namespace {

constexpr const char* kClick = "CLICK TO CONTINUE";
constexpr unsigned kLine = forms::kCentred | forms::kFixedSize | forms::kTransparent;

// Kind, name, left, top, width, height, caption, font, colour, hint, switches.
const forms::Component kMessageWindow[] = {
    {Kind::Label, "LB1", 8, 1, 330, 17, "", forms::Courier(15), kParentColor, kClick, kLine},
    {Kind::Image, "IMzastava", 145, 20, 52, 33, "", {}, kParentColor, kClick},
    {Kind::Label, "LB2", 9, 60, 330, 17, "", forms::Courier(15), kParentColor, kClick, kLine},
    {Kind::Label, "LB3", 9, 83, 330, 17, "", forms::Courier(13), kParentColor, kClick, kLine},
    {Kind::Label, "LB4", 9, 107, 330, 17, "", forms::Courier(13), kParentColor, kClick, kLine},
    {Kind::Label, "lb5", 9, 131, 330, 17, "", forms::Courier(13, kNavy), kParentColor, kClick, kLine},
    {Kind::Button, "BTsave", 2, 220, 78, 19, "SAVE GAME", {"Times New Roman", 11, true}, kParentColor,
     "SAVE THE CURRENT GAME"},
};

}  // namespace

std::span<const forms::Component> MessageWindowComponents() { return kMessageWindow; }

TF70_PORUKALayout::TF70_PORUKALayout()
    : built_(*this, kMessageWindow),
      LB1(built_.layout.Get<platform::Label>("LB1")),
      IMzastava(built_.layout.Get<platform::Image>("IMzastava")),
      LB2(built_.layout.Get<platform::Label>("LB2")),
      LB3(built_.layout.Get<platform::Label>("LB3")),
      LB4(built_.layout.Get<platform::Label>("LB4")),
      lb5(built_.layout.Get<platform::Label>("lb5")),
      BTsave(built_.layout.Get<platform::Button>("BTsave")) {
    // No border, a client area of 346 by 240 in the middle of the screen.
    SetName("F70_PORUKA");
    SetCentred(346, 240);
    SetHint(kClick);
    SetShowHint(true);
}
