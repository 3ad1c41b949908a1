#pragma once

#include "arrangements.h"

#include <cstdio>
#include <string>

// The media queries under which the page shows each arrangement of
// drill/arrangements.h: the style sheets' (--window) and (--column), and the
// query that tells fit.js to scale the window. Each is one condition in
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

// The window where the viewport is at least its least viewport; the column
// everywhere else.
inline std::string WindowQuery() {
    const drill::arrangements::Viewport least = drill::arrangements::WindowFit().least;
    return "((width >= " + CssNumber(least.width) +
           "px) and (height >= " + CssNumber(least.height) + "px))";
}

inline std::string ColumnQuery() {
    const drill::arrangements::Viewport least = drill::arrangements::WindowFit().least;
    return "((width < " + CssNumber(least.width) + "px) or (height < " + CssNumber(least.height) +
           "px))";
}

} // namespace web
