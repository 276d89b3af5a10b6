/*
 * Builds the mesh of a partly filled, nine-sliced sprite and answers hit tests on it. Setters
 * store a value and mark the graphic dirty; OnPopulateMesh later reads the stored values and emits
 * up to nine quads, each cut to its own share of the fill amount. The hit test goes the other way,
 * from a screen point through the same adjusted borders back to a place on the sprite. Drawing and
 * hit testing must therefore keep using the same rectangle and border calculation.
 */
#include "Source/Game/UI/Widgets/SlicedFilledImage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/RectTransformUtility.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace game {

ZK_REGISTER_COMPONENT(SlicedFilledImage);

namespace {

// A fill amount below this draws no quads; the comparison is strict, so exactly this amount still
// draws.
constexpr float NothingFilled = 0.001f;

// Pixel counts of a sprite's rectangle, to the nearest whole number with halves to even.
float WholePixels(float v) {
    return std::nearbyint(v);
}

// Maps a point along one axis of the element onto the sprite's pixels: the border regions one to one onto
// the borders, the middle proportionally onto the middle.
float MapAxis(float p, float size, float lowBorder, float highBorder, float spriteSize, float spriteLow,
              float spriteHigh) {
    // The test for a positive border also guards the division: a point at 0 with no border falls
    // through to the middle.
    if (p <= lowBorder && lowBorder > 0) {
        return p / lowBorder * spriteLow;
    }
    if (p >= size - highBorder && highBorder > 0) {
        return spriteSize - (size - p) / highBorder * spriteHigh;
    }
    float middle = size - lowBorder - highBorder;
    float spriteMiddle = spriteSize - spriteLow - spriteHigh;
    // With borders of 20 on an element 200 wide and on a sprite 60 wide, point 100 maps to 20 + 80
    // / 160 * 20 = 30. When the borders leave no middle, the low border's edge is returned instead
    // of dividing by zero.
    return middle > 0 ? spriteLow + (p - lowBorder) / middle * spriteMiddle : spriteLow;
}

}  // namespace

void SlicedFilledImage::setSprite(engine::AssetRef<engine::Sprite> sprite) {
    if (!(sprite == m_Sprite)) {
        m_Sprite = std::move(sprite);
        // The sprite also determines the preferred size through its borders, so more than the
        // vertices is marked dirty.
        SetAllDirty();
    }
}

void SlicedFilledImage::setOverrideSprite(engine::AssetRef<engine::Sprite> sprite) {
    if (!(sprite == m_OverrideSprite)) {
        m_OverrideSprite = std::move(sprite);
        SetAllDirty();
    }
}

void SlicedFilledImage::setFillDirection(FillDirection direction) {
    if (direction != m_FillDirection) {
        m_FillDirection = direction;
        SetVerticesDirty();
    }
}

void SlicedFilledImage::setFillAmount(float amount) {
    // Clamping comes before the comparison, so setting 1.5 on a full bar compares 1 with 1 and
    // causes no rebuild.
    amount = engine::Mathf::Clamp01(amount);
    if (amount != m_FillAmount) {
        m_FillAmount = amount;
        SetVerticesDirty();
    }
}

void SlicedFilledImage::setFillCenter(bool fill) {
    if (fill != m_FillCenter) {
        m_FillCenter = fill;
        SetVerticesDirty();
    }
}

void SlicedFilledImage::setPixelsPerUnitMultiplier(float multiplier) {
    // The floor keeps the multiplier above zero, because sizes are divided by the pixels per unit
    // derived from it.
    m_PixelsPerUnitMultiplier = std::max(multiplier, 0.01f);
    SetVerticesDirty();
}

float SlicedFilledImage::pixelsPerUnit() const {
    return engine::Image::PixelsPerUnitOf(activeSprite(), m_PixelsPerUnitMultiplier, GetCanvas());
}

float SlicedFilledImage::PreferredWidth() const {
    const engine::Sprite* s = activeSprite();
    // Only the two borders count, the middle being free to shrink to nothing: borders of 30 and 30
    // at 2 pixels per unit give 30.
    return s ? (s->Border.Left + s->Border.Right) / pixelsPerUnit() : 0;
}

float SlicedFilledImage::PreferredHeight() const {
    const engine::Sprite* s = activeSprite();
    return s ? (s->Border.Bottom + s->Border.Top) / pixelsPerUnit() : 0;
}

void SlicedFilledImage::OnPopulateMesh(engine::VertexHelper& vh) {
    if (!activeSprite()) {
        // Without a sprite the base class supplies the mesh, and none of the slicing and fill code
        // runs.
        Graphic::OnPopulateMesh(vh);
        return;
    }
    GenerateSlicedFilledSprite(vh);
}

