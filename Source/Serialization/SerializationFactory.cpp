#include "Source/Serialization/SerializationFactory.h"

#include <atomic>
#include <mutex>

#include "Engine/Core/Guid.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Storage/Preferences.h"
#include "Source/Serialization/TextUnits.h"

namespace game {

namespace {

struct FactoryState {
    std::mutex mutex;
    std::atomic<bool> encryptionEnabled{true};
    std::unique_ptr<StringPlayerPrefWrapper> encryptionKey;
    std::shared_ptr<const Encryptor> encoder;
};

FactoryState& State() {
    static FactoryState state;
    return state;
}

void FlushPreferences() {
    engine::Preferences::Flush();
}

// Call with the lock held.
void EnsureKey(FactoryState& s) {
    if (s.encoder) {
        return;
    }
    auto wrapper = std::make_unique<StringPlayerPrefWrapper>(SerializationFactory::EncryptionKeyPreference);
    std::optional<std::string> key = wrapper->Value();
    if (!key || TextUnits::IsBlank(*key)) {
        key = engine::Guid::NewGuid().ToString();
        wrapper->SetValue(key);
        // Flushed now: a key lost to a crash before the next flush would make every save unreadable.
        engine::SynchronizationContext& context = PreferencesWriteContext();
        if (engine::SynchronizationContext::Current() == &context) {
            FlushPreferences();
        } else {
            context.Post(FlushPreferences);
        }
    }
    s.encoder = std::make_shared<const Encryptor>(key);
    s.encryptionKey = std::move(wrapper);
}

[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("SerializationFactory", [] { SerializationFactory::Reset(); });

}  // namespace

bool SerializationFactory::IsEncryptionEnabled() {
    return State().encryptionEnabled.load();
}

void SerializationFactory::SetEncryptionEnabled(bool enabled) {
    State().encryptionEnabled.store(enabled);
}

StringPlayerPrefWrapper& SerializationFactory::EncryptionKey() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    EnsureKey(s);
    return *s.encryptionKey;
}

std::shared_ptr<const Encryptor> SerializationFactory::Encoder() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    EnsureKey(s);
    return s.encoder;
}

SaveJson SerializationFactory::ParseDocument(std::string_view json) {
    try {
        return SaveJson::parse(json);
    } catch (const nlohmann::json::exception& e) {
        throw SaveFormatError(e.what());
    }
}

std::string SerializationFactory::ReadText(IGameDataReader& reader, bool encoded) {
    std::string text = reader.ReadAll();
    return encoded ? Encoder()->Decrypt(text) : text;
}

void SerializationFactory::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.encryptionEnabled.store(true);
    s.encryptionKey.reset();
    s.encoder.reset();
}

}  // namespace game
