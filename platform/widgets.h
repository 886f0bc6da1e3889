// The components the screens are built from, drawn in a plain grey 3-D look.
// Graphic controls (label, speed button, shape, paint box, image) have no window of their
// own: they repaint through their parent. The others paint themselves.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

enum class Alignment { Left, Center, Right };

// Text on the parent; sizes itself to its caption unless AutoSize is off.
class Label : public Control {
public:
    explicit Label(Control* parent);
    Alignment TextAlignment() const { return alignment_; }
    void SetAlignment(Alignment a);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);

    void Paint(platform::Canvas& canvas) override;
    void TextChanged() override;

private:
    void AdjustSize();
    Alignment alignment_ = Alignment::Left;
    bool transparent_ = false;
    bool autoSize_ = true;
    bool wordWrap_ = false;
};

// A label with a window of its own.
class StaticText : public Label {
public:
    explicit StaticText(Control* parent) : Label(parent) {}
    bool IsWindowed() const override { return true; }
};

// A push button: raised, sunken while pressed; clicks on release inside, or by Space/Enter.
class Button : public Control {
public:
    explicit Button(Control* parent);
    bool CanFocus() const override { return true; }
    bool IsWindowed() const override { return true; }
    bool Pressed() const { return pressed_; }
    void Paint(platform::Canvas& canvas) override;
    void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
    void MouseMove(ShiftState s, int x, int y) override;
    void MouseUp(MouseButton b, ShiftState s, int x, int y) override;
    void KeyDown(int& key, ShiftState s) override;

private:
    bool pressed_ = false;
    bool held_ = false;
};

// A button without a window; flat ones show their edge only under the mouse.
class SpeedButton : public Control {
public:
    explicit SpeedButton(Control* parent);
    bool Flat() const { return flat_; }
    void SetFlat(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    bool Hot() const { return hot_; }
    void Paint(platform::Canvas& canvas) override;
    void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
    void MouseMove(ShiftState s, int x, int y) override;
    void MouseUp(MouseButton b, ShiftState s, int x, int y) override;
    void MouseLeave() override;

private:
    bool flat_ = false;
    bool transparent_ = true;
    bool pressed_ = false;
    bool held_ = false;
    bool hot_ = false;
};

// One line of typed text (single-byte CP1252).
class Edit : public Control {
public:
    explicit Edit(Control* parent);
    bool CanFocus() const override { return true; }
    bool IsWindowed() const override { return true; }
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n) { maxLength_ = n; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    int CaretPos() const { return caret_; }
    // The whole text is selected when the edit takes the focus other than by the mouse;
    // typing then replaces it.
    bool AllSelected() const { return allSelected_; }
    std::function<void(Control&)> OnChange;

    void Paint(platform::Canvas& canvas) override;
    void KeyDown(int& key, ShiftState s) override;
    void TextInput(const std::string& text) override;
    void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
    void TextChanged() override;
    void FocusChanged() override;

private:
    void Change(const std::string& text, int caret);
    int maxLength_ = 0;
    bool readOnly_ = false;
    int caret_ = 0;
    bool changing_ = false;
    bool allSelected_ = false;
    bool mouseFocus_ = false;
};

// A vertical scroll bar drawn at the right edge of a list, memo or grid.
struct ScrollState {
    int position = 0;  // first line shown
    int range = 0;     // lines in all
    int page = 1;      // lines that fit
    int Max() const { return range > page ? range - page : 0; }
    bool Needed() const { return range > page; }
    void Clamp() {
        if (position > Max()) position = Max();
        if (position < 0) position = 0;
    }
};
constexpr int kScrollBarWidth = 16;
// A scroll bar's thumb being dragged: where on the thumb it was taken.
struct ScrollDrag {
    bool active = false;
    int grab = 0;
};

// Lines of text, wrapped and aligned; loads a text file.
class Memo : public Control {
public:
    explicit Memo(Control* parent);
    bool CanFocus() const override { return true; }
    bool IsWindowed() const override { return true; }
    const std::vector<std::string>& Lines() const { return lines_; }
    void SetLines(std::vector<std::string> lines);
    void AddLine(const std::string& line);
    void Clear();
    // Reads a text file (path resolved as every data path); line ends CR LF or LF.
    void LoadFromFile(const std::filesystem::path& path);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    Alignment TextAlignment() const { return alignment_; }
    void SetAlignment(Alignment a);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    bool ScrollBar() const { return scrollBar_; }
    void SetScrollBar(bool v);
    // The sunken edge round the text (on unless switched off).
    bool Border() const { return border_; }
    void SetBorder(bool v);
    int TopLine() const { return scroll_.position; }

