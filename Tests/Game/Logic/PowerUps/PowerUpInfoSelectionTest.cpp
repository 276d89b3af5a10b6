/*
 * Publishes popup requests and missed clicks on the view event bus and checks what the selection
 * service then asks of the info popup. The service finds the popup through the accessor set in
 * PowerUpPopupSource, so a recording fake can take the popup's place. A request carries a target
 * transform and a power-up, and the fake's call list tells whether the popup was shown, moved or
 * closed. Closing has two phases: the service starts the animation, and the test ends it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Game/Input/EventMissClick.h"
#include "Source/Game/Logic/PowerUps/IPowerUpInfoPopup.h"
#include "Source/Game/Logic/PowerUps/IPowerUpShopPopup.h"
#include "Source/Game/Logic/PowerUps/PowerUpEvents.h"
#include "Source/Game/Logic/PowerUps/PowerUpInfoSelectionService.h"
#include "Tests/Game/Logic/PowerUps/PowerUpFixture.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ServiceBoot.h"

namespace {

using game::PowerUpType;

// An info popup that is shown until its closing animation is told to end.
class FakeInfoPopup : public game::IPowerUpInfoPopup {
public:
    // Stays true while the closing animation plays; it is EndClose, not PlayCloseAnimation, that
    // clears it.
    bool Shown = false;
    bool Closing = false;
    std::vector<std::string> Calls;
    engine::Transform* Target = nullptr;
    const game::PowerUp* PowerUp = nullptr;

    bool IsInfoShown() const override { return Shown; }
    void ShowInfo(game::LogicRef<game::PowerUp> powerUp, engine::Ref<engine::Transform> target) override {
        Shown = true;
        Closing = false;
        Target = target.Get();
        PowerUp = powerUp.Get();
        Calls.push_back("show " + target->GetSceneObject().Name());
    }
    void PlayCloseAnimation() override {
        Closing = true;
        Calls.push_back("close");
    }
    // Hides the popup only if a close is still pending. ShowInfo clears Closing, so a popup shown
    // again during its closing is not hidden by a late end.
    void EndClose() {
        if (Closing) {
            Shown = false;
            Closing = false;
        }
    }
};

class PowerUpInfoSelectionTest : public zktest::EngineTest {
protected:
    PowerUpInfoSelectionTest() {
        zktest::BootServices(App(), {ZK_SERVICE(game::PowerUpInfoSelectionService)});
        // The lambda returns the address of the Popup member, so a test may assign a fresh fake to
        // Popup and the service still reaches it.
        game::PowerUpPopupSource::SetInfo([this]() -> game::IPowerUpInfoPopup* { return &Popup; });
        A = engine::SceneObject::Create("A");
        B = engine::SceneObject::Create("B");
    }

    void Request(engine::Ref<engine::SceneObject> target, game::PowerUp& powerUp) {
        game::EventRequestShowPowerUpInfoPopup request;
        request.PowerUp = &powerUp;
        request.Target = &target->GetTransform();
        game::ViewEventBus::Publish(request);
    }

    // Must stay above First and Second: members are initialised in declaration order, and both are
    // created from this entry.
    game::PowerUpEconomy Economy = zktest::Entry(PowerUpType::BaseUpgrade, "", {{0.2f, 10}});
    std::unique_ptr<game::PowerUp> First = game::PowerUpFactory::CreatePowerUp(Economy, 1, nullptr);
    std::unique_ptr<game::PowerUp> Second = game::PowerUpFactory::CreatePowerUp(Economy, 1, nullptr);
    FakeInfoPopup Popup;
    engine::Ref<engine::SceneObject> A;
    engine::Ref<engine::SceneObject> B;
};

TEST_F(PowerUpInfoSelectionTest, TheSameTargetTogglesAnotherMovesItAndAClosedPopupOpensAgain) {
    Request(A, *First);
    Request(A, *First);
    // Without this the third request would meet a popup that still reports itself shown.
    Popup.EndClose();
    Request(A, *First);
    // The popup is open on A here, and the expected list has no close between "show A" and "show
    // B": it moves straight over.
    Request(B, *Second);
    EXPECT_EQ(Popup.Calls, (std::vector<std::string>{"show A", "close", "show A", "show B"}));
    EXPECT_EQ(Popup.PowerUp, Second.get());
}

TEST_F(PowerUpInfoSelectionTest, AMissedTouchClosesAnOpenPopupAndAlwaysForgetsTheTarget) {
    game::ViewEventBus::Publish(game::EventMissClick());
    EXPECT_TRUE(Popup.Calls.empty());
    Request(A, *First);
    game::ViewEventBus::Publish(game::EventMissClick());
    EXPECT_EQ(Popup.Calls, (std::vector<std::string>{"show A", "close"}));
    EXPECT_FALSE(game::ServiceLocator::Get<game::PowerUpInfoSelectionService>()->LastRequestedTarget());
}

TEST_F(PowerUpInfoSelectionTest, ThePopupClosesWhenItsTargetOrItsPowerUpIsDestroyed) {
    for (bool targetDies : {true, false}) {
        SCOPED_TRACE(targetDies);
        Popup = FakeInfoPopup();
        engine::Ref<engine::SceneObject> target = engine::SceneObject::Create("T");
        auto powerUp = game::PowerUpFactory::CreatePowerUp(Economy, 1, nullptr);
        Request(target, *powerUp);
        // These steps prove that the popup stays open while both the target and the power-up live;
        // the steps after the destruction give the service frames in which to close it.
        Step(2);
        EXPECT_EQ(Popup.Calls, (std::vector<std::string>{"show T"}));
        if (targetDies) {
            engine::Destroy(target);
        } else {
            powerUp.reset();
        }
        Step(2);
        EXPECT_EQ(Popup.Calls, (std::vector<std::string>{"show T", "close"}));
    }
}

}  // namespace
