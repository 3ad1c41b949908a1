// The drill as the web page sees it: the control table, the circuit figure
// and a drill session, each flattened into plain objects (names of controls
// instead of enums, a key left out instead of an empty optional). The page
// applies these values and holds no rule of its own.
#include "circuit_figure.h"
#include "control_table.h"
#include "identity.h"
#include "page_drill.h"
#include "page_words.h"
#include "spoken_text.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace drill;
using emscripten::val;
namespace table = drill::control_table;

// One control as the page creates it. A label's or button's caption is also
// given in its three parts, so that the page can set the blank run that a
// value box lies over apart from the symbol before it and the unit after
// it, and leave a button's blanks out of its name.
struct ControlRow {
    std::string name;     // "Text7", "Command2(5)"
    std::string baseName; // "Text7", "Command2"
    int index;            // the index in its array, or -1
    std::string kind;     // "Label", "TextBox", "Button"
    int x, y, width, height;
    std::string text;
    std::string textBefore, blankRun, textAfter;
    std::string face; // "Proportional", "FixedPitch"
    int pixelSize;
    bool bold;
    std::string back, fore; // "Default", "ButtonText", "HighlightText", "DarkBlue", "Yellow"
    std::string alignment;  // "TopLeft", "Left", "Centre", "Right"
    bool enabled, readOnly, visible, bordered;
    // The name the page gives the control beside its caption, or empty.
    std::string spokenName;
    // The button the Enter key presses in this text box, or empty.
    std::string enterPresses;
};

// A quantity's label and the value box over its blank run.
struct PairRow {
    std::string label, box;
};

struct FigureLine {
    int fromX, fromY, toX, toY;
};

// The window itself: its client area, title and font.
struct FormFacts {
    int width, height;
    std::string title, shortName;
    std::string face;
    int pixelSize;
    bool bold;
    int lineRed, lineGreen, lineBlue; // the colour of the figure's lines
    std::string figureDescription;    // the figure before any question
    std::string newRunCaption;
};

// Vectors reach the page as plain arrays.
template <typename T> val ArrayOf(const std::vector<T>& items) {
    val array = val::array();
    for (const T& item : items) {
        array.call<void>("push", item);
    }
    return array;
}

const char* KindName(table::Kind kind) {
    switch (kind) {
    case table::Kind::Label:
        return "Label";
    case table::Kind::TextBox:
        return "TextBox";
    case table::Kind::Button:
        return "Button";
    }
    return "";
}

const char* FaceName(table::Face face) {
    return face == table::Face::FixedPitch ? "FixedPitch" : "Proportional";
}

const char* ColourName(table::Colour colour) {
    switch (colour) {
    case table::Colour::Default:
        return "Default";
    case table::Colour::ButtonText:
        return "ButtonText";
    case table::Colour::HighlightText:
        return "HighlightText";
    case table::Colour::DarkBlue:
        return "DarkBlue";
    case table::Colour::Yellow:
        return "Yellow";
    }
    return "";
}

const char* AlignmentName(table::Alignment alignment) {
    switch (alignment) {
    case table::Alignment::TopLeft:
        return "TopLeft";
    case table::Alignment::Left:
        return "Left";
    case table::Alignment::Centre:
        return "Centre";
    case table::Alignment::Right:
        return "Right";
    }
    return "";
}

val Controls() {
    std::vector<ControlRow> rows;
    for (const table::ControlSpec& control : table::Controls()) {
        const table::CaptionParts parts = control.kind != table::Kind::TextBox
                                              ? table::PartsOf(control.text)
                                              : table::CaptionParts{};
        rows.push_back({.name = NameOf(control.id),
                        .baseName = NameOf({control.id.name}),
                        .index = control.id.index,
                        .kind = KindName(control.kind),
                        .x = control.geometry.x,
                        .y = control.geometry.y,
                        .width = control.geometry.width,
                        .height = control.geometry.height,
                        .text = control.text,
                        .textBefore = parts.before,
                        .blankRun = parts.blankRun,
                        .textAfter = parts.after,
                        .face = FaceName(control.font.face),
                        .pixelSize = control.font.pixelSize,
                        .bold = control.font.bold,
                        .back = ColourName(control.back),
                        .fore = ColourName(control.fore),
                        .alignment = AlignmentName(control.alignment),
                        .enabled = control.enabled,
                        .readOnly = control.readOnly,
                        .visible = control.visible,
                        .bordered = control.bordered,
                        .spokenName = table::SpokenNameBesideCaption(control),
                        .enterPresses = control.enterPresses ? NameOf(*control.enterPresses) : ""});
    }
    return ArrayOf(rows);
}

val TabOrder() {
    std::vector<std::string> names;
    for (const ControlId id : table::TabOrder()) {
        names.push_back(NameOf(id));
    }
    return ArrayOf(names);
}

val Pairs() {
    std::vector<PairRow> rows;
    for (const Quantity quantity : kPairedQuantities) {
        const QuantityPair pair = *FactsOf(quantity).pair;
        rows.push_back({NameOf({pair.label}), NameOf({pair.box})});
    }
    return ArrayOf(rows);
}

val Figure() {
    std::vector<FigureLine> lines;
    for (const circuit_figure::Line& line : circuit_figure::Lines()) {
        lines.push_back({line.from.x, line.from.y, line.to.x, line.to.y});
    }
    return ArrayOf(lines);
}

FormFacts Form() {
    return {table::kClientWidth,
            table::kClientHeight,
            identity::kTitle,
            identity::kShortName,
            FaceName(table::kWindowFont.face),
            table::kWindowFont.pixelSize,
            table::kWindowFont.bold,
            circuit_figure::kLightCyan.red,
            circuit_figure::kLightCyan.green,
            circuit_figure::kLightCyan.blue,
            CircuitInWords(),
            web::kNewRunCaption};
}

