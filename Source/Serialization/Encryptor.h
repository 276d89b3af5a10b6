#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Scrambles save texts with the installation's key: the 16-bit text units are XORed with the key's units and
// framed by two fixed markers, then the UTF-8 bytes are written as Base64. A key outside ASCII can leave a
// surrogate without its partner; its bytes are then its own three-byte form (TextUnits::ToScrambledUtf8), so
// such a save still reads back. Holds no changing state, so one instance serves every thread.
class Encryptor {
public:
    // The framing markers, before scrambling. Saved files hold them: never change them.
    static constexpr std::string_view PrefixMarker = "<Z|";
    static constexpr std::string_view PostfixMarker = "|Z>";

    // Throws std::invalid_argument naming "encryptionKey" when the key is absent or empty.
    explicit Encryptor(const std::optional<std::string>& encryptionKey);

    // Unit i of the result is unit i of the text XOR unit (i mod key length) of the key. Its own inverse.
    static std::u16string XOREncrypt(std::u16string_view text, std::u16string_view key);
    // The same on UTF-8 texts; a lone surrogate that the key leaves keeps its own three-byte form.
    static std::string XOREncrypt(std::string_view text, std::string_view key);

    // A blank text comes back unchanged.
    std::string Encrypt(std::string_view text) const;
    // A blank text, or one that is not a text scrambled with this key (plain JSON, another key's text, not
    // Base64), comes back unchanged.
    std::string Decrypt(std::string_view text) const;

private:
    std::u16string _encryptionKey;
    std::u16string _encryptionPrefix;
    std::u16string _encryptionPostfix;
};

}  // namespace game
