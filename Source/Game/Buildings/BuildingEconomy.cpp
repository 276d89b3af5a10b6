/*
 * Turns the text names of the building table into enum numbers and builds the texts shown for a
 * building from them. ResolveBuildingNames runs ResolveNames on the records, which stores the
 * product in ProductValue and the number of each cost name in its entry. GetProductionIcon reads
 * that stored product, or parses the name on the spot while the record is unresolved, and both
 * description methods build on it. The two Find functions search in list order and return pointers
 * into the vectors, so a pointer holds only while its vector is not resized.
 */
#include "Source/Game/Buildings/BuildingEconomy.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/ResourceType.h"
#include "Source/Game/Logic/UnitType.h"
#include "Source/Serialization/EnumNames.h"
#include "Source/Utils/CultureInfo.h"
#include "Source/Utils/FontUtils.h"

namespace game {

namespace {

// The number alone does not tell its enum: ResourceType, UnitType and CurrencyType values all end
// up in the same int32_t, so it has to be read together with the production type.
template <class E>
std::optional<int32_t> NumberOf(const std::string& name) {
    if (auto value = EnumFromName<E>(name)) {
        return static_cast<int32_t>(*value);
    }
    return std::nullopt;
}

// The product name read by the building's production type.
std::optional<int32_t> ParseProduct(BuildingProductionType type, const std::string& name) {
    // A type outside the three cases falls through to nullopt, which ResolveNames then counts as a
    // product error.
    switch (type) {
        case BuildingProductionType::Resource:
            return NumberOf<ResourceType>(name);
        case BuildingProductionType::Unit:
            return NumberOf<UnitType>(name);
        case BuildingProductionType::Currency:
            return NumberOf<CurrencyType>(name);
    }
    return std::nullopt;
}

// The casts are unchecked, so the value must have been parsed with this same type; -1 is returned
// for a type outside the enum.
int GlyphOfProduct(BuildingProductionType type, int32_t value) {
    switch (type) {
        case BuildingProductionType::Resource:
            return FontUtils::GetIconIdForResource(static_cast<ResourceType>(value));
        case BuildingProductionType::Unit:
            return FontUtils::GetIconIdForUnit(static_cast<UnitType>(value));
        case BuildingProductionType::Currency:
            return FontUtils::GetIconIdForCurrency(static_cast<CurrencyType>(value));
    }
    return -1;
}

// Resolves the P1 of each Resource and Currency entry; returns the number of names that do not parse.
int ResolveEntries(std::vector<BuildingResourceData>& entries, const BuildingEconomy& economy,
                   int32_t level, const char* list) {
    int errors = 0;
    for (BuildingResourceData& entry : entries) {
        if (entry.Type == BuildingProductionType::Resource) {
            entry.P1Value = NumberOf<ResourceType>(entry.P1);
        } else if (entry.Type == BuildingProductionType::Currency) {
            entry.P1Value = NumberOf<CurrencyType>(entry.P1);
        } else {
            // Entries of another type are passed over without an error, and their P1Value stays as
            // it was.
            continue;
        }
        // A failed parse has already overwritten P1Value with nothing, so no number from an
        // earlier run survives. The loop goes on, so one pass reports each bad name in the list.
        if (!entry.P1Value) {
            ++errors;
            engine::Log::Error(fmt::format("Building table: \"{}\" in {} of building: {} level: {} names no {}",
                                           entry.P1, list, economy.Name, level,
                                           entry.Type == BuildingProductionType::Resource ? "resource"
                                                                                           : "currency"));
        }
    }
    return errors;
}

}  // namespace

int BuildingEconomy::ResolveNames() {
    // Set before the checks, so a record with errors counts as resolved too and
    // ResolveBuildingNames does not log it again.
    NamesResolved = true;
    int errors = 0;
    // Levels.front() below needs at least one row, hence the early return with a single error.
    if (Levels.empty()) {
        engine::Log::Error(fmt::format("Building table: building: {} has no level rows", Name));
        ProductValue.reset();
        return 1;
    }
    // The first row decides the product for the whole building; Prod in later rows is not looked
    // at.
    ProductValue = ParseProduct(ProductionType, Levels.front().Prod);
    if (!ProductValue) {
        ++errors;
        engine::Log::Error(fmt::format("Building table: product \"{}\" of building: {} does not parse as a {}",
                                       Levels.front().Prod, Name, EnumToName(ProductionType)));
    }
    for (BuildingLevelEconomy& row : Levels) {
        // The negated test also catches NaN, for which a plain "<= 0" would be false.
        if (!(row.ProdTime > 0.0f)) {
            ++errors;
            engine::Log::Error(fmt::format(
                "Building table: ProdTime {} of building: {} level: {} is not above 0; it will not produce",
                row.ProdTime, Name, row.Level));
        }
        // Errors add up over the rows: a product that does not parse, one ProdTime of 0 and two
        // bad cost names return 4.
        errors += ResolveEntries(row.ConsumptionData, *this, row.Level, "ConsumptionData");
        errors += ResolveEntries(row.ConstructionData, *this, row.Level, "ConstructionData");
    }
    return errors;
}

std::string BuildingEconomy::GetProductionIcon() const {
    // Once resolved, an empty ProductValue is final and the name is not parsed again.
    std::optional<int32_t> product = NamesResolved ? ProductValue
                                     : Levels.empty() ? std::nullopt
                                                      : ParseProduct(ProductionType, Levels.front().Prod);
    if (!product) {
        return "";
    }
    return fmt::format("<sprite={}>", GlyphOfProduct(ProductionType, *product));
}

std::string BuildingEconomy::GetDescription() const {
    // The blank is added even when the icon is empty, so the text then ends in a blank.
    return Description + " " + GetProductionIcon();
}

const BuildingLevelEconomy* BuildingEconomy::FindLevel(int32_t level) const {
    // Compares the row's own Level, not its position in the list; of two rows with the same level
    // the first wins.
    for (const BuildingLevelEconomy& row : Levels) {
        if (row.Level == level) {
            return &row;
        }
    }
    return nullptr;
}

std::string BuildingEconomy::GetProductionDescription(int32_t level) const {
    const BuildingLevelEconomy* row = FindLevel(level);
    if (!row) {
        return "";
    }
    const CultureInfo& culture = CultureInfo::Current();
    const std::string amount = culture.FormatInteger(row->ProdAmount);
    // A unit's text lists its cycle cost instead of the time: a yield of 1 with costs 5 and 3
    // gives "1 <icon>   =   5 <icon> 3 <icon> ", with a blank at the end.
    if (ProductionType == BuildingProductionType::Unit) {
        std::string text = fmt::format("{} {}   =   ", amount, GetProductionIcon());
        for (const BuildingResourceData& entry : row->ConsumptionData) {
            // Reads P1 by name rather than P1Value, so it works on an unresolved record as well.
            // The entry's Type is not checked; a name that is no ResourceType is left out of the
            // text.
            if (auto resource = EnumFromName<ResourceType>(entry.P1)) {
                text += fmt::format("{} <sprite={}> ", culture.FormatInteger(entry.Amount),
                                    FontUtils::GetIconIdForResource(*resource));
            }
        }
        return text;
    }
    return fmt::format("{} {}   in   {} sec", amount, GetProductionIcon(), culture.FormatNumber(row->ProdTime, 1));
}

const BuildingEconomy* FindBuildingEconomy(const std::vector<BuildingEconomy>& buildings, BuildingType type) {
    for (const BuildingEconomy& economy : buildings) {
        if (economy.Type == type) {
            return &economy;
        }
    }
    return nullptr;
}

int ResolveBuildingNames(std::vector<BuildingEconomy>& buildings) {
    int errors = 0;
    for (BuildingEconomy& economy : buildings) {
        // Records resolved earlier add nothing to the sum, so a second call returns 0 even if the
        // first one found errors.
        if (!economy.NamesResolved) {
            errors += economy.ResolveNames();
        }
    }
    return errors;
}

}  // namespace game
