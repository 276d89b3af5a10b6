/*
 * Maps method names to callable entries so that authored listeners can reach component methods by
 * text. Register fills the table, usually from static initialisers; Has and Call share Find, which
 * narrows by name, by whether a value is passed, and by the target's class. The type of the value
 * is checked last, when the entry's invoker runs Convert.
 */
#include "Engine/UI/UiMethods.h"

#include <map>
#include <vector>

#include "Engine/Scene/Component.h"

namespace engine {

namespace {

struct Entry {
    // Lets a method without a parameter and one with a parameter share a name.
    bool TakesValue;
    UiMethods::Matcher Matches;
    UiMethods::Invoker Invoke;
};

std::map<std::string, std::vector<Entry>, std::less<>>& Table() {
    // Built on first use, because registrations run from static initialisers of several .cpp
    // files, whose order is not fixed. std::less<> lets Find search by string_view without making
    // a string.
    static std::map<std::string, std::vector<Entry>, std::less<>> table;
    return table;
}

// The entry registered last for the most derived fit wins: walk newest first.
const Entry* Find(const Component& target, std::string_view method, UiCallArgument kind) {
    auto& table = Table();
    auto it = table.find(method);
    if (it == table.end()) {
        return nullptr;
    }
    // Bool, Int, Float, String and Event all count alike here; a mismatch between them shows up
    // only in Convert.
    bool wantsValue = kind != UiCallArgument::None;
    for (auto e = it->second.rbegin(); e != it->second.rend(); ++e) {
        if (e->TakesValue == wantsValue && e->Matches(target)) {
            return &*e;
        }
    }
    return nullptr;
}

}  // namespace

bool UiMethods::Register(std::string name, bool takesValue, Matcher matches, Invoker invoke) {
    Table()[std::move(name)].push_back({takesValue, std::move(matches), std::move(invoke)});
    return true;
}

bool UiMethods::Has(const Component& target, std::string_view method, UiCallArgument kind) {
    return Find(target, method, kind) != nullptr;
}

bool UiMethods::Call(Component& target, std::string_view method, UiCallArgument kind,
                     const UiCallValue& value) {
    const Entry* entry = Find(target, method, kind);
    // False either when nothing fits or when the invoker refuses the value, in which case the
    // method has not run.
    return entry && entry->Invoke(target, value);
}

bool UiMethods::Convert(const UiCallValue& v, bool& out) {
    if (const bool* b = std::get_if<bool>(&v)) {
        out = *b;
        return true;
    }
    return false;
}

bool UiMethods::Convert(const UiCallValue& v, int& out) {
    if (const int* i = std::get_if<int>(&v)) {
        out = *i;
        return true;
    }
    return false;
}

bool UiMethods::Convert(const UiCallValue& v, float& out) {
    if (const float* f = std::get_if<float>(&v)) {
        out = *f;
        return true;
    }
    // The one widening allowed: an int 3 arrives as 3.0f. A bool is not taken as a number, and a
    // float is never cut down to an int.
    if (const int* i = std::get_if<int>(&v)) {
        out = static_cast<float>(*i);
        return true;
    }
    return false;
}

bool UiMethods::Convert(const UiCallValue& v, std::string& out) {
    if (const std::string* s = std::get_if<std::string>(&v)) {
        out = *s;
        return true;
    }
    return false;
}

}  // namespace engine