engine::SpriteEdges SlicedFilledImage::GetAdjustedBorders(engine::SpriteEdges border,
                                                          const engine::Rect& adjustedRect) const {
    engine::Rect original = GetPixelAdjustedRect();
    for (int axis = 0; axis < 2; ++axis) {
        float& low = axis == 0 ? border.Left : border.Bottom;
        float& high = axis == 0 ? border.Right : border.Top;
        float size = axis == 0 ? adjustedRect.width : adjustedRect.height;
        float own = axis == 0 ? original.width : original.height;
        // Borders follow the ratio of the given rectangle to the graphic's own. Both callers pass
        // that same rectangle, so the ratio is 1 for them; a zero size skips the division.
        if (own != 0) {
            float ratio = size / own;
            low *= ratio;
            high *= ratio;
        }
        float sum = low + high;
        // Borders that would overlap shrink together and keep their proportion: 30 and 30 on a
        // width of 40 are scaled by 2/3 to 20 each, leaving no middle.
        if (sum != 0 && sum > size) {
            float ratio = size / sum;
            low *= ratio;
            high *= ratio;
        }
    }
    return border;
}

void SlicedFilledImage::GenerateSlicedFilledSprite(engine::VertexHelper& vh) const {
    // Clearing comes before the early return, so an empty bar leaves no earlier geometry in the
    // helper.
    vh.Clear();
    if (m_FillAmount < NothingFilled) {
        return;
    }
    // Needs an active sprite; OnPopulateMesh tests for one before calling.
    const engine::Sprite& sprite = *activeSprite();
    engine::Rect rect = GetPixelAdjustedRect();
    engine::Rect outer = sprite.TextureRect();
    const engine::SpriteEdges& margin = sprite.Padding;
    if (!sprite.HasBorder()) {
        float w = WholePixels(sprite.Size().x);
        float h = WholePixels(sprite.Size().y);
        // Both sizes are divisors below, so an empty sprite counts as one pixel by one.
        if (w <= 0 || h <= 0) {
            w = h = 1;
        }
        // The transparent padding is left out in proportion: 10 pixels of left padding on a sprite
        // 100 wide start the quad at 20 on an element 200 wide.
        engine::Vector2 min{rect.x + rect.width * margin.Left / w, rect.y + rect.height * margin.Bottom / h};
        engine::Vector2 max{rect.x + rect.width * (w - margin.Right) / w, rect.y + rect.height * (h - margin.Top) / h};
        GenerateFilledSprite(vh, min, max, outer.Min(), outer.Max(), m_FillAmount);
        return;
    }
    float ppu = pixelsPerUnit();
    engine::Rect inner = sprite.InnerTextureRect();
    engine::SpriteEdges border = GetAdjustedBorders(sprite.Border / ppu, rect);
    engine::Vector2 origin{rect.x, rect.y};
    // Four cut positions per axis, from low to high: padding edge, low border, high border,
    // padding edge. Slice (i, j) lies between entries i and i + 1 in x and between j and j + 1 in
    // y, and uvs is indexed the same way.
    engine::Vector2 lines[4] = {
        engine::Vector2{margin.Left, margin.Bottom} / ppu + origin,
        engine::Vector2{border.Left, border.Bottom} + origin,
        engine::Vector2{rect.width - border.Right, rect.height - border.Top} + origin,
        engine::Vector2{rect.width - margin.Right / ppu, rect.height - margin.Top / ppu} + origin,
    };
    engine::Vector2 uvs[4] = {{outer.XMin(), outer.YMin()},
                              {inner.XMin(), inner.YMin()},
                              {inner.XMax(), inner.YMax()},
                              {outer.XMax(), outer.YMax()}};
    bool horizontal = m_FillDirection == FillDirection::Right || m_FillDirection == FillDirection::Left;
    int axis = horizontal ? 0 : 1;
    // The fill is measured between the padding edges, not across the whole rectangle. A span that
    // is not positive uses factor 1 to avoid dividing by zero.
    float span = lines[3][axis] - lines[0][axis];
    float k = span > 0 ? 1 / span : 1;
    bool reversed = m_FillDirection == FillDirection::Left || m_FillDirection == FillDirection::Down;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (!m_FillCenter && i == 1 && j == 1) {
                continue;
            }
            int cell = horizontal ? i : j;
            float from = (lines[cell][axis] - lines[0][axis]) * k;
            float to = (lines[cell + 1][axis] - lines[0][axis]) * k;
            // Directions that fill from the high end mirror the slice's range: with Left, a slice
            // covering 0 to 0.2 becomes 0.8 to 1 and is reached last.
            float start = reversed ? 1 - to : from;
            float end = reversed ? 1 - from : to;
            if (start >= m_FillAmount) {
                continue;
            }
            // Turns the overall fill into this slice's share: at 0.5, a middle slice from 0.1 to
            // 0.9 gets 0.4 / 0.8 = 0.5. A slice the fill has passed gets 1 or more and stays
            // whole, as does one without length.
            float local = end > start ? (m_FillAmount - start) / (end - start) : 1;
            GenerateFilledSprite(vh, {lines[i].x, lines[j].y}, {lines[i + 1].x, lines[j + 1].y}, {uvs[i].x, uvs[j].y},
                                 {uvs[i + 1].x, uvs[j + 1].y}, local);
        }
    }
}

