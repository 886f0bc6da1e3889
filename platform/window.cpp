/*
 * Keeps a tree of controls under each form and paints it into one bitmap per form. A change to a
 * control ends in AddDirty, which gathers areas by starting control; PaintPending later takes the
 * whole list, and PaintTree draws a control's own look before its children. Positions are stored
 * relative to the parent, so form pixels are worked out afresh by walking up the tree. Links
 * between controls are plain pointers that own nothing, and the Control destructor has to unhook
 * them.
 */
#include "platform/window.h"

#include <malloc.h>

#include <algorithm>

#include "platform/app.h"
#include "platform/backend.h"

namespace platform {

// An empty rectangle at the origin would otherwise drag the result there. {10, 10, 20, 20} and
// {30, 5, 40, 15} give {10, 5, 40, 20}.
Rect Unite(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

namespace {
// Drawing of a control with no form lands here.
Bitmap& Nowhere() {
    static Bitmap b(1, 1);
    return b;
}
}  // namespace

// ---- Control

Control::Control(Control* parent) : parent_(parent) {
    if (parent_) parent_->children_.push_back(this);
}

// Children are not deleted, only cut loose, each as the root of its own tree. The form must forget
// this control, or its focus pointer and pending areas would dangle. When a form itself is
// destroyed, its Form part is already gone here and OwnerForm yields null.
Control::~Control() {
    App().ControlGone(this);
    if (Form* f = OwnerForm(); f && f != this) f->ForgetControl(this);
    for (Control* c : children_) c->parent_ = nullptr;
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

Form* Control::OwnerForm() {
    Control* c = this;
    while (c->parent_) c = c->parent_;
    return dynamic_cast<Form*>(c);
}

void Control::SetBounds(int left, int top, int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    bool resized = width != width_ || height != height_;
    if (!parent_) {
        // A form: it moves on the screen and repaints when its size changes.
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
        if (resized) Resized();
        if (Visible()) App().ScreenChanged();
        return;
    }
    // Two requests are needed: this one covers the area being left, computed from the old fields,
    // and the last one covers the new area.
    if (visible_) InvalidatePlace();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (resized) Resized();
    if (visible_) InvalidatePlace();
}

void Control::SetVisible(bool v) {
    if (v == visible_) return;
    if (visible_) InvalidatePlace();
    visible_ = v;
    if (visible_) InvalidatePlace();
    if (!visible_) {
        // Walks up from the focused control and drops the focus on meeting this one, so it does
        // not stay inside something hidden. Hiding a form clears its focus the same way.
        if (Form* f = OwnerForm(); f && f->activeControl_) {
            for (Control* c = f->activeControl_; c; c = c->parent_)
                if (c == this) {
                    f->SetActiveControl(nullptr);
                    break;
                }
        }
    }
}

bool Control::Showing() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return const_cast<Control*>(this)->OwnerForm() != nullptr;
}

void Control::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    if (parent_) Invalidate();
}

bool Control::EffectivelyEnabled() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    return true;
}

void Control::SetCaption(const std::string& text) {
    if (text == caption_) return;
    caption_ = text;
    TextChanged();
    // A form has no caption bar: its caption is only a value.
    if (parent_) Invalidate();
}

// Compares with the effective colour, so setting the inherited one paints nothing but still pins
// it: later changes of the parent's colour no longer reach this control.
void Control::SetColor(platform::Color rgb) {
    bool same = rgb == Color();
    color_ = rgb;
    parentColor_ = false;
    if (!same) Invalidate();
}

void Control::SetFont(const platform::Font& font) {
    bool same = font == Font();
    font_ = font;
    parentFont_ = false;
    if (same) return;
    if (canvas_) canvas_->SetFont(font_);
    TextChanged();
    for (Control* c : children_) c->ParentFontChanged();
    Invalidate();
}

// Stops at a control with its own font, since its descendants inherit from there. It requests no
// paint, because SetFont invalidates the control where the change began.
void Control::ParentFontChanged() {
    if (!parentFont_) return;
    if (canvas_) canvas_->SetFont(Font());
    TextChanged();
    for (Control* c : children_) c->ParentFontChanged();
}

void Control::SetFontColor(platform::Color rgb) {
    platform::Font f = Font();
    f.color = rgb;
    SetFont(f);
}

