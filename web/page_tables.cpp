// Prints the drill's tables as the page builds its window from them, as JSON
// on standard output: the window's facts, the fifty-four controls of the
// control table (names instead of enums, a caption also in its three
// parts), the Tab order, the quantities' pairs and the figure's lines. The
// page's build writes them into the page (tables.js), so that the page does
// not convert them at every visit. Besides: where the figure's lines lie,
// and the arrangement in which the window is scaled to fit (see
// page_css.cpp for the style sheet of the arrangements).
#include "arrangements.h"
#include "circuit_figure.h"
#include "control_table.h"
#include "identity.h"
#include "json_text.h"
#include "page_queries.h"
#include "page_words.h"
#include "quantity.h"
#include "spoken_text.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace drill;
using web::Quoted;
namespace table = drill::control_table;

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

// One JSON object, its members added in order.
class Object {
  public:
    Object& Add(const char* key, const std::string& json) {
        text_ += (text_.empty() ? "{" : ", ") + Quoted(key) + ": " + json;
        return *this;
    }
    Object& Text(const char* key, const std::string& value) { return Add(key, Quoted(value)); }
    Object& Number(const char* key, int value) { return Add(key, std::to_string(value)); }
    Object& Flag(const char* key, bool value) { return Add(key, value ? "true" : "false"); }
    std::string Json() const { return text_.empty() ? "{}" : text_ + "}"; }

  private:
    std::string text_;
};

std::string Array(const std::vector<std::string>& items, const char* separator = ", ") {
    std::string json = "[";
    for (const std::string& item : items) {
        json += (json.size() > 1 ? separator : "") + item;
    }
    return json + "]";
}

std::string Control(const table::ControlSpec& control) {
    // A label's or button's caption also in its three parts: the page sets
    // the blank run that a value box lies over apart from the symbol before
    // it and the unit after it, and leaves a button's blanks out of its name.
    const table::CaptionParts parts =
        control.kind != table::Kind::TextBox ? table::PartsOf(control.text) : table::CaptionParts{};
    return Object{}
        .Text("name", NameOf(control.id))
        .Text("baseName", NameOf({control.id.name}))
        .Number("index", control.id.index)
        .Text("kind", KindName(control.kind))
        .Number("x", control.geometry.x)
        .Number("y", control.geometry.y)
        .Number("width", control.geometry.width)
        .Number("height", control.geometry.height)
        .Text("text", control.text)
        .Text("textBefore", parts.before)
        .Text("blankRun", parts.blankRun)
        .Text("textAfter", parts.after)
        .Text("face", FaceName(control.font.face))
        .Number("pixelSize", control.font.pixelSize)
        .Flag("bold", control.font.bold)
        .Text("back", ColourName(control.back))
        .Text("fore", ColourName(control.fore))
        .Text("alignment", AlignmentName(control.alignment))
        .Flag("enabled", control.enabled)
        .Flag("readOnly", control.readOnly)
        .Flag("visible", control.visible)
        .Flag("bordered", control.bordered)
        // The name the page gives the control beside its caption, or empty.
        .Text("spokenName", table::SpokenNameBesideCaption(control))
        // The button the Enter key presses in this text box, or empty.
        .Text("enterPresses", control.enterPresses ? NameOf(*control.enterPresses) : "")
        .Json();
}

// The rectangle the figure's lines light, in pixels of the client area.
std::string FigureBounds() {
    const circuit_figure::Bounds lit = circuit_figure::LitBounds();
    return Object{}
        .Number("x", lit.left)
        .Number("y", lit.top)
        .Number("width", lit.right - lit.left)
        .Number("height", lit.bottom - lit.top)
        .Json();
}

// The arrangements: the media query under which each applies, and the
// largest scale the window, scaled as a whole, is drawn at.
std::string Arrangements() {
    char scale[32];
    std::snprintf(scale, sizeof scale, "%.17g", arrangements::WindowFit().largestScale);
    const std::string queries = Object{}
                                    .Text("window", web::WindowQuery())
                                    .Text("sides", web::SidesQuery())
                                    .Text("column", web::ColumnQuery())
                                    .Json();
    return Object{}.Add("queries", queries).Add("largestScale", scale).Json();
}

std::string Form() {
    const circuit_figure::Rgb line = circuit_figure::kLightCyan;
    return Object{}
        .Number("width", table::kClientWidth)
        .Number("height", table::kClientHeight)
        .Text("title", identity::kTitle)
        .Text("face", FaceName(table::kWindowFont.face))
        .Number("pixelSize", table::kWindowFont.pixelSize)
        .Flag("bold", table::kWindowFont.bold)
        .Add("lineColour", Array({std::to_string(line.red), std::to_string(line.green),
                                  std::to_string(line.blue)}))
        // The figure before any question.
        .Add("figureBounds", FigureBounds())
        .Text("figureDescription", CircuitInWords())
        .Text("newRunCaption", web::kNewRunCaption)
        .Json();
}

} // namespace

int main() {
    std::vector<std::string> controls;
    for (const table::ControlSpec& control : table::Controls()) {
        controls.push_back(Control(control));
    }
    std::vector<std::string> tabOrder;
    for (const ControlId id : table::TabOrder()) {
        tabOrder.push_back(Quoted(NameOf(id)));
    }
    std::vector<std::string> pairs;
    for (const Quantity quantity : kPairedQuantities) {
        const QuantityPair pair = *FactsOf(quantity).pair;
        pairs.push_back(
            Object{}.Text("label", NameOf({pair.label})).Text("box", NameOf({pair.box})).Json());
    }
    // Each line from (x, y) to (x, y), in pixels of the client area.
    std::vector<std::string> lines;
    for (const circuit_figure::Line& line : circuit_figure::Lines()) {
        lines.push_back(Array({std::to_string(line.from.x), std::to_string(line.from.y),
                               std::to_string(line.to.x), std::to_string(line.to.y)}));
    }
    const std::string json = Object{}
                                 .Add("form", Form())
                                 .Add("controls", Array(controls, ",\n"))
                                 .Add("tabOrder", Array(tabOrder))
                                 .Add("pairs", Array(pairs))
                                 .Add("figure", Array(lines))
                                 .Add("arrangements", Arrangements())
                                 .Json();
    std::printf("%s\n", json.c_str());
    return 0;
}
