#include "decimal_digits.h"

#include "bit_cast.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace drill {

namespace {

constexpr std::uint32_t kLimbBase = 1'000'000'000; // nine decimal digits a limb
constexpr int kDigitsPerLimb = 9;

// A whole number in base 10^9, least significant limb first. Thirteen limbs
// (117 digits) hold the largest number a float's decimal value needs: its
// 24-bit significand times 5^149 for the smallest subnormal (112 digits).
class DecimalInteger {
  public:
    // A value below the base.
    explicit DecimalInteger(std::uint32_t value) : used_(1) { limbs_[0] = value; }

    // Multiplies by a factor below the base, so that the carry out of the
    // top limb fits in one new limb.
    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < used_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product % kLimbBase);
            carry = product / kLimbBase;
        }
        if (carry != 0) {
            limbs_[used_++] = static_cast<std::uint32_t>(carry);
        }
    }

    // Multiplies by base^count, by base^step at a time (which must lie below
    // the limb base).
    void MultiplyByPower(std::uint32_t base, int count, int step) {
        std::uint32_t stepFactor = 1;
        for (int i = 0; i < step; ++i) {
            stepFactor *= base;
        }
        for (; count >= step; count -= step) {
            MultiplyBy(stepFactor);
        }
        std::uint32_t rest = 1;
        for (; count > 0; --count) {
            rest *= base;
        }
        MultiplyBy(rest);
    }

    // The decimal digits without leading zeros ("0" for zero).
    std::string Digits() const {
        std::string digits;
        for (std::size_t i = used_; i-- > 0;) {
            std::uint32_t limb = limbs_[i];
            char nine[kDigitsPerLimb];
            for (int d = kDigitsPerLimb; d-- > 0;) {
                nine[d] = static_cast<char>('0' + limb % 10);
                limb /= 10;
            }
            digits.append(nine, kDigitsPerLimb);
        }
        const std::size_t first = digits.find_first_not_of('0');
        return first == std::string::npos ? "0" : digits.substr(first);
    }

  private:
    std::array<std::uint32_t, 13> limbs_{};
    std::size_t used_;
};

// Rounds the digits up by one in their last place. Returns false when they
// were all nines and are now all zeros.
bool RoundUp(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return true;
        }
        digits[i] = '0';
    }
    return false;
}

} // namespace

ScientificDigits SignificantDigitsOf(float value) {
    if (value == 0) {
        return {std::string(kSignificantDigits, '0'), 0};
    }
    // A float is the whole number m times 2^e, with m below 2^24: its exact
    // decimal value is m x 2^e for e >= 0, and m x 5^-e / 10^-e for e < 0.
    const auto bits = BitCast<std::uint32_t>(value);
    const auto biasedExponent = static_cast<int>((bits >> 23) & 0xFF);
    const std::uint32_t fraction = bits & 0x7FFFFF;
    const std::uint32_t m = biasedExponent == 0 ? fraction : fraction | 0x800000;
    const int e = (biasedExponent == 0 ? 1 : biasedExponent) - 150;

    DecimalInteger exact(m);
    int pointShift = 0; // decimal places of the exact digits
    if (e >= 0) {
        exact.MultiplyByPower(2, e, 29);
    } else {
        exact.MultiplyByPower(5, -e, 12);
        pointShift = -e;
    }
    const std::string all = exact.Digits();

    ScientificDigits out;
    out.exponent = static_cast<int>(all.size()) - 1 - pointShift;
    out.digits = all.substr(0, kSignificantDigits);
    out.digits.resize(kSignificantDigits, '0');
    if (all.size() > kSignificantDigits) {
        // Round half to even on the exact digits that are dropped.
        const char firstDropped = all[kSignificantDigits];
        const bool moreAfterIt =
            all.find_first_not_of('0', kSignificantDigits + 1) != std::string::npos;
        const bool lastKeptOdd = (out.digits.back() - '0') % 2 == 1;
        if (firstDropped > '5' || (firstDropped == '5' && (moreAfterIt || lastKeptOdd))) {
            if (!RoundUp(out.digits)) {
                out.digits.front() = '1';
                ++out.exponent;
            }
        }
    }
    return out;
}

} // namespace drill
