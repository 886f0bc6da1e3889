/*
 * Draws the program's standard controls on a Canvas and turns mouse and key input into changes of
 * their state. The helpers in `look` supply bevels, wrapped text and scroll bars, and the
 * controls' Paint methods build on them in coordinates relative to the control's own top left
 * corner. Setters and input handlers change the stored state and call Invalidate; Paint then draws
 * from that state. Scrolling rests on a ScrollState shared by painting and mouse handling, so the
 * rectangle given to VScrollBar and the offsets given to ScrollPress and ScrollDragTo must agree.
 * Input handlers also pass the event to the Control base class, and whether that happens before or
 * after their own work matters in several of them.
 */
#include "platform/widgets.h"

#include <algorithm>

#include "platform/file_error.h"
#include "platform/file_paths.h"

namespace platform {

namespace look {

// Four one-pixel strips. The top and left ones stop a pixel short, so the top right and bottom
// left corners take the bottomRight colour. The caller's brush is put back at the end, which lets
// painters nest these calls.
void Frame(platform::Canvas& c, const Rect& r, platform::Color topLeft, platform::Color bottomRight) {
    if (r.IsEmpty()) return;
    Brush keep = c.GetBrush();
    c.SetBrush({topLeft, BrushStyle::kSolid});
    c.FillRect({r.left, r.top, r.right - 1, r.top + 1});
    c.FillRect({r.left, r.top, r.left + 1, r.bottom - 1});
    c.SetBrush({bottomRight, BrushStyle::kSolid});
    c.FillRect({r.left, r.bottom - 1, r.right, r.bottom});
    c.FillRect({r.right - 1, r.top, r.right, r.bottom});
    c.SetBrush(keep);
}

// Two nested frames make a bevel two pixels thick. Swapping light and dark turns the raised look
// of a button into the sunken one of an edit field, so contents have to start at least two pixels
// in.
void Edge(platform::Canvas& c, const Rect& r, bool raised) {
    Rect inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    if (raised) {
        Frame(c, r, kHighlight, kDark);
        Frame(c, inner, kFace, kShadow);
    } else {
        Frame(c, r, kShadow, kHighlight);
        Frame(c, inner, kDark, kFace);
    }
}

// Splits at CR, LF or CRLF, then breaks lines wider than `width` if `wrap` is set. The result has
// at least one line: empty text gives one empty line, and "a\n" gives "a" and an empty line.
// Widths come from the canvas's current font, so the caller sets that first.
std::vector<std::string> Wrap(platform::Canvas& c, const std::string& text, int width, bool wrap) {
    std::vector<std::string> raw;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            raw.push_back(cur);
            cur.clear();
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += ch;
        }
    }
    raw.push_back(cur);
    if (!wrap) return raw;
    std::vector<std::string> out;
    for (const std::string& line : raw) {
        std::string rest = line;
        while (!rest.empty() && c.TextWidth(rest) > width) {
            // Break at the last blank that fits, or inside the word when none does.
            std::size_t cut = 0;
            // With room for eight equal characters, "red green blue" fits up to k = 8 and the only
            // blank seen is at 3, so "red" is cut off; the next round cuts "green" and leaves
            // "blue". The blank itself need not fit, as it is dropped.
            for (std::size_t k = 1; k <= rest.size(); ++k) {
                if (c.TextWidth(std::string_view(rest).substr(0, k)) > width) break;
                if (k < rest.size() && rest[k] == ' ') cut = k;
                if (cut == 0 && k == rest.size()) cut = k;
            }
            // No blank to break at: take as many characters as fit, but at least one even if that
            // is too wide, since a cut of 0 would keep the loop running forever.
            if (cut == 0) {
                cut = 1;
                while (cut < rest.size() && c.TextWidth(std::string_view(rest).substr(0, cut + 1)) <= width) ++cut;
            }
            out.push_back(rest.substr(0, cut));
            // The blanks at the break are dropped so that the next line starts with a word.
            rest = rest.substr(cut);
            while (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        }
        // Pushed even when empty, so blank lines in the text keep their height.
        out.push_back(rest);
    }
    return out;
}

// Draws with the canvas's current font, and lines are spaced by the height of "Wg" whatever they
// hold. Nothing is clipped here: a block taller than r starts above it when centred, and a line
// too wide for r sticks out on both sides when centred.
void Text(platform::Canvas& c, const Rect& r, const std::string& text, Alignment a, bool wrap, bool vcentre) {
    std::vector<std::string> lines = Wrap(c, text, r.Width(), wrap);
    int lh = c.TextHeight("Wg");
    int y = r.top;
    if (vcentre) y = r.top + (r.Height() - lh * int(lines.size())) / 2;
    Brush keep = c.GetBrush();
    // A clear brush leaves the background visible between the glyphs.
    c.SetBrush({keep.color, BrushStyle::kClear});
    for (const std::string& line : lines) {
        int w = c.TextWidth(line);
        int x = r.left;
        if (a == Alignment::Center) x = r.left + (r.Width() - w) / 2;
        if (a == Alignment::Right) x = r.right - w;
        c.TextOut(x, y, line);
        y += lh;
    }
    c.SetBrush(keep);
}

// Draws the bar along the right side of r: a square arrow button at each end and the thumb on the
// track between them. ScrollPress repeats this geometry for hit testing, so a change here needs
// the same change there.
void VScrollBar(platform::Canvas& c, const Rect& r, const ScrollState& s) {
    Rect bar{r.right - kScrollBarWidth, r.top, r.right, r.bottom};
    Brush keep = c.GetBrush();
    c.SetBrush({Rgb(224, 224, 224), BrushStyle::kSolid});
    c.FillRect(bar);
    Rect up{bar.left, bar.top, bar.right, bar.top + kScrollBarWidth};
    Rect down{bar.left, bar.bottom - kScrollBarWidth, bar.right, bar.bottom};
    for (const Rect& b : {up, down}) {
        c.SetBrush({kFace, BrushStyle::kSolid});
        c.FillRect(b);
        Edge(c, b, true);
    }
    // Arrow heads.
    c.SetBrush({kDark, BrushStyle::kSolid});
    int cx = bar.left + kScrollBarWidth / 2;
    // Row i is 2i + 1 pixels wide, giving 1, 3, 5 and 7: the upper head widens downwards, the
    // lower one is its mirror image.
    for (int i = 0; i < 4; ++i) {
        c.FillRect({cx - i, up.top + 5 + i, cx + i + 1, up.top + 6 + i});
        c.FillRect({cx - i, down.bottom - 6 - i, cx + i + 1, down.bottom - 5 - i});
    }
    int track = bar.Height() - 2 * kScrollBarWidth;
    // The thumb is at least 8 pixels long, so a shorter track shows none.
    if (s.Needed() && track > 8) {
        // With a track of 100, a page of 10 and a range of 40 the thumb is 25 long. It then has 75
        // pixels to travel, and at position Max() it touches the lower button.
        int thumb = std::max(8, track * s.page / std::max(s.range, 1));
        int top = up.bottom + (track - thumb) * s.position / std::max(s.Max(), 1);
        Rect t{bar.left, top, bar.right, top + thumb};
        c.SetBrush({kFace, BrushStyle::kSolid});
        c.FillRect(t);
        Edge(c, t, true);
    }
    c.SetBrush(keep);
}

namespace {
// The same formula as in VScrollBar, so that presses and drags meet the thumb where it is drawn.
// The inner max keeps an empty range from dividing by zero.
int ThumbLength(const ScrollState& s, int track) { return std::max(8, track * s.page / std::max(s.range, 1)); }
}  // namespace

// x and y are relative to the area given to VScrollBar, w and h are its size. The result tells
// whether the press belonged to the bar, even if the position could not move, so a caller can keep
// it from reaching its contents.
bool ScrollPress(ScrollState& s, int x, int y, int w, int h, ScrollDrag* drag) {
    if (!s.Needed() || x < w - kScrollBarWidth || x >= w) return false;
    if (y < kScrollBarWidth)
        s.position -= 1;
    else if (y >= h - kScrollBarWidth)
        s.position += 1;
    else {
        int track = h - 2 * kScrollBarWidth;
        int thumb = ThumbLength(s, track);
        int top = kScrollBarWidth + (track - thumb) * s.position / std::max(s.Max(), 1);
        // The track above the thumb goes back a page and the track below goes on a page. On the
        // thumb itself a drag begins, and the distance from its top is kept so that it does not
        // jump to the pointer.
        if (y < top)
            s.position -= s.page;
        else if (y >= top + thumb)
            s.position += s.page;
        else if (drag)
            *drag = {true, y - top};
    }
    // The steps above may overshoot either end.
    s.Clamp();
    return true;
}

// Turns the pointer's height back into a position, the inverse of the thumb placement in
// VScrollBar. y and h are measured as in ScrollPress. Without an active drag, or when the thumb
// fills the track, nothing changes.
void ScrollDragTo(ScrollState& s, const ScrollDrag& drag, int y, int h) {
    int track = h - 2 * kScrollBarWidth;
    int span = track - ThumbLength(s, track);
    if (!drag.active || span <= 0) return;
    int offset = y - drag.grab - kScrollBarWidth;
    // Adding half the span rounds to the nearest position: with a span of 75 and Max() of 30, an
    // offset of 32 gives (960 + 37) / 75 = 13, where plain division would give 12. A pointer
    // beyond the track is caught by Clamp.
    s.position = (offset * s.Max() + span / 2) / span;
    s.Clamp();
}

}  // namespace look

