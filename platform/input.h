// Keys, mouse buttons and modifier states as the windows receive them.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Key codes. Letters and digits use their upper-case ASCII codes.
enum Key : int {
    KeyNone = 0,
    KeyBackspace = 8,
    KeyTab = 9,
    KeyEnter = 13,
    KeyShift = 16,
    KeyCtrl = 17,
    KeyAlt = 18,
    KeyEscape = 27,
    KeySpace = 32,
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyEnd = 35,
    KeyHome = 36,
    KeyArrowLeft = 37,
    KeyArrowUp = 38,
    KeyArrowRight = 39,
    KeyArrowDown = 40,
    KeyInsert = 45,
    KeyDelete = 46,
    Key0 = '0',
    KeyA = 'A',
    KeyF1 = 112,
    KeyF2, KeyF3, KeyF4, KeyF5, KeyF6, KeyF7, KeyF8, KeyF9, KeyF10, KeyF11, KeyF12,
    KeyCount = 256
};

enum class MouseButton { Left, Right, Middle };

// Modifier keys and mouse buttons held while an event happens.
struct ShiftState {
    enum : unsigned { Shift = 1, Alt = 2, Ctrl = 4, Left = 8, Right = 16, Middle = 32, Double = 64 };
    unsigned bits = 0;
    bool Has(unsigned b) const { return (bits & b) != 0; }
    bool operator==(const ShiftState&) const = default;
};
inline ShiftState ShiftOf(unsigned bits) { return ShiftState{bits}; }

// One input event in logical screen pixels (800 x 600).
struct InputEvent {
    enum class Kind { MouseDown, MouseUp, MouseMove, Wheel, KeyDown, KeyUp, Text, CloseRequest };
    Kind kind = Kind::MouseMove;
    int x = 0, y = 0;
    MouseButton button = MouseButton::Left;
    int key = KeyNone;
    ShiftState shift;
    int wheel = 0;     // notches for Kind::Wheel, positive away from the user
    std::string text;  // single-byte text (CP1252) for Kind::Text
};

// Converts UTF-8 to CP1252; characters without a CP1252 byte are dropped.
std::string Utf8ToCp1252(const std::string& utf8);
// Converts CP1252 to UTF-8 (for file names and the mail program); bytes that CP1252 leaves
// unused are dropped.
std::string Cp1252ToUtf8(const std::string& text);
// CP1252 text in lower case: the ASCII letters and the accented capitals.
std::string Cp1252ToLower(std::string text);

}  // namespace platform
