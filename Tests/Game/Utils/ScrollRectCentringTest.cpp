/*
 * Checks the scroll position that GetRectNormalizedPosition computes for an item against where the
 * item really lands. The fixture builds the list afresh for each test; the tests hand the computed
 * position to SetNormalizedPosition, and ItemY then reads the item's middle back from the screen.
 * With 2000 of content in a view of 600 there are 1400 units to scroll, and a vertical position of
 * 1 shows the top of the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "Source/Utils/ScrollRectUtils.h"
#include "Tests/Support/UiFixture.h"

namespace game {
namespace {

using Centering = ScrollRectUtils::ScrollRectCentering;

// A list of 20 items of 100 in a 600-high viewport at the bottom left of the screen.
class ScrollRectCentringTest : public zktest::UiTest {
protected:
    ScrollRectCentringTest() {
        engine::SceneObject& view = Element("List", {0, 0}, {200, 600});
        view.AddComponent<engine::Image>();
        view.AddComponent<engine::RectMask2D>();
        engine::SceneObject& content = Element("Content", {0, 0}, {200, 2000}, &view);
        auto& rect = RectOf(content);
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        rect.SetAnchoredPosition({0, 0});
        for (int i = 0; i < 20; ++i) {
            engine::SceneObject& item = Element("Item" + std::to_string(i), {0, 0}, {200, 100}, &content);
            auto& r = RectOf(item);
            r.SetAnchorMin({0, 1});
            r.SetAnchorMax({0, 1});
            r.SetPivot({0.5f, 0.5f});
            // Measured down from the content's top edge, so y is negative: item 3 has its middle
            // at -50 - 300 = -350.
            r.SetAnchoredPosition({100, -50 - 100.0f * i});
            _items.push_back(&r);
        }
        _scroll = &view.AddComponent<engine::ScrollRect>();
        _scroll->Content = &rect;
        _scroll->Horizontal = false;
        _scroll->Movement = engine::ScrollRect::MovementType::Clamped;
        _view = &RectOf(view);
    }

    // Where the item's middle is on the screen, vertically.
    float ItemY(int i) const { return _items[static_cast<size_t>(i)]->Position().y; }

    std::vector<engine::RectTransform*> _items;
    engine::ScrollRect* _scroll = nullptr;
    engine::RectTransform* _view = nullptr;
};

TEST_F(ScrollRectCentringTest, TheNormalisedPositionBringsTheItemOntoTheViewportsMiddle) {
    // Centring item i takes a scroll of 100 * i - 250 from the top. Items 3 and 16 need 50 and
    // 1350, the first and last that fit between 0 and 1400, so clamping plays no part here.
    for (int i : {3, 10, 16}) {
        SCOPED_TRACE(i);
        engine::Vector2 p = ScrollRectUtils::GetRectNormalizedPosition(*_items[static_cast<size_t>(i)], *_scroll, *_view,
                                                                       Centering::Center, {});
        // Only the vertical position is worked out anew; x stays what the scroll view already has.
        EXPECT_FLOAT_EQ(p.x, _scroll->HorizontalNormalizedPosition());
        _scroll->SetNormalizedPosition(p);
        EXPECT_NEAR(ItemY(i), 300, 1e-2);
    }
}

TEST_F(ScrollRectCentringTest, TopCentringPutsTheItemsTopAtTheViewportsTopShiftedAsAsked) {
    // Without the shift the item's middle would come to 550; with it, to 530, which is a scroll of
    // 780 out of the 1400.
    engine::Vector2 p =
        ScrollRectUtils::GetRectNormalizedPosition(*_items[8], *_scroll, *_view, Centering::Top, {0, 20, 0});
    _scroll->SetNormalizedPosition(p);
    // The item's top (its middle + 50), shifted up by 20, meets the viewport's top.
    EXPECT_NEAR(ItemY(8) + 50 + 20, 600, 1e-2);
}

TEST_F(ScrollRectCentringTest, APositionPastTheEndsIsClampedUnlessTheViewIsUnrestricted) {
    // Centring item 0 would take a scroll of -250, a position of 1 + 250 / 1400, about 1.18.
    // Clamped movement cuts this to 1, while Unrestricted lets it through and the item does reach
    // the middle.
    engine::Vector2 p = ScrollRectUtils::GetRectNormalizedPosition(*_items[0], *_scroll, *_view, Centering::Center, {});
    EXPECT_FLOAT_EQ(p.y, 1);
    _scroll->Movement = engine::ScrollRect::MovementType::Unrestricted;
    p = ScrollRectUtils::GetRectNormalizedPosition(*_items[0], *_scroll, *_view, Centering::Center, {});
    EXPECT_GT(p.y, 1);
    _scroll->SetNormalizedPosition(p);
    EXPECT_NEAR(ItemY(0), 300, 1e-2);
}

TEST_F(ScrollRectCentringTest, ContentThatFitsItsViewKeepsItsPosition) {
    // Content of 500 in a view of 600 leaves nothing to scroll, so the current position has to
    // come back unchanged.
    RectOf(_scroll->Content->GetSceneObject()).SetSizeDelta({200, 500});
    engine::Vector2 before = _scroll->NormalizedPosition();
    engine::Vector2 p = ScrollRectUtils::GetRectNormalizedPosition(*_items[4], *_scroll, *_view, Centering::Center, {});
    EXPECT_EQ(p, before);
}

}  // namespace
}  // namespace game
