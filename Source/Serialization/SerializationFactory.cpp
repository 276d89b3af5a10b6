/*
 * Turns save text into JSON documents and keeps the process-wide encryption state that goes with
 * it. The key and its encoder are loaded together on first need, under one mutex, and then reused
 * until a reset. Reading decrypts only when the caller says the text is encoded, and parse errors
 * leave here as SaveFormatError with a short excerpt.
 */
#include "Source/Serialization/SerializationFactory.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>

#include "Engine/Core/Guid.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/StaticReset.h"
#include "Source/Serialization/TextUnits.h"

namespace game {

namespace {

struct FactoryState {
    std::mutex mutex;
    // Read and written without the mutex, which guards the two pointers below.
    std::atomic<bool> encryptionEnabled{true};
    std::unique_ptr<ITextPreference> encryptionKey;
    std::shared_ptr<const Encryptor> encoder;
};

FactoryState& State() {
    static FactoryState state;
    return state;
}

// Set once when the program loads; not part of the state a test resets.
SerializationFactory::PreferenceMaker& Maker() {
    static SerializationFactory::PreferenceMaker maker;
    return maker;
}

// Call with the lock held.
void EnsureKey(FactoryState& s) {
    // The encoder doubles as the loaded flag, so it must be set and dropped together with
    // encryptionKey.
    if (s.encoder) {
        return;
    }
    if (!Maker()) {
        throw std::logic_error("No preference store is registered for the encryption key");
    }
    std::unique_ptr<ITextPreference> preference = Maker()(SerializationFactory::EncryptionKeyPreference);
    std::optional<std::string> key = preference->Value();
    if (!key || TextUnits::IsBlank(*key)) {
        key = engine::Guid::NewGuid().ToString();
        preference->SetValue(key);
        // Flushed now: a key lost to a crash before the next flush would make every save unreadable.
        preference->Flush();
    }
    // Built before either member is assigned, so a throw up to this point leaves the state
    // unloaded and the next call tries again.
    s.encoder = std::make_shared<const Encryptor>(key);
    s.encryptionKey = std::move(preference);
}

// The parser's message without the token it last read, which can be the whole rest of the file.
std::string ParseFailure(const nlohmann::json::parse_error& e, std::string_view json) {
    std::string reason = e.what();
    if (const size_t cut = reason.find("; last read:"); cut != std::string::npos) {
        reason.resize(cut);
    }
    // The parser counts bytes from 1, so byte 5 becomes offset 4. The clamp keeps substr from
    // throwing when the error lies past the end: byte 9 of a 6-byte text gives 6 and an empty
    // excerpt.
    const size_t at = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, json.size());
    return fmt::format("{}; at byte {}: \"{}\"", reason, at, engine::JsonText::Excerpt(json.substr(at)));
}

[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("SerializationFactory", [] { SerializationFactory::Reset(); });

}  // namespace

bool SerializationFactory::SetPreferenceMaker(PreferenceMaker maker) {
    Maker() = std::move(maker);
    return true;
}

bool SerializationFactory::IsEncryptionEnabled() {
    return State().encryptionEnabled.load();
}

void SerializationFactory::SetEncryptionEnabled(bool enabled) {
    State().encryptionEnabled.store(enabled);
}

ITextPreference& SerializationFactory::EncryptionKey() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    EnsureKey(s);
    return *s.encryptionKey;
}

// Shared ownership lets a caller finish with an encoder that Reset has since dropped.
std::shared_ptr<const Encryptor> SerializationFactory::Encoder() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    EnsureKey(s);
    return s.encoder;
}

SaveJson SerializationFactory::ParseDocument(std::string_view json) {
    try {
        return engine::JsonText::Parse<SaveJson>(json);
    } catch (const nlohmann::json::parse_error& e) {
        throw SaveFormatError(ParseFailure(e, json));
    } catch (const engine::JsonDepthError& e) {
        throw SaveFormatError(e.what());
    }
}

std::string SerializationFactory::ReadText(IGameDataReader& reader, bool encoded) {
    std::string text = reader.ReadAll();
    // Plain text never loads the key, so it needs no preference maker.
    return encoded ? Encoder()->Decrypt(text) : text;
}

// The stored preference is left alone; the next use of the key reads it again.
void SerializationFactory::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.encryptionEnabled.store(true);
    s.encryptionKey.reset();
    s.encoder.reset();
}

}  // namespace game
