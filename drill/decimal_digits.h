#pragma once

#include <string>

namespace drill {

// The leading digits of a float's exact decimal value, rounded to
// kSignificantDigits digits with ties to even (as "%.6e" writes them), and
// the power of ten of the first digit: 150 gives "1500000" and 2, 0.3f
// (exactly 0.300000011920928955078125) "3000000" and -1, 0 "0000000" and 0.
// The sign is left out. Every build of the drill writes numbers through this
// one path, which depends neither on the locale nor on the standard
// library's own conversions.
struct ScientificDigits {
    std::string digits;
    int exponent = 0;
};

inline constexpr int kSignificantDigits = 7;

// For a finite value; the digits of an infinity or NaN are not defined.
ScientificDigits SignificantDigitsOf(float value);

} // namespace drill