    void Paint(platform::Canvas& canvas) override;
    void KeyDown(int& key, ShiftState s) override;
    void TextInput(const std::string& text) override;
    void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
    void MouseWheel(int notches) override;
    void MouseMove(ShiftState s, int x, int y) override;
    void MouseUp(MouseButton b, ShiftState s, int x, int y) override;

private:
    std::vector<std::string> Layout() const;
    std::vector<std::string> lines_;
    bool readOnly_ = false;
    Alignment alignment_ = Alignment::Left;
    bool wordWrap_ = true;
    bool scrollBar_ = false;
    bool border_ = true;
    ScrollState scroll_;
    ScrollDrag drag_;
};

// A list of lines; items can be inserted anywhere, the top included.
class ListBox : public Control {
public:
    explicit ListBox(Control* parent);
    bool CanFocus() const override { return true; }
    bool IsWindowed() const override { return true; }
    int Count() const { return int(items_.size()); }
    const std::string& Item(int i) const { return items_.at(std::size_t(i)); }
    const std::vector<std::string>& Items() const { return items_; }
    void Add(const std::string& text);
    // Inserts before index i (0 puts the line at the top).
    void Insert(int i, const std::string& text);
    void Delete(int i);
    void Clear();
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int h);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int i);
    int TopIndex() const { return scroll_.position; }
    void SetTopIndex(int i);
    std::function<void(Control&)> OnChange;

    void Paint(platform::Canvas& canvas) override;
    void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
    void KeyDown(int& key, ShiftState s) override;
    void MouseWheel(int notches) override;
    void MouseMove(ShiftState s, int x, int y) override;
    void MouseUp(MouseButton b, ShiftState s, int x, int y) override;

private:
    void UpdateScroll();
    ScrollDrag drag_;
    std::vector<std::string> items_;
    int itemHeight_ = 13;
    int itemIndex_ = -1;
    ScrollState scroll_;
};

// A control with a checked state that Space or a click changes.
class CheckControl : public Control {
public:
    explicit CheckControl(Control* parent);
    bool CanFocus() const override { return true; }
    bool IsWindowed() const override { return true; }
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    void KeyDown(int& key, ShiftState s) override;

protected:
    // Called when the state has changed.
    virtual void CheckedChanged() {}

private:
    bool checked_ = false;
};

class CheckBox : public CheckControl {
public:
    explicit CheckBox(Control* parent);
    void Paint(platform::Canvas& canvas) override;
    void Click() override;
};

// Checking one radio button unchecks the others of the same parent.
class RadioButton : public CheckControl {
public:
    explicit RadioButton(Control* parent);
    void Paint(platform::Canvas& canvas) override;
    void Click() override;

protected:
    void CheckedChanged() override;
};

// A framed box with a caption that holds other controls.
class GroupBox : public Control {
public:
    explicit GroupBox(Control* parent);
    bool IsWindowed() const override { return true; }
    void Paint(platform::Canvas& canvas) override;
};

enum class ShapeType { Rectangle, Square, RoundRect, Ellipse, Circle };

// A rectangle or ellipse with its own pen and brush.
class Shape : public Control {
public:
    explicit Shape(Control* parent);
    ShapeType Type() const { return type_; }
    void SetType(ShapeType t);
    const platform::Pen& ShapePen() const { return pen_; }
    void SetPen(const platform::Pen& p);
    const platform::Brush& ShapeBrush() const { return brush_; }
    void SetBrush(const platform::Brush& b);
    void Paint(platform::Canvas& canvas) override;

private:
    ShapeType type_ = ShapeType::Rectangle;
    platform::Pen pen_;
    platform::Brush brush_;
};

enum class Bevel { None, Raised, Lowered };

// A coloured container with a bevel and an optional centred caption.
class Panel : public Control {
public:
    explicit Panel(Control* parent);
    bool IsWindowed() const override { return true; }
    Bevel BevelOuter() const { return bevel_; }
    void SetBevelOuter(Bevel b);
    void Paint(platform::Canvas& canvas) override;

private:
    Bevel bevel_ = Bevel::Raised;
};

// An empty area the program paints itself (OnPaint, or its canvas at any time).
class PaintBox : public Control {
public:
    explicit PaintBox(Control* parent) : Control(parent) {}
    bool KeepsPixels() const override { return true; }
};

