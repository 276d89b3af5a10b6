/*
 * Keeps an optional text in the engine's preferences and, while statics are set up, gives the
 * serialization layer a maker for such preferences. The base class gets a StringWriter for the
 * reads and writes, and Flush saves them on the preferences' write context.
 */
#include "Source/Storage/StringPlayerPrefWrapper.h"

#include <memory>

#include "Engine/Storage/Preferences.h"
#include "Source/Serialization/SerializationFactory.h"

namespace game {

namespace {

void FlushPreferences() {
    engine::Preferences::Flush();
}

// The scramble key lives in a text preference of this kind.
[[maybe_unused]] const bool Registered =
    SerializationFactory::SetPreferenceMaker([](const std::string& key) -> std::unique_ptr<ITextPreference> {
        return std::make_unique<StringPlayerPrefWrapper>(key);
    });

}  // namespace

void StringPlayerPrefWrapper::StringWriter::Write(const std::string& key, const Text& value) {
    engine::Preferences::SetString(key, value.value_or(""));
}

StringPlayerPrefWrapper::Text StringPlayerPrefWrapper::StringWriter::Read(const std::string& key,
                                                                          const Text& defaultValue) {
    // The key's presence decides, not its text: a none that Write stored reads back as "", and the
    // default returns once Clear has removed the key.
    if (!engine::Preferences::HasKey(key)) {
        return defaultValue;
    }
    return engine::Preferences::GetString(key, defaultValue.value_or(""));
}

void StringPlayerPrefWrapper::StringWriter::Clear(const std::string& key) {
    engine::Preferences::DeleteKey(key);
}

StringPlayerPrefWrapper::StringPlayerPrefWrapper(std::string key)
    : PlayerPrefWrapperBase(std::move(key), std::make_shared<StringWriter>(), std::nullopt) {}

// Posted after any write posted before, so the flush holds them.
void StringPlayerPrefWrapper::Flush() {
    engine::SynchronizationContext& context = PreferencesWriteContext();
    // On the write context the flush is done when this returns; from elsewhere it may still be
    // waiting.
    if (engine::SynchronizationContext::Current() == &context) {
        FlushPreferences();
    } else {
        context.Post(FlushPreferences);
    }
}

}  // namespace game