namespace {
// An etched look: a light copy one pixel down and to the right, then the dark text over it. The
// order matters, as the light copy would otherwise cover the dark one. It starts from the canvas's
// font, which DrawCaption has set.
void DisabledText(platform::Canvas& c, const Rect& r, const std::string& text, Alignment a, bool wrap, bool vc) {
    platform::Font f = c.GetFont();
    platform::Font light = f;
    light.color = look::kHighlight;
    c.SetFont(light);
    look::Text(c, r.Offset(1, 1), text, a, wrap, vc);
    light.color = look::kShadow;
    c.SetFont(light);
    look::Text(c, r, text, a, wrap, vc);
    c.SetFont(f);
}

// Greyed by its own state or a container's; a window disabled under a modal one keeps the
// look of its controls.
bool LooksEnabled(const Control& ctl) {
    // The walk ends at the control without a parent before its own state is read.
    for (const Control* c = &ctl; c->Parent(); c = c->Parent())
        if (!c->Enabled()) return false;
    return true;
}

// Leaves the control's font selected on the canvas, and measures the caption with it.
void DrawCaption(Control& ctl, platform::Canvas& c, const Rect& r, Alignment a, bool wrap, bool vc) {
    c.SetFont(ctl.Font());
    if (LooksEnabled(ctl))
        look::Text(c, r, ctl.Caption(), a, wrap, vc);
    else
        DisabledText(c, r, ctl.Caption(), a, wrap, vc);
}

// Leaves its solid brush on the canvas, so painters choose their own brush before they fill
// anything else.
void FillBack(Control& ctl, platform::Canvas& c) {
    c.SetBrush({ctl.Color(), BrushStyle::kSolid});
    c.FillRect({0, 0, ctl.Width(), ctl.Height()});
}

// Sets every second pixel along the four sides, which gives a dotted line with the background
// showing through.
void FocusRect(platform::Canvas& c, const Rect& r) {
    for (int x = r.left; x < r.right; x += 2) {
        c.SetPixel(x, r.top, look::kDark);
        c.SetPixel(x, r.bottom - 1, look::kDark);
    }
    for (int y = r.top; y < r.bottom; y += 2) {
        c.SetPixel(r.left, y, look::kDark);
        c.SetPixel(r.right - 1, y, look::kDark);
    }
}
}  // namespace

// ---- Label

Label::Label(Control* parent) : Control(parent) {}

void Label::SetAlignment(Alignment a) {
    Assign(alignment_, a);
}

void Label::SetTransparent(bool v) {
    Assign(transparent_, v);
}

// Turning it on fits the label at once; turning it off leaves the last size in place.
void Label::SetAutoSize(bool v) {
    autoSize_ = v;
    if (v) AdjustSize();
}

void Label::SetWordWrap(bool v) {
    if (v == wordWrap_) return;
    wordWrap_ = v;
    if (autoSize_) AdjustSize();
    Invalidate();
}

void Label::TextChanged() {
    if (autoSize_) AdjustSize();
}

// Measures on a one-pixel bitmap, since only text sizes are needed; that lets it run at times when
// no Paint canvas is at hand.
void Label::AdjustSize() {
    Bitmap scratch(1, 1);
    platform::Canvas c(&scratch);
    c.SetFont(Font());
    std::vector<std::string> lines = look::Wrap(c, Caption(), Width(), wordWrap_);
    int w = 0;
    for (const auto& l : lines) w = std::max(w, c.TextWidth(l));
    int h = c.TextHeight("Wg") * int(lines.size());
    // When wrapping, the width is what the lines were broken to, so only the height follows the
    // text.
    if (wordWrap_) {
        SetHeight(h);
        return;
    }
    // A right-aligned label keeps its right edge: at left 100 and width 50, a new width of 30
    // moves left to 120 and the edge stays at 150. Other alignments keep the left edge.
    int left = Left();
    if (alignment_ == Alignment::Right) left = Left() + Width() - w;
    SetBounds(left, Top(), w, h);
}

