// The drill as the web page sees it: the control table, the circuit figure
// and a drill session, each result flattened into plain objects (names of
// controls instead of enums, a has-flag or an empty text instead of an
// optional). The page applies these values and holds no rule of its own.
#include "circuit_figure.h"
#include "control_table.h"
#include "flow.h"
#include "identity.h"
#include "random_source.h"
#include "scripted_random.h"
#include "session.h"
#include "spoken_text.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace drill;
namespace table = drill::control_table;

// One control as the page creates it. A label's caption is also given in
// three parts, so that the page can set the blank run that a value box lies
// over apart from the symbol before it and the unit after it.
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
    // The name the page gives the control for the ear, or empty where its
    // caption or text names it (see PageName).
    std::string spokenName;
};

// A quantity's label and the value box over its blank run, with the box's
// name for the ear ("Ｒ１（Ω）"), in the order of a question's pairs.
struct PairRow {
    std::string label, box, boxName;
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

// A progress or mark cell at the start of a run: moved, given its text and
// its name for the ear.
struct CellView {
    std::string name;
    int x, y;
    std::string text, spokenName;
};

struct RunStartView {
    emscripten::val cells = emscripten::val::array(); // CellView: the progress, then the mark cells
    std::string scoreText;
};

struct PairShown {
    std::string label, box;
    bool visible;
    bool hasText; // false: the box keeps what it had
    std::string text;
};

struct QuestionView {
    std::string title;
    emscripten::val pairs = emscripten::val::array(); // PairShown, in the order of pairs()
    std::string figureDescription, announcement;
};

struct JudgementView {
    bool judged;
    std::string entryBox; // empty: the entry is shown in no box
    std::string entry;
    std::string markCell, mark, markCellName;
    bool hasScoreText;
    std::string scoreText;
    bool hasMessage;
    std::string message;
    std::string announcement;
};

struct EndView {
    std::string scoreText, announcement;
};

struct NextView {
    std::string emptiedBox;
    bool ended;
    EndView end;
};

// Vectors reach the page as plain arrays of plain objects.
template <typename T> emscripten::val ArrayOf(const std::vector<T>& items) {
    emscripten::val array = emscripten::val::array();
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

// The first run of ideographic spaces in a caption splits it in three.
constexpr std::string_view kIdeographicSpace = "\u3000";

void SplitAtBlankRun(const std::string& caption, ControlRow& row) {
    const std::size_t start = caption.find(kIdeographicSpace);
    if (start == std::string::npos) {
        row.textBefore = caption;
        return;
    }
    std::size_t end = start;
    while (caption.compare(end, kIdeographicSpace.size(), kIdeographicSpace) == 0) {
        end += kIdeographicSpace.size();
    }
    row.textBefore = caption.substr(0, start);
    row.blankRun = caption.substr(start, end - start);
    row.textAfter = caption.substr(end);
}

std::string WithoutBlanks(std::string text) {
    for (std::size_t at = text.find(kIdeographicSpace); at != std::string::npos;
         at = text.find(kIdeographicSpace, at)) {
        text.erase(at, kIdeographicSpace.size());
    }
    return text;
}

// A page keeps a control's visible caption inside its accessible name. Where
// the drill's spoken name is only the caption without its blanks ("終了" for
// "終　了"), the caption itself names the control: a screen reader reads it
// the same.
std::string PageName(const table::ControlSpec& control) {
    if (!control.text.empty() && WithoutBlanks(control.text) == control.spokenName) {
        return "";
    }
    return control.spokenName;
}

emscripten::val Controls() {
    std::vector<ControlRow> rows;
    for (const table::ControlSpec& control : table::Controls()) {
        ControlRow row{.name = NameOf(control.id),
                       .baseName = NameOf({control.id.name}),
                       .index = control.id.index,
                       .kind = KindName(control.kind),
                       .x = control.geometry.x,
                       .y = control.geometry.y,
                       .width = control.geometry.width,
                       .height = control.geometry.height,
                       .text = control.text,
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
                       .spokenName = PageName(control)};
        if (control.kind == table::Kind::Label) {
            SplitAtBlankRun(control.text, row);
        }
        rows.push_back(std::move(row));
    }
    return ArrayOf(rows);
}

emscripten::val TabOrder() {
    std::vector<std::string> names;
    for (const ControlId id : table::TabOrder()) {
        names.push_back(NameOf(id));
    }
    return ArrayOf(names);
}

emscripten::val Pairs() {
    std::vector<PairRow> rows;
    for (const Quantity quantity : kPairedQuantities) {
        const QuantityPair pair = *FactsOf(quantity).pair;
        rows.push_back({NameOf({pair.label}), NameOf({pair.box}), ValueBoxName(quantity)});
    }
    return ArrayOf(rows);
}

emscripten::val Figure() {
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
            kNewRunCaption};
}

std::string BoxName(Quantity quantity) {
    return NameOf({FactsOf(quantity).pair->box});
}

EndView ViewOf(const RunEnd& end) {
    return {end.scoreText, end.announcement};
}

// One drill session with the random source and clock it draws from: the
// system's for pupils, scripted ones for tests.
class PageDrill {
  public:
    PageDrill(std::unique_ptr<RandomSource> random, std::unique_ptr<Clock> clock)
        : random_(std::move(random)), clock_(std::move(clock)), session_(*random_, *clock_) {}

