#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Texts as a failure report shows them: printable ASCII as it is, every
// other byte (UTF-8 and invalid bytes alike) as \xNN, so that any entry,
// however broken, can be read and typed back.
inline std::string Escaped(std::string_view text) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

// A 64-bit value as sixteen hexadecimal digits, the same on every build.
inline std::string Hex(std::uint64_t value) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) {
        out[static_cast<std::size_t>(i)] = kHex[value & 0xF];
    }
    return out;
}