// Clips to sizes only; hidden parents do not count. A 50 x 50 control at (10, 10) in a 40 x 30
// panel at (100, 100) gives {110, 110, 140, 130} on a large enough form.
Rect Control::VisibleRect() const {
    Rect r = Rect::FromSize(FormX(), FormY(), width_, height_);
    for (const Control* c = parent_; c; c = c->parent_)
        r = r.Intersect(Rect::FromSize(c->FormX(), c->FormY(), c->width_, c->height_));
    return r;
}

// Stops short of the root, whose own left_ is a screen position. A button at 5 in a panel at 20
// gives 25 wherever the form stands; ScreenX adds the form's left.
int Control::FormX() const {
    int x = 0;
    for (const Control* c = this; c && c->parent_; c = c->parent_) x += c->left_;
    return x;
}

int Control::FormY() const {
    int y = 0;
    for (const Control* c = this; c && c->parent_; c = c->parent_) y += c->top_;
    return y;
}

int Control::ScreenX() const {
    const Control* top = this;
    while (top->parent_) top = top->parent_;
    return top->left_ + FormX();
}

int Control::ScreenY() const {
    const Control* top = this;
    while (top->parent_) top = top->parent_;
    return top->top_ + FormY();
}

// Font and brush are set once, when the canvas is made. Target, origin and clip are renewed on
// each call, since the control may have moved and hiding the form frees its surface.
platform::Canvas& Control::Canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<platform::Canvas>();
        canvas_->SetFont(Font());
        canvas_->SetBrush({Color(), BrushStyle::kSolid});
    }
    AttachCanvas();
    return *canvas_;
}

void Control::AttachCanvas() {
    Form* f = OwnerForm();
    if (!f) {
        canvas_->SetTarget(&Nowhere());
        canvas_->SetOrigin({0, 0});
        canvas_->SetClipRect({0, 0, 0, 0});
        return;
    }
    canvas_->SetTarget(&f->Surface());
    canvas_->SetOrigin({FormX(), FormY()});
    Rect clip = VisibleRect();
    // Inside a hidden container (a page not shown) nothing lands on the window.
    for (Control* c = parent_; c && c != f; c = c->parent_)
        if (!c->visible_) clip = {0, 0, 0, 0};
    if (f->painting_) clip = clip.Intersect(f->paintClip_);
    canvas_->SetClipRect(clip);
}

Control* Control::WindowedAncestor() {
    Control* c = this;
    while (c && !c->IsWindowed()) c = c->parent_;
    return c;
}

void Control::InvalidateRect(const Rect& formRect) {
    Form* f = OwnerForm();
    if (!f) return;
    // Painting starts at the nearest control with its own window, so one without gets the
    // background drawn beneath it first.
    Control* from = WindowedAncestor();
    if (!from) from = f;
    f->AddDirty(from, formRect);
}

void Control::Invalidate() { InvalidateRect(VisibleRect()); }

void Control::BringToFront() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end() || it + 1 == siblings.end()) return;
    // Moves this control to the end and keeps the order of the rest: raising B in A B C D gives A
    // C D B.
    std::rotate(it, it + 1, siblings.end());
    if (visible_) InvalidatePlace();
}

void Control::InvalidatePlace() {
    Form* f = OwnerForm();
    if (!f || !parent_) return;
    // Starts above the control even if it has its own window, because what lies behind must fill
    // the area it leaves.
    Control* from = parent_->WindowedAncestor();
    f->AddDirty(from ? from : f, VisibleRect());
}

void Control::Update() {
    // Areas of a hidden form stay pending. Called from a paint handler of the same form,
    // PaintPending refuses and they wait too.
    if (Form* f = OwnerForm(); f && f->Visible()) {
        f->PaintPending();
        App().ScreenChanged();
    }
}

void Control::Repaint() {
    Invalidate();
    Update();
}

void Control::SetFocus() {
    if (Form* f = OwnerForm()) f->SetActiveControl(this);
}

bool Control::Focused() const {
    Form* f = const_cast<Control*>(this)->OwnerForm();
    return f && f->ActiveControl() == this;
}

void Control::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    if (CanFocus() && b == MouseButton::Left) SetFocus();
    if (OnMouseDown) OnMouseDown(*this, b, s, x, y);
}

void Control::MouseMove(ShiftState s, int x, int y) {
    if (OnMouseMove) OnMouseMove(*this, s, x, y);
}

void Control::MouseUp(MouseButton b, ShiftState s, int x, int y) {
    // Tested before OnMouseUp, which may move or resize the control and so change the answer.
    bool inside = HitTest(x, y);
    if (OnMouseUp) OnMouseUp(*this, b, s, x, y);
    if (b == MouseButton::Left && inside) Click();
}

