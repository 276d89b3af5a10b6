// The interface half of DrawListBuilder: canvases, images and texts.
#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "Engine/Backends/Desktop/DrawListBuilder.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/TextAnchor.h"
#include "Engine/UI/TextLabel.h"

namespace engine::desktop {

namespace {

// Two glyph boxes closer than this (window pixels) in height or baseline share a run of text.
constexpr float SameLine = 0.5f;

// The graphic is borrowed from its scene, and items live only for one DrawInterface call.
struct UiItem {
    Graphic* Drawn = nullptr;
    // Screen pixels; none: not clipped.
    std::optional<Rect> Clip;
};

// What is drawn together: one root canvas with everything below it, or an element under no canvas.
struct UiGroup {
    // Decides how the group sorts and how it is placed: false draws earlier and goes through a
    // camera, true maps screen pixels straight to the window.
    bool ScreenSpace = true;
    int SortingOrder = 0;
    // Visit number of the object that opened the group; it breaks ties between equal sorting
    // orders.
    int FirstIndex = 0;
    const Camera* EventCamera = nullptr;
    std::vector<UiItem> Items;
};

// No first rectangle means no limit yet, so the second is taken whole. Rectangles that don't meet
// give a zero-sized one, not a negative one: x spans 0 to 10 and 20 to 30 give xmin 20 and xmax
// raised from 10 to 20. That empty clip must stay distinct from nullopt, which means unclipped.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) {
        return b;
    }
    float xmin = std::max(a->XMin(), b.XMin());
    float ymin = std::max(a->YMin(), b.YMin());
    float xmax = std::min(a->XMax(), b.XMax());
    float ymax = std::min(a->YMax(), b.YMax());
    return Rect::MinMaxRect(xmin, ymin, std::max(xmin, xmax), std::max(ymin, ymax));
}

// Walks the loaded scenes in the interface's order: scenes in load order, each tree depth first, a parent
// before its children.
class UiCollector {
public:
    std::vector<UiGroup> Groups;
    // Graphics under no canvas and without a rectangle: they stand in the world.
    std::vector<Graphic*> InWorld;

    // `clip` is passed by value, so what a mask narrows reaches the objects below it and not its
    // siblings. `underCanvas` says whether an ancestor canvas already opened the group at
    // `_current`.
    void Visit(SceneObject& object, bool underCanvas, std::optional<Rect> clip) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        int index = _index++;
        Canvas* canvas = object.GetComponent<Canvas>();
        // A canvas that is off hides everything below it, nested canvases included.
        if (canvas && !canvas->IsCanvasOn()) {
            return;
        }
        size_t groupIndex = _current;
        // Only the topmost canvas opens a group. A nested canvas adds to the group of the one
        // above, and its own sorting order is not read. World-space canvases all get order 0, so
        // they fall back to visit order.
        if (!underCanvas && canvas) {
            Groups.push_back({canvas->IsScreenSpace(), canvas->IsScreenSpace() ? canvas->GetSortingOrder() : 0,
                              index, canvas->GetEventCamera(), {}});
            groupIndex = Groups.size() - 1;
        }
        bool inGroup = underCanvas || canvas;
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->IsActiveAndEnabled()) {
                continue;
            }
            if (inGroup) {
                Groups[groupIndex].Items.push_back({graphic, clip});
            } else if (graphic->GetRectTransform()) {
                // An element with a rectangle but no canvas becomes a screen-space group of its
                // own, at order 0 and unclipped. `_current` is not moved to it, as its children
                // are not under a canvas either.
                Groups.push_back({true, 0, index, nullptr, {{graphic, std::nullopt}}});
            } else {
                InWorld.push_back(graphic);
            }
        }
        // Masks are read after the object's own graphics were stored, so a mask clips its
        // descendants and not the object it sits on. Several masks on one object intersect.
        // World-space groups take no mask.
        if (inGroup && Groups[groupIndex].ScreenSpace) {
            for (RectMask2D* mask : object.GetComponents<RectMask2D>()) {
                if (mask->IsActiveAndEnabled()) {
                    clip = Intersect(clip, mask->WorldClipRect());
                }
            }
        }
        size_t saved = _current;
        // Children fill this object's group; the old index is put back afterwards so that the next
        // sibling doesn't continue in it.
        _current = groupIndex;
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            Visit(object.GetChild(i), inGroup, clip);
        }
        _current = saved;
    }

