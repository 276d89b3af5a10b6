#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// A logic object that owns one pooled view: the view's template is PrefabPrefix + "/" + PrefabID, and
// GlobalIndex remembers the Index of the view handed out for it.
class IPrefable {
public:
    virtual ~IPrefable() = default;

    virtual std::string PrefabID() const = 0;
    virtual std::string PrefabPrefix() const = 0;
    virtual std::optional<int32_t> GlobalIndex() const = 0;
    virtual void SetGlobalIndex(std::optional<int32_t> index) = 0;
};

}  // namespace game