void Label::Paint(platform::Canvas& c) {
    if (!transparent_) FillBack(*this, c);
    DrawCaption(*this, c, {0, 0, Width(), Height()}, alignment_, wordWrap_, false);
}

// ---- Button

Button::Button(Control* parent) : Control(parent) {
    SetColor(look::kFace);
    SetBounds(0, 0, 75, 25);
}

void Button::Paint(platform::Canvas& c) {
    FillBack(*this, c);
    Rect r{0, 0, Width(), Height()};
    if (pressed_) {
        look::Frame(c, r, look::kDark, look::kDark);
        look::Frame(c, {1, 1, Width() - 1, Height() - 1}, look::kShadow, look::kShadow);
    } else {
        look::Edge(c, r, true);
    }
    // The caption moves a pixel right and down with the button, which makes the press visible.
    int d = pressed_ ? 1 : 0;
    DrawCaption(*this, c, {2 + d, 2 + d, Width() - 2 + d, Height() - 2 + d}, Alignment::Center, false, true);
    if (Focused()) FocusRect(c, {4, 4, Width() - 4, Height() - 4});
}

// held_ records that the press began on this button, and pressed_ whether it is drawn down. They
// part when the pointer is dragged off the button with the mouse button still held.
void Button::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    Control::MouseDown(b, s, x, y);
    if (b == MouseButton::Left) {
        held_ = true;
        pressed_ = true;
        Invalidate();
    }
}

// While held, the button rises when the pointer leaves it and sinks again when it returns; it is
// redrawn only when that changes.
void Button::MouseMove(ShiftState s, int x, int y) {
    if (held_) {
        bool in = HitTest(x, y);
        if (in != pressed_) {
            pressed_ = in;
            Invalidate();
        }
    }
    Control::MouseMove(s, x, y);
}

// Both flags are cleared before the base class is called, so whatever runs from there finds the
// button already up.
void Button::MouseUp(MouseButton b, ShiftState s, int x, int y) {
    if (b == MouseButton::Left) {
        held_ = false;
        if (pressed_) {
            pressed_ = false;
            Invalidate();
        }
    }
    Control::MouseUp(b, s, x, y);
}

// The base class sees the key first and may change it, as it is passed by reference. A key used
// here becomes KeyNone before Click, so the caller does not act on it again.
void Button::KeyDown(int& key, ShiftState s) {
    Control::KeyDown(key, s);
    if (key == KeySpace || key == KeyEnter) {
        key = KeyNone;
        Click();
    }
}

// ---- SpeedButton

SpeedButton::SpeedButton(Control* parent) : Control(parent) {
    SetColor(look::kFace);
    SetBounds(0, 0, 25, 25);
}

void SpeedButton::SetFlat(bool v) {
    Assign(flat_, v);
}

void SpeedButton::SetTransparent(bool v) {
    Assign(transparent_, v);
}

void SpeedButton::Paint(platform::Canvas& c) {
    Rect r{0, 0, Width(), Height()};
    // Only a button that is both flat and transparent leaves the background as it is.
    if (!flat_ || !transparent_) FillBack(*this, c);
    // A flat button has no frame at rest; one appears when it is pressed, or when the pointer is
    // over it and it is enabled.
    if (flat_) {
        if (pressed_)
            look::Frame(c, r, look::kShadow, look::kHighlight);
        else if (hot_ && EffectivelyEnabled())
            look::Frame(c, r, look::kHighlight, look::kShadow);
    } else if (pressed_) {
        look::Edge(c, r, false);
    } else {
        look::Edge(c, r, true);
    }
    int d = pressed_ ? 1 : 0;
    DrawCaption(*this, c, {1 + d, 1 + d, Width() - 1 + d, Height() - 1 + d}, Alignment::Center, false, true);
}

void SpeedButton::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    Control::MouseDown(b, s, x, y);
    if (b == MouseButton::Left) {
        held_ = true;
        pressed_ = true;
        Invalidate();
    }
}

void SpeedButton::MouseMove(ShiftState s, int x, int y) {
    bool in = HitTest(x, y);
    if (held_ && in != pressed_) {
        pressed_ = in;
        Invalidate();
    }
    // Hover is not updated while the button is held. It shows only on a flat button, so others
    // note it without a redraw.
    if (!held_ && in != hot_) {
        hot_ = in;
        if (flat_) Invalidate();
    }
    Control::MouseMove(s, x, y);
}

void SpeedButton::MouseUp(MouseButton b, ShiftState s, int x, int y) {
    if (b == MouseButton::Left) {
        held_ = false;
        hot_ = HitTest(x, y);
        if (pressed_) {
            pressed_ = false;
            Invalidate();
        }
    }
    Control::MouseUp(b, s, x, y);
}

void SpeedButton::MouseLeave() {
    if (hot_) {
        hot_ = false;
        if (flat_) Invalidate();
    }
}

// ---- Edit

Edit::Edit(Control* parent) : Control(parent) {
    SetColor(colors::kWhite);
    SetBounds(0, 0, 121, 21);
    SetCursor(Cursor::IBeam);
}

// Text starts four pixels in, and MouseDown relies on the same margin to find the caret. The caret
// is drawn only in a focused, writable field whose text is not selected as a whole, the one kind
// of selection there is.
void Edit::Paint(platform::Canvas& c) {
    FillBack(*this, c);
    look::Edge(c, {0, 0, Width(), Height()}, false);
    c.SetFont(Font());
    int th = c.TextHeight("Wg");
    int y = (Height() - th) / 2;
    if (allSelected_ && Focused() && !Text().empty()) {
        c.SetBrush({colors::kNavy, BrushStyle::kSolid});
        c.FillRect({4, y, 4 + c.TextWidth(Text()), y + th});
        platform::Font white = Font();
        white.color = colors::kWhite;
        // Stays selected for the text drawn below, which would otherwise keep its normal colour on
        // the navy bar.
        c.SetFont(white);
    }
    c.SetBrush({Color(), BrushStyle::kClear});
    c.TextOut(4, y, Text());
    if (Focused() && !readOnly_ && !allSelected_) {
        int x = 4 + c.TextWidth(std::string_view(Text()).substr(0, std::size_t(caret_)));
        c.SetBrush({Font().color, BrushStyle::kSolid});
        c.FillRect({x, y, x + 1, y + th});
    }
}

