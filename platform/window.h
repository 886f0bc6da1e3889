// Controls and top-level windows (forms). Every form keeps a retained backing surface:
// what is drawn on a control's canvas stays until drawn over. Paints are deferred and coalesced.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/input.h"

namespace platform {

class Form;

// The smallest rectangle holding both (an empty one counts for nothing).
Rect Unite(const Rect& a, const Rect& b);

enum class Cursor { Default, Cross, SizeWE, SizeNS, Hand, Wait, IBeam };

// Modal results.
enum : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

enum class CloseAction { None, Hide };

class Control {
public:
    explicit Control(Control* parent = nullptr);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Place within the parent's client area (for a form: on the screen).
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Setting the bounds a control already has does nothing (no repaint).
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    void SetSize(int w, int h) { SetBounds(left_, top_, w, h); }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    // Visible together with every parent, and the form shown.
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    // Enabled together with every parent and the form.
    bool EffectivelyEnabled() const;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& text);
    // Text is the same property as the caption (edits call it text).
    const std::string& Text() const { return caption_; }
    void SetText(const std::string& text) { SetCaption(text); }

    // Background colour; the parent's until one is set.
    platform::Color Color() const { return parentColor_ && parent_ ? parent_->Color() : color_; }
    void SetColor(platform::Color rgb);
    // Font of captions and text; the parent's until one is set.
    const platform::Font& Font() const { return parentFont_ && parent_ ? parent_->Font() : font_; }
    void SetFont(const platform::Font& font);
    void SetFontColor(platform::Color rgb);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { hint_ = hint; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool v) { showHint_ = v; }
    Cursor CursorShape() const { return cursor_; }
    void SetCursor(Cursor c) { cursor_ = c; }
    int Tag() const { return tag_; }
    void SetTag(int v) { tag_ = v; }
    const std::string& Name() const { return name_; }
    void SetName(const std::string& n) { name_ = n; }

    Control* Parent() const { return parent_; }
    Form* OwnerForm();
    const std::vector<Control*>& Children() const { return children_; }

    // The control's area in its form's pixels, clipped to every parent.
    Rect VisibleRect() const;
    // The control's top-left corner in its form's pixels and on the screen.
    int FormX() const;
    int FormY() const;
    int ScreenX() const;
    int ScreenY() const;

    // The canvas onto the control's part of its form's surface. Drawing on it outside a paint
    // leaves pixels that stay; inside a paint it is clipped to the area being painted.
    platform::Canvas& Canvas();

    // Moves the control above its siblings (painted last, hit first).
    void BringToFront();

    // Schedules a paint of the control (deferred; many requests make one paint).
    void Invalidate();
    // Paints what is pending on the control's form at once.
    void Update();
    // Invalidate and Update.
    void Repaint();

    void SetFocus();
    bool Focused() const;
    virtual bool CanFocus() const { return false; }

    // Events. The sender is passed first.
    std::function<void(Control&)> OnClick;
    std::function<void(Control&)> OnDblClick;
    std::function<void(Control&, MouseButton, ShiftState, int, int)> OnMouseDown;
    std::function<void(Control&, MouseButton, ShiftState, int, int)> OnMouseUp;
    std::function<void(Control&, ShiftState, int, int)> OnMouseMove;
    std::function<void(Control&, int&, ShiftState)> OnKeyDown;
    // A typed character (CP1252; Enter is '\r', Backspace '\b', Escape '\x1b'); setting it
    // to 0 drops it.
    std::function<void(Control&, char&)> OnKeyPress;
    std::function<void(Control&)> OnPaint;

