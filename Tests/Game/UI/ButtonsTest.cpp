/*
 * Builds buttons from JSON templates and checks their price text, look, clickability, hold repeats
 * and listener cleanup. Buy turns a set of flags into a template and a live button under the
 * canvas; a test then calls Set with a currency and a price and changes the balance. Without a
 * running CurrencySystem the button judges by the view-side balance that Balance writes; with one
 * it reads the wallet and listens to both. Input and time move only through the fixture's steps,
 * at 60 per second.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Game/Get.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/UI/Buttons/ExtendedButton.h"
#include "Source/Game/UI/Buttons/PurchaseButton.h"
#include "Source/Game/ViewVars.h"
#include "Source/Utils/StringUtils.h"
#include "Tests/Support/ServiceBoot.h"
#include "Tests/Support/UiFixture.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Each flag goes into one field of the button template. The defaults describe the plain case, so a
// test names only the flags in which it differs.
struct Flags {
    // When false, the button stays clickable although it takes on the inactive look.
    bool DisableButton = true;
    bool UseNotEnoughColor = false;
    // Keeps both the active look and the click when the balance is too low.
    bool ActiveWhenNotEnough = false;
    bool TapHold = false;
    bool UseIcon = true;
};

// Same value as NotEnoughColor in the template below, so a price in this colour shows that the
// warning was applied.
const engine::Color Red{1, 0, 0, 1};

class ButtonsTest : public zktest::UiTest {
protected:
    ButtonsTest() {
        for (const char* look : {"UI/Active", "UI/Inactive", "UI/On", "UI/Off", "UI/Other"}) {
            RegisterSprite(look, {100, 100});
        }
    }

    // A 100 x 100 purchase button at the lower left, its price in a child label.
    PurchaseButton& Buy(const Flags& flags = {}) {
        // Both states get the same pair of text colours and differ only in sprite. The sprite
        // therefore tells the state, and the price colour tells only whether the warning is in
        // use.
        auto look = [](const char* sprite) {
            return Json{{"BackSprite", sprite},
                        {"CurrencyTextColors",
                         Json::array({{{"Text", {{"ref", "Price"}, {"component", "TextLabel"}}},
                                       {"DefaultColor", {{"r", 1}, {"g", 1}, {"b", 1}, {"a", 1}}},
                                       {"NotEnoughColor", {{"r", 1}, {"g", 0}, {"b", 0}, {"a", 1}}},
                                       {"CurrencyType", 0}}})}};
        };
        // Anchors and pivot at 0 with a size of 100 put the button's corner on the canvas corner,
        // so the input tests press its middle at {50, 50}.
        Json data = {
            {"name", "Buy"},
            {"rect", true},
            {"components",
             Json::array({{{"type", "RectTransform"},
                           {"fields",
                            {{"AnchorMin", {{"x", 0}, {"y", 0}}},
                             {"AnchorMax", {{"x", 0}, {"y", 0}}},
                             {"Pivot", {{"x", 0}, {"y", 0}}},
                             {"SizeDelta", {{"x", 100}, {"y", 100}}}}}},
                          {{"type", "Image"}},
                          {{"type", "PurchaseButton"},
                           {"fields",
                            {{"Transition", 0},
                             {"_priceText", {{"ref", "Price"}, {"component", "TextLabel"}}},
                             {"_activeState", look("UI/Active")},
                             {"_inactiveState", look("UI/Inactive")},
                             {"_disableButton", flags.DisableButton},
                             {"_useNotEnoughColor", flags.UseNotEnoughColor},
                             {"_activeButtonWhenNEC", flags.ActiveWhenNotEnough},
                             {"_hasTapHold", flags.TapHold},
                             {"_useIcon", flags.UseIcon}}}}})},
            {"children", Json::array({{{"name", "Price"}, {"rect", true}, {"components", Json::array({{{"type", "TextLabel"}}})}}})}};
        // Each call registers under the same path again with its own flags, so the copy made next
        // must be loaded after this line.
        engine::Templates::Register("Prefabs/UI/Test/Buy", data);
        auto copy = engine::Instantiate(*engine::Templates::Load("Prefabs/UI/Test/Buy"), &CanvasObject());
        return *copy->GetComponent<PurchaseButton>();
    }
    // Reads the sprite actually on the image, so a test sees the applied look and not the state
    // the button believes it is in.
    static std::string Look(PurchaseButton& b) { return b.GetComponent<engine::Image>()->Sprite().Path(); }
    static engine::TextLabel& Price(PurchaseButton& b) {
        return *b.GetSceneObject().Find("Price")->GetComponent<engine::TextLabel>();
    }
    // Writes the view-side balance directly and bypasses the wallet, which matters once a
    // CurrencySystem runs.
    static void Balance(CurrencyType type, int64_t amount) { Get::ViewVars().Currencies.Set(type, amount); }

    static void Templates_RegisterExtended() {
        engine::Templates::Register("Prefabs/UI/Test/Extended", Json::parse(R"({
            "name": "Extended", "rect": true,
            "components": [{"type": "Image"},
                           {"type": "ExtendedButton", "fields": {"Transition": 0,
                             "_activeState": {"BackSprite": "UI/On"},
                             "_inactiveState": {"BackSprite": "UI/Off"}}}]})"));
    }
};

TEST_F(ButtonsTest, APriceReadsFreeAtZeroAndCarriesTheCurrencysGlyph) {
    PurchaseButton& button = Buy();
    button.Set(CurrencyType::Soft, 0);
    EXPECT_EQ(Price(button).Text, "<sprite=2> Free");
    button.Set(CurrencyType::Soft, 1500);
    // The expected text uses the same formatter as the game, so the test fixes the glyph and the
    // space but not the digit separator.
    EXPECT_EQ(Price(button).Text, "<sprite=2> " + StringUtils::GetNumberWithSpaces(1500, 0));
    // Without an icon the text has no sprite tag at all, and the glyph index reads -1.
    PurchaseButton& plain = Buy({.UseIcon = false});
    plain.Set(CurrencyType::Hard, 0);
    EXPECT_EQ(Price(plain).Text, "Free");
    EXPECT_EQ(plain.CurrentLogic()->FontIconIndex(), -1);
}

// One situation for a price of 100: the settings, the lock and the balance go in, and the look,
// the clickability and the price colour come out.
struct AffordCase {
    const char* Name;
    Flags Settings;
    bool Locked;
    int64_t Balance;
    std::string Look;
    bool Interactable;
    engine::Color PriceColor;
};

TEST_F(ButtonsTest, TheLookTheClickAndThePriceColourFollowWhatThePlayerCanPay) {
    const engine::Color White = engine::Color::White();
    // The price is 100 throughout. A balance of 100 is enough and 99 is not. The third case keeps
    // the button active at 99 and warns by colour instead. The locked cases hold 500, so their
    // inactive look can come only from the lock.
    for (const AffordCase& c : {
             AffordCase{"exactly enough", {}, false, 100, "UI/Active", true, White},
             AffordCase{"not enough", {}, false, 99, "UI/Inactive", false, White},
             AffordCase{"not enough, kept active, coloured",
                        {.UseNotEnoughColor = true, .ActiveWhenNotEnough = true},
                        false,
                        99,
                        "UI/Active",
                        true,
                        Red},
             AffordCase{"not enough, still clickable", {.DisableButton = false}, false, 0, "UI/Inactive", true, White},
             AffordCase{"locked", {}, true, 500, "UI/Inactive", false, White},
             AffordCase{"locked, still clickable", {.DisableButton = false}, true, 500, "UI/Inactive", true, White},
         }) {
        SCOPED_TRACE(c.Name);
        Balance(CurrencyType::Soft, c.Balance);
        PurchaseButton& button = Buy(c.Settings);
        // Goes before Set, so that the look worked out there already takes the lock into account.
        button.IsLocked = c.Locked;
        button.Set(CurrencyType::Soft, 100);
        EXPECT_EQ(Look(button), c.Look);
        EXPECT_EQ(button.Interactable(), c.Interactable);
        EXPECT_EQ(Price(button).GetColor(), c.PriceColor);
        // The lock plays no part in this answer: with 500 and locked it is still true.
        EXPECT_EQ(button.IsEnoughCurrency(), c.Balance >= 100);
        // Removed at once, so the button of one case does not react to the balance written for the
        // next.
        engine::DestroyImmediate(&button.GetSceneObject());
    }
}

TEST_F(ButtonsTest, ABalanceChangeRefreshesTheButtonWhileItIsEnabled) {
    Balance(CurrencyType::Soft, 0);
    PurchaseButton& button = Buy();
    button.Set(CurrencyType::Soft, 50);
    EXPECT_FALSE(button.Interactable());
    Balance(CurrencyType::Soft, 50);
    EXPECT_TRUE(button.Interactable());
    button.SetEnabled(false);
    Balance(CurrencyType::Soft, 10);
    // The balance is now 10 against a price of 50, but a disabled button does not listen and keeps
    // its earlier state.
    EXPECT_TRUE(button.Interactable());
    button.SetEnabled(true);
    Balance(CurrencyType::Hard, 1);
    // Checked after both the re-enabling and a change of another currency. By then the button must
    // have caught up with the 10 it missed.
    EXPECT_FALSE(button.Interactable());
}

TEST_F(ButtonsTest, AButtonSetWhileDisabledAndThenDestroyedLeavesNoListenerOnTheWallet) {
    PurchaseButton& button = Buy();
    button.SetEnabled(false);
    // Set arrives while the button is disabled, and a listener added at that moment could escape
    // the later clean-up. Enabling and disabling once more would then leave a count above 0.
    button.Set(CurrencyType::Soft, 10);
    button.SetEnabled(true);
    button.SetEnabled(false);
    size_t listeners = Get::ViewVars().Currencies.KeyModified.Count();
    engine::DestroyImmediate(&button.GetSceneObject());
    EXPECT_EQ(Get::ViewVars().Currencies.KeyModified.Count(), listeners);
    EXPECT_EQ(listeners, 0u);
    // A listener left behind would be called here on a destroyed button.
    Balance(CurrencyType::Soft, 99);
}

TEST_F(ButtonsTest, WithTheWalletRunningTheButtonReadsItsBalanceAndHearsBothAnnouncements) {
    zktest::BootServices(App(), {ZK_SERVICE(CurrencySystem)});
    Step();
    CurrencySystem& wallet = *ServiceLocator::Get<CurrencySystem>();
    Balance(CurrencyType::Soft, 1000);  // the mirror alone says plenty; the wallet holds 0
    PurchaseButton& button = Buy();
    button.Set(CurrencyType::Soft, 50);
    EXPECT_FALSE(button.IsEnoughCurrency());
    EXPECT_FALSE(button.Interactable());
    int refreshes = 0;
    // Added after Set, so the first refresh is not counted and the numbers below start from 0.
    button.CurrentLogic()->UpdateButton.Add([&] { ++refreshes; });

    wallet.ModifyCurrency(CurrencyType::Soft, 50, OperationSourceType::Unknown);
    EXPECT_TRUE(button.Interactable()) << "a balance equal to the price is enough";
    EXPECT_EQ(refreshes, 2) << "the wallet's change and the mirror's";
    // An untracked set is announced by the mirror only; a change of another currency refreshes too.
    wallet.SetCurrencyUntracked(CurrencyType::Soft, 49);
    EXPECT_FALSE(button.Interactable());
    wallet.ModifyCurrency(CurrencyType::Hard, 1, OperationSourceType::Unknown);
    // 2 for the tracked change, 1 for the untracked set and 2 for the Hard change make 5.
    EXPECT_EQ(refreshes, 5);

    button.SetEnabled(false);
    EXPECT_EQ(wallet.CurrencyValueChanged.Count(), 0u);
    button.SetEnabled(true);
    // Exactly 1: enabling again must not add a second listener next to an old one.
    EXPECT_EQ(wallet.CurrencyValueChanged.Count(), 1u);
    engine::DestroyImmediate(&button.GetSceneObject());
    EXPECT_EQ(wallet.CurrencyValueChanged.Count(), 0u);
    EXPECT_EQ(Get::ViewVars().Currencies.KeyModified.Count(), 0u);
}

TEST_F(ButtonsTest, HoldingRepeatsTheClickFasterAndFasterAndTheReleaseAddsNone) {
    Balance(CurrencyType::Soft, 1000);
    PurchaseButton& button = Buy({.TapHold = true});
    button.Set(CurrencyType::Soft, 1);
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    MouseDown({50, 50});
    // Repeats at 0.25, 0.45, 0.6, 0.7, 0.75, then every 0.025 s.
    Step(14);  // 0.2333 s
    EXPECT_EQ(clicks, 0);
    // 16 steps in all, just past the first repeat at 0.25 s.
    Step(2);  // 0.2667 s
    EXPECT_EQ(clicks, 1);
    // 44 steps in all. The repeats at 0.25, 0.45, 0.6 and 0.7 have passed and the one at 0.75 has
    // not, which gives 4.
    Step(28);  // 0.7333 s
    EXPECT_EQ(clicks, 4);
    int held = clicks;
    // A press that has already repeated must not count its release as one more click.
    MouseUp({50, 50});
    EXPECT_EQ(clicks, held);
    EXPECT_FALSE(button.IsHoldEventInvoked());
    // A tap is one ordinary click.
    Click({50, 50});
    EXPECT_EQ(clicks, held + 1);
}

TEST_F(ButtonsTest, AHoldRepeatsNothingWhileNotInteractableOrWhileGameTimeStandsStill) {
    Balance(CurrencyType::Soft, 1000);
    PurchaseButton& button = Buy({.DisableButton = false, .TapHold = true});
    button.Set(CurrencyType::Soft, 1);
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    // Frames go on but game time does not, so the 60 steps below are a full second of holding
    // without any repeat falling due.
    engine::Time::SetTimeScale(0);
    MouseDown({50, 50});
    Step(60);
    EXPECT_EQ(clicks, 0);
    MouseUp({50, 50});
    EXPECT_EQ(clicks, 1);  // the release of a press without repeats is a click
    engine::Time::SetTimeScale(1);
    // Game time runs again, so only the missing interactability can stop the repeats now. The
    // release adds no click either, and the count stays at 1.
    button.SetInteractable(false);
    MouseDown({50, 50});
    Step(60);
    MouseUp({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, TheActiveLookFlagAppliesAtOnceAndTheNextTransitionTakesOver) {
    Templates_RegisterExtended();
    auto copy = engine::Instantiate(*engine::Templates::Load("Prefabs/UI/Test/Extended"), &CanvasObject());
    auto& button = *copy->GetComponent<ExtendedButton>();
    auto* image = copy->GetComponent<engine::Image>();
    Step();
    EXPECT_EQ(image->Sprite().Path(), "UI/On");
    button.SetInteractable(false);
    EXPECT_EQ(image->Sprite().Path(), "UI/Off");
    // The flag changes the look alone: the button is still not interactable when the active sprite
    // returns.
    button.SetIsActiveVisualState(true);
    EXPECT_EQ(image->Sprite().Path(), "UI/On");
    button.SetSpriteForActiveState("UI/Other");
    // The return to interactable applies the active state again, and with it the sprite replaced
    // on the line before.
    button.SetInteractable(true);
    EXPECT_EQ(image->Sprite().Path(), "UI/Other");
    // A missing state is reported in the log and must not bring the button down.
    button.ApplyVisualState(nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "VisualState is NULL, please check!"));
}

}  // namespace
}  // namespace game
