// Prints the style sheet of the page's arrangements (drill/arrangements.h)
// on standard output: the window's size where it is fitted, and the column
// as a CSS grid, one area per area of the column, each control placed in
// its area as the arrangement says, under a finger with its taller rows.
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

// The top of a table's row: the rows above it and the gaps between.
int RowTop(const Table& table, int row, bool finger) {
    int top = 0;
    for (int above = 0; above < row; ++above) {
        top += RowHeight(table, above, finger) + table.gap;
    }
    return top;
}

int RowCount(const Table& table) {
    int rows = 0;
    for (const Cell& cell : table.cells) {
        rows = std::max(rows, cell.row + 1);
    }
    return rows;
}

int TableHeight(const Table& table, bool finger) {
    const int rows = RowCount(table);
    return RowTop(table, rows - 1, finger) + RowHeight(table, rows - 1, finger);
}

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

std::string TableRules(const Area& area, const Table& table, bool finger) {
    std::string rules;
    for (const Cell& cell : table.cells) {
        std::vector<std::string> declarations = {
            "margin-top: " + Px(RowTop(table, cell.row, finger)),
            "min-height: " + Px(RowHeight(table, cell.row, finger)),
        };
        if (!finger) {
            const int gap = table.gap;
            declarations.insert(
                declarations.begin(),
                {"grid-area: " + area.name, "margin-left: " + Columns(table, cell.column),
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

std::string PieceRules(const Area& area, const Piece& piece) {
    const PieceLayout layout = LayOut(piece);
    const double width = layout.bounds.width;
    const std::string headroom = "var(" + Headroom(area) + ")";
    std::string rules;
    if (piece.figure) {
        rules +=
            Rule("#Form1 > #Figure",
                 {"grid-area: " + area.name,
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
                          {"grid-area: " + area.name,
                           "margin-left: " + PieceLeft(layout, left + " + " + Px(dx)),
                           "margin-top: calc(" + headroom + " + " + top + " + " + Px(dy) + ")",
                           "width: " + Px(rect.width), "height: " + Px(rect.height)});
        }
    }
    return rules;
}

std::string ColumnRules(bool finger) {
    const Column& column = TheColumn();
    std::string areas;
    std::string rows;
    std::string headrooms;
    std::string rules;
    for (const Area& area : column.areas) {
        areas += " \"" + area.name + "\"";
        if (const Table* table = std::get_if<Table>(&area.holds)) {
            // Its height is kept while its controls are hidden.
            rows += " minmax(" + Px(TableHeight(*table, finger)) + ", auto)";
            rules += TableRules(area, *table, finger);
        } else if (!finger) {
            const Piece& piece = std::get<Piece>(area.holds);
            rows += " auto";
            headrooms += " " + Headroom(area) + ": " + HeadroomValue(LayOut(piece)) + ";";
            rules += PieceRules(area, piece);
        } else {
            rows += " auto";
        }
    }
    std::vector<std::string> form = {"grid-template-rows:" + rows};
    if (!finger) {
        form.insert(form.end(),
                    {"grid-template-areas:" + areas,
                     "width: min(" + Px(ContentWidth() + 2 * column.padding) + ", 100%)",
                     "padding: " + Px(column.padding), "row-gap: " + Px(column.rowGap)});
        form.push_back(headrooms.substr(1, headrooms.size() - 2));
    }
    return Rule("#Form1", form) + rules;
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
    std::printf("%s", css.c_str());
    return 0;
}