private:
    int _index = 0;
    // The group being filled (by index: Groups grows while it is walked).
    size_t _current = 0;
};

}  // namespace

// Collects first and draws afterwards, because groups can be ordered only once all scenes were
// walked. The graphics standing in the world go out before any canvas, in visit order.
void DrawListBuilder::DrawInterface(DrawList& list, const ScreenToWindow& screen, const WorldView& mainView) {
    UiCollector collector;
    for (Scene* scene : SceneManager::GetLoadedScenes()) {
        for (SceneObject* root : scene->GetRootObjects()) {
            collector.Visit(*root, false, std::nullopt);
        }
    }
    for (Graphic* graphic : collector.InWorld) {
        if (!mainView.HasCamera()) {
            break;
        }
        FacingPlane plane = mainView.Facing(graphic->GetTransform());
        DrawGraphic(list, *graphic, [&](Vector2 local) { return mainView.Project(plane.At(local)); }, std::nullopt,
                    screen);
    }
    // Keys compare as (space, order, index): a world canvas (0, 0, 7) comes before a screen canvas
    // (1, -1, 2), and that before a loose element (1, 0, 4). The sort has to be stable because two
    // loose graphics on one object share the same key and must keep their component order.
    std::stable_sort(collector.Groups.begin(), collector.Groups.end(), [](const UiGroup& a, const UiGroup& b) {
        return std::make_tuple(a.ScreenSpace ? 1 : 0, a.SortingOrder, a.FirstIndex) <
               std::make_tuple(b.ScreenSpace ? 1 : 0, b.SortingOrder, b.FirstIndex);
    });
    for (const UiGroup& group : collector.Groups) {
        WorldView view(group.EventCamera, screen);
        for (const UiItem& item : group.Items) {
            Graphic& graphic = *item.Drawn;
            if (group.ScreenSpace) {
                if (graphic.IsCulled()) {
                    continue;
                }
                const Transform& t = graphic.GetTransform();
                std::optional<WindowRect> clip;
                if (item.Clip) {
                    clip = screen.ToWindow(*item.Clip);
                }
                // Local point to screen pixels through the transform, then to window pixels. This
                // path places every point, unlike the camera paths, which can return nullopt.
                DrawGraphic(
                    list, graphic,
                    [&](Vector2 local) { return std::optional(screen.ToWindow(t.TransformPoint({local.x, local.y, 0}).XY())); },
                    clip, screen);
            } else if (view.HasCamera()) {
                FacingPlane plane = view.Facing(graphic.GetTransform());
                DrawGraphic(list, graphic, [&](Vector2 local) { return view.Project(plane.At(local)); }, std::nullopt,
                            screen);
            }
        }
    }
}

// Nothing is emitted for a fully transparent graphic. Labels leave before the mesh is converted,
// since DrawText reads the glyph mesh itself and applies tint and alpha there; doing both would
// multiply them twice.
void DrawListBuilder::DrawGraphic(DrawList& list, Graphic& graphic, const ToWindow& place,
                                  const std::optional<WindowRect>& clip, const ScreenToWindow&) {
    float alpha = graphic.InheritedAlpha();
    Color tint = graphic.GetTint();
    if (alpha <= 0 || tint.a <= 0) {
        return;
    }
    if (auto* label = dynamic_cast<TextLabel*>(&graphic)) {
        DrawText(list, *label, tint, alpha, place, clip);
        return;
    }
    const UiMesh& mesh = graphic.GetMesh();
    LocalMesh local;
    local.Indices = mesh.Indices;
    local.Vertices.reserve(mesh.Vertices.size());
    for (const UIVertex& v : mesh.Vertices) {
        // The three alphas multiply: a vertex at 1, a tint at 0.5 and an inherited 0.5 draw at
        // 0.25.
        Color c = v.Color * tint;
        local.Vertices.push_back({v.Position.XY(), c.WithAlpha(c.a * alpha), v.Uv0});
    }
    MeshEmitter out(list);
    if (auto* image = dynamic_cast<Image*>(&graphic)) {
        DrawImage(out, *image, std::move(local), place, clip);
        return;
    }
    out.Plain(local, place, MaterialLook{}, clip, graphic.GetSceneObject().Name());
}

