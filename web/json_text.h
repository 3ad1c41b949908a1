#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Texts written into the JSON that the page's build tools print.
namespace web {

// A JSON string: quotes, backslashes and control characters escaped; the
// rest (UTF-8 included) as it is.
inline std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace web
