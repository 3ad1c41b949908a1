#pragma once

#include "arrangements.h"

#include <cstdio>
#include <string>

// The media queries under which the page shows each arrangement of
// drill/arrangements.h: the style sheets' (--window), (--sides) and
// (--column), and the query that tells fit.js to scale the window. Between
// them they take every viewport, each viewport once. Each is one condition in
// brackets, so that it can be joined to another with "and".
namespace web {

// A number as CSS writes it: at most four decimals, no trailing zeros.
inline std::string CssNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string out = text;
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') {
        out.pop_back();
    }
    return out == "-0" ? "0" : out;
}

// The window where the viewport is at least its least viewport; elsewhere
// the sides where the viewport is wide enough for both of them and lower
// than the column showing the question and the answer; the column
// everywhere else.
inline std::string WindowQuery() {
    const drill::arrangements::Viewport least = drill::arrangements::WindowFit().least;
    return "((width >= " + CssNumber(least.width) +
           "px) and (height >= " + CssNumber(least.height) + "px))";
}

namespace detail {

inline std::string NotWindow() {
    const drill::arrangements::Viewport least = drill::arrangements::WindowFit().least;
    return "((width < " + CssNumber(least.width) + "px) or (height < " + CssNumber(least.height) +
           "px))";
}

} // namespace detail

inline std::string SidesQuery() {
    const drill::arrangements::SidesFit fit = drill::arrangements::TheSidesFit();
    return "(" + detail::NotWindow() + " and (width >= " + CssNumber(fit.leastWidth) +
           "px) and (height < " + CssNumber(fit.columnHeight) + "px))";
}

inline std::string ColumnQuery() {
    const drill::arrangements::SidesFit fit = drill::arrangements::TheSidesFit();
    return "(" + detail::NotWindow() + " and ((width < " + CssNumber(fit.leastWidth) +
           "px) or (height >= " + CssNumber(fit.columnHeight) + "px)))";
}

} // namespace web