// Takes the mesh by value because it rewrites coordinates and tints, and may replace the mesh by
// an ellipse.
void DrawListBuilder::DrawImage(MeshEmitter& out, Image& image, LocalMesh mesh, const ToWindow& place,
                                const std::optional<WindowRect>& clip) {
    const std::string source = image.GetSceneObject().Name();
    const Sprite* sprite = image.ActiveSprite();
    if (Drawable(sprite)) {
        // The mesh's texture coordinates span the sprite's region of its image.
        const Rect& r = sprite->Region;
        // Until here ImagePixel holds the 0 to 1 mesh coordinate. With a region at x 32 and width
        // 16, 0.5 becomes pixel 40.
        for (LocalMesh::Vertex& v : mesh.Vertices) {
            v.ImagePixel = {r.x + v.ImagePixel.x * r.width, r.y + v.ImagePixel.y * r.height};
        }
        out.Textured(mesh, place, sprite->Texture, MaterialLook{}, clip, source);
        return;
    }
    // The fallback for a sprite whose image can't be drawn. Without any sprite the mesh keeps its
    // own colours and is drawn plain.
    if (sprite) {
        for (LocalMesh::Vertex& v : mesh.Vertices) {
            v.Tint = v.Tint * sprite->ShapeColor;
        }
        // A round shape drawn whole is drawn round; sliced and filled images keep their cut.
        bool wholeQuad = mesh.Vertices.size() == 4 && mesh.Indices.size() == 6;
        if (sprite->Shape == Sprite::ShapeKind::Ellipse && image.GetType() == Image::Type::Simple && wholeQuad) {
            // Vertices 0 and 2 are taken as opposite corners. Bounds and tint must be read before
            // the mesh is cleared; the first corner's tint then colours the whole ellipse.
            Rect bounds = Rect::MinMaxRect(mesh.Vertices[0].Position.x, mesh.Vertices[0].Position.y,
                                           mesh.Vertices[2].Position.x, mesh.Vertices[2].Position.y);
            Color tint = mesh.Vertices[0].Tint;
            mesh = LocalMesh{};
            mesh.AddEllipse(bounds, tint, {});
        }
    }
    out.Plain(mesh, place, MaterialLook{}, clip, source);
}

