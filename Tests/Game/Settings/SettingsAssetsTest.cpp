// The settings assets that ship in Resources/Settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Source/Game/Get.h"
#include "Source/Settings/AudioSettings.h"
#include "Source/Settings/BundleSettings.h"
#include "Source/Settings/ColorSettings.h"
#include "Source/Settings/FeatureUnlockSettings.h"
#include "Source/Settings/GameplaySettings.h"
#include "Source/Settings/IconsSettings.h"
#include "Source/Settings/SettingsLinker.h"
#include "Tests/Support/EngineTest.h"

namespace {

using namespace game;
using engine::LogLevel;
using Json = nlohmann::ordered_json;

// The names of an asset's top-level fields, as its Fields list gives them.
class FieldNames final : public engine::FieldVisitor {
public:
    // A set, so the comparison with the stored keys ignores the order in which fields are listed.
    std::set<std::string> Names;

    // Answering as a writer makes Fields hand its names to the write calls below instead of asking
    // this visitor for values, so the loaded asset stays as it was.
    bool IsReading() const override { return false; }

protected:
    const Json* ReadValue(std::string_view) override { return nullptr; }
    void WriteValue(std::string_view name, Json) override { Add(name); }
    void VisitReference(std::string_view name, engine::ReferenceSlot) override { Add(name); }
    bool BeginObject(std::string_view name) override {
        Add(name);
        // Declines to enter the object. Its inner names would otherwise land in Names, which is
        // compared with the top-level keys of the file only.
        return false;
    }
    void EndObject() override {}
    int BeginList(std::string_view name, int) override {
        Add(name);
        // The negative count declines the list in the same way, so no element is visited.
        return -1;
    }
    void BeginElement(int) override {}
    void EndElement() override {}
    void VisitElementReference(int, engine::ReferenceSlot) override {}
    void EndList() override {}
    void ReportBadValue(std::string_view, const std::string&) override {}

private:
    void Add(std::string_view name) { Names.emplace(name); }
};

// Collects one key column as sorted integers. Sorting makes the row order in the asset irrelevant,
// while a missing or repeated key still shows: keys 3, 1, 1 give {1, 1, 3}, which differs from
// Range(1, 3).
template <class Row, class Key>
std::vector<int> KeysOf(const std::vector<Row>& rows, Key Row::*key) {
    std::vector<int> keys;
    for (const Row& row : rows) {
        keys.push_back(static_cast<int>(row.*key));
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Both ends are included: Range(1, 3) gives {1, 2, 3}. A first above last gives an empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> values;
    for (int i = first; i <= last; ++i) {
        values.push_back(i);
    }
    return values;
}

// True for an empty table as well, so it relies on the key checks beside it to prove that the rows
// exist.
template <class Row>
bool AllIconsSet(const std::vector<Row>& rows) {
    return std::all_of(rows.begin(), rows.end(), [](const Row& row) { return !row.Icon.empty(); });
}

class SettingsAssetsTest : public zktest::EngineTest {
protected:
    // Replaces the resource root once the base fixture is constructed and before a test body runs,
    // so these tests read the assets in the source tree.
    SettingsAssetsTest() { engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources"); }

    // Loads the shipped asset and checks that its file names exactly the fields of the class.
    template <class T>
    engine::Ref<T> LoadChecked(engine::Ref<T> asset) {
        // An ASSERT macro cannot be used in a function that returns a value. The null reference is
        // returned instead, and callers that go on to use the asset assert on it themselves.
        EXPECT_TRUE(asset) << T::FileName();
        if (!asset) {
            return asset;
        }
        // Reads the raw file next to the loaded object, because the object alone cannot show which
        // keys were really written in the file.
        auto json = engine::Resources::LoadJson(T::FileName());
        EXPECT_TRUE(json);
        std::set<std::string> stored;
        for (const auto& [key, value] : json->items()) {
            stored.insert(key);
        }
        FieldNames names;
        asset->Fields(names);
        // Equality works both ways: it fails for a key in the file that the class has no field
        // for, and for a field that the file leaves out.
        EXPECT_EQ(stored, names.Names) << T::FileName();
        EXPECT_EQ(Logs().Count(LogLevel::Warning) + Logs().Count(LogLevel::Error), 0u) << T::FileName();
        return asset;
    }
};

TEST_F(SettingsAssetsTest, GameplayAndAudioHoldPlayableValues) {
    auto gameplay = LoadChecked(Get::Settings().GameplaySettings());
    ASSERT_TRUE(gameplay);
    // Compares with a small tolerance, since 0.2 has no exact binary form.
    EXPECT_FLOAT_EQ(gameplay->BattleCameraMoveDuration, 0.2f);

    auto audio = LoadChecked(Get::Settings().Audio());
    ASSERT_TRUE(audio);
    for (const std::string* value :
         {&audio->Mixer, &audio->GroupUI, &audio->GroupFX, &audio->GroupMusic, &audio->SourcePrefab}) {
        EXPECT_FALSE(value->empty());
    }
    // The returned asset is ignored; only the checks inside LoadChecked matter here.
    LoadChecked(Get::Settings().BundleSettings());
}

TEST_F(SettingsAssetsTest, IconsHaveOneRowPerKey) {
    auto icons = LoadChecked(Get::Settings().IconsSettings());
    ASSERT_TRUE(icons);
    // The ranges spell out the expected integer values of each key type. A new key in an asset
    // needs its range widened here, and a row with key 0 fails wherever the range starts at 1.
    EXPECT_EQ(KeysOf(icons->StatIcons, &StatIconPair::Type), Range(1, 6));
    EXPECT_EQ(KeysOf(icons->CurrencyRewardIcons, &CurrencyIconPair::Type), Range(0, 1));
    EXPECT_EQ(KeysOf(icons->CurrencyIcons, &CurrencyIconPair::Type), Range(0, 1));
    EXPECT_EQ(KeysOf(icons->TokenIcons, &TokenIconsPair::Type), Range(0, 5));
    EXPECT_EQ(KeysOf(icons->BuildingIcons, &BuildingIconsPair::Type), Range(1, 10));
    // Expects the same keys as BuildingIcons, so a building added to one table has to be added to
    // the other.
    EXPECT_EQ(KeysOf(icons->NewBuildingPowerUpIcons, &BuildingIconsPair::Type), Range(1, 10));
    EXPECT_EQ(KeysOf(icons->ResourceIcons, &ResourceIconPair::Type), Range(1, 3));
    EXPECT_EQ(KeysOf(icons->UnitIcons, &UnitIconPair::Type), Range(1, 6));
    // One per zone level, 0 to 3.
    EXPECT_EQ(icons->ActivationZonePowerUpIcons.size(), 4u);
    // One combined expectation that stops at the first table with an empty icon, so a failure does
    // not say which table it was.
    EXPECT_TRUE(AllIconsSet(icons->StatIcons) && AllIconsSet(icons->CurrencyIcons) &&
                AllIconsSet(icons->CurrencyRewardIcons) && AllIconsSet(icons->TokenIcons) &&
                AllIconsSet(icons->BuildingIcons) && AllIconsSet(icons->NewBuildingPowerUpIcons) &&
                AllIconsSet(icons->ResourceIcons) && AllIconsSet(icons->UnitIcons));
    EXPECT_FALSE(icons->BaseUpgradePowerUpIcon.empty());
    EXPECT_FALSE(icons->MeleeUnitUpgradePowerUpIcon.empty());
    EXPECT_FALSE(icons->RangedUnitUpgradePowerUpIcon.empty());
}

TEST_F(SettingsAssetsTest, ColoursHaveOneRowPerKey) {
    auto colors = LoadChecked(Get::Settings().ColorSettings());
    ASSERT_TRUE(colors);
    EXPECT_EQ(KeysOf(colors->RarityColor, &RarityColorData::RarityType), Range(0, 5));
    EXPECT_EQ(KeysOf(colors->CurrencyColor, &CurrencyColorData::CurrencyType), Range(0, 1));
    EXPECT_EQ(KeysOf(colors->TokenColor, &TokenColorData::TokenType), Range(0, 5));
}

TEST_F(SettingsAssetsTest, LevelUnlocksCountLevelsInDecimal) {
    auto unlocks = LoadChecked(Get::Settings().FeatureUnlocks());
    ASSERT_TRUE(unlocks);
    for (const auto& row : unlocks->LockedByLevel) {
        // Checked separately because all_of below is true for an empty string.
        EXPECT_FALSE(row.Id.empty());
        // Only digits pass: "12" is accepted, while "-1" or "0x1F" is not.
        EXPECT_TRUE(std::all_of(row.Id.begin(), row.Id.end(), [](char c) { return std::isdigit(c) != 0; }))
            << row.Id;
    }
    for (const auto& row : unlocks->FeaturesWithUnlockPopup) {
        // A popup row must name a real feature; None would be a row without a type.
        EXPECT_NE(row.Type, FeatureContentType::None);
        EXPECT_FALSE(row.Icon.empty());
    }
}

}  // namespace