// A picture shown at the top-left corner (or stretched to the control).
class Image : public Control {
public:
    explicit Image(Control* parent);
    const Bitmap& Picture() const { return picture_; }
    void SetPicture(const Bitmap& b);
    // The picture's canvas, for drawing into it; an empty picture first takes the control's
    // size. The image repaints after the handler that draws.
    platform::Canvas& PictureCanvas();
    void ClearPicture();
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    bool Center() const { return center_; }
    void SetCenter(bool v);
    void Paint(platform::Canvas& canvas) override;

private:
    Bitmap picture_;
    bool stretch_ = false;
    bool transparent_ = false;
    bool center_ = false;
};

// Blocks from Min to Max; StepIt adds Step.
class ProgressBar : public Control {
public:
    explicit ProgressBar(Control* parent);
    bool IsWindowed() const override { return true; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    int Step() const { return step_; }
    void SetMin(int v);
    void SetMax(int v);
    void SetStep(int v) { step_ = v; }
    void SetPosition(int v);
    void StepIt();
    void Paint(platform::Canvas& canvas) override;

private:
    int min_ = 0, max_ = 100, position_ = 0, step_ = 10;
};

class PageControl;

// One page of a page control; holds the page's controls.
class TabSheet : public Control {
public:
    TabSheet(PageControl* owner, const std::string& caption);
    ~TabSheet() override;
    bool IsWindowed() const override { return true; }
    PageControl* Owner() const { return owner_; }
    void Paint(platform::Canvas& canvas) override;

private:
    friend class PageControl;
    PageControl* owner_;
};

// Pages with tabs along the top; one page is shown at a time.
class PageControl : public Control {
public:
    explicit PageControl(Control* parent);
    ~PageControl() override;
    bool IsWindowed() const override { return true; }
    bool CanFocus() const override { return !tabsLocked_; }
    int PageCount() const { return int(pages_.size()); }
    TabSheet* Page(int i) const { return pages_.at(std::size_t(i)); }
    TabSheet* ActivePage() const;
    int ActivePageIndex() const { return active_; }
    void SetActivePage(TabSheet* page);
    void SetActivePageIndex(int i);
    // Tabs of one width (0: each as wide as its caption); a row too narrow for them all
    // narrows them evenly so that every tab stays in sight.
    int TabWidth() const { return tabWidth_; }
    void SetTabWidth(int w);
    // Tabs that show but take no clicks (nor keys): the program turns the pages.
    bool TabsLocked() const { return tabsLocked_; }
    void SetTabsLocked(bool v) { tabsLocked_ = v; }
    static constexpr int kTabHeight = 20;
    std::function<void(Control&)> OnChange;

    void Paint(platform::Canvas& canvas) override;
    void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
    void KeyDown(int& key, ShiftState s) override;
    void Resized() override;

private:
    friend class TabSheet;
    void AddPage(TabSheet* page);
    void RemovePage(TabSheet* page);
    Rect TabRect(int i);
    std::vector<TabSheet*> pages_;
    int active_ = -1;
    int tabWidth_ = 0;
    bool tabsLocked_ = false;
};

// Drawing helpers of the look, for widgets and dialogs alike.
namespace look {
constexpr platform::Color kFace = colors::kSilver;
constexpr platform::Color kShadow = colors::kGray;
constexpr platform::Color kHighlight = colors::kWhite;
constexpr platform::Color kDark = colors::kBlack;
// A raised (or sunken) edge two pixels wide inside r.
void Edge(platform::Canvas& c, const Rect& r, bool raised);
// A one-pixel edge: light top-left, dark bottom-right (or the other way round).
void Frame(platform::Canvas& c, const Rect& r, platform::Color topLeft, platform::Color bottomRight);
// Text laid out in r: lines split at line ends (and wrapped to the width when asked).
void Text(platform::Canvas& c, const Rect& r, const std::string& text, Alignment a, bool wrap, bool vcentre);
// Lines of text wrapped to a width.
std::vector<std::string> Wrap(platform::Canvas& c, const std::string& text, int width, bool wrap);
// The scroll bar of a list at the right edge of r.
void VScrollBar(platform::Canvas& c, const Rect& r, const ScrollState& s);
// Handles a press on a scroll bar at the right edge of a w x h control; true when it hit.
// A press on the thumb starts a drag when `drag` is given.
bool ScrollPress(ScrollState& s, int x, int y, int w, int h, ScrollDrag* drag = nullptr);
// Moves a dragged thumb to follow the pointer at y (in the frame of the press).
void ScrollDragTo(ScrollState& s, const ScrollDrag& drag, int y, int h);
}  // namespace look

}  // namespace platform
