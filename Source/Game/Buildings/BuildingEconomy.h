#pragma once
// layer: leaf

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Source/Game/Buildings/BuildingLevelEconomy.h"
#include "Source/Game/Logic/BuildingProductionType.h"
#include "Source/Game/Logic/BuildingType.h"

namespace game {

// A kind of building and its levels, as the game economy table gives it.
class BuildingEconomy {
public:
    std::string Name;
    int32_t Id{};
    BuildingType Type{};
    BuildingProductionType ProductionType = BuildingProductionType::Resource;
    std::string Description;
    std::vector<BuildingLevelEconomy> Levels;

    // Not saved; filled by ResolveNames. The number of the product the first level row's Prod names (a
    // ResourceType, UnitType or CurrencyType by the production type); nothing when it names none.
    std::optional<int32_t> ProductValue;
    bool NamesResolved = false;

    // Reads the text names of the rows once, when the table loads: the product and the P1 of every
    // consumption and construction entry. Each name that does not parse, each row whose ProdTime is not
    // above 0 and a building without rows is logged as a table error. Returns the number of errors.
    int ResolveNames();

    // "<sprite=N>" with the product's glyph number; empty when the product does not parse.
    std::string GetProductionIcon() const;
    // The description, one blank and the product icon.
    std::string GetDescription() const;
    // The yield (and for a unit building what a unit costs) of the row with that level; empty without one.
    std::string GetProductionDescription(int32_t level) const;
    // The row with that level; nullptr when there is none.
    const BuildingLevelEconomy* FindLevel(int32_t level) const;

    template <class Io>
    void Members(Io& io) {
        io("Name", Name);
        io("Id", Id);
        io("Type", Type);
        io("ProductionType", ProductionType);
        io("Description", Description);
        io("Levels", Levels);
    }
};

// The first record of the list with that type; nullptr when there is none.
const BuildingEconomy* FindBuildingEconomy(const std::vector<BuildingEconomy>& buildings, BuildingType type);
// ResolveNames on every record not yet resolved; returns the number of errors.
int ResolveBuildingNames(std::vector<BuildingEconomy>& buildings);

}  // namespace game
