#include "Source/Storage/StringPlayerPrefWrapper.h"

#include <memory>

#include "Engine/Storage/Preferences.h"

namespace game {

void StringPlayerPrefWrapper::StringWriter::Write(const std::string& key, const Text& value) {
    engine::Preferences::SetString(key, value.value_or(""));
}

StringPlayerPrefWrapper::Text StringPlayerPrefWrapper::StringWriter::Read(const std::string& key,
                                                                          const Text& defaultValue) {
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

}  // namespace game
