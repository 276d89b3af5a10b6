#pragma once

#include <cstdint>

#include "Engine/Input/IUiHitFilter.h"
#include "Engine/Render2D/Sprite.h"
#include "Engine/Resources/AssetRef.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ILayoutElement.h"

namespace game {

// A nine-sliced sprite filled along one direction by a fill amount: the slices are cut so that the borders
// keep their shape while the bar grows. The game's progress, health and shield bars draw with it.
class SlicedFilledImage : public engine::Graphic, public engine::ILayoutElement, public engine::IUiHitFilter {
public:
    enum class FillDirection : int32_t { Right = 0, Left = 1, Up = 2, Down = 3 };

    const engine::AssetRef<engine::Sprite>& sprite() const { return m_Sprite; }
    void setSprite(engine::AssetRef<engine::Sprite> sprite);
    const engine::AssetRef<engine::Sprite>& overrideSprite() const { return m_OverrideSprite; }
    void setOverrideSprite(engine::AssetRef<engine::Sprite> sprite);
    // The override when it loads, else the sprite; nullptr when neither does.
    const engine::Sprite* activeSprite() const {
        const engine::Sprite* override = m_OverrideSprite.Get();
        return override ? override : m_Sprite.Get();
    }
    FillDirection fillDirection() const { return m_FillDirection; }
    void setFillDirection(FillDirection direction);
    float fillAmount() const { return m_FillAmount; }
    // Clamped to [0, 1].
    void setFillAmount(float amount);
    bool fillCenter() const { return m_FillCenter; }
    void setFillCenter(bool fill);
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    // Never below 0.01.
    void setPixelsPerUnitMultiplier(float multiplier);
    float alphaHitTestMinimumThreshold = 0;

    // Sprite pixels per canvas unit: the sprite's (100 without one) times the multiplier, over the canvas's
    // reference (100 without a canvas).
    float pixelsPerUnit() const;
    bool hasBorder() const { return activeSprite() && activeSprite()->HasBorder(); }

    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float FlexibleWidth() const override { return -1; }
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

    bool IsRaycastLocationValid(engine::Vector2 screenPosition) const override;

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    void GenerateSlicedFilledSprite(engine::VertexHelper& vh) const;
    // One quad, cut to the fill along the direction.
    void GenerateFilledSprite(engine::VertexHelper& vh, engine::Vector2 min, engine::Vector2 max,
                              engine::Vector2 uvMin, engine::Vector2 uvMax, float fill) const;
    engine::SpriteEdges GetAdjustedBorders(engine::SpriteEdges border,
                                           const engine::Rect& adjustedRect) const;

    engine::AssetRef<engine::Sprite> m_Sprite;
    FillDirection m_FillDirection = FillDirection::Right;
    float m_FillAmount = 1;
    bool m_FillCenter = true;
    float m_PixelsPerUnitMultiplier = 1;
    engine::AssetRef<engine::Sprite> m_OverrideSprite;
    // Headless, textures are there from the start: nothing waits for one.
    bool m_Tracked = false;
};

}  // namespace game
