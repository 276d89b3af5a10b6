#include "Source/Serialization/Encryptor.h"

#include <stdexcept>

#include "Source/Serialization/Base64.h"
#include "Source/Serialization/TextUnits.h"

namespace game {

Encryptor::Encryptor(const std::optional<std::string>& encryptionKey) {
    if (!encryptionKey || encryptionKey->empty()) {
        throw std::invalid_argument("Value cannot be null. (Parameter 'encryptionKey')");
    }
    _encryptionKey = TextUnits::FromUtf8(*encryptionKey);
    _encryptionPrefix = XOREncrypt(TextUnits::FromUtf8(PrefixMarker), _encryptionKey);
    _encryptionPostfix = XOREncrypt(TextUnits::FromUtf8(PostfixMarker), _encryptionKey);
}

std::u16string Encryptor::XOREncrypt(std::u16string_view text, std::u16string_view key) {
    std::u16string out(text);
    if (key.empty()) {
        return out;
    }
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<char16_t>(out[i] ^ key[i % key.size()]);
    }
    return out;
}

std::string Encryptor::XOREncrypt(std::string_view text, std::string_view key) {
    return TextUnits::ToScrambledUtf8(
        XOREncrypt(TextUnits::FromScrambledUtf8(text), TextUnits::FromUtf8(key)));
}

// One pass: each unit of the text is decoded, scrambled, encoded as bytes and fed to Base64 at once.
std::string Encryptor::Encrypt(std::string_view text) const {
    if (TextUnits::IsBlank(text)) {
        return std::string(text);
    }
    std::string out;
    // Saves are mostly ASCII, one byte per unit.
    const size_t bytes = text.size() + 3 * (_encryptionPrefix.size() + _encryptionPostfix.size());
    out.reserve((bytes + 2) / 3 * 4);
    Base64::Writer base64(out);
    auto put = [&base64](uint8_t byte) { base64.Push(byte); };
    TextUnits::Encoder<decltype(put)> encoder(put, true);
    for (char16_t unit : _encryptionPrefix) {
        encoder.Push(unit);
    }
    const std::u16string& key = _encryptionKey;
    size_t k = 0;
    TextUnits::ForEachUnit(text, false, [&encoder, &key, &k](char16_t unit) {
        encoder.Push(static_cast<char16_t>(unit ^ key[k]));
        if (++k == key.size()) {
            k = 0;
        }
    });
    for (char16_t unit : _encryptionPostfix) {
        encoder.Push(unit);
    }
    encoder.Finish();
    base64.Finish();
    return out;
}

std::string Encryptor::Decrypt(std::string_view text) const {
    if (TextUnits::IsBlank(text)) {
        return std::string(text);
    }
    std::optional<std::string> bytes = Base64::Decode(text);
    if (!bytes) {
        return std::string(text);
    }
    const std::u16string framed = TextUnits::FromScrambledUtf8(*bytes);
    const size_t markers = _encryptionPrefix.size() + _encryptionPostfix.size();
    if (framed.size() < markers || framed.compare(0, _encryptionPrefix.size(), _encryptionPrefix) != 0 ||
        framed.compare(framed.size() - _encryptionPostfix.size(), _encryptionPostfix.size(),
                       _encryptionPostfix) != 0) {
        return std::string(text);
    }
    const std::u16string_view middle =
        std::u16string_view(framed).substr(_encryptionPrefix.size(), framed.size() - markers);
    return TextUnits::ToUtf8(XOREncrypt(middle, _encryptionKey));
}

}  // namespace game
