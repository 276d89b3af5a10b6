/*
 * Converts whole strings by collecting what the streaming ForEachUnit and Encoder produce; the
 * plain and scrambled forms differ only in the flag that keeps lone surrogates.
 */
#include "Source/Serialization/TextUnits.h"

namespace game {

namespace {

std::u16string Decode(std::string_view text, bool keepLoneSurrogates) {
    std::u16string out;
    // Enough for any input: no UTF-8 sequence yields more units than it has bytes.
    out.reserve(text.size());
    TextUnits::ForEachUnit(text, keepLoneSurrogates, [&out](char16_t unit) { out.push_back(unit); });
    return out;
}

std::string Encode(std::u16string_view text, bool keepLoneSurrogates) {
    std::string out;
    out.reserve(text.size());
    auto put = [&out](uint8_t byte) { out.push_back(static_cast<char>(byte)); };
    TextUnits::Encoder<decltype(put)> encoder(put, keepLoneSurrogates);
    for (char16_t unit : text) {
        encoder.Push(unit);
    }
    // The encoder holds back a high surrogate until it sees the next unit; without this call, one
    // at the end of the text would be lost.
    encoder.Finish();
    return out;
}

}  // namespace

std::u16string TextUnits::FromUtf8(std::string_view text) {
    return Decode(text, false);
}

std::string TextUnits::ToUtf8(std::u16string_view text) {
    return Encode(text, false);
}

std::u16string TextUnits::FromScrambledUtf8(std::string_view bytes) {
    return Decode(bytes, true);
}

std::string TextUnits::ToScrambledUtf8(std::u16string_view units) {
    return Encode(units, true);
}

bool TextUnits::IsBlank(std::string_view text) {
    for (char c : text) {
        if (!IsSpace(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace game