// The way the field's own edits go in. While changing_ is set, TextChanged leaves the caret alone;
// otherwise each typed character would send it to the end. The caret is stored before the text, so
// an OnChange handler finds both up to date. `caret` has to lie within the new text.
void Edit::Change(const std::string& text, int caret) {
    changing_ = true;
    caret_ = caret;
    SetText(text);
    changing_ = false;
    Invalidate();
}

// Text set from outside puts the caret at its end, so an old place cannot lie beyond a shorter
// text: with the caret at 8, setting "abc" moves it to 3.
void Edit::TextChanged() {
    if (!changing_) caret_ = int(Text().size());
    if (OnChange) OnChange(*this);
}

// Focus gained by the keyboard selects the whole text, so that typing replaces it; a mouse press
// sets mouseFocus_ first and gets a caret instead. The flag serves for one change of focus.
void Edit::FocusChanged() {
    allSelected_ = Focused() && !mouseFocus_;
    mouseFocus_ = false;
}

// The caret is a gap between bytes, from 0 before the first to the text's size after the last.
// Printable characters arrive through TextInput, not here.
void Edit::KeyDown(int& key, ShiftState s) {
    Control::KeyDown(key, s);
    std::string t = Text();
    if (allSelected_ && (key == KeyBackspace || key == KeyDelete)) {
        allSelected_ = false;
        if (!readOnly_) Change("", 0);
        return;
    }
    // Moving the caret gives up the selection; the move then starts from the stored caret, not
    // from an end of the selected text.
    if (key == KeyArrowLeft || key == KeyArrowRight || key == KeyHome || key == KeyEnd) allSelected_ = false;
    switch (key) {
        case KeyArrowLeft:
            if (caret_ > 0) --caret_;
            break;
        case KeyArrowRight:
            if (caret_ < int(t.size())) ++caret_;
            break;
        case KeyHome:
            caret_ = 0;
            break;
        case KeyEnd:
            caret_ = int(t.size());
            break;
        case KeyBackspace:
            // At caret 3 in "abcd" this erases index 2, leaving "abd" with the caret at 2.
            if (!readOnly_ && caret_ > 0) {
                t.erase(std::size_t(caret_ - 1), 1);
                Change(t, caret_ - 1);
            }
            break;
        case KeyDelete:
            if (!readOnly_ && caret_ < int(t.size())) {
                t.erase(std::size_t(caret_), 1);
                Change(t, caret_);
            }
            break;
        // Other keys leave the field as it is and need no redraw.
        default:
            return;
    }
    Invalidate();
}

// Builds the new text in a copy and hands it over once, so a longer input counts as one change.
void Edit::TextInput(const std::string& text) {
    if (readOnly_) return;
    std::string t = Text();
    int caret = caret_;
    // The selection is removed before the length check, so replacing text has the full maxLength_
    // to use.
    if (allSelected_) {
        allSelected_ = false;
        t.clear();
        caret = 0;
    }
    for (char ch : text) {
        // Control characters are dropped. The cast matters: where char is signed, bytes from 128
        // up would be negative and be dropped too.
        if (static_cast<unsigned char>(ch) < 32) continue;
        if (maxLength_ > 0 && int(t.size()) >= maxLength_) break;
        t.insert(t.begin() + caret, ch);
        ++caret;
    }
    if (t != Text()) Change(t, caret);
}

void Edit::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    // Set around the base call so that a change of focus made during it is known to come from the
    // mouse. Cleared afterwards because a field that already has the focus gets no FocusChanged to
    // clear it.
    mouseFocus_ = true;
    Control::MouseDown(b, s, x, y);
    mouseFocus_ = false;
    allSelected_ = false;
    // The caret goes to the nearest gap between characters.
    Bitmap scratch(1, 1);
    platform::Canvas c(&scratch);
    c.SetFont(Font());
    int best = 0;
    // Takes the last gap that lies no more than two pixels right of the pointer: with gaps at 4,
    // 10 and 16, a press at 9 picks the one at 10 and a press at 7 the one at 4.
    for (int i = 0; i <= int(Text().size()); ++i) {
        int gx = 4 + c.TextWidth(std::string_view(Text()).substr(0, std::size_t(i)));
        if (gx <= x + 2) best = i;
    }
    caret_ = best;
    Invalidate();
}

// ---- Memo

Memo::Memo(Control* parent) : Control(parent) {
    SetColor(colors::kWhite);
    SetBounds(0, 0, 185, 89);
}

// New contents are shown from the top. The scroll range is left to the next Paint, which knows how
// many lines the wrapping makes.
void Memo::SetLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    scroll_.position = 0;
    Invalidate();
}

void Memo::AddLine(const std::string& line) {
    lines_.push_back(line);
    Invalidate();
}

void Memo::Clear() { SetLines({}); }

