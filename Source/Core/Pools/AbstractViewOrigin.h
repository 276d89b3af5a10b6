#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>

#include "Engine/Core/TypeName.h"
#include "Source/Core/Pools/IPrefable.h"

namespace game {

// A logic object whose view template is named after the class of the view it shows, under "Prefabs".
class AbstractViewOrigin : public IPrefable {
public:
    std::optional<int32_t> GlobalIndex() const final { return _globalIndex; }
    void SetGlobalIndex(std::optional<int32_t> index) final { _globalIndex = index; }

    std::string PrefabID() const override { return engine::ShortTypeName(ViewType()); }
    std::string PrefabPrefix() const override { return "Prefabs"; }
    // The class of the view this origin shows.
    virtual const std::type_info& ViewType() const = 0;

private:
    std::optional<int32_t> _globalIndex;
};

}  // namespace game