    // Input entry points, called by the application (public for the dispatcher).
    virtual void MouseDown(MouseButton b, ShiftState s, int x, int y);
    virtual void MouseMove(ShiftState s, int x, int y);
    virtual void MouseUp(MouseButton b, ShiftState s, int x, int y);
    virtual void Click();
    virtual void DblClick();
    virtual void KeyDown(int& key, ShiftState s);
    virtual void TextInput(const std::string& text);
    virtual void MouseLeave() {}
    // The mouse wheel turned over the control; unhandled turns go to the parent.
    virtual void MouseWheel(int notches);
    // Whether a point (control pixels) hits the control.
    virtual bool HitTest(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Whether the control has its own window: then it paints itself without its parent.
    virtual bool IsWindowed() const { return false; }
    // Whether the parent's background leaves the control's pixels alone (paint boxes:
    // what the program drew on them stays until it draws again).
    virtual bool KeepsPixels() const { return false; }
    // Draws the control's own look; children are painted after it.
    virtual void Paint(platform::Canvas& canvas);
    // Called when the bounds have changed.
    virtual void Resized() {}
    virtual void FocusChanged() {}
    // Called when the caption or font has changed.
    virtual void TextChanged() {}

protected:
    // Sets a property and schedules a paint when the value changed.
    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    // The area to repaint when the control changes: itself, inside its window ancestor.
    void InvalidateRect(const Rect& formRect);
    // Repaints where the control stands, from its parent down (it moved, appeared or went).
    void InvalidatePlace();
    Control* WindowedAncestor();

private:
    friend class Form;
    void AttachCanvas();
    void ParentFontChanged();
    friend class Application;

    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool showHint_ = false;
    std::string caption_;
    std::string hint_;
    std::string name_;
    platform::Color color_ = colors::kSilver;
    platform::Font font_;
    bool parentColor_ = true;
    bool parentFont_ = true;
    Cursor cursor_ = Cursor::Default;
    int tag_ = 0;
    std::unique_ptr<platform::Canvas> canvas_;
};

// A top-level window: borderless, placed on the logical screen.
class Form : public Control {
public:
    Form();
    ~Form() override;

    // Fills the 800 x 600 screen.
    void SetMaximised(bool v);
    bool Maximised() const { return maximised_; }
    // Sets the size and centres the window on the screen.
    void SetCentred(int width, int height);
    void SetKeyPreview(bool v) { keyPreview_ = v; }
    bool KeyPreview() const { return keyPreview_; }

    // Shows the window on top and activates it.
    void Show();
    void Hide();
    // Runs OnClose; unless refused, hides the window (ending a modal loop or, for the main
    // window, the program).
    void Close();
    // Shows the window and runs a message loop until its modal result is set or it closes.
    // Only the windows visible when it opened are disabled meanwhile.
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int r) { modalResult_ = r; }
    bool IsModal() const { return modalDepth_ > 0; }
    bool Active() const;
    // Makes the window the active one (its OnActivate runs when it was not).
    void Activate();
    void BringToFront();

    Control* ActiveControl() const { return activeControl_; }
    void SetActiveControl(Control* c);
    // Moves the focus to the next control that takes it.
    void FocusNext(bool backwards);

    std::function<void(Form&)> OnActivate;
    std::function<void(Form&)> OnDeactivate;
    std::function<void(Form&)> OnShow;
    std::function<void(Form&)> OnHide;
    std::function<void(Form&, CloseAction&)> OnClose;

    // The retained surface of the window (its size), while it is shown; hiding lets it go.
    Bitmap& Surface();
    // Paints the pending areas now; false when there were none, or when a paint of the window
    // is under way (a loop run by one of its paint handlers): those wait for it to end.
    bool PaintPending();
    bool HasPendingPaint() const { return !dirty_.empty(); }
    // Adds an area (form pixels) to repaint from `from` down.
    void AddDirty(Control* from, const Rect& area);

    bool IsWindowed() const override { return true; }
    void SetVisible(bool v) override;
    void Paint(platform::Canvas& canvas) override;
    void Resized() override;
    void KeyDown(int& key, ShiftState s) override;

private:
    friend class Control;
    void PaintTree(Control& c, const Rect& clip);
    void ForgetControl(Control* c);

    bool maximised_ = false;
    bool keyPreview_ = false;
    int modalResult_ = mrNone;
    int modalDepth_ = 0;
    Control* activeControl_ = nullptr;
    std::unique_ptr<Bitmap> surface_;
    struct Dirty {
        Control* from;
        Rect area;
    };
    std::vector<Dirty> dirty_;
    bool painting_ = false;
    Rect paintClip_;
};

}  // namespace platform
