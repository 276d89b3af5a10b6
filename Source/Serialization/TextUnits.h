#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Conversions between UTF-8 and 16-bit text units: the scramble works on 16-bit units, the files hold UTF-8.
class TextUnits {
public:
    static constexpr char16_t Replacement = 0xFFFD;

    // A malformed byte sequence becomes U+FFFD, one per bad byte.
    static std::u16string FromUtf8(std::string_view text);
    // A lone surrogate becomes U+FFFD.
    static std::string ToUtf8(std::u16string_view text);

    // The bytes of scrambled text. Scrambling with a key outside ASCII can leave a surrogate without its
    // partner; such a unit is written as its own three-byte form and read back from it, so every sequence of
    // units survives the trip. Where there is no lone surrogate, these are FromUtf8 and ToUtf8.
    static std::u16string FromScrambledUtf8(std::string_view bytes);
    static std::string ToScrambledUtf8(std::u16string_view units);

    static bool IsSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    }
    // Empty or only white space.
    static bool IsBlank(std::string_view text);

    // Calls unit(char16_t) for each 16-bit unit of the UTF-8 text, as FromUtf8 (or, keeping lone
    // surrogates, FromScrambledUtf8) would give them.
    template <class F>
    static void ForEachUnit(std::string_view text, bool keepLoneSurrogates, F&& unit);

    // Writes 16-bit units as UTF-8 through put(uint8_t): a surrogate pair as one four-byte character, a lone
    // surrogate as U+FFFD or, keeping it, as its own three-byte form.
    template <class Put>
    class Encoder {
    public:
        Encoder(Put put, bool keepLoneSurrogates) : _put(put), _keepLoneSurrogates(keepLoneSurrogates) {}

        void Push(char16_t unit) {
            if (unit < 0x80 && _high == 0) {
                _put(static_cast<uint8_t>(unit));
                return;
            }
            if (_high != 0) {
                const char16_t high = _high;
                _high = 0;
                if (IsLowSurrogate(unit)) {
                    Emit(0x10000 + ((static_cast<uint32_t>(high) - 0xD800) << 10) +
                         (static_cast<uint32_t>(unit) - 0xDC00));
                    return;
                }
                EmitLone(high);
            }
            if (IsHighSurrogate(unit)) {
                _high = unit;
            } else if (IsLowSurrogate(unit)) {
                EmitLone(unit);
            } else {
                Emit(unit);
            }
        }

        void Finish() {
            if (_high != 0) {
                EmitLone(_high);
                _high = 0;
            }
        }

    private:
        void EmitLone(char16_t unit) { Emit(_keepLoneSurrogates ? unit : Replacement); }

        void Emit(uint32_t codePoint) {
            if (codePoint < 0x80) {
                _put(static_cast<uint8_t>(codePoint));
            } else if (codePoint < 0x800) {
                _put(static_cast<uint8_t>(0xC0 | (codePoint >> 6)));
                _put(static_cast<uint8_t>(0x80 | (codePoint & 0x3F)));
            } else if (codePoint < 0x10000) {
                _put(static_cast<uint8_t>(0xE0 | (codePoint >> 12)));
                _put(static_cast<uint8_t>(0x80 | ((codePoint >> 6) & 0x3F)));
                _put(static_cast<uint8_t>(0x80 | (codePoint & 0x3F)));
            } else {
                _put(static_cast<uint8_t>(0xF0 | (codePoint >> 18)));
                _put(static_cast<uint8_t>(0x80 | ((codePoint >> 12) & 0x3F)));
                _put(static_cast<uint8_t>(0x80 | ((codePoint >> 6) & 0x3F)));
                _put(static_cast<uint8_t>(0x80 | (codePoint & 0x3F)));
            }
        }

        Put _put;
        bool _keepLoneSurrogates;
        char16_t _high = 0;
    };

    static bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
    static bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
};

template <class F>
void TextUnits::ForEachUnit(std::string_view text, bool keepLoneSurrogates, F&& unit) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const auto lead = static_cast<uint8_t>(text[i]);
        if (lead < 0x80) {
            unit(static_cast<char16_t>(lead));
            ++i;
            continue;
        }
        size_t length = 0;
        uint32_t codePoint = 0;
        uint32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
            minimum = 0x10000;
        }
        bool valid = length > 0 && i + length <= n;
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
            } else {
                codePoint = (codePoint << 6) | (next & 0x3F);
            }
        }
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        valid = valid && codePoint >= minimum && codePoint <= 0x10FFFF && (keepLoneSurrogates || !surrogate);
        if (!valid) {
            unit(Replacement);
            ++i;
            continue;
        }
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            unit(static_cast<char16_t>(0xD800 | (codePoint >> 10)));
            unit(static_cast<char16_t>(0xDC00 | (codePoint & 0x3FF)));
        } else {
            unit(static_cast<char16_t>(codePoint));
        }
        i += length;
    }
}

}  // namespace game