// A line break at the end of the file adds no empty line, unlike in look::Wrap: "a\nb\n" gives two
// lines. The memo's lines are replaced last, so an error raised while reading leaves the old ones.
void Memo::LoadFromFile(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(ResolvePath(path.string()));
    const std::string all(bytes.begin(), bytes.end());
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = 0; i < all.size(); ++i) {
        char ch = all[i];
        if (ch == '\n') {
            lines.push_back(cur);
            cur.clear();
        } else if (ch == '\r') {
            lines.push_back(cur);
            cur.clear();
            if (i + 1 < all.size() && all[i + 1] == '\n') ++i;
        } else {
            cur += ch;
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    SetLines(std::move(lines));
}

void Memo::SetAlignment(Alignment a) {
    Assign(alignment_, a);
}

void Memo::SetWordWrap(bool v) {
    Assign(wordWrap_, v);
}

void Memo::SetScrollBar(bool v) {
    Assign(scrollBar_, v);
}

// The lines as shown: one stored line may become several. Scrolling counts these, not the stored
// ones.
std::vector<std::string> Memo::Layout() const {
    Bitmap scratch(1, 1);
    platform::Canvas c(&scratch);
    c.SetFont(Font());
    // Four pixels of margin on both sides. The bar's width is taken off even when there is nothing
    // to scroll; otherwise the wrapping would depend on the number of lines, which depends on the
    // wrapping.
    int w = Width() - 8 - (scrollBar_ ? kScrollBarWidth : 0);
    std::vector<std::string> out;
    for (const std::string& l : lines_) {
        auto part = look::Wrap(c, l, w, wordWrap_);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

void Memo::SetBorder(bool v) { Assign(border_, v); }

void Memo::Paint(platform::Canvas& c) {
    FillBack(*this, c);
    if (border_) look::Edge(c, {0, 0, Width(), Height()}, false);
    c.SetFont(Font());
    std::vector<std::string> lines = Layout();
    int lh = std::max(c.TextHeight("Wg"), 1);
    // Range and page are worked out here, and the key and mouse handlers use them until the next
    // Paint.
    scroll_.range = int(lines.size());
    // Whole lines only: a height of 89 with lines of 13 gives 85 / 13 = 6. At least one, so that
    // paging still moves.
    scroll_.page = std::max((Height() - 4) / lh, 1);
    scroll_.Clamp();
    int right = Width() - 4 - (scrollBar_ ? kScrollBarWidth : 0);
    c.SetBrush({Color(), BrushStyle::kClear});
    int y = 2;
    // The last line may be cut by the bottom edge; it is drawn but not counted in the page.
    for (int i = scroll_.position; i < int(lines.size()) && y < Height() - 2; ++i, y += lh) {
        const std::string& l = lines[std::size_t(i)];
        int w = c.TextWidth(l);
        int x = 4;
        if (alignment_ == Alignment::Center) x = 4 + (right - 4 - w) / 2;
        if (alignment_ == Alignment::Right) x = right - w;
        c.TextOut(x, y, l);
    }
    // Inset by two pixels to lie inside the border, which is why the mouse handlers take 2 off y
    // and 4 off the height.
    if (scrollBar_) look::VScrollBar(c, {2, 2, Width() - 2, Height() - 2}, scroll_);
}

// There is no caret: arrows, paging, Home and End scroll, while Enter and Backspace work at the
// end of the last line.
void Memo::KeyDown(int& key, ShiftState s) {
    Control::KeyDown(key, s);
    int before = scroll_.position;
    switch (key) {
        case KeyArrowUp: scroll_.position -= 1; break;
        case KeyArrowDown: scroll_.position += 1; break;
        case KeyPageUp: scroll_.position -= scroll_.page; break;
        case KeyPageDown: scroll_.position += scroll_.page; break;
        case KeyHome: scroll_.position = 0; break;
        case KeyEnd: scroll_.position = scroll_.Max(); break;
        case KeyEnter:
            if (!readOnly_) {
                lines_.emplace_back();
                Invalidate();
            }
            return;
        case KeyBackspace:
            if (!readOnly_ && !lines_.empty()) {
                // An empty last line is removed as a whole, as if its line break were erased; from
                // "ab" and "" one press leaves "ab", the next "a".
                if (lines_.back().empty())
                    lines_.pop_back();
                else
                    lines_.back().pop_back();
                Invalidate();
            }
            return;
        default:
            return;
    }
    scroll_.Clamp();
    if (scroll_.position != before) Invalidate();
}

void Memo::TextInput(const std::string& text) {
    if (readOnly_) return;
    // Typing goes onto the last line, and back() on an empty vector would be undefined.
    if (lines_.empty()) lines_.emplace_back();
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 32) lines_.back() += ch;
    Invalidate();
}

// A drag begun on the thumb continues wherever the pointer goes, until MouseUp.
void Memo::MouseMove(ShiftState s, int x, int y) {
    if (drag_.active) {
        look::ScrollDragTo(scroll_, drag_, y - 2, Height() - 4);
        Invalidate();
    }
    Control::MouseMove(s, x, y);
}

void Memo::MouseUp(MouseButton b, ShiftState s, int x, int y) {
    drag_.active = false;
    Control::MouseUp(b, s, x, y);
}

// Three lines a notch; positive notches go towards the top.
void Memo::MouseWheel(int notches) {
    int before = scroll_.position;
    scroll_.position -= 3 * notches;
    scroll_.Clamp();
    if (scroll_.position != before) Invalidate();
}

void Memo::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    Control::MouseDown(b, s, x, y);
    if (scrollBar_ && look::ScrollPress(scroll_, x - 2, y - 2, Width() - 4, Height() - 4, &drag_)) Invalidate();
}

// ---- ListBox

ListBox::ListBox(Control* parent) : Control(parent) {
    SetColor(colors::kWhite);
    SetBounds(0, 0, 121, 97);
}

// Has to follow a change of the items or the row height. Paint and the handlers that need the page
// call it first as well, since the control's height may have changed in between.
void ListBox::UpdateScroll() {
    scroll_.range = Count();
    scroll_.page = std::max((Height() - 4) / std::max(itemHeight_, 1), 1);
    scroll_.Clamp();
}

void ListBox::Add(const std::string& text) { Insert(Count(), text); }

// An index out of range is moved to the nearest end. The selection stays with its item: with 2
// selected, inserting at 1 makes it 3. No OnChange is raised, though the number changed.
void ListBox::Insert(int i, const std::string& text) {
    i = std::clamp(i, 0, Count());
    items_.insert(items_.begin() + i, text);
    if (itemIndex_ >= i) ++itemIndex_;
    UpdateScroll();
    Invalidate();
}

// Deleting the selected item leaves nothing selected; deleting an earlier one moves the index
// down, so with 5 selected, deleting 2 makes it 4. OnChange is not raised in either case.
void ListBox::Delete(int i) {
    if (i < 0 || i >= Count()) return;
    items_.erase(items_.begin() + i);
    if (itemIndex_ == i)
        itemIndex_ = -1;
    else if (itemIndex_ > i)
        --itemIndex_;
    UpdateScroll();
    Invalidate();
}

void ListBox::Clear() {
    items_.clear();
    itemIndex_ = -1;
    scroll_.position = 0;
    UpdateScroll();
    Invalidate();
}

void ListBox::SetItemHeight(int h) {
    itemHeight_ = std::max(h, 1);
    UpdateScroll();
    Invalidate();
}

// The one place that raises OnChange, for input and for calls from code alike. An index out of
// range means no selection, -1, and choosing the current item again does nothing.
void ListBox::SetItemIndex(int i) {
    if (i < -1 || i >= Count()) i = -1;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    UpdateScroll();
    if (i >= 0) {
        // Scrolls just far enough to show the item: at position 0 with a page of 5, choosing 7
        // gives 7 - 5 + 1 = 3, and the item is the last full row.
        if (i < scroll_.position) scroll_.position = i;
        if (i >= scroll_.position + scroll_.page) scroll_.position = i - scroll_.page + 1;
        scroll_.Clamp();
    }
    Invalidate();
    // Last, so a handler finds the selection and the scrolling settled and may change the list
    // itself.
    if (OnChange) OnChange(*this);
}

void ListBox::SetTopIndex(int i) {
    // Brings the limits up to date before Clamp applies them to the new position.
    UpdateScroll();
    scroll_.position = i;
    scroll_.Clamp();
    Invalidate();
}

void ListBox::Paint(platform::Canvas& c) {
    UpdateScroll();
    FillBack(*this, c);
    c.SetFont(Font());
    int right = Width() - 2 - (scroll_.Needed() ? kScrollBarWidth : 0);
    int y = 2;
    // Starts at the first visible item and may end with a row cut by the bottom edge.
    for (int i = scroll_.position; i < Count() && y < Height() - 2; ++i, y += itemHeight_) {
        platform::Font f = Font();
        if (i == itemIndex_) {
            c.SetBrush({colors::kNavy, BrushStyle::kSolid});
            c.FillRect({2, y, right, y + itemHeight_});
            f.color = colors::kWhite;
        }
        c.SetFont(f);
        c.SetBrush({Color(), BrushStyle::kClear});
        c.TextOut(4, y, items_[std::size_t(i)]);
    }
    // After the lines: a line cut by the bottom or a long one does not cover the frame.
    look::Edge(c, {0, 0, Width(), Height()}, false);
    if (scroll_.Needed()) look::VScrollBar(c, {2, 2, Width() - 2, Height() - 2}, scroll_);
}

void ListBox::MouseWheel(int notches) { SetTopIndex(TopIndex() - 3 * notches); }

void ListBox::MouseMove(ShiftState s, int x, int y) {
    if (drag_.active) {
        look::ScrollDragTo(scroll_, drag_, y - 2, Height() - 4);
        Invalidate();
    }
    Control::MouseMove(s, x, y);
}

void ListBox::MouseUp(MouseButton b, ShiftState s, int x, int y) {
    drag_.active = false;
    Control::MouseUp(b, s, x, y);
}

void ListBox::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    Control::MouseDown(b, s, x, y);
    UpdateScroll();
    // The scroll bar is asked first, so a press on it does not also select the row beside it.
    if (look::ScrollPress(scroll_, x - 2, y - 2, Width() - 4, Height() - 4, &drag_)) {
        Invalidate();
        return;
    }
    // The two border pixels at the top are left out: division rounds towards zero, so a press at y
    // = 1 would otherwise pick the first visible row.
    if (b != MouseButton::Left || y < 2) return;
    // At position 3 with rows of 16, a press at y = 40 gives 3 + 38 / 16 = 5. A press below the
    // last item keeps the selection.
    int i = scroll_.position + (y - 2) / itemHeight_;
    if (i < Count()) SetItemIndex(i);
}