// A control's change: its name and only the properties that change.
val ControlOf(const ControlChange& change) {
    val control = val::object();
    control.set("name", NameOf(change.control));
    if (change.text) {
        control.set("text", *change.text);
    }
    if (change.shown) {
        control.set("shown", *change.shown);
    }
    if (change.place) {
        control.set("x", change.place->x);
        control.set("y", change.place->y);
    }
    if (change.spokenName) {
        control.set("spokenName", *change.spokenName);
    }
    return control;
}

val ControlsOf(const std::vector<ControlChange>& changes) {
    val controls = val::array();
    for (const ControlChange& change : changes) {
        controls.call<void>("push", ControlOf(change));
    }
    return controls;
}

// A screen change as the page applies it; a key is there only where the
// change sets it.
val ToPage(const ScreenChange& change) {
    val page = val::object();
    page.set("controls", ControlsOf(change.controls));
    if (change.question) {
        val question = val::object();
        question.set("questionNo", change.question->questionNo);
        question.set("kind", static_cast<int>(change.question->kind));
        question.set("layout", ControlsOf(change.question->layout));
        question.set("figureDescription", change.question->figureDescription);
        page.set("question", question);
    }
    if (change.end) {
        val end = val::object();
        end.set("scoreText", change.end->scoreText);
        page.set("end", end);
    }
    if (change.status) {
        page.set("status", *change.status);
    }
    if (change.announcement) {
        page.set("announcement", *change.announcement);
    }
    if (change.alert) {
        page.set("alert", NameOf(*change.alert));
    }
    if (change.focus) {
        page.set("focus", NameOf(*change.focus));
    }
    return page;
}

} // namespace

namespace web {

PageDrill::PageDrill(std::unique_ptr<RandomSource> random, std::unique_ptr<Clock> clock)
    : random_(std::move(random)), clock_(std::move(clock)), session_(*random_, *clock_) {}

std::unique_ptr<PageDrill> PageDrill::System() {
    return std::make_unique<PageDrill>(std::make_unique<MixingRandom>(),
                                       std::make_unique<SystemClock>());
}

val PageDrill::Start() {
    return ToPage(session_.Start());
}
val PageDrill::PressKey(const std::string& entry, int index) const {
    return ToPage(session_.PressKey(entry, index));
}
val PageDrill::Enter(const std::string& entry) {
    return ToPage(session_.Enter(entry));
}
val PageDrill::Next() {
    return ToPage(session_.Next());
}
val PageDrill::Exit() {
    return ToPage(session_.Exit());
}

} // namespace web

EMSCRIPTEN_BINDINGS(drill) {
    using emscripten::value_object;

    value_object<ControlRow>("ControlRow")
        .field("name", &ControlRow::name)
        .field("baseName", &ControlRow::baseName)
        .field("index", &ControlRow::index)
        .field("kind", &ControlRow::kind)
        .field("x", &ControlRow::x)
        .field("y", &ControlRow::y)
        .field("width", &ControlRow::width)
        .field("height", &ControlRow::height)
        .field("text", &ControlRow::text)
        .field("textBefore", &ControlRow::textBefore)
        .field("blankRun", &ControlRow::blankRun)
        .field("textAfter", &ControlRow::textAfter)
        .field("face", &ControlRow::face)
        .field("pixelSize", &ControlRow::pixelSize)
        .field("bold", &ControlRow::bold)
        .field("back", &ControlRow::back)
        .field("fore", &ControlRow::fore)
        .field("alignment", &ControlRow::alignment)
        .field("enabled", &ControlRow::enabled)
        .field("readOnly", &ControlRow::readOnly)
        .field("visible", &ControlRow::visible)
        .field("bordered", &ControlRow::bordered)
        .field("spokenName", &ControlRow::spokenName)
        .field("enterPresses", &ControlRow::enterPresses);
    value_object<PairRow>("PairRow").field("label", &PairRow::label).field("box", &PairRow::box);
    value_object<FigureLine>("FigureLine")
        .field("fromX", &FigureLine::fromX)
        .field("fromY", &FigureLine::fromY)
        .field("toX", &FigureLine::toX)
        .field("toY", &FigureLine::toY);
    value_object<FormFacts>("FormFacts")
        .field("width", &FormFacts::width)
        .field("height", &FormFacts::height)
        .field("title", &FormFacts::title)
        .field("shortName", &FormFacts::shortName)
        .field("face", &FormFacts::face)
        .field("pixelSize", &FormFacts::pixelSize)
        .field("bold", &FormFacts::bold)
        .field("lineRed", &FormFacts::lineRed)
        .field("lineGreen", &FormFacts::lineGreen)
        .field("lineBlue", &FormFacts::lineBlue)
        .field("figureDescription", &FormFacts::figureDescription)
        .field("newRunCaption", &FormFacts::newRunCaption);

    emscripten::function("controls", &Controls);
    emscripten::function("tabOrder", &TabOrder);
    emscripten::function("pairs", &Pairs);
    emscripten::function("figure", &Figure);
    emscripten::function("form", &Form);

    emscripten::class_<web::PageDrill>("Drill")
        .class_function("system", &web::PageDrill::System)
        .function("start", &web::PageDrill::Start)
        .function("pressKey", &web::PageDrill::PressKey)
        .function("enter", &web::PageDrill::Enter)
        .function("next", &web::PageDrill::Next)
        .function("exit", &web::PageDrill::Exit);
}
