#pragma once

#include <string_view>
#include <utility>

#include "Source/Core/Event.h"

namespace game {

// A key and a value that tell their listeners of every write, also of a write of an equal value. Held by
// std::shared_ptr: the dictionary and whoever fetched the pair share one object.
template <class TKey, class TValue>
class ObservableKeyValuePair {
public:
    using PropertyListener = Action<ObservableKeyValuePair*, std::string_view>;

    static constexpr std::string_view KeyProperty = "Key";
    static constexpr std::string_view ValueProperty = "Value";

    // Called with the pair and the name of the property written.
    Event<ObservableKeyValuePair*, std::string_view> PropertyChanged;

    ObservableKeyValuePair() = default;
    ObservableKeyValuePair(const ObservableKeyValuePair&) = delete;
    ObservableKeyValuePair& operator=(const ObservableKeyValuePair&) = delete;

    const TKey& Key() const { return _key; }
    const TValue& Value() const { return _value; }

    // The key is not checked against the other pairs of a dictionary.
    void SetKey(TKey key) {
        _key = std::move(key);
        OnPropertyChanged(KeyProperty);
    }

    void SetValue(TValue value) {
        _value = std::move(value);
        OnPropertyChanged(ValueProperty);
    }

private:
    void OnPropertyChanged(std::string_view propertyName) { PropertyChanged.Invoke(this, propertyName); }

    TKey _key{};
    TValue _value{};
};

}  // namespace game