    static std::unique_ptr<PageDrill> System() {
        return std::make_unique<PageDrill>(std::make_unique<MixingRandom>(),
                                           std::make_unique<SystemClock>());
    }
    static std::unique_ptr<PageDrill> Scripted(emscripten::val draws, std::string timeOfDay) {
        return std::make_unique<PageDrill>(
            std::make_unique<web::ScriptedRandom>(emscripten::vecFromJSArray<double>(draws)),
            std::make_unique<web::FixedClock>(std::move(timeOfDay)));
    }

    RunStartView Load() {
        const RunStart start = session_.Load();
        std::vector<CellView> cells;
        for (int i = 1; i <= kQuestionsPerRun; ++i) {
            const auto cell = static_cast<std::size_t>(i - 1);
            const table::Point progress = table::ProgressCellPlace(i);
            cells.push_back({NameOf({ControlName::Text1, i}), progress.x, progress.y,
                             start.progressCells[cell], start.progressCellNames[cell]});
        }
        for (int i = 1; i <= kQuestionsPerRun; ++i) {
            const auto cell = static_cast<std::size_t>(i - 1);
            const table::Point mark = table::MarkCellPlace(i);
            cells.push_back(
                {NameOf({ControlName::Text2, i}), mark.x, mark.y, "", start.markCellNames[cell]});
        }
        return {ArrayOf(cells), start.scoreText};
    }

    QuestionView NewQuestion() {
        const QuestionShown shown = session_.NewQuestion();
        std::vector<PairShown> pairs;
        for (const Quantity quantity : kPairedQuantities) {
            const PairView& pair = shown.layout.pairs[PairIndex(quantity)];
            const QuantityPair names = *FactsOf(quantity).pair;
            pairs.push_back({NameOf({names.label}), NameOf({names.box}), pair.visible,
                             pair.text.has_value(), pair.text.value_or("")});
        }
        return {shown.layout.title, ArrayOf(pairs), shown.figureDescription, shown.announcement};
    }

    std::string PressKey(const std::string& entry, int index) const {
        return session_.PressKey(entry, index);
    }

    JudgementView Enter(const std::string& entry) {
        const JudgementShown shown = session_.Enter(entry);
        JudgementView view{.judged = shown.judged,
                           .entryBox = shown.entryBox ? BoxName(*shown.entryBox) : "",
                           .entry = shown.entry,
                           .markCell =
                               shown.judged ? NameOf({ControlName::Text2, shown.markCell}) : "",
                           .mark = shown.mark,
                           .markCellName = shown.markCellName,
                           .hasScoreText = shown.scoreText.has_value(),
                           .scoreText = shown.scoreText.value_or(""),
                           .hasMessage = shown.message.has_value(),
                           .message = shown.message.value_or(""),
                           .announcement = shown.announcement};
        return view;
    }

    NextView Next() {
        const NextStep step = session_.Next();
        return {BoxName(step.emptiedBox), step.end.has_value(),
                step.end ? ViewOf(*step.end) : EndView{}};
    }

    EndView Exit() { return ViewOf(session_.Exit()); }

  private:
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<Clock> clock_;
    Session session_;
};

} // namespace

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
        .field("spokenName", &ControlRow::spokenName);
    value_object<PairRow>("PairRow")
        .field("label", &PairRow::label)
        .field("box", &PairRow::box)
        .field("boxName", &PairRow::boxName);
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
    value_object<CellView>("CellView")
        .field("name", &CellView::name)
        .field("x", &CellView::x)
        .field("y", &CellView::y)
        .field("text", &CellView::text)
        .field("spokenName", &CellView::spokenName);
    value_object<RunStartView>("RunStartView")
        .field("cells", &RunStartView::cells)
        .field("scoreText", &RunStartView::scoreText);
    value_object<PairShown>("PairShown")
        .field("label", &PairShown::label)
        .field("box", &PairShown::box)
        .field("visible", &PairShown::visible)
        .field("hasText", &PairShown::hasText)
        .field("text", &PairShown::text);
    value_object<QuestionView>("QuestionView")
        .field("title", &QuestionView::title)
        .field("pairs", &QuestionView::pairs)
        .field("figureDescription", &QuestionView::figureDescription)
        .field("announcement", &QuestionView::announcement);
    value_object<JudgementView>("JudgementView")
        .field("judged", &JudgementView::judged)
        .field("entryBox", &JudgementView::entryBox)
        .field("entry", &JudgementView::entry)
        .field("markCell", &JudgementView::markCell)
        .field("mark", &JudgementView::mark)
        .field("markCellName", &JudgementView::markCellName)
        .field("hasScoreText", &JudgementView::hasScoreText)
        .field("scoreText", &JudgementView::scoreText)
        .field("hasMessage", &JudgementView::hasMessage)
        .field("message", &JudgementView::message)
        .field("announcement", &JudgementView::announcement);
    value_object<EndView>("EndView")
        .field("scoreText", &EndView::scoreText)
        .field("announcement", &EndView::announcement);
    value_object<NextView>("NextView")
        .field("emptiedBox", &NextView::emptiedBox)
        .field("ended", &NextView::ended)
        .field("end", &NextView::end);

    emscripten::function("controls", &Controls);
    emscripten::function("tabOrder", &TabOrder);
    emscripten::function("pairs", &Pairs);
    emscripten::function("figure", &Figure);
    emscripten::function("form", &Form);

    emscripten::class_<PageDrill>("Drill")
        .class_function("system", &PageDrill::System)
        .class_function("scripted", &PageDrill::Scripted)
        .function("load", &PageDrill::Load)
        .function("newQuestion", &PageDrill::NewQuestion)
        .function("pressKey", &PageDrill::PressKey)
        .function("enter", &PageDrill::Enter)
        .function("next", &PageDrill::Next)
        .function("exit", &PageDrill::Exit);
}
