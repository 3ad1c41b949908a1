// Prints the style sheet of the page's arrangements (drill/arrangements.h)
// on standard output: the window's size where it is fitted; the column as a
// CSS grid, one area per area of the column, each control placed in its
// area as the arrangement says; the sides as a CSS grid of two columns, the
// areas of each side stacked in one grid area, the areas below in rows of
// their own; the last two under a finger with their taller rows.
// The page's build appends it to style.css; nothing of it is decided in
// the page's scripts.
#include "arrangements.h"
#include "control_table.h"
#include "page_queries.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace drill::arrangements;
using drill::ControlId;
using web::CssNumber;
namespace table = drill::control_table;

std::string Px(double value) {
    return CssNumber(value) + "px";
}

// A length of the window shrunk with the area where the area is narrower
// than `whole`: the length itself, or its share of the area's width.
std::string Shrunk(double length, double whole) {
    return "min(" + Px(length) + ", " + CssNumber(length / whole * 100) + "%)";
}

// One rule: a control by its name, which may hold brackets ("Command2(7)").
std::string Rule(const std::string& selector, const std::vector<std::string>& declarations) {
    std::string rule = "  " + selector + " {";
    for (const std::string& declaration : declarations) {
        rule += " " + declaration + ";";
    }
    return rule + " }\n";
}

std::string ControlSelector(ControlId control) {
    return "#Form1 > [id=\"" + drill::NameOf(control) + "\"]";
}

// Where an area's controls stand: in a grid area, and how far below its
// top (the areas above it in a side).
struct Placing {
    std::string gridArea;
    int top = 0;
};

// A share of a table's width: `columns` of its equal columns with the gaps
// between them.
std::string Columns(const Table& table, int columns) {
    if (columns == 0) {
        return "0px";
    }
    if (columns == table.columns) {
        return "100%";
    }
    const int gap = table.gap;
    return "calc((100% - " + Px(gap * (table.columns - 1)) + ") * " + std::to_string(columns) +
           " / " + std::to_string(table.columns) + " + " + Px(gap * columns) + ")";
}

std::string TableRules(const Placing& at, const Table& table, bool finger) {
    std::string rules;
    for (const Cell& cell : table.cells) {
        std::vector<std::string> declarations = {
            "margin-top: " + Px(at.top + RowTop(table, cell.row, finger)),
            "min-height: " + Px(RowHeight(table, cell.row, finger)),
        };
        if (!finger) {
            const int gap = table.gap;
            declarations.insert(
                declarations.begin(),
                {"grid-area: " + at.gridArea, "margin-left: " + Columns(table, cell.column),
                 // The gap after the cell's last column is not the cell's.
                 cell.span == table.columns
                     ? "width: 100%"
                     : "width: calc(" + Columns(table, cell.span) + " - " + Px(gap) + ")"});
        }
        rules += Rule(ControlSelector(cell.control), declarations);
    }
    return rules;
}

// The name of a piece's headroom, a property of #Form1 that its members
// use: the pairs that hang from their lower edges need room above the piece
// where it shrinks.
std::string Headroom(const Area& area) {
    return "--" + area.name + "-headroom";
}

std::string HeadroomValue(const PieceLayout& layout) {
    std::string value = "max(0px";
    for (const PlacedPair& placed : layout.pairs) {
        if (placed.pair.kept == Edge::Bottom) {
            const int bottom = placed.rect.y + placed.rect.height;
            value += ", calc(" + Px(placed.rect.height) + " - " +
                     Shrunk(bottom, layout.bounds.width) + ")";
        }
    }
    return value + ")";
}

// The left edge of something at `x` in a piece, and the piece centred
// where the area is wider than it.
std::string PieceLeft(const PieceLayout& layout, const std::string& x) {
    return "calc(max(0px, (100% - " + Px(layout.bounds.width) + ") / 2) + " + x + ")";
}

// The rules of a piece in `area`: its members' places in the grid area
// `at`, below the areas above it there.
std::string PieceRules(const Placing& at, const Area& area, const Piece& piece) {
    const PieceLayout layout = LayOut(piece);
    const double width = layout.bounds.width;
    const std::string headroom =
        (at.top == 0 ? "" : Px(at.top) + " + ") + "var(" + Headroom(area) + ")";
    std::string rules;
    if (piece.figure) {
        rules +=
            Rule("#Form1 > #Figure",
                 {"grid-area: " + at.gridArea,
                  "margin-left: " + PieceLeft(layout, Shrunk(layout.figure.x, width)),
                  "margin-top: calc(" + headroom + " + " + Shrunk(layout.figure.y, width) + ")",
                  "width: " + Shrunk(layout.figure.width, width), "height: auto"});
    }
    for (const PlacedPair& placed : layout.pairs) {
        const table::Rect& pair = placed.rect;
        // Moved left where its room would run past the piece's right edge.
        const std::string left = "max(0px, min(" + Shrunk(pair.x, width) + ", min(100%, " +
                                 Px(width) + ") - " + Px(placed.room) + "))";
        const std::string top = placed.pair.kept == Edge::Top
                                    ? Shrunk(pair.y, width)
                                    : Shrunk(pair.y + pair.height, width) + " - " + Px(pair.height);
        for (const ControlId member : {placed.pair.label, placed.pair.box}) {
            const table::Rect& rect = table::Controls().at(table::RowOf(member)).geometry;
            const int dx = rect.x - layout.bounds.x - pair.x;
            const int dy = rect.y - layout.bounds.y - pair.y;
            rules += Rule(ControlSelector(member),
                          {"grid-area: " + at.gridArea,
                           "margin-left: " + PieceLeft(layout, left + " + " + Px(dx)),
                           "margin-top: calc(" + headroom + " + " + top + " + " + Px(dy) + ")",
                           "width: " + Px(rect.width), "height: " + Px(rect.height)});
        }
    }
    return rules;
}

