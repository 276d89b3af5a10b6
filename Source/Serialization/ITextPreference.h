#pragma once

#include <optional>
#include <string>

namespace game {

// One stored text preference, as the serialization layer sees it. The storage layer above provides it
// (StringPlayerPrefWrapper) and registers the maker with SerializationFactory.
class ITextPreference {
public:
    virtual ~ITextPreference() = default;

    // The cached value; absent when the key is not stored.
    virtual std::optional<std::string> Value() const = 0;
    // The cache changes at once; the store on the main thread.
    virtual void SetValue(std::optional<std::string> value) = 0;
    // Has the stored preferences written to disk, after any write set before: at once on the main thread,
    // else at its next turn.
    virtual void Flush() = 0;
};

}  // namespace game