// Joins neighbouring glyphs into runs, each one a text command with a box per drawn glyph. A run
// ends when the colour, line or size changes, or at a sprite glyph.
void DrawListBuilder::DrawText(DrawList& list, TextLabel& label, Color tint, float alpha, const ToWindow& place,
                               const std::optional<WindowRect>& clip) {
    const std::string source = label.GetSceneObject().Name();
    const UiMesh& mesh = label.GetMesh();
    std::vector<TextGlyph> glyphs = label.Glyphs();
    // The mesh holds one quad per glyph that draws (not spaces, not line breaks), in glyph order.
    std::vector<size_t> drawn;
    // Maps quad number to glyph index: for "a b" it holds 0 and 2, so quad 1 belongs to the "b".
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (!glyphs[i].IsSpace() && !glyphs[i].IsNewLine()) {
            drawn.push_back(i);
        }
    }
    size_t quads = mesh.Vertices.size() / 4;
    if (quads != drawn.size()) {
        // The key doesn't name the label, so a mismatch is logged once for all labels together.
        LogOnce("text quads", fmt::format("Text \"{}\" has {} glyph boxes for {} glyphs; only those that pair up are drawn",
                                          source, quads, drawn.size()));
    }
    const float align = ColumnOf(label.Alignment());
    MeshEmitter out(list);
    std::optional<DrawCommand> run;
    // Glyph index of the last glyph put in a run. It is read only while a run is open, so the
    // initial 0 has no effect.
    size_t previous = 0;
    auto flush = [&] {
        if (run) {
            list.Commands.push_back(std::move(*run));
            run.reset();
        }
    };
    for (size_t k = 0; k < std::min(quads, drawn.size()); ++k) {
        const TextGlyph& glyph = glyphs[drawn[k]];
        const UIVertex* corners = &mesh.Vertices[4 * k];
        Color colour = corners[0].Color * tint;
        colour.a *= alpha;
        if (glyph.IsSprite()) {
            // The sprite goes straight into the list, so the open run has to be pushed first to
            // keep the drawing order.
            flush();
            Rect area = Rect::MinMaxRect(corners[0].Position.x, corners[0].Position.y, corners[2].Position.x,
                                         corners[2].Position.y);
            // A negative index turns into a huge one, fails the range test below and ends with an
            // empty path like any index past the table.
            auto index = static_cast<size_t>(glyph.SpriteIndex);
            std::string path = index < _settings.TextSprites.size() ? _settings.TextSprites[index] : std::string();
            if (path.empty()) {
                LogOnce(fmt::format("glyph {}", index),
                        fmt::format("Text glyph <sprite={}> has no sprite in {}; a box stands in", index,
                                    DesktopSettings::TextSpritesPath));
            }
            DrawSpriteInRect(out, path.empty() ? nullptr : FindSprite(path), area, {0, 0, 1, 1}, colour, true, place,
                             MaterialLook{}, clip, source);
            continue;
        }
        std::optional<WindowRect> box;
        // The box is the upright bounds of the four placed corners. One corner that can't be
        // placed drops the whole glyph.
        for (int c = 0; c < 4; ++c) {
            std::optional<Vector2> p = place(corners[c].Position.XY());
            if (!p) {
                box.reset();
                break;
            }
            WindowRect point{p->x, p->y, 0, 0};
            if (!box) {
                box = point;
            } else {
                float left = std::min(box->X, point.X);
                float top = std::min(box->Y, point.Y);
                box = WindowRect{left, top, std::max(box->Right(), point.X) - left, std::max(box->Bottom(), point.Y) - top};
            }
        }
        // A skipped glyph doesn't advance `previous`, so the gap loop meets it at the next glyph
        // and, as it isn't a space, starts a new run.
        if (!box || box->Height <= 0) {
            continue;
        }
        // With a run at bottom 100 and size 20, a glyph at bottom 100.2 and height 20.3 joins,
        // while one of height 24 starts a new run.
        bool joins = run && run->Tint == colour && std::abs(run->Text.Box.Bottom() - box->Bottom()) < SameLine &&
                     std::abs(run->Text.PixelSize - box->Height) < SameLine;
        std::string gap;
        // Spaces have no quad, so they are recovered from the glyph list: between "a" and "b" the
        // gap becomes " ". Anything else in between ends the run. Spaces at the end of a run are
        // never added.
        for (size_t i = previous + 1; joins && i < drawn[k]; ++i) {
            joins = glyphs[i].IsSpace();
            gap += glyphs[i].Character;
        }
        if (!joins) {
            flush();
            run = DrawCommand{};
            run->What = DrawCommand::Kind::Text;
            run->Tint = colour;
            run->Clip = clip;
            run->Source = source;
            run->Text.Box = *box;
            run->Text.PixelSize = box->Height;
            run->Text.Align = align;
            // The gap may be partly filled when joining failed; a new run must not begin with it.
            gap.clear();
        }
        TextRun& text = run->Text;
        text.Text += gap + glyph.Character;
        // Left and top are worked out before the assignment because Right() and Bottom() still
        // need the old box. Joining 10 to 20 with 25 to 33 gives X 10 and width 23.
        float left = std::min(text.Box.X, box->X);
        float top = std::min(text.Box.Y, box->Y);
        text.Box = {left, top, std::max(text.Box.Right(), box->Right()) - left,
                    std::max(text.Box.Bottom(), box->Bottom()) - top};
        // Only drawn glyphs add a box, so "a b" has three characters and two boxes.
        text.Glyphs.push_back(*box);
        previous = drawn[k];
    }
    // The last run has no following glyph to push it.
    flush();
}

}  // namespace engine::desktop
