#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "Engine/Core/SynchronizationContext.h"
#include "Source/Storage/IPlayerPrefsWriter.h"

namespace game {

// The context on which stored preferences are written: the main thread's, as captured at start-up
// (Get::UiContext), or the main thread's own before that moment, so that no early write is lost.
engine::SynchronizationContext& PreferencesWriteContext();

// One stored preference behind a cached value. The store is read once, at construction; Value reads the
// cache from any thread; changes go to the store on the main thread, at once when made there, else posted
// to it. The wrappers never flush the store.
template <class T>
class PlayerPrefWrapperBase {
public:
    virtual ~PlayerPrefWrapperBase() = default;
    PlayerPrefWrapperBase(const PlayerPrefWrapperBase&) = delete;
    PlayerPrefWrapperBase& operator=(const PlayerPrefWrapperBase&) = delete;

    T Value() const {
        std::lock_guard lock(_mutex);
        return _value;
    }

    // The cache changes at once; the store now on the main thread, else at the main thread's next turn.
    void SetValue(T value) {
        {
            std::lock_guard lock(_mutex);
            _value = value;
        }
        engine::SynchronizationContext& context = PreferencesWriteContext();
        if (engine::SynchronizationContext::Current() == &context) {
            _writer->Write(_key, value);
        } else {
            context.Post(
                [writer = _writer, key = _key, value = std::move(value)] { writer->Write(key, value); });
        }
    }

    // The cache goes back to the type's default and the key leaves the store.
    void Clear() {
        {
            std::lock_guard lock(_mutex);
            _value = T{};
        }
        _writer->Clear(_key);
    }

    const std::string& Key() const { return _key; }

protected:
    PlayerPrefWrapperBase(std::string key, std::shared_ptr<IPlayerPrefsWriter<T>> writer, T defaultValue)
        : _key(std::move(key)), _writer(std::move(writer)) {
        _value = _writer->Read(_key, defaultValue);
    }

private:
    std::string _key;
    std::shared_ptr<IPlayerPrefsWriter<T>> _writer;
    T _value{};
    mutable std::mutex _mutex;
};

}  // namespace game
