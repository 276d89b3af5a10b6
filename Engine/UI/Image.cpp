/*
 * Turns a sprite, or a plain colour when there is none, into the mesh of an interface image, and
 * derives the image's layout sizes and pointer filtering from the same sprite. Setters store a
 * value and mark what depends on it dirty; a later rebuild reaches OnPopulateMesh, which picks a
 * generator by type. The generators read the active sprite and work in the element's local space,
 * with y pointing up. Pixel measures such as borders and preferred sizes become canvas units
 * through PixelsPerUnit, while DrawingRect scales margins by their share of the sprite.
 */
#include "Engine/UI/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/RectTransformUtility.h"
#include "Engine/UI/Canvas.h"

namespace engine {

ZK_REGISTER_COMPONENT(Image);

namespace {

constexpr double Pi = 3.14159265358979323846;

// A point of the area mapped into the texture rectangle.
Vector2 UvAt(Vector2 p, const Rect& area, const Rect& uv) {
    // An area without width or height maps to the low edge of the texture rectangle instead of
    // dividing by zero. Otherwise x 30 in an area from 10 to 50 is u 0.5, the middle of the
    // rectangle.
    float u = area.width != 0 ? (p.x - area.x) / area.width : 0;
    float v = area.height != 0 ? (p.y - area.y) / area.height : 0;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

// Corners run clockwise from the bottom left, each position paired with the texture corner of the
// same name.
void AddQuad(VertexHelper& vh, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color) {
    vh.AddUIVertexQuad({UIVertex{{min.x, min.y, 0}, color, {uvMin.x, uvMin.y}},
                        UIVertex{{min.x, max.y, 0}, color, {uvMin.x, uvMax.y}},
                        UIVertex{{max.x, max.y, 0}, color, {uvMax.x, uvMax.y}},
                        UIVertex{{max.x, min.y, 0}, color, {uvMax.x, uvMin.y}}});
}

// How far a ray from p along d runs inside the rectangle (p inside or on it).
double ExitDistance(double px, double py, double dx, double dy, const Rect& r) {
    // Takes the nearer of the vertical and the horizontal side the ray heads for. Components close
    // to zero are skipped, as they never reach a side; if both are, the infinity remains and the
    // result is 0. Small negative distances, from rounding at a point on the edge, become 0 too.
    double t = std::numeric_limits<double>::infinity();
    if (dx > 1e-9) {
        t = std::min(t, (r.XMax() - px) / dx);
    } else if (dx < -1e-9) {
        t = std::min(t, (r.XMin() - px) / dx);
    }
    if (dy > 1e-9) {
        t = std::min(t, (r.YMax() - py) / dy);
    } else if (dy < -1e-9) {
        t = std::min(t, (r.YMin() - py) / dy);
    }
    return std::isfinite(t) ? std::max(t, 0.0) : 0.0;
}

// The direction of an angle in degrees, with the tiny components of the axis angles made exact.
void Direction(double degrees, double& dx, double& dy) {
    double rad = degrees * Pi / 180.0;
    dx = std::cos(rad);
    dy = std::sin(rad);
    // The cosine of 90 degrees comes out near 6e-17 rather than 0, because Pi is rounded.
    if (std::fabs(dx) < 1e-9) {
        dx = 0;
    }
    if (std::fabs(dy) < 1e-9) {
        dy = 0;
    }
}

}  // namespace

// A new sprite can change the layout sizes and the texture as well as the geometry, so marking the
// vertices alone would not do.
void Image::SetSprite(AssetRef<engine::Sprite> sprite) {
    if (!(sprite == _sprite)) {
        _sprite = std::move(sprite);
        SetAllDirty();
    }
}

void Image::SetOverrideSprite(AssetRef<engine::Sprite> sprite) {
    if (!(sprite == _overrideSprite)) {
        _overrideSprite = std::move(sprite);
        SetAllDirty();
    }
}

void Image::SetType(Type type) {
    if (type != _type) {
        _type = type;
        SetVerticesDirty();
        // The min size depends on the type: only Sliced reserves room for the borders.
        SetLayoutDirty();
    }
}

void Image::SetFillMethod(FillMethod method) {
    if (method != _fillMethod) {
        _fillMethod = method;
        // The same number names another side under each method: 1 is Right for Horizontal, Top for
        // Vertical and TopLeft for Radial90. Set the method before the origin, or the origin is
        // lost.
        _fillOrigin = 0;
        SetVerticesDirty();
    }
}

// The number is stored as given. The radial fills use its lowest two bits, and the straight fills
// treat every value but 1 as the low side.
void Image::SetFillOrigin(int origin) {
    if (origin != _fillOrigin) {
        _fillOrigin = origin;
        SetVerticesDirty();
    }
}

void Image::SetFillAmount(float amount) {
    // Clamping before the comparison means that 1.5 on a full image changes nothing and causes no
    // rebuild.
    amount = Mathf::Clamp01(amount);
    if (amount != _fillAmount) {
        _fillAmount = amount;
        SetVerticesDirty();
    }
}

void Image::SetFillClockwise(bool clockwise) {
    if (clockwise != _fillClockwise) {
        _fillClockwise = clockwise;
        SetVerticesDirty();
    }
}

void Image::SetFillCenter(bool fill) {
    if (fill != _fillCenter) {
        _fillCenter = fill;
        SetVerticesDirty();
    }
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // The floor keeps the multiplier from making PixelsPerUnit zero or negative, since sizes and
    // borders are divided by it.
    _pixelsPerUnitMultiplier = std::max(multiplier, 0.01f);
    SetVerticesDirty();
}

// A sprite of 100 pixels per unit with multiplier 2 on a canvas with reference 100 gives 2, so 64
// sprite pixels take 32 canvas units. A reference of zero or less counts as 100.
float Image::PixelsPerUnitOf(const engine::Sprite* sprite, float multiplier, const Canvas* canvas) {
    float spritePpu = sprite ? sprite->PixelsPerUnit() : 100;
    float reference = canvas && canvas->ReferencePixelsPerUnit > 0 ? canvas->ReferencePixelsPerUnit : 100;
    return spritePpu * multiplier / reference;
}

float Image::PixelsPerUnit() const {
    return PixelsPerUnitOf(ActiveSprite(), _pixelsPerUnitMultiplier, GetCanvas());
}

float Image::MinWidth() const {
    const engine::Sprite* sprite = ActiveSprite();
    // Borders of 12 pixels on each side at 2 pixels per unit need 12 units, the least width at
    // which they keep their size.
    return _type == Type::Sliced && sprite ? (sprite->Border.Left + sprite->Border.Right) / PixelsPerUnit()
                                           : 0;
}

float Image::MinHeight() const {
    const engine::Sprite* sprite = ActiveSprite();
    return _type == Type::Sliced && sprite ? (sprite->Border.Bottom + sprite->Border.Top) / PixelsPerUnit()
                                           : 0;
}

float Image::PreferredWidth() const {
    const engine::Sprite* sprite = ActiveSprite();
    // Size() includes the transparent margins that DrawingRect takes off, so the preferred size is
    // that of the whole sprite.
    return sprite ? sprite->Size().x / PixelsPerUnit() : 0;
}

float Image::PreferredHeight() const {
    const engine::Sprite* sprite = ActiveSprite();
    return sprite ? sprite->Size().y / PixelsPerUnit() : 0;
}

bool Image::IsRaycastLocationValid(Vector2 screenPosition) const {
    // The limits are tested before the sprite is looked up, so a threshold of 0 accepts and one
    // above 1 refuses even when there is no sprite. In between, an image without a sprite or
    // rectangle accepts every point.
    if (AlphaHitTestMinimumThreshold <= 0) {
        return true;
    }
    if (AlphaHitTestMinimumThreshold > 1) {
        return false;
    }
    const engine::Sprite* sprite = ActiveSprite();
    RectTransform* rect = GetRectTransform();
    if (!sprite || !rect) {
        return true;
    }
    Canvas* canvas = GetCanvas();
    Vector2 local;
    // The event camera comes from the root canvas, also when the image sits on a nested one;
    // without a canvas it is null. If the conversion fails the point is refused and local is not
    // read.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *rect, screenPosition, canvas ? canvas->RootCanvas()->GetEventCamera() : nullptr, local)) {
        return false;
    }
    Rect r = GetPixelAdjustedRect();
    Rect uv = sprite->TextureRect();
    Vector2 at = UvAt(local, r, uv);
    return sprite->AlphaAt(at.x, at.y) >= AlphaHitTestMinimumThreshold;
}

Rect Image::DrawingRect() const {
    Rect r = GetPixelAdjustedRect();
    const engine::Sprite* sprite = ActiveSprite();
    // Sizes of zero or less must leave here, because the margins below are divided by them.
    if (!sprite || sprite->Size().x <= 0 || sprite->Size().y <= 0 || sprite->Padding.IsZero()) {
        return r;
    }
    const SpriteEdges& p = sprite->Padding;
    float w = sprite->Size().x;
    float h = sprite->Size().y;
    // Margins scale with the element: a sprite 100 wide with margins 10 left and 20 right, drawn
    // 200 wide from x 0, covers 20 to 160.
    return Rect::MinMaxRect(r.x + r.width * p.Left / w, r.y + r.height * p.Bottom / h,
                            r.x + r.width * (w - p.Right) / w, r.y + r.height * (h - p.Top) / h);
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    // GenerateFilled may add nothing at all, so the old geometry has to go first for an empty fill
    // to draw nothing.
    vh.Clear();
    switch (_type) {
        case Type::Simple:
            GenerateSimple(vh);
            break;
        case Type::Sliced:
            GenerateSliced(vh);
            break;
        case Type::Filled:
            GenerateFilled(vh);
            break;
    }
}

void Image::GenerateSimple(VertexHelper& vh) const {
    Rect area = DrawingRect();
    const engine::Sprite* sprite = ActiveSprite();
    Rect uv = sprite ? sprite->TextureRect() : Rect{0, 0, 1, 1};
    AddQuad(vh, area.Min(), area.Max(), uv.Min(), uv.Max(), _color);
}

void Image::GenerateSliced(VertexHelper& vh) const {
    const engine::Sprite* sprite = ActiveSprite();
    // Without borders there are no slices to keep, so the sprite is drawn whole.
    if (!sprite || !sprite->HasBorder()) {
        GenerateSimple(vh);
        return;
    }
    Rect r = GetPixelAdjustedRect();
    float ppu = PixelsPerUnit();
    // Borders and margins have a fixed size in canvas units: 20 pixels at 2 pixels per unit are 10
    // units, whatever the element's size.
    SpriteEdges border = sprite->Border / ppu;
    SpriteEdges margin = sprite->Padding / ppu;
    // Borders wider than the element meet in its middle.
    float sumX = border.Left + border.Right;
    if (sumX > r.width && sumX > 0) {
        // The sum is taken before either border changes, so both shrink by the same factor: 30 and
        // 10 in a width of 20 become 15 and 5.
        border.Left *= r.width / sumX;
        border.Right *= r.width / sumX;
    }
    float sumY = border.Bottom + border.Top;
    if (sumY > r.height && sumY > 0) {
        border.Bottom *= r.height / sumY;
        border.Top *= r.height / sumY;
    }
    Rect outer = sprite->TextureRect();
    Rect inner = sprite->InnerTextureRect();
    // Four grid lines per axis, low to high. The outer ones are inset by the margins, the inner
    // ones by the borders, both measured from the element's edge. The texture lines below use the
    // same indices, so line i of the mesh shows line i of the sprite.
    float xs[4] = {r.XMin() + margin.Left, r.XMin() + border.Left, r.XMax() - border.Right,
                   r.XMax() - margin.Right};
    float ys[4] = {r.YMin() + margin.Bottom, r.YMin() + border.Bottom, r.YMax() - border.Top,
                   r.YMax() - margin.Top};
    float us[4] = {outer.XMin(), inner.XMin(), inner.XMax(), outer.XMax()};
    float vs[4] = {outer.YMin(), inner.YMin(), inner.YMax(), outer.YMax()};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Leaves out the middle cell, so a frame of eight quads remains.
            if (!_fillCenter && i == 1 && j == 1) {
                continue;
            }
            AddQuad(vh, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, _color);
        }
    }
}