// With nothing selected i starts at -1, so both Up and Down choose the first item. Moves stop at
// the ends instead of going round.
void ListBox::KeyDown(int& key, ShiftState s) {
    Control::KeyDown(key, s);
    UpdateScroll();
    int i = itemIndex_;
    switch (key) {
        case KeyArrowUp: i = std::max(i - 1, 0); break;
        case KeyArrowDown: i = std::min(i + 1, Count() - 1); break;
        case KeyPageUp: i = std::max(i - scroll_.page, 0); break;
        case KeyPageDown: i = std::min(i + scroll_.page, Count() - 1); break;
        case KeyHome: i = 0; break;
        case KeyEnd: i = Count() - 1; break;
        default: return;
    }
    // In an empty list the cases above give 0 or -1, neither of which is an item.
    if (Count() > 0) SetItemIndex(i);
}

// ---- CheckBox and RadioButton

namespace {
// Seven columns, three pixels tall, from x + 3 to x + 9 and y + 3 to y + 9; drawn from (1, y + 1)
// they stay inside the sunken edge of the 13-pixel box.
void CheckMark(platform::Canvas& c, int x, int y) {
    c.SetBrush({look::kDark, BrushStyle::kSolid});
    // A tick: down three pixels, then up four.
    for (int i = 0; i < 3; ++i) c.FillRect({x + 3 + i, y + 5 + i, x + 4 + i, y + 8 + i});
    for (int i = 0; i < 4; ++i) c.FillRect({x + 6 + i, y + 6 - i, x + 7 + i, y + 9 - i});
}
}  // namespace

CheckControl::CheckControl(Control* parent) : Control(parent) {}

// The early return also ends the calls between radio buttons: one that is switched off by another
// and was off already does nothing. checked_ is set before CheckedChanged, which reads it.
void CheckControl::SetChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    CheckedChanged();
    Invalidate();
}

void CheckControl::KeyDown(int& key, ShiftState s) {
    Control::KeyDown(key, s);
    if (key == KeySpace) {
        key = KeyNone;
        Click();
    }
}

CheckBox::CheckBox(Control* parent) : CheckControl(parent) { SetBounds(0, 0, 97, 17); }

void CheckBox::Paint(platform::Canvas& c) {
    FillBack(*this, c);
    int y = (Height() - 13) / 2;
    // A greyed box is filled with the face colour in place of white.
    c.SetBrush({LooksEnabled(*this) ? colors::kWhite : look::kFace, BrushStyle::kSolid});
    c.FillRect({0, y, 13, y + 13});
    look::Edge(c, {0, y, 13, y + 13}, false);
    if (Checked()) CheckMark(c, 1, y + 1);
    DrawCaption(*this, c, {17, 0, Width(), Height()}, Alignment::Left, false, true);
    if (Focused()) FocusRect(c, {16, 1, Width(), Height() - 1});
}

// The state changes before the base class is told, so a click handler reads the new value.
void CheckBox::Click() {
    SetChecked(!Checked());
    Control::Click();
}

RadioButton::RadioButton(Control* parent) : CheckControl(parent) { SetBounds(0, 0, 113, 17); }

// Buttons directly under the same parent form a group. Checking one unchecks the others, whose own
// calls return at the first test here. Unchecking one does not pick another, so a group can have
// none checked.
void RadioButton::CheckedChanged() {
    if (!Checked() || !Parent()) return;
    for (Control* k : Parent()->Children())
        if (auto* r = dynamic_cast<RadioButton*>(k); r && r != this) r->SetChecked(false);
}

void RadioButton::Paint(platform::Canvas& c) {
    FillBack(*this, c);
    int y = (Height() - 12) / 2;
    c.SetPen({look::kShadow, 1, PenMode::kCopy});
    c.SetBrush({LooksEnabled(*this) ? colors::kWhite : look::kFace, BrushStyle::kSolid});
    c.Ellipse(0, y, 12, y + 12);
    if (Checked()) {
        c.SetPen({look::kDark, 1, PenMode::kCopy});
        c.SetBrush({look::kDark, BrushStyle::kSolid});
        c.Ellipse(4, y + 4, 8, y + 8);
    }
    DrawCaption(*this, c, {16, 0, Width(), Height()}, Alignment::Left, false, true);
    if (Focused()) FocusRect(c, {15, 1, Width(), Height() - 1});
}

// A click can only switch it on, yet Control::Click runs even when it was on already.
void RadioButton::Click() {
    SetChecked(true);
    Control::Click();
}

