/*
 * Drives a page carousel with drags and direct calls, and checks which page ends up current. Pages
 * are added through the fixture, which remembers their order, so the carousel's events can be
 * compared as plain page numbers. A drag is judged by the distance between its begin and end
 * positions, and a short step afterwards lets the move to the chosen page finish. Drags stop at
 * the first and last page, whereas switching by number wraps around.
 */
#include "Source/Game/UI/Buildings/UiCarouselView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/PointerEventData.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"
#include "Tests/Support/FieldWorld.h"

namespace {

using testing::ElementsAre;

// Adds nothing of its own: the carousel needs just something to hold that is a base view.
class Page : public game::AbstractBaseViewUI {};

class UiCarouselTest : public zktest::FieldWorldTest {
protected:
    UiCarouselTest() {
        // Starts the services first, because a drag locks the input service.
        Boot();
        auto root = engine::SceneObject::CreateWithRect("Carousel");
        auto points = engine::SceneObject::CreateWithRect("Points", &*root);
        auto holder = engine::SceneObject::CreateWithRect("Holder", &*root);
        Carousel = &root->AddComponent<game::UiCarouselView>();
        PointsHolder = &*points;
        // The casts are to references, so an object without a rect transform throws here instead
        // of passing a null holder on.
        Carousel->SetHolders(&dynamic_cast<engine::RectTransform&>(points->GetTransform()),
                             &dynamic_cast<engine::RectTransform&>(holder->GetTransform()));
        Carousel->OnSwipeStart.Add([this](game::AbstractBaseViewUI* page) { Started.push_back(IndexOf(page)); });
        Carousel->OnSwipeEnd.Add([this](game::AbstractBaseViewUI* page) { Ended.push_back(IndexOf(page)); });
    }

    void AddPages(int count) {
        for (int i = 0; i < count; ++i) {
            auto object = engine::SceneObject::CreateWithRect("Page");
            // The page is listed before it joins the carousel, so an event raised while it is
            // being added can already be matched to its number.
            Pages.push_back(&object->AddComponent<Page>());
            Carousel->AddToCarousel(Pages.back());
        }
    }

    int IndexOf(game::AbstractBaseViewUI* page) const {
        for (size_t i = 0; i < Pages.size(); ++i) {
            if (Pages[i] == page) {
                return static_cast<int>(i);
            }
        }
        // Marks a page the fixture did not create, or a null one, without clashing with a real
        // index.
        return -1;
    }

    void Drag(float dx) {
        engine::PointerEventData data;
        data.Position = {500, 500};
        Carousel->OnBeginDrag(data);
        // No intermediate drag events are sent; the offset between begin and end is all the
        // carousel gets. A negative dx moves to the next page.
        data.Position = {500 + dx, 500};
        Carousel->OnEndDrag(data);
        Step(2);
    }

    game::UiCarouselView* Carousel = nullptr;
    engine::SceneObject* PointsHolder = nullptr;
    std::vector<Page*> Pages;
    std::vector<int> Started;
    std::vector<int> Ended;
};

struct SwipeCase {
    const char* Name;
    int Pages;
    std::vector<float> Drags;
    int Expected;
};

class CarouselSwipeTest : public UiCarouselTest, public testing::WithParamInterface<SwipeCase> {};

TEST_P(CarouselSwipeTest, SeventyPixelsMoveOnePageWithoutWrapping) {
    AddPages(GetParam().Pages);
    // The drags run one after another on the same carousel. With -70, -70 and 80 the index goes 0,
    // 1, 2 and back to 1, and a fourth drag past the last of three pages leaves it at 2.
    for (float dx : GetParam().Drags) {
        Drag(dx);
    }
    EXPECT_EQ(Carousel->CurrentIndex(), GetParam().Expected);
}

// The case names become part of the test names, where GoogleTest accepts letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CarouselSwipeTest,
    testing::Values(SwipeCase{"SixtyNineSnapsBack", 3, {-69}, 0}, SwipeCase{"SeventyLeftGoesToTheNext", 3, {-70}, 1},
                    SwipeCase{"RightGoesBack", 3, {-70, -70, 80}, 1},
                    SwipeCase{"PastTheLastStaysOnIt", 3, {-70, -70, -70, -70}, 2},
                    SwipeCase{"BeforeTheFirstStaysOnIt", 3, {90}, 0}, SwipeCase{"OnePageNeverMoves", 1, {-200}, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(UiCarouselTest, SwitchingWrapsAndALockedCarouselReturnsToItsPage) {
    AddPages(3);
    // With three pages, index 3 wraps to 0 and -1 wraps to 2.
    Carousel->SwitchToButton(3);
    Step(2);
    EXPECT_EQ(Carousel->CurrentIndex(), 0);
    Carousel->SwitchToButton(-1);
    Step(2);
    EXPECT_EQ(Carousel->CurrentIndex(), 2);
    Carousel->LockToButton(1);
    Step(2);
    // Far enough to reach page 2 if the carousel were free. After the unlock the same drag does
    // get there.
    Drag(-100);
    EXPECT_EQ(Carousel->CurrentIndex(), 1) << "the move goes back to the locked page";
    Carousel->UnlockButton();
    Drag(-100);
    EXPECT_EQ(Carousel->CurrentIndex(), 2);
    EXPECT_EQ(Started.back(), 2);
    EXPECT_FALSE(Ended.empty()) << "every move ends";
}

TEST_F(UiCarouselTest, ThePointsShowOnlyForTwoPagesAndRemovingTheCurrentMovesOn) {
    AddPages(1);
    EXPECT_FALSE(PointsHolder->ActiveSelf());
    // Adds to the page already there, making three in total, with one point for each.
    AddPages(2);
    EXPECT_TRUE(PointsHolder->ActiveSelf());
    EXPECT_EQ(Carousel->Points().size(), 3u);
    Carousel->AddToCarousel(Pages[0]);
    EXPECT_EQ(Carousel->Count(), 3u) << "a page already in is ignored";
    Carousel->SwitchToButton(2);
    Step(2);
    // The current page is removed while it is the last one, so the index has no page to move on to
    // and returns to 0.
    Carousel->RemoveFromCarousel(Pages[2]);
    Step(2);
    EXPECT_EQ(Carousel->CurrentIndex(), 0) << "the last page went: wraps to the first";
    EXPECT_EQ(Carousel->CurrentObject(), Pages[0]);
    Carousel->RemoveFromCarousel(Pages[1]);
    // Two pages remained after the first removal, and taking another leaves one, which hides the
    // points again.
    EXPECT_FALSE(PointsHolder->ActiveSelf());
}

TEST_F(UiCarouselTest, TheCarouselLocksTheGamesInputDuringItsDrag) {
    AddPages(2);
    engine::PointerEventData data;
    Carousel->OnBeginDrag(data);
    EXPECT_TRUE(game::ServiceLocator::Get<game::InputService>()->IsInputLocked());
    // The pointer has not moved between begin and end, so the lock must be released even by a drag
    // that changes no page.
    Carousel->OnEndDrag(data);
    EXPECT_FALSE(game::ServiceLocator::Get<game::InputService>()->IsInputLocked());
}

}  // namespace
