#pragma once

#include "Engine/Input/IUiHitFilter.h"
#include "Engine/Render2D/Sprite.h"
#include "Engine/Resources/AssetRef.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ILayoutElement.h"

namespace engine {

// A graphic that draws a sprite asset (the one the world's sprite renderers draw, held by its resource path):
// whole (Simple), nine-sliced (Sliced: the borders keep their size, the edges and centre stretch) or cut by a
// fill amount (Filled: along an axis, or as a sector turning about a corner, an edge's middle or the centre).
// Without a sprite (none set, or one that can't be loaded) it draws the same shapes in its colour, with
// texture coordinates over 0..1.
//
// Layout sizes: min 0 (the border size when sliced), preferred the sprite's size in canvas units.
// Pointer hits are filtered by the sprite's alpha when AlphaHitTestMinimumThreshold is above 0 (textures are
// opaque headless, so only a threshold above 1 refuses them).
class Image : public Graphic, public ILayoutElement, public IUiHitFilter {
public:
    enum class Type { Simple = 0, Sliced = 1, Filled = 2 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // FillOrigin values by method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const AssetRef<engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(AssetRef<engine::Sprite> sprite);
    const AssetRef<engine::Sprite>& OverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(AssetRef<engine::Sprite> sprite);
    // The override when it loads, else the sprite; nullptr when neither does.
    const engine::Sprite* ActiveSprite() const {
        const engine::Sprite* override = _overrideSprite.Get();
        return override ? override : _sprite.Get();
    }

    Type GetType() const { return _type; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    // Clamped to [0, 1].
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill);
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    // Never below 0.01.
    void SetPixelsPerUnitMultiplier(float multiplier);
    float AlphaHitTestMinimumThreshold = 0;

    // Sprite pixels per canvas unit.
    float PixelsPerUnit() const;
    // The same for any graphic drawing a sprite: the sprite's pixels per unit (100 without one) times the
    // multiplier, over the canvas's reference pixels per unit (100 without a canvas).
    static float PixelsPerUnitOf(const engine::Sprite* sprite, float multiplier, const Canvas* canvas);

    float MinWidth() const override;
    float MinHeight() const override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float FlexibleWidth() const override { return -1; }
    float FlexibleHeight() const override { return -1; }

    bool IsRaycastLocationValid(Vector2 screenPosition) const override;

    void Fields(FieldVisitor& visitor) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void GenerateSimple(VertexHelper& vh) const;
    void GenerateSliced(VertexHelper& vh) const;
    void GenerateFilled(VertexHelper& vh) const;
    void GenerateRadial(VertexHelper& vh, Rect area, Rect uv) const;
    // The rectangle drawn: the element's, less the sprite's transparent margins.
    Rect DrawingRect() const;

    AssetRef<engine::Sprite> _sprite;
    AssetRef<engine::Sprite> _overrideSprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _fillCenter = true;
    float _pixelsPerUnitMultiplier = 1;
};

}  // namespace engine
