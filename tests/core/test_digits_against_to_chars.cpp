// The drill's own seven significant digits of a float against those of the
// standard library's to_chars ("%.6e" in effect), where the standard library
// has a floating-point to_chars (GCC's has; the libc++ of em++ has not, which
// is why the drill rounds by itself). By default every 4099th bit pattern,
// which meets every exponent, and every value a question can show; with
// --all every one of the 2^32 floats (some twenty minutes).
//
//   core_digits_against_to_chars [--all]

#include "bit_cast.h"
#include "decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

drill::ScientificDigits StandardDigitsOf(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value,
                                      std::chars_format::scientific, drill::kSignificantDigits - 1);
    const std::string_view scientific(text, static_cast<std::size_t>(result.ptr - text));
    const std::size_t e = scientific.find('e');
    drill::ScientificDigits digits;
    digits.digits = scientific.substr(0, 1);
    digits.digits += scientific.substr(2, e - 2);
    digits.exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
    return digits;
}

long compared = 0;
long differences = 0;

void Compare(float value) {
    if (!std::isfinite(value)) {
        return;
    }
    ++compared;
    value = std::fabs(value);
    const drill::ScientificDigits ours = drill::SignificantDigitsOf(value);
    const drill::ScientificDigits theirs = StandardDigitsOf(value);
    if ((ours.digits != theirs.digits || ours.exponent != theirs.exponent) && ++differences <= 10) {
        std::printf("float %08x (%.9g): the drill %se%d, to_chars %se%d\n",
                    drill::BitCast<std::uint32_t>(value), value, ours.digits.c_str(), ours.exponent,
                    theirs.digits.c_str(), theirs.exponent);
    }
}

// The values a question shows or tells: resistances, currents and voltages,
// and one more than each, as a wrong answer's value.
std::vector<float> QuestionValues() {
    std::vector<float> values;
    for (int tenths = 0; tenths <= 10; ++tenths) {
        for (int ohms = 0; ohms <= 180; ohms += 10) {
            for (const float value : {static_cast<float>(ohms), static_cast<float>(tenths) / 10.0f,
                                      static_cast<float>(tenths * ohms / 10)}) {
                values.push_back(value);
                values.push_back(value + 1);
            }
        }
    }
    return values;
}

} // namespace

int main(int argc, char** argv) {
    const bool all = argc > 1 && std::string_view(argv[1]) == "--all";
    const std::uint64_t step = all ? 1 : 4099;
    for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += step) {
        Compare(drill::BitCast<float>(static_cast<std::uint32_t>(bits)));
    }
    for (const float value : QuestionValues()) {
        Compare(value);
    }
    std::printf("%ld finite floats compared, %ld differ\n", compared, differences);
    return differences == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
