#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "Engine/Core/TypeName.h"
#include "Source/Economy/EconomyConfig.h"
#include "Source/Economy/EconomyError.h"
#include "Source/Economy/GameEconomy.h"
#include "Source/Economy/LevelsEconomy.h"
#include "Source/Economy/ShopEconomy.h"

namespace game {

// Loads each economy table on its first request after the progress is announced and keeps it for the rest
// of the run; later changes of the remote configuration do not reach it. The game and levels tables come
// from the publisher's remote configuration when its text is not blank, else from the built-in assets; the
// shop table is always built in. Main thread only.
class EconomyUtils {
public:
    EconomyUtils() = delete;

    // The table of type T (GameEconomy, LevelsEconomy or ShopEconomy). Throws EconomyError with
    // "Try to load economy before progress is inited." before the progress is announced, and with
    // "Unknown economy type." for another type.
    template <std::derived_from<EconomyConfig> T>
    static std::shared_ptr<T> GetEconomy() {
        auto typed = std::dynamic_pointer_cast<T>(GetEconomy(engine::ShortTypeName<T>()));
        if (!typed) {
            throw EconomyError("Unknown economy type.");
        }
        return typed;
    }

    // One table, loaded now, without the cache. A remote text that is not a valid table is logged as an
    // error and the built-in table stands in; a missing built-in table is logged and an empty one stands in.
    static std::shared_ptr<GameEconomy> GetGameEconomy();
    static std::shared_ptr<LevelsEconomy> GetLevelsEconomy();
    static std::shared_ptr<ShopEconomy> GetShopEconomy();

    static void Reset();

private:
    static std::shared_ptr<EconomyConfig> GetEconomy(const std::string& typeName);
};

}  // namespace game
