// Window layouts as tables: one row per component with its kind, name, place, caption, font,
// colour, hint and a few switches. A screen builds its controls from its table once and then
// reaches them by name; its handlers are bound by the screen itself.
#pragma once
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colors.h"
#include "platform/widgets.h"

namespace forms {

enum class Kind {
    Label,
    StaticText,
    Button,
    SpeedButton,
    Edit,
    Memo,
    ListBox,
    CheckBox,
    RadioButton,
    GroupBox,
    Shape,
    Panel,
    PaintBox,
    Image,
    DrawGrid,
    ProgressBar,
    PageControl,
    TabSheet,  // its parent row is a page control; the caption is the tab's
};

// A font by the name the screens use and its em height in pixels; no name keeps the parent's.
struct FontSpec {
    const char* name = nullptr;
    int pixels = 0;
    bool bold = false;
    platform::Color color = platform::colors::kBlack;
    bool italic = false;
    bool underline = false;
};
constexpr FontSpec Courier(int px, platform::Color c = platform::colors::kBlack, bool bold = true) {
    return {"Courier New", px, bold, c};
}
constexpr FontSpec Arial(int px, platform::Color c = platform::colors::kBlack, bool bold = true) {
    return {"Arial", px, bold, c};
}

// Switches of a row.
enum Option : unsigned {
    kTransparent = 1u << 0,   // labels, images, speed buttons
    kFlat = 1u << 1,          // speed buttons
    kHidden = 1u << 2,
    kDisabled = 1u << 3,
    kChecked = 1u << 4,       // check boxes, radio buttons
    kCentred = 1u << 5,       // labels and memos: centred text
    kRightAligned = 1u << 6,
    kFixedSize = 1u << 7,     // labels keep the size of the row instead of their caption's
    kWordWrap = 1u << 8,
    kShowHint = 1u << 9,      // set by itself for rows with a hint
    kStretch = 1u << 10,      // images
    kNoBorder = 1u << 11,     // memos
    kReadOnly = 1u << 12,     // memos and edits
};

// The colour of a row without one of its own: the parent's.
constexpr platform::Color kParentColor = platform::kNoColor;

struct Component {
    Kind kind;
    const char* name;
    int left = 0, top = 0;
    int width = 0, height = 0;  // 0 and 0: the control's own size (labels fit their caption)
    const char* caption = "";
    FontSpec font = {};
    platform::Color color = kParentColor;
    const char* hint = "";
    unsigned options = 0;
    const char* parent = nullptr;  // the name of a row above; none: the form
};

// The window itself: caption, colour, font, and either the whole 800 x 600 screen or a client
// area of its own centred on it.
struct FormSpec {
    const char* caption = "";
    platform::Color color = platform::colors::kSilver;
    FontSpec font = {};
    bool maximised = true;
    int width = 0, height = 0;  // when not maximised
    bool keyPreview = false;
    const char* hint = "";
};

class Layout;

// A window's whole layout: the window, its table, and the properties of its components that a
// row does not hold (grid sizes, shape pens), set once after the rows are built.
struct FormLayout {
    FormSpec form;
    std::span<const Component> components;
    void (*finish)(Layout&) = nullptr;
};

// The controls built from a table, reached by name. Owns them; it must be destroyed before
// the form (a member of the form's class is).
class Layout {
public:
    Layout() = default;
    // Sets the window up and builds its table.
    Layout(platform::Form& form, const FormLayout& layout);
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;
    ~Layout();

    // Creates every row's control on the form (or on its parent row), in table order, so
    // that later rows lie in front of earlier ones.
    void Build(platform::Form& form, std::span<const Component> table);

    // The control of a row; throws std::logic_error when there is none of that name and kind.
    template <class T>
    T& Get(std::string_view name) const {
        auto* c = dynamic_cast<T*>(Find(name));
        if (!c) throw std::logic_error("layout has no control " + std::string(name) + " of that kind");
        return *c;
    }
    platform::Control* Find(std::string_view name) const;

private:
    std::vector<std::unique_ptr<platform::Control>> owned_;
    std::map<std::string, platform::Control*, std::less<>> byName_;
};

// The first member of a window's layout class: builds the table as the class is made, so that
// the members after it can hold references to the controls.
struct BuiltLayout {
    BuiltLayout(platform::Form& form, std::span<const Component> table) { layout.Build(form, table); }
    Layout layout;
};

// A shape's fill and outline (a shape takes no colour from its row).
void SetShapeColours(platform::Shape& shape, platform::Color brush, platform::Color pen);

}  // namespace forms