// ---- GroupBox, Shape, Panel

GroupBox::GroupBox(Control* parent) : Control(parent) { SetBounds(0, 0, 185, 105); }

void GroupBox::Paint(platform::Canvas& c) {
    FillBack(*this, c);
    c.SetFont(Font());
    int th = c.TextHeight("Wg");
    // The frame starts at half the caption's height, so the caption sits across its top line. The
    // second frame, one pixel in with the colours swapped, turns the line into a groove.
    Rect frame{0, th / 2, Width(), Height()};
    look::Frame(c, frame, look::kShadow, look::kHighlight);
    look::Frame(c, {1, th / 2 + 1, Width() - 1, Height() - 1}, look::kHighlight, look::kShadow);
    if (!Caption().empty()) {
        int w = c.TextWidth(Caption());
        c.SetBrush({Color(), BrushStyle::kSolid});
        // Wipes the groove behind the caption with two pixels to spare on both sides: the text
        // runs from 8 to 8 + w, the gap from 6 to 10 + w.
        c.FillRect({6, 0, 10 + w, th});
        DrawCaption(*this, c, {8, 0, 8 + w, th}, Alignment::Left, false, false);
    }
}

Shape::Shape(Control* parent) : Control(parent) { SetBounds(0, 0, 65, 65); }

void Shape::SetType(ShapeType t) {
    Assign(type_, t);
}

void Shape::SetPen(const platform::Pen& p) {
    pen_ = p;
    Invalidate();
}

void Shape::SetBrush(const platform::Brush& b) {
    brush_ = b;
    Invalidate();
}

void Shape::Paint(platform::Canvas& c) {
    c.SetPen(pen_);
    c.SetBrush(brush_);
    int pw = std::max(pen_.width, 1);
    // Moves the outline in by half the pen, so a thick one stays within the control: a width of 65
    // and a pen of 3 give x = 1 and w = 63.
    int x = pw / 2, y = pw / 2;
    int w = Width() - pw + 1, h = Height() - pw + 1;
    if (type_ == ShapeType::Square || type_ == ShapeType::Circle) {
        // Squares and circles take the shorter side and are centred along the longer: 63 by 33
        // becomes 33 by 33, moved 15 pixels right.
        int s = std::min(w, h);
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = h = s;
    }
    // A pen wider than the control would leave no size or a negative one.
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (type_ == ShapeType::Ellipse || type_ == ShapeType::Circle)
        c.Ellipse(x, y, x + w, y + h);
    else
        c.Rectangle(x, y, x + w, y + h);
}

Panel::Panel(Control* parent) : Control(parent) {
    SetColor(look::kFace);
    SetBounds(0, 0, 185, 41);
}

void Panel::SetBevelOuter(Bevel b) {
    Assign(bevel_, b);
}

void Panel::Paint(platform::Canvas& c) {
    FillBack(*this, c);
    Rect r{0, 0, Width(), Height()};
    // One-pixel bevels, thinner than those of look::Edge; any other setting draws no frame.
    if (bevel_ == Bevel::Raised) look::Frame(c, r, look::kHighlight, look::kShadow);
    if (bevel_ == Bevel::Lowered) look::Frame(c, r, look::kShadow, look::kHighlight);
    if (!Caption().empty()) DrawCaption(*this, c, r, Alignment::Center, false, true);
}

// ---- Image

Image::Image(Control* parent) : Control(parent) { SetBounds(0, 0, 105, 105); }

void Image::SetPicture(const Bitmap& b) {
    picture_ = b;
    Invalidate();
}

// An empty picture first becomes a white one of the control's size, so there is something to draw
// on. Invalidate runs when the canvas is handed out, before the caller has drawn, so asking for it
// again before later drawing marks the control once more.
platform::Canvas& Image::PictureCanvas() {
    if (picture_.IsEmpty()) picture_ = Bitmap(std::max(Width(), 1), std::max(Height(), 1), colors::kWhite);
    Invalidate();
    return picture_.GetCanvas();
}

void Image::ClearPicture() {
    picture_ = Bitmap();
    Invalidate();
}

void Image::SetStretch(bool v) {
    Assign(stretch_, v);
}

void Image::SetTransparent(bool v) {
    Assign(transparent_, v);
}

void Image::SetCenter(bool v) {
    Assign(center_, v);
}

void Image::Paint(platform::Canvas& c) {
    if (picture_.IsEmpty()) return;
    // The control's transparent setting is lent to the picture for the drawing only; its own is
    // put back below. No background is filled, so whatever lies behind shows around the picture.
    bool keep = picture_.Transparent();
    picture_.SetTransparent(transparent_);
    if (stretch_)
        c.StretchDraw({0, 0, Width(), Height()}, picture_);
    else if (center_)
        c.Draw((Width() - picture_.Width()) / 2, (Height() - picture_.Height()) / 2, picture_);
    else
        c.Draw(0, 0, picture_);
    picture_.SetTransparent(keep);
}

// ---- ProgressBar

ProgressBar::ProgressBar(Control* parent) : Control(parent) {
    SetColor(look::kFace);
    SetBounds(0, 0, 150, 16);
}

void ProgressBar::SetMin(int v) {
    min_ = v;
    // The old position may lie outside the new range. The redraw below is still needed, because
    // the filled share changes even when the position does not.
    SetPosition(position_);
    Invalidate();
}

void ProgressBar::SetMax(int v) {
    max_ = v;
    SetPosition(position_);
    Invalidate();
}

void ProgressBar::SetPosition(int v) {
    // The upper limit is at least min_, as std::clamp requires its limits in order. Setting the
    // minimum to 200 while the maximum is still 100 gives position 200.
    v = std::clamp(v, min_, std::max(min_, max_));
    if (v == position_) return;
    position_ = v;
    Invalidate();
}

// From 0 to 100 in steps of 10, position 95 goes to 105 and so on to 5. Reaching 100 exactly stays
// there until the next step.
void ProgressBar::StepIt() {
    int v = position_ + step_;
    // Past the end it starts again from the minimum.
    if (v > max_) v = min_ + (v - max_);
    SetPosition(v);
}

void ProgressBar::Paint(platform::Canvas& c) {
    FillBack(*this, c);
    look::Frame(c, {0, 0, Width(), Height()}, look::kShadow, look::kHighlight);
    int inner = Width() - 4;
    int span = std::max(max_ - min_, 1);
    // At a width of 150, position 50 of 0 to 100 fills 146 * 50 / 100 = 73 pixels. The span is at
    // least 1, so equal limits do not divide by zero.
    int filled = inner * (position_ - min_) / span;
    // Blocks are two thirds as wide as they are tall: a height of 16 gives 12 * 2 / 3 = 8, with a
    // gap of 2.
    int block = std::max((Height() - 4) * 2 / 3, 2);
    c.SetBrush({colors::kNavy, BrushStyle::kSolid});
    // The last block is cut at the filled length: with 73 pixels and blocks every 10, it runs from
    // 70 to 73.
    for (int x = 0; x < filled; x += block + 2) c.FillRect({2 + x, 2, 2 + std::min(x + block, filled), Height() - 2});
}