void Control::MouseWheel(int notches) {
    if (parent_) parent_->MouseWheel(notches);
}

void Control::Click() {
    if (OnClick) OnClick(*this);
}

void Control::DblClick() {
    if (OnDblClick) OnDblClick(*this);
}

void Control::KeyDown(int& key, ShiftState s) {
    if (OnKeyDown) OnKeyDown(*this, key, s);
}

void Control::TextInput(const std::string&) {}

void Control::Paint(platform::Canvas&) {}

// ---- Form

Form::Form() {
    SetBounds(0, 0, kScreenWidth, kScreenHeight);
    // Clears the flag directly; Form::SetVisible would go through Hide and its application call
    // for a form not yet registered.
    Control::SetVisible(false);
    App().RegisterForm(this);
}

Form::~Form() {
    App().UnregisterForm(this);
    dirty_.clear();
}

void Form::SetMaximised(bool v) {
    maximised_ = v;
    if (v) SetBounds(0, 0, kScreenWidth, kScreenHeight);
}

void Form::SetCentred(int width, int height) {
    maximised_ = false;
    SetBounds((kScreenWidth - width) / 2, (kScreenHeight - height) / 2, width, height);
}

Bitmap& Form::Surface() {
    if (!surface_) surface_ = std::make_unique<Bitmap>(std::max(Width(), 1), std::max(Height(), 1), Color());
    return *surface_;
}

void Form::Resized() {
    if (surface_) surface_->SetSize(std::max(Width(), 1), std::max(Height(), 1), Color());
    AddDirty(this, {0, 0, Width(), Height()});
}

void Form::SetVisible(bool v) {
    if (v)
        Show();
    else
        Hide();
}

void Form::Show() {
    if (!Visible()) {
        Control::SetVisible(true);
        App().FormShown(this);
        AddDirty(this, {0, 0, Width(), Height()});
        if (!activeControl_) FocusNext(false);
        if (OnShow) OnShow(*this);
    } else {
        App().RaiseForm(this);
    }
    // Checked again because OnShow may have hidden the form; a disabled form is not activated
    // either.
    if (Visible() && Enabled()) Activate();
}