void Image::GenerateFilled(VertexHelper& vh) const {
    // Below a thousandth the image has no vertices rather than a sliver.
    if (_fillAmount < 0.001f) {
        return;
    }
    Rect area = DrawingRect();
    const engine::Sprite* sprite = ActiveSprite();
    Rect uv = sprite ? sprite->TextureRect() : Rect{0, 0, 1, 1};
    Vector2 min = area.Min();
    Vector2 max = area.Max();
    Vector2 uvMin = uv.Min();
    Vector2 uvMax = uv.Max();
    switch (_fillMethod) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical: {
            bool horizontal = _fillMethod == FillMethod::Horizontal;
            bool fromHigh = _fillOrigin == (horizontal ? static_cast<int>(OriginHorizontal::Right)
                                                       : static_cast<int>(OriginVertical::Top));
            // Positions and texture coordinates are cut together, so the sprite is cropped by the
            // fill and not squeezed into it.
            CutToFill(min, max, uvMin, uvMax, horizontal ? 0 : 1, fromHigh, _fillAmount);
            AddQuad(vh, min, max, uvMin, uvMax, _color);
            return;
        }
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360:
            // The radial fill gets the whole area and cuts it itself.
            GenerateRadial(vh, area, uv);
            return;
    }
}

// The sector of the fill, cut to the rectangle: a fan of triangles about the pivot, along the rectangle's
// edge from where the sector starts to where it ends, through the corners in between. Radial90 turns about
// a corner, Radial180 about the middle of an edge, Radial360 about the centre; the sector starts along one
// edge (or, for 360, towards the origin's edge) and turns by FillAmount of the whole turn.
void Image::GenerateRadial(VertexHelper& vh, Rect area, Rect uv) const {
    // Per origin: the pivot as a share of the area, and the directions (degrees) the sector starts from when
    // it turns clockwise and the other way.
    struct Pivot {
        double X;
        double Y;
        double StartClockwise;
        double StartOther;
    };
    // Rows follow the values of Origin90, Origin180 and Origin360, so enums and tables must change
    // together. Angles grow counterclockwise from 0 at the right. For BottomLeft the clockwise
    // sector starts at 90, up the left edge, and turns towards 0; the other way starts at 0 and
    // turns towards 90.
    static constexpr Pivot Corners[4] = {{0, 0, 90, 0}, {0, 1, 0, 270}, {1, 1, 270, 180}, {1, 0, 180, 90}};
    static constexpr Pivot Edges[4] = {{0.5, 0, 180, 0}, {0, 0.5, 90, 270}, {0.5, 1, 0, 180}, {1, 0.5, 270, 90}};
    static constexpr Pivot Centres[4] = {{0.5, 0.5, 270, 270}, {0.5, 0.5, 0, 0}, {0.5, 0.5, 90, 90}, {0.5, 0.5, 180, 180}};
    // Keeps the index inside the tables for any stored number: 5 becomes 1 and -1 becomes 3.
    int origin = _fillOrigin & 3;
    const Pivot& pivotOf = _fillMethod == FillMethod::Radial90    ? Corners[origin]
                           : _fillMethod == FillMethod::Radial180 ? Edges[origin]
                                                                  : Centres[origin];
    double span = _fillMethod == FillMethod::Radial90 ? 90 : _fillMethod == FillMethod::Radial180 ? 180 : 360;
    double px = area.x + area.width * pivotOf.X;
    double py = area.y + area.height * pivotOf.Y;
    double startClockwise = pivotOf.StartClockwise;
    double startOther = pivotOf.StartOther;
    // Rel counts degrees turned from the start, growing in either direction; the sign turns it
    // back into an angle. Radial180 filled to 0.25 sweeps 45 degrees.
    double sign = _fillClockwise ? -1 : 1;
    double start = _fillClockwise ? startClockwise : startOther;
    double sweep = span * _fillAmount;

    struct Point {
        double Rel;
        double X;
        double Y;
    };
    std::vector<Point> edge;
    auto hit = [&](double rel) {
        double dx = 0;
        double dy = 0;
        Direction(start + sign * rel, dx, dy);
        double t = ExitDistance(px, py, dx, dy, area);
        edge.push_back({rel, px + dx * t, py + dy * t});
    };
    // The start point goes in first and the end point last; the sort below leaves those two where
    // they are.
    hit(0);
    const double corners[4][2] = {{area.XMin(), area.YMin()},
                                  {area.XMin(), area.YMax()},
                                  {area.XMax(), area.YMax()},
                                  {area.XMax(), area.YMin()}};
    for (const auto& c : corners) {
        double dx = c[0] - px;
        double dy = c[1] - py;
        // For Radial90 the pivot is itself a corner and has no direction from itself.
        if (std::fabs(dx) < 1e-6 && std::fabs(dy) < 1e-6) {
            continue;
        }
        double angle = std::atan2(dy, dx) * 180.0 / Pi;
        // fmod keeps the sign of its input, so negative results are moved up into the range 0 to
        // 360. Clockwise from 90, a corner at 45 gives 45, while one at 180 gives -90 and then
        // 270, outside a quarter turn.
        double rel = std::fmod(sign * (angle - start), 360.0);
        if (rel < 0) {
            rel += 360;
        }
        // A corner lying on the start or end ray is already there as a hit; adding it again would
        // make a triangle without area.
        if (rel > 1e-6 && rel < sweep - 1e-6) {
            edge.push_back({rel, c[0], c[1]});
        }
    }
    hit(sweep);
    // The corners were visited in a fixed order, not in the order of the turn, and the fan needs
    // them by angle.
    std::sort(edge.begin() + 1, edge.end() - 1, [](const Point& a, const Point& b) { return a.Rel < b.Rel; });

    // Read before any vertex is added, so it is the pivot's index; the edge points follow from
    // pivot + 1.
    int pivot = vh.CurrentVertCount();
    Vector2 pv{static_cast<float>(px), static_cast<float>(py)};
    vh.AddVert(Vector3::FromXY(pv), _color, UvAt(pv, area, uv));
    for (const Point& p : edge) {
        Vector2 v{static_cast<float>(p.X), static_cast<float>(p.Y)};
        // Each vertex takes the texture coordinate of its place in the full area, so the sprite
        // stays still while the sector grows.
        vh.AddVert(Vector3::FromXY(v), _color, UvAt(v, area, uv));
    }
    // Each neighbouring pair of edge points forms a triangle with the pivot. A full Radial360 has
    // the start, four corners and the end, which makes five triangles.
    for (int i = 0; i + 1 < static_cast<int>(edge.size()); ++i) {
        vh.AddTriangle(pivot, pivot + 1 + i, pivot + 2 + i);
    }
}

// The override sprite is not among the visited fields; only the image's own sprite is.
void Image::Fields(FieldVisitor& visitor) {
    Graphic::Fields(visitor);
    visitor.Field("Sprite", _sprite);
    visitor.Field("Type", _type);
    visitor.Field("FillMethod", _fillMethod);
    visitor.Field("FillOrigin", _fillOrigin);
    visitor.Field("FillAmount", _fillAmount);
    visitor.Field("FillClockwise", _fillClockwise);
    visitor.Field("FillCenter", _fillCenter);
    visitor.Field("PixelsPerUnitMultiplier", _pixelsPerUnitMultiplier);
    visitor.Field("AlphaHitTestMinimumThreshold", AlphaHitTestMinimumThreshold);
}

}  // namespace engine
