/*
 * Registers the two cost widgets as components and supplies what their shared template asks of its
 * traits: the icon of a kind, looked up in the IconsSettings asset, and the dictionary of balances
 * to follow. Resource prices follow the level's view vars, currency prices the general ones.
 */
#include "Engine/Scene/ComponentRegistry.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/UI/Buildings/CurrencyCostWidget.h"
#include "Source/Game/UI/Buildings/ResourceCostWidget.h"
#include "Source/Game/ViewVars.h"
#include "Source/Settings/IconsSettings.h"

namespace game {

ZK_REGISTER_COMPONENT(ResourceCostWidget);
ZK_REGISTER_COMPONENT(CurrencyCostWidget);

namespace {

// When a list holds a kind twice the first entry wins, and a kind without an entry gives an empty
// string.
template <class Pair, class Kind>
std::string FirstIcon(const std::vector<Pair>& pairs, Kind type) {
    for (const Pair& pair : pairs) {
        if (pair.Type == type) {
            return pair.Icon;
        }
    }
    return "";
}

}  // namespace

std::string ResourceCostTraits::IconOf(ResourceType type) {
    engine::Ref<IconsSettings> icons = IconsSettings::Asset();
    return icons ? FirstIcon(icons->ResourceIcons, type) : "";
}

ObservableDictionary<ResourceType, int64_t>& ResourceCostTraits::Balances() {
    return Get::LevelViewVars().Resources;
}

std::string CurrencyCostTraits::IconOf(CurrencyType type) {
    engine::Ref<IconsSettings> icons = IconsSettings::Asset();
    return icons ? FirstIcon(icons->CurrencyIcons, type) : "";
}

ObservableDictionary<CurrencyType, int64_t>& CurrencyCostTraits::Balances() {
    return Get::ViewVars().Currencies;
}

}  // namespace game
