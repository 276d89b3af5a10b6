#pragma once

#include <string>

namespace game {

// Reads and writes one kind of value in the stored preferences.
template <class T>
class IPlayerPrefsWriter {
public:
    virtual ~IPlayerPrefsWriter() = default;
    virtual void Write(const std::string& key, const T& value) = 0;
    // The stored value, or the default when the key is not stored.
    virtual T Read(const std::string& key, const T& defaultValue) = 0;
    virtual void Clear(const std::string& key) = 0;
};

}  // namespace game
