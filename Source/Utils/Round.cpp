/*
 * Rounds numbers to a step by turning value and step into integers with a power of ten, so that
 * 0.1 counts as exactly one tenth. Amount and RoundToInt check the type, convert both inputs with
 * ToDecimal, let NearestMultiple count the steps and multiply that count by the step again. Inputs
 * whose exponents lie too far apart take a long double path instead. Median stands apart and
 * shares none of this.
 */
#include "Source/Utils/Round.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace game {

namespace {

__extension__ typedef __int128 Int;

// mantissa * 10^exponent.
struct Decimal {
    // Carries the sign. ToDecimal strips trailing zeros, so a mantissa has at most 15 digits and 0
    // stands for zero alone.
    Int Mantissa = 0;
    int Exponent = 0;
};

// Nothing checks for overflow: n may be at most 38 for the result to fit. The callers here stay at
// 30 or below.
Int Pow10(int n) {
    Int p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

// The number as its first significantDigits digits, as a decimal type would take it over.
Decimal ToDecimal(double value, int significantDigits, const char* name) {
    // Has to come before the parsing, because the text of an infinity or NaN has no exponent part
    // to read.
    if (!std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("{} is not a finite number", name));
    }
    Decimal d;
    if (value == 0) {
        return d;
    }
    // With 15 digits, 0.25 prints as 2.50000000000000e-01. The digits give 250000000000000 and the
    // exponent -1 - 14 = -15; stripping zeros leaves 25 and -2.
    const std::string text = fmt::format("{:.{}e}", value, significantDigits - 1);
    const size_t e = text.find('e');
    bool negative = false;
    for (size_t i = 0; i < e; ++i) {
        char c = text[i];
        if (c == '-') {
            negative = true;
        } else if (c >= '0' && c <= '9') {
            d.Mantissa = d.Mantissa * 10 + (c - '0');
        }
    }
    d.Exponent = std::stoi(text.substr(e + 1)) - (significantDigits - 1);
    while (d.Mantissa != 0 && d.Mantissa % 10 == 0) {
        d.Mantissa /= 10;
        ++d.Exponent;
    }
    if (negative) {
        d.Mantissa = -d.Mantissa;
    }
    return d;
}

// num / den made whole by the type; den > 0.
Int RoundQuotient(Int num, Int den, Round::Type type) {
    // Integer division truncates toward zero, so a negative remainder is moved to get the floor
    // and a remainder in 0..den-1. For -7 / 2, q goes from -3 to -4 and r from -1 to 1. The tie
    // then keeps -4, which is even.
    Int q = num / den;
    Int r = num % den;
    if (r < 0) {
        q -= 1;
        r += den;
    }
    if (r == 0) {
        return q;
    }
    switch (type) {
        case Round::Type::Up:
            return q + 1;
        case Round::Type::Down:
            return q;
        case Round::Type::Nearest:
            if (2 * r > den) {
                return q + 1;
            }
            if (2 * r == den) {
                return q % 2 == 0 ? q : q + 1;
            }
            return q;
    }
    return q;
}

// The same three rules for the inexact path: 2.5 gives 2 and 3.5 gives 4 under Nearest. Testing
// fmod against 0 also works for a negative odd floor, where it returns -1.
long double RoundLong(long double x, Round::Type type) {
    switch (type) {
        case Round::Type::Up:
            return std::ceil(x);
        case Round::Type::Down:
            return std::floor(x);
        case Round::Type::Nearest:
            break;
    }
    long double f = std::floor(x);
    long double rest = x - f;
    if (rest > 0.5L || (rest == 0.5L && std::fmod(f, 2.0L) != 0)) {
        return f + 1;
    }
    return f;
}

// An enum with a fixed underlying type can hold any int32_t, so a cast number can arrive here. The
// rounding switches rely on this check having run.
void CheckType(Round::Type type) {
    if (type != Round::Type::Nearest && type != Round::Type::Up && type != Round::Type::Down) {
        throw std::invalid_argument(fmt::format("Unknown type: {}", static_cast<int32_t>(type)));
    }
}

// Exponents this far apart make the quotient too large or too small for exact 128-bit work.
constexpr int MaxExactShift = 20;

struct Multiple {
    bool Exact = true;
    Int Count = 0;                // exact: the result is Count * step
    long double Approximate = 0;  // otherwise the result itself
};

// Counts how many steps the value holds. For 7.3 and 0.25 the mantissas are 73 and 25 and the
// shift is 1, so 730 / 25 leaves 29 under Nearest, which is 7.25.
Multiple NearestMultiple(Decimal value, Decimal step, double valueAsDouble, double stepAsDouble,
                         Round::Type type) {
    const int shift = value.Exponent - step.Exponent;
    Int num = value.Mantissa;
    Int den = step.Mantissa;
    if (shift > MaxExactShift || shift < -MaxExactShift) {
        Multiple m;
        m.Exact = false;
        m.Approximate =
            RoundLong(static_cast<long double>(valueAsDouble) / stepAsDouble, type) * stepAsDouble;
        return m;
    }
    // Only one side is scaled up, so both stay whole. A mantissa below 10^15 times at most 10^20
    // stays below 10^35, which leaves room in 128 bits for RoundQuotient to double the remainder.
    if (shift >= 0) {
        num *= Pow10(shift);
    } else {
        den *= Pow10(-shift);
    }
    // RoundQuotient needs a positive divisor, so a negative step passes its sign to the numerator.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return Multiple{true, RoundQuotient(num, den, type), 0};
}

}  // namespace

