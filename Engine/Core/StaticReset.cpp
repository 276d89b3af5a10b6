/*
 * Collects reset callbacks from across the program and runs them in a repeatable order.
 * StaticReset forwards to one process-wide StaticResetList; registrations append under its mutex,
 * and both running and listing go through the same sorted copy, so Order lists the sequence that
 * ResetAll follows.
 */
#include "Engine/Core/StaticReset.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace engine {

void StaticResetList::Register(std::string name, std::function<void()> reset, ResetPhase phase) {
    std::lock_guard lock(_mutex);
    _entries.push_back({std::move(name), phase, std::move(reset)});
}

std::vector<StaticResetList::Entry> StaticResetList::Sorted() const {
    std::vector<Entry> entries;
    {
        std::lock_guard lock(_mutex);
        entries = _entries;
    }
    // Stable: two statics of one name keep their registration order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Phase is compared first, by its place in the enum: "Zoo" in Default runs before "Ant" in
        // Engine.
        return std::tie(a.Phase, a.Name) < std::tie(b.Phase, b.Name);
    });
    return entries;
}

void StaticResetList::ResetAll() {
    // Run from a copy: a reset may register another static while the list is walked.
    for (const Entry& entry : Sorted()) {
        // Calling an empty std::function would throw and cut the remaining resets short.
        if (entry.Reset) {
            entry.Reset();
        }
    }
}

std::vector<std::string> StaticResetList::Order() const {
    std::vector<std::string> names;
    for (const Entry& entry : Sorted()) {
        names.push_back(entry.Name);
    }
    return names;
}

namespace {
StaticResetList& Resets() {
    // Built on first use, since static initialisers in other files may register before this file's
    // own statics exist.
    static StaticResetList resets;
    return resets;
}
}  // namespace

bool StaticReset::Register(std::string name, std::function<void()> reset, ResetPhase phase) {
    Resets().Register(std::move(name), std::move(reset), phase);
    return true;
}

void StaticReset::ResetAll() {
    Resets().ResetAll();
}

std::vector<std::string> StaticReset::Order() {
    return Resets().Order();
}

}  // namespace engine
