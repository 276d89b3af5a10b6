#pragma once

#include <optional>
#include <string>

#include "Source/Serialization/ITextPreference.h"
#include "Source/Storage/PlayerPrefWrapperBase.h"

namespace game {

// A text preference; absent when the key is not stored. It is also the serialization layer's view of a
// text preference (the scramble key is kept in one).
class StringPlayerPrefWrapper : public PlayerPrefWrapperBase<std::optional<std::string>>,
                                public ITextPreference {
public:
    using Text = std::optional<std::string>;

    // Reads and writes text preferences (engine::Preferences). An absent text is stored as empty text.
    class StringWriter : public IPlayerPrefsWriter<Text> {
    public:
        void Write(const std::string& key, const Text& value) override;
        Text Read(const std::string& key, const Text& defaultValue) override;
        void Clear(const std::string& key) override;
    };

    explicit StringPlayerPrefWrapper(std::string key);

    Text Value() const override { return PlayerPrefWrapperBase::Value(); }
    void SetValue(Text value) override { PlayerPrefWrapperBase::SetValue(std::move(value)); }
    void Flush() override;
};

}  // namespace game