double Round::Amount(double value, double stepAmount, Type type) {
    CheckType(type);
    const Decimal v = ToDecimal(value, 15, "value");
    const Decimal s = ToDecimal(stepAmount, 15, "stepAmount");
    if (s.Mantissa == 0) {
        throw std::invalid_argument("stepAmount must not be 0");
    }
    const Multiple m = NearestMultiple(v, s, value, stepAmount, type);
    if (!m.Exact) {
        return static_cast<double>(m.Approximate);
    }
    return static_cast<double>(static_cast<long double>(m.Count) * static_cast<long double>(s.Mantissa) *
                               std::pow(10.0L, s.Exponent));
}

int Round::RoundToInt(float value, float stepAmount, Type type) {
    CheckType(type);
    const Decimal v = ToDecimal(value, 7, "value");
    const Decimal s = ToDecimal(stepAmount, 7, "stepAmount");
    if (s.Mantissa == 0) {
        throw std::invalid_argument("stepAmount must not be 0");
    }
    constexpr Int intMax = std::numeric_limits<int>::max();
    constexpr Int intMin = std::numeric_limits<int>::min();
    const Multiple m = NearestMultiple(v, s, value, stepAmount, type);
    long double whole = 0;
    if (!m.Exact) {
        whole = RoundLong(m.Approximate, type);
    } else {
        // Count * step, made whole. Counts this large are far beyond the int range.
        const Int limit = Pow10(20);
        if (m.Count > limit || m.Count < -limit) {
            whole = m.Count > 0 ? 1e40L : -1e40L;
        } else {
            // The multiple itself may be fractional, so it is rounded a second time. For 7 with
            // step 2.5 under Nearest, Count is 3 and the product 75 with exponent -1; 7.5 is a tie
            // and becomes 8.
            const Int product = m.Count * s.Mantissa;
            if (s.Exponent >= 0) {
                // Exact wherever the result fits an int.
                whole = static_cast<long double>(product) * std::pow(10.0L, s.Exponent);
            } else if (s.Exponent >= -30) {
                whole = static_cast<long double>(RoundQuotient(product, Pow10(-s.Exponent), type));
            } else {
                whole = RoundLong(static_cast<long double>(product) * std::pow(10.0L, s.Exponent), type);
            }
        }
    }
    // Clamped before the cast, since converting a floating value outside the int range is
    // undefined.
    if (whole >= static_cast<long double>(intMax)) {
        return static_cast<int>(intMax);
    }
    if (whole <= static_cast<long double>(intMin)) {
        return static_cast<int>(intMin);
    }
    return static_cast<int>(whole);
}

// The list comes by value, so sorting leaves the caller's order alone. For an even count the two
// middle values are averaged: 4, 1, 3, 2 gives 2.5.
double Round::Median(std::vector<float> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    if (n % 2 == 1) {
        return values[n / 2];
    }
    const float middle = (values[n / 2] + values[n / 2 - 1]) * 0.5f;
    return middle;
}

}  // namespace game