void Form::Hide() {
    if (!Visible()) return;
    Control::SetVisible(false);
    App().FormHidden(this);
    if (OnHide) OnHide(*this);
    // A hidden window keeps no pixels: it is painted whole when shown again. Its surface, and
    // whatever its screen freed as it went, go back to the system; the allocator would keep them.
    surface_.reset();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Form::Close() {
    CloseAction action = CloseAction::Hide;
    if (OnClose) OnClose(*this, action);
    if (action == CloseAction::None) return;
    // A modal form closed without an answer reports mrCancel; a result set earlier, such as mrOk,
    // is kept.
    if (modalDepth_ > 0 && modalResult_ == mrNone) modalResult_ = mrCancel;
    Hide();
    if (App().MainForm() == this) App().Terminate();
}

int Form::ShowModal() {
    // Raised before the loop because Close looks at it, and lowered on an exception too, or
    // IsModal would stay true.
    ++modalDepth_;
    try {
        App().RunModal(*this);
    } catch (...) {
        --modalDepth_;
        throw;
    }
    --modalDepth_;
    return modalResult_;
}

bool Form::Active() const { return App().ActiveForm() == this; }

void Form::Activate() {
    App().RaiseForm(this);
    App().ActivateForm(this);
}

void Form::BringToFront() { App().RaiseForm(this); }

void Form::SetActiveControl(Control* c) {
    if (c == activeControl_) return;
    Control* old = activeControl_;
    // Stored before either control is told, so Focused() already gives the new state inside both
    // FocusChanged calls.
    activeControl_ = c;
    if (old) {
        old->FocusChanged();
        old->Invalidate();
    }
    if (c) {
        c->FocusChanged();
        c->Invalidate();
    }
}

namespace {
// Collects a parent before its children, and skips a hidden or disabled control with everything in
// it. Child list order decides, so BringToFront changes the Tab order as well.
void Focusables(Control& c, std::vector<Control*>& out) {
    for (Control* k : c.Children()) {
        if (!k->Visible() || !k->EffectivelyEnabled()) continue;
        if (k->CanFocus()) out.push_back(k);
        Focusables(*k, out);
    }
}
}  // namespace

void Form::FocusNext(bool backwards) {
    std::vector<Control*> list;
    Focusables(*this, list);
    if (list.empty()) return;
    auto it = std::find(list.begin(), list.end(), activeControl_);
    std::size_t i;
    if (it == list.end())
        i = backwards ? list.size() - 1 : 0;
    else {
        std::size_t at = std::size_t(it - list.begin());
        // Wraps at both ends; adding the size first keeps the unsigned index from passing below
        // zero. With 3 entries, back from 0 is (0 + 3 - 1) % 3 = 2, and forward from 2 is 0.
        i = backwards ? (at + list.size() - 1) % list.size() : (at + 1) % list.size();
    }
    SetActiveControl(list[i]);
}

// With key preview the form's handler comes first and can swallow the key by setting KeyNone.
// Without it, the handler gets the key only when no usable control has the focus. Tab moves the
// focus only if the control left the key unchanged.
void Form::KeyDown(int& key, ShiftState s) {
    if (keyPreview_ && OnKeyDown) OnKeyDown(*this, key, s);
    if (key == KeyNone) return;
    Control* c = activeControl_;
    if (c && c->Showing() && c->EffectivelyEnabled()) {
        c->KeyDown(key, s);
        if (key == KeyTab) {
            FocusNext(s.Has(ShiftState::Shift));
            key = KeyNone;
        }
    } else if (!keyPreview_ && OnKeyDown) {
        OnKeyDown(*this, key, s);
    }
}

void Form::AddDirty(Control* from, const Rect& area) {
    Rect a = area.Intersect({0, 0, Width(), Height()});
    if (a.IsEmpty()) return;
    for (Dirty& d : dirty_) {
        if (d.from == from) {
            d.area = Unite(d.area, a);
            return;
        }
    }
    dirty_.push_back({from, a});
}

void Form::ForgetControl(Control* c) {
    if (activeControl_ == c) activeControl_ = nullptr;
    dirty_.erase(std::remove_if(dirty_.begin(), dirty_.end(), [c](const Dirty& d) { return d.from == c; }),
                 dirty_.end());
}

bool Form::PaintPending() {
    if (painting_ || dirty_.empty()) return false;
    std::vector<Dirty> work;
    // Takes the list away first, so areas added by paint handlers go into a fresh one and wait for
    // a later call.
    work.swap(dirty_);
    painting_ = true;
    try {
        for (const Dirty& d : work)
            if (d.from == this || d.from->Showing()) PaintTree(*d.from, d.area);
    } catch (...) {
        painting_ = false;
        throw;
    }
    painting_ = false;
    return true;
}

void Form::PaintTree(Control& c, const Rect& clip) {
    if (!c.Visible()) return;
    Rect r = c.VisibleRect().Intersect(clip);
    if (r.IsEmpty()) return;
    paintClip_ = r;
    platform::Canvas look(&Surface());
    look.SetOrigin({c.FormX(), c.FormY()});
    look.SetClipRect(r);
    look.SetFont(c.Font());
    // The background must not wipe what the program drew on its paint boxes.
    struct Kept {
        Rect area;
        Bitmap pixels;
    };
    std::vector<Kept> kept;
    // Pixels are saved before the control paints and put back before its OnPaint runs, so that
    // handler can still draw over them.
    for (Control* k : c.Children()) {
        if (!k->Visible() || !k->KeepsPixels()) continue;
        Rect a = k->VisibleRect().Intersect(r);
        if (a.IsEmpty()) continue;
        Bitmap save(a.Width(), a.Height());
        save.GetCanvas().CopyRect({0, 0, a.Width(), a.Height()}, Surface(), a);
        kept.push_back({a, std::move(save)});
    }
    App().Guard([&] {
        c.Paint(look);
        if (!kept.empty()) {
            platform::Canvas put(&Surface());
            for (const Kept& k : kept) put.CopyRect(k.area, k.pixels, k.pixels.Bounds());
        }
        if (c.OnPaint) {
            paintClip_ = r;
            c.OnPaint(c);
        }
    });
    // A copy: a paint handler may add or remove controls.
    std::vector<Control*> kids = c.Children();
    for (Control* k : kids) {
        // Looks in the live list before each child, so one destroyed by an earlier handler is
        // skipped without touching its pointer.
        if (std::find(c.Children().begin(), c.Children().end(), k) == c.Children().end()) continue;
        PaintTree(*k, r);
    }
}

void Form::Paint(platform::Canvas& canvas) {
    canvas.SetBrush({Color(), BrushStyle::kSolid});
    canvas.FillRect({0, 0, Width(), Height()});
}

}  // namespace platform
