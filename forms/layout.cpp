/*
 * Turns layout tables into live controls. For each row, Build resolves the parent, has Make create
 * the control for the row's kind and Apply set its properties, then records it under its name and
 * takes ownership. Row order carries meaning: a parent must come before its children, and
 * destruction runs backwards through the same order. Mistakes in a table, such as a missing parent
 * or a repeated name, end in std::logic_error.
 */
#include "forms/layout.h"

#include "platform/draw_grid.h"

namespace forms {

namespace {

// Creates a bare control on its parent; everything else in the row is left to Apply. A new Kind
// needs a case here, or its rows reach the throw at the end.
std::unique_ptr<platform::Control> Make(Kind kind, platform::Control* parent) {
    using namespace platform;
    switch (kind) {
        case Kind::Label: return std::make_unique<Label>(parent);
        case Kind::StaticText: return std::make_unique<StaticText>(parent);
        case Kind::Button: return std::make_unique<Button>(parent);
        case Kind::SpeedButton: return std::make_unique<SpeedButton>(parent);
        case Kind::Edit: return std::make_unique<Edit>(parent);
        case Kind::Memo: return std::make_unique<Memo>(parent);
        case Kind::ListBox: return std::make_unique<ListBox>(parent);
        case Kind::CheckBox: return std::make_unique<CheckBox>(parent);
        case Kind::RadioButton: return std::make_unique<RadioButton>(parent);
        case Kind::GroupBox: return std::make_unique<GroupBox>(parent);
        case Kind::Shape: return std::make_unique<Shape>(parent);
        case Kind::Panel: return std::make_unique<Panel>(parent);
        case Kind::PaintBox: return std::make_unique<PaintBox>(parent);
        case Kind::Image: return std::make_unique<Image>(parent);
        case Kind::DrawGrid: return std::make_unique<DrawGrid>(parent);
        case Kind::ProgressBar: return std::make_unique<ProgressBar>(parent);
        case Kind::PageControl: return std::make_unique<PageControl>(parent);
        case Kind::TabSheet:
            // A tab sheet needs the page control itself, not just some parent, hence the cast. Its
            // caption is empty for now, and Apply sets it from the row.
            if (auto* pages = dynamic_cast<PageControl*>(parent)) return std::make_unique<TabSheet>(pages, "");
            throw std::logic_error("a tab sheet's parent row must be a page control");
    }
    throw std::logic_error("unknown component kind");
}

platform::Font ToFont(const FontSpec& spec) {
    platform::Font f;
    f.name = spec.name;
    f.pixels = spec.pixels;
    f.bold = spec.bold;
    f.italic = spec.italic;
    f.underline = spec.underline;
    f.color = spec.color;
    return f;
}

// Copies a row onto a fresh control. Each cast picks out the switches that apply to that type, so
// a switch that means nothing for a control is ignored, as kFlat is on a label.
void Apply(platform::Control& c, const Component& row) {
    using namespace platform;
    c.SetName(row.name);
    if (row.color != kParentColor) c.SetColor(row.color);
    // A font without a name leaves the control's font untouched, so size or colour alone in a
    // FontSpec has no effect.
    if (row.font.name) c.SetFont(ToFont(row.font));
    const unsigned o = row.options;
    if (auto* l = dynamic_cast<Label*>(&c)) {
        if (o & kTransparent) l->SetTransparent(true);
        if (o & kCentred) l->SetAlignment(Alignment::Center);
        if (o & kRightAligned) l->SetAlignment(Alignment::Right);
        if (o & kWordWrap) l->SetWordWrap(true);
        if (o & kFixedSize) l->SetAutoSize(false);
    }
    if (auto* m = dynamic_cast<Memo*>(&c)) {
        if (o & kCentred) m->SetAlignment(Alignment::Center);
        if (o & kRightAligned) m->SetAlignment(Alignment::Right);
        if (o & kNoBorder) m->SetBorder(false);
        if (o & kReadOnly) m->SetReadOnly(true);
    }
    if (auto* e = dynamic_cast<Edit*>(&c); e && (o & kReadOnly)) e->SetReadOnly(true);
    if (auto* b = dynamic_cast<SpeedButton*>(&c)) {
        if (o & kFlat) b->SetFlat(true);
        // The row can only turn transparency on; without the switch the button keeps the state it
        // was created with.
        b->SetTransparent((o & kTransparent) != 0 || b->Transparent());
    }
    if (auto* i = dynamic_cast<Image*>(&c)) {
        if (o & kTransparent) i->SetTransparent(true);
        if (o & kStretch) i->SetStretch(true);
    }
    if (auto* k = dynamic_cast<CheckControl*>(&c)) {
        if (o & kChecked) k->SetChecked(true);
    }
    // The caption after the font, so that a label sizes itself in its own font.
    c.SetCaption(row.caption ? row.caption : "");
    if (dynamic_cast<TabSheet*>(&c)) {
        // A page takes the place its page control gives it.
    } else if (row.width > 0 || row.height > 0) {
        // A single zero keeps the control's own measure on that side: width 40 with height 0 sets
        // 40 and leaves the height alone.
        c.SetBounds(row.left, row.top, row.width > 0 ? row.width : c.Width(),
                    row.height > 0 ? row.height : c.Height());
    } else {
        c.SetBounds(row.left, row.top, c.Width(), c.Height());
    }
    // Labels with kFixedSize had this turned off above and keep the row's size.
    if (auto* l = dynamic_cast<Label*>(&c); l && l->AutoSize()) {
        // A label that fits its caption takes its own size at the row's place.
        l->SetAutoSize(true);
    }
    if (row.hint && *row.hint) {
        c.SetHint(row.hint);
        c.SetShowHint(true);
    }
    // Turns hints on for a row without hint text, so that a text set later can show.
    if (o & kShowHint) c.SetShowHint(true);
    if (o & kDisabled) c.SetEnabled(false);
    if (o & kHidden) c.SetVisible(false);
}

}  // namespace

// The window is set up before its rows, so the controls are created on a form that already has its
// colour, font and size. The finish hook runs last, when every row can be reached by name.
Layout::Layout(platform::Form& form, const FormLayout& layout) {
    const FormSpec& f = layout.form;
    form.SetCaption(f.caption ? f.caption : "");
    form.SetColor(f.color);
    if (f.font.name) form.SetFont(ToFont(f.font));
    // Width and height count only when not maximised: 346 by 240 gives a centred area of that
    // size.
    if (f.maximised)
        form.SetMaximised(true);
    else
        form.SetCentred(f.width, f.height);
    form.SetKeyPreview(f.keyPreview);
    if (f.hint && *f.hint) {
        form.SetHint(f.hint);
        form.SetShowHint(true);
    }
    Build(form, layout.components);
    if (layout.finish) layout.finish(*this);
}

// The loop is needed because a vector's own destructor promises no order for its elements.
Layout::~Layout() {
    // Children before their parents: the reverse of the building order.
    while (!owned_.empty()) owned_.pop_back();
}

// May be called again on the same object: names from earlier tables still serve as parents and
// still count as duplicates.
void Layout::Build(platform::Form& form, std::span<const Component> table) {
    for (const Component& row : table) {
        platform::Control* parent = &form;
        if (row.parent) {
            parent = Find(row.parent);
            if (!parent) throw std::logic_error(std::string("layout row ") + row.name + " has no parent " + row.parent);
        }
        // Checked before anything is created, since emplace would silently keep the first entry
        // and leave the second control out of reach.
        if (Find(row.name)) throw std::logic_error(std::string("layout has two rows ") + row.name);
        std::unique_ptr<platform::Control> c = Make(row.kind, parent);
        Apply(*c, row);
        // The plain pointer stays valid after the move below, which passes on ownership without
        // moving the control.
        byName_.emplace(row.name, c.get());
        owned_.push_back(std::move(c));
    }
}

// The fill is solid and the outline 1 pixel wide.
void SetShapeColours(platform::Shape& shape, platform::Color brush, platform::Color pen) {
    shape.SetBrush({brush, platform::BrushStyle::kSolid});
    shape.SetPen({pen, 1, platform::PenMode::kCopy});
}

// Returns null for an unknown name and leaves the error to the caller. The map's std::less<>
// allows a string_view lookup without making a string.
platform::Control* Layout::Find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace forms
