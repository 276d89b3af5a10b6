#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Source/Core/Observables/ObservableDictionary.h"
#include "Source/Game/Logic/WalletMath.h"
#include "Source/Serialization/EnumNames.h"

namespace game {

// The balance table of one wallet, and its mirror in the observable view state.
template <NamedEnum E>
class WalletLookup {
public:
    using View = ObservableDictionary<E, int64_t>;

    // what names the wallet in log lines ("currency", "resource", "token").
    explicit WalletLookup(std::string what) : _what(std::move(what)) {}

    // Every member of the kind at 0, here and in the view, in the order of their unsigned bit patterns.
    void Fill(View& view) {
        for (E member : WalletMath::MembersInUnsignedOrder<E>()) {
            Set(member, 0);
            Mirror(view, member, 0);
        }
    }

    bool Contains(E type) const { return FindIn(_entries, type) != _entries.end(); }

    // Throws std::out_of_range for a kind the table does not hold.
    int32_t Get(E type) const {
        auto found = FindIn(_entries, type);
        if (found == _entries.end()) {
            throw std::out_of_range(fmt::format("The {} wallet holds no {}", _what, EnumToName(type)));
        }
        return found->second;
    }

    void Set(E type, int32_t value) {
        auto found = FindIn(_entries, type);
        if (found == _entries.end()) {
            _entries.emplace_back(type, value);
        } else {
            found->second = value;
        }
    }

    // Sets the balance and mirrors it into the view; returns the balance it had.
    int32_t Write(View& view, E type, int32_t value) {
        const int32_t previous = Get(type);
        Set(type, value);
        Mirror(view, type, value);
        return previous;
    }

    // A negative price counts as 0.
    bool IsEnough(E type, int64_t price) const { return Get(type) >= std::max<int64_t>(price, 0); }

    // Writes the balance into the view; a listener of the view that fails is logged and the caller goes on.
    void Mirror(View& view, E type, int64_t value) const {
        try {
            view.Set(type, value);
        } catch (const std::exception& e) {
            engine::Log::Error(
                fmt::format("A listener of the {} {} balance failed: {}", _what, EnumToName(type), e.what()));
        }
    }

private:
    template <class Entries>
    static auto FindIn(Entries& entries, E type) {
        return std::find_if(entries.begin(), entries.end(),
                            [type](const auto& entry) { return entry.first == type; });
    }

    std::string _what;
    std::vector<std::pair<E, int32_t>> _entries;
};

}  // namespace game