// A grid as it is written: its template's rows of areas and their
// heights, the pieces' headrooms, and the rules of its controls.
struct Grid {
    std::string areas{};
    std::string rows{};
    std::string headrooms{};
    std::string rules{};
};

// A piece placed in the grid: with a mouse its headroom and its members'
// places; under a finger, where only the rows above it grow, its places
// again where they move it.
void AddPiece(Grid& grid, const Placing& at, int topWithAMouse, const Area& area, bool finger) {
    const Piece& piece = std::get<Piece>(area.holds);
    if (!finger) {
        grid.headrooms += " " + Headroom(area) + ": " + HeadroomValue(LayOut(piece)) + ";";
    }
    if (!finger || at.top != topWithAMouse) {
        grid.rules += PieceRules(at, area, piece);
    }
}

// An area in a row of its own, `templateRow` in the grid's template. A
// table's height is kept while its controls are hidden.
void AddRow(Grid& grid, const Area& area, const std::string& templateRow, bool finger) {
    grid.areas += " \"" + templateRow + "\"";
    if (const Table* table = std::get_if<Table>(&area.holds)) {
        grid.rows += " minmax(" + Px(TableHeight(*table, finger)) + ", auto)";
        grid.rules += TableRules({area.name}, *table, finger);
        return;
    }
    grid.rows += " auto";
    AddPiece(grid, {area.name}, 0, area, finger);
}

// #Form1 as the grid: with a mouse its template, size, gaps and the pieces'
// headrooms; under a finger only its taller rows.
std::string FormRule(const Grid& grid, bool finger, const std::vector<std::string>& layout) {
    std::vector<std::string> form = {"grid-template-rows:" + grid.rows};
    if (!finger) {
        form.push_back("grid-template-areas:" + grid.areas);
        form.insert(form.end(), layout.begin(), layout.end());
        if (!grid.headrooms.empty()) {
            form.push_back(grid.headrooms.substr(1, grid.headrooms.size() - 2));
        }
    }
    return Rule("#Form1", form);
}

std::string ColumnRules(bool finger) {
    const Column& column = TheColumn();
    Grid grid;
    for (const Area& area : column.areas) {
        AddRow(grid, area, area.name, finger);
    }
    return FormRule(grid, finger,
                    {"width: min(" + Px(ContentWidth() + 2 * column.padding) + ", 100%)",
                     "padding: " + Px(column.padding), "row-gap: " + Px(column.rowGap)}) +
           grid.rules;
}

// The question's width: as QuestionWidthAt, with 100% the grid's content
// width and 100svh the viewport's height with the browser's bars shown.
std::string QuestionWidth() {
    const Sides& sides = TheSides();
    const HeightFit fit = QuestionHeightFit();
    return "max(" + Px(LeastWidth(sides.question)) + ", min(" + Px(QuestionWidest()) +
           ", calc(100% - " + Px(sides.columnGap + LeastWidth(sides.answer)) + "), calc(" +
           Px(fit.width) + " + (100svh - " + Px(fit.height) + ") * " + CssNumber(fit.slope) + ")))";
}

// The areas of a side, stacked in one grid area, each below those above
// it.
void AddSide(Grid& grid, const std::vector<std::string>& side, const std::string& gridArea,
             bool finger) {
    for (std::size_t index = 0; index < side.size(); ++index) {
        const Area& area = AreaNamed(side[index]);
        const Placing at{gridArea, TopIn(side, index, finger)};
        if (const Table* table = std::get_if<Table>(&area.holds)) {
            grid.rules += TableRules(at, *table, finger);
        } else {
            AddPiece(grid, at, TopIn(side, index, false), area, finger);
        }
    }
}

std::string SidesRules(bool finger) {
    const Sides& sides = TheSides();
    // The sides' row is as high as the higher side.
    Grid grid{.areas = " \"question answer\"", .rows = " auto"};
    AddSide(grid, sides.question, "question", finger);
    AddSide(grid, sides.answer, "answer", finger);
    for (const std::string& name : sides.below) {
        AddRow(grid, AreaNamed(name), name + " .", finger);
    }
    return FormRule(grid, finger,
                    {"grid-template-columns: " + QuestionWidth() + " minmax(" +
                         Px(LeastWidth(sides.answer)) + ", " + Px(ContentWidth()) + ")",
                     "justify-content: center", "width: min(" + Px(SidesWidth()) + ", 100%)",
                     "padding: " + Px(sides.padding), "row-gap: " + Px(sides.rowGap),
                     "column-gap: " + Px(sides.columnGap)}) +
           grid.rules;
}

} // namespace

int main() {
    std::string css = "\n/* The arrangements, made by page_css.cjs from the drill's data at build "
                      "time. */\n";
    css += "@media " + web::WindowQuery() + " {\n" +
           Rule("#Form1",
                {"width: " + Px(table::kClientWidth), "height: " + Px(table::kClientHeight)}) +
           "}\n";
    css += "@media " + web::ColumnQuery() + " {\n" + ColumnRules(false) + "}\n";
    css +=
        "@media " + web::ColumnQuery() + " and (pointer: coarse) {\n" + ColumnRules(true) + "}\n";
    css += "@media " + web::SidesQuery() + " {\n" + SidesRules(false) + "}\n";
    css += "@media " + web::SidesQuery() + " and (pointer: coarse) {\n" + SidesRules(true) + "}\n";
    std::printf("%s", css.c_str());
    return 0;
}