// ---- PageControl

TabSheet::TabSheet(PageControl* owner, const std::string& caption) : Control(owner), owner_(owner) {
    SetCaption(caption);
    SetColor(look::kFace);
    // Done last, because AddPage may make this the active page and raise OnChange; caption and
    // colour are set by then.
    owner_->AddPage(this);
}

TabSheet::~TabSheet() {
    // Page and control hold plain pointers to each other. Whichever goes first unlinks itself: a
    // page takes itself off the list, a control clears owner_ in its pages so that they do not
    // call back into it.
    if (owner_) owner_->RemovePage(this);
}

void TabSheet::Paint(platform::Canvas& c) { FillBack(*this, c); }

PageControl::PageControl(Control* parent) : Control(parent) {
    SetColor(look::kFace);
    SetBounds(0, 0, 289, 193);
}

PageControl::~PageControl() {
    for (TabSheet* p : pages_) p->owner_ = nullptr;
}

// While no page is active, a new one becomes active, which raises OnChange; a page added later
// starts hidden. Its area leaves two pixels around it, below the tabs, and does not go below zero
// in a small control.
void PageControl::AddPage(TabSheet* page) {
    pages_.push_back(page);
    page->SetBounds(2, kTabHeight + 2, std::max(Width() - 4, 0), std::max(Height() - kTabHeight - 4, 0));
    if (active_ < 0)
        SetActivePageIndex(0);
    else
        page->SetVisible(false);
}

void PageControl::RemovePage(TabSheet* page) {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end()) return;
    int i = int(it - pages_.begin());
    pages_.erase(it);
    if (active_ >= PageCount()) active_ = PageCount() - 1;
    if (i <= active_ && active_ >= 0) pages_[std::size_t(active_)]->SetVisible(true);
    Invalidate();
}

// Hidden pages are resized too, so they fit when they are shown.
void PageControl::Resized() {
    for (TabSheet* p : pages_)
        p->SetBounds(2, kTabHeight + 2, std::max(Width() - 4, 0), std::max(Height() - kTabHeight - 4, 0));
}

TabSheet* PageControl::ActivePage() const {
    return active_ >= 0 && active_ < PageCount() ? pages_[std::size_t(active_)] : nullptr;
}

void PageControl::SetActivePage(TabSheet* page) {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it != pages_.end()) SetActivePageIndex(int(it - pages_.begin()));
}

// Shows the chosen page and hides the rest. An invalid index or the current one is ignored, so
// OnChange is raised only for a real switch, and after the pages are in their new state.
void PageControl::SetActivePageIndex(int i) {
    if (i < 0 || i >= PageCount() || i == active_) return;
    active_ = i;
    for (int k = 0; k < PageCount(); ++k) pages_[std::size_t(k)]->SetVisible(k == i);
    Invalidate();
    if (OnChange) OnChange(*this);
}

void PageControl::SetTabWidth(int w) { Assign(tabWidth_, std::max(w, 0)); }

// Gives a tab's place, for both drawing and hit testing; an index with no page gets an empty
// rectangle.
Rect PageControl::TabRect(int i) {
    if (tabWidth_ > 0) {
        // Fixed tabs shrink until they fit: at a width of 289, four tabs of 80 become 285 / 4 =
        // 71, and tab 1 runs from 73 to 144. Without pages the division is left out.
        const int w = PageCount() > 0 ? std::min(tabWidth_, std::max(Width() - 4, 0) / PageCount()) : tabWidth_;
        if (i < 0 || i >= PageCount()) return {};
        return {2 + i * w, 2, 2 + (i + 1) * w, kTabHeight + 2};
    }
    Bitmap scratch(1, 1);
    platform::Canvas c(&scratch);
    c.SetFont(Font());
    // Otherwise a tab is as wide as its caption plus 16, so its place depends on the widths of
    // those before it.
    int x = 2;
    for (int k = 0; k < PageCount(); ++k) {
        int w = c.TextWidth(pages_[std::size_t(k)]->Caption()) + 16;
        if (k == i) return {x, 2, x + w, kTabHeight + 2};
        x += w;
    }
    return {};
}

void PageControl::Paint(platform::Canvas& c) {
    FillBack(*this, c);
    look::Frame(c, {0, kTabHeight, Width(), Height()}, look::kHighlight, look::kDark);
    c.SetFont(Font());
    for (int k = 0; k < PageCount(); ++k) {
        Rect t = TabRect(k);
        // The active tab is drawn two pixels larger to the left, right and top, and a pixel lower.
        // TabRect keeps the plain size, so presses are tested against that.
        if (k == active_) t = {t.left - 2, t.top - 2, t.right + 2, t.bottom + 1};
        c.SetBrush({look::kFace, BrushStyle::kSolid});
        c.FillRect(t);
        look::Frame(c, {t.left, t.top, t.right, t.bottom + 1}, look::kHighlight, look::kDark);
        if (k == active_) {
            c.SetBrush({look::kFace, BrushStyle::kSolid});
            // Removes the bottom line of the active tab's own frame, so that the tab opens onto
            // its page.
            c.FillRect({t.left + 1, t.bottom - 1, t.right - 1, t.bottom + 1});
        }
        c.SetBrush({look::kFace, BrushStyle::kClear});
        look::Text(c, t, pages_[std::size_t(k)]->Caption(), Alignment::Center, false, true);
    }
}

void PageControl::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    Control::MouseDown(b, s, x, y);
    // The lock stops the mouse and, in KeyDown, the arrow keys; SetActivePageIndex called from
    // code still switches.
    if (b != MouseButton::Left || tabsLocked_) return;
    for (int k = 0; k < PageCount(); ++k)
        if (TabRect(k).Contains({x, y})) SetActivePageIndex(k);
}

void PageControl::KeyDown(int& key, ShiftState s) {
    Control::KeyDown(key, s);
    if (tabsLocked_) return;
    // The arrows stop at the first and last page.
    if (key == KeyArrowLeft && active_ > 0) SetActivePageIndex(active_ - 1);
    if (key == KeyArrowRight && active_ + 1 < PageCount()) SetActivePageIndex(active_ + 1);
}

}  // namespace platform