void SlicedFilledImage::GenerateFilledSprite(engine::VertexHelper& vh, engine::Vector2 min, engine::Vector2 max,
                                             engine::Vector2 uvMin, engine::Vector2 uvMax, float fill) const {
    if (m_FillAmount < NothingFilled) {
        return;
    }
    if (fill < 1) {
        bool horizontal = m_FillDirection == FillDirection::Right || m_FillDirection == FillDirection::Left;
        bool fromHigh = m_FillDirection == FillDirection::Left || m_FillDirection == FillDirection::Down;
        // The corners and texture coordinates are cut together, so the picture is cropped and not
        // squeezed. They are this call's own copies, which leaves the caller's slice lines intact.
        engine::CutToFill(min, max, uvMin, uvMax, horizontal ? 0 : 1, fromHigh, fill);
    }
    // Several slices share one helper, so the triangle indices must be offset by the vertices
    // already added.
    int first = vh.CurrentVertCount();
    vh.AddVert({min.x, min.y, 0}, _color, {uvMin.x, uvMin.y});
    vh.AddVert({min.x, max.y, 0}, _color, {uvMin.x, uvMax.y});
    vh.AddVert({max.x, max.y, 0}, _color, {uvMax.x, uvMax.y});
    vh.AddVert({max.x, min.y, 0}, _color, {uvMax.x, uvMin.y});
    vh.AddTriangle(first, first + 1, first + 2);
    vh.AddTriangle(first + 2, first + 3, first);
}

bool SlicedFilledImage::IsRaycastLocationValid(engine::Vector2 screenPosition) const {
    if (alphaHitTestMinimumThreshold <= 0) {
        return true;
    }
    // Alpha does not exceed 1, so a threshold above that can accept no point.
    if (alphaHitTestMinimumThreshold > 1) {
        return false;
    }
    const engine::Sprite* active = activeSprite();
    engine::RectTransform* rectTransform = GetRectTransform();
    if (!active) {
        return true;
    }
    const engine::Sprite& sprite = *active;
    if (!rectTransform) {
        return false;
    }
    engine::Canvas* canvas = GetCanvas();
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *rectTransform, screenPosition, canvas ? canvas->RootCanvas()->GetEventCamera() : nullptr, local)) {
        return false;
    }
    engine::Rect rect = GetPixelAdjustedRect();
    // MapAxis expects distances from the lower left corner, while the local point is relative to
    // the element's own origin.
    engine::Vector2 p = local - rect.Min();
    float ppu = pixelsPerUnit();
    engine::SpriteEdges border = GetAdjustedBorders(sprite.Border / ppu, rect);
    engine::Vector2 size = sprite.Size();
    float px =
        MapAxis(p.x, rect.width, border.Left, border.Right, size.x, sprite.Border.Left, sprite.Border.Right);
    float py =
        MapAxis(p.y, rect.height, border.Bottom, border.Top, size.y, sprite.Border.Bottom, sprite.Border.Top);
    engine::Rect outer = sprite.TextureRect();
    float u = size.x > 0 ? outer.x + px / size.x * outer.width : 0;
    float v = size.y > 0 ? outer.y + py / size.y * outer.height : 0;
    switch (m_FillDirection) {
        case FillDirection::Right:
            if (u > m_FillAmount) {
                return false;
            }
            break;
        case FillDirection::Left:
            if (1 - u > m_FillAmount) {
                return false;
            }
            break;
        case FillDirection::Up:
            if (v > m_FillAmount) {
                return false;
            }
            break;
        case FillDirection::Down:
            if (1 - v > m_FillAmount) {
                return false;
            }
            break;
    }
    return sprite.AlphaAt(u, v) >= alphaHitTestMinimumThreshold;
}

void SlicedFilledImage::Fields(engine::FieldVisitor& visitor) {
    Graphic::Fields(visitor);
    visitor.Field("m_Sprite", m_Sprite);
    visitor.Field("m_FillDirection", m_FillDirection);
    visitor.Field("m_FillAmount", m_FillAmount);
    visitor.Field("m_FillCenter", m_FillCenter);
    visitor.Field("m_PixelsPerUnitMultiplier", m_PixelsPerUnitMultiplier);
    visitor.Field("m_OverrideSprite", m_OverrideSprite);
    visitor.Field("alphaHitTestMinimumThreshold", alphaHitTestMinimumThreshold);
    visitor.Field("m_Tracked", m_Tracked);
}

}  // namespace game
