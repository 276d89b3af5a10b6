/*
 * Turns the current scene into a DrawList, back to front: sprites and lines in the order DrawOrder
 * gives, then particles, then the interface. Build makes the screen and camera views once per
 * frame and hands them down; the Draw methods place their shapes through them and pass coloured or
 * textured meshes to a MeshEmitter that writes into the list. Missing sprites and images become
 * plain shapes instead of stopping the frame. Three things last between frames: the loaded
 * sprites, the keys of warnings already logged, and the age of each particle system, which is
 * worked out from game time because particles are not simulated one by one.
 */
#include "Engine/Backends/Desktop/DrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Math/Mathf.h"
#include "Engine/Input/Screen.h"
#include "Engine/Render2D/DrawOrder.h"
#include "Engine/Render2D/LineRenderer.h"
#include "Engine/Render2D/ParticleSystem.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Resources/ResourcePath.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"

namespace engine::desktop {

namespace {

// A sprite renderer whose sprite is named but missing draws a square of one world unit.
constexpr float MissingSpriteSize = 1;

// Particle bursts: at most this many dots, each this wide (world units) when it starts, flying this far
// over its life.
constexpr int MaxParticleDots = 24;
constexpr int MinParticleDots = 6;
constexpr float ParticleSize = 0.15f;
constexpr float ParticleSpread = 1.0f;

// Each dot flies out at its own fixed angle, the dots spread evenly round (by the golden angle), so a burst
// looks the same every time.
float DotAngle(int index) {
    // The golden angle as a share of a full turn. Only the fraction of the product counts: dot 3
    // is at 1.146 turns, so it flies out at 0.146 of a turn, about 53 degrees.
    constexpr float GoldenTurn = 0.381966f;
    float turns = static_cast<float>(index) * GoldenTurn;
    return 2.0f * Mathf::Pi * (turns - std::floor(turns));
}

std::string NameOf(const Component& component) {
    return component.GetSceneObject().Name();
}

}  // namespace

DrawListBuilder::DrawListBuilder(IImageCatalog& images, DesktopSettings settings)
    : _images(images), _settings(std::move(settings)) {}

// The key decides what counts as the same problem, not the message. Keys stay for the builder's
// lifetime, so a fault that is there in every frame logs one line.
void DrawListBuilder::LogOnce(const std::string& key, const std::string& message) {
    if (_logged.insert(key).second) {
        Log::Warning(message);
    }
}

Sprite* DrawListBuilder::FindSprite(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    auto it = _sprites.find(path);
    if (it != _sprites.end() && it->second) {
        return it->second.Get();
    }
    // The log key also serves as the memory of a failed load: without this check a missing sprite
    // would be looked for again on every call. It also means that a sprite that failed once is not
    // retried by this builder.
    if (_logged.contains("sprite:" + path)) {
        return nullptr;
    }
    Ref<Sprite> sprite;
    std::string reason = "it is missing";
    try {
        sprite = Sprite::LoadAsset(path);
    } catch (const std::exception& e) {
        reason = e.what();
    }
    if (!sprite) {
        LogOnce("sprite:" + path, fmt::format("Sprite '{}' can't be drawn ({}); its element's colour stands in",
                                              ResourcePath::Printable(path), reason));
        return nullptr;
    }
    _sprites[path] = sprite;
    return sprite.Get();
}

// False also for a sprite that has no texture at all; DrawSpriteInRect then draws its shape in
// plain colour.
bool DrawListBuilder::Drawable(const Sprite* sprite) {
    return sprite && !sprite->Texture.empty() && _images.HasImage(sprite->Texture);
}

DrawList DrawListBuilder::Build(Vector2 windowSize) {
    DrawList list;
    list.Background = _settings.Background;
    ScreenToWindow screen(Screen::Size(), windowSize);
    WorldView mainView(Camera::Main(), screen);
    // The world goes in first because the list is drawn in order and the interface has to lie on
    // top.
    DrawWorld(list, mainView);
    DrawInterface(list, screen, mainView);
    return list;
}

void DrawListBuilder::DrawWorld(DrawList& list, const WorldView& view) {
    if (!view.HasCamera()) {
        // The interface still draws; the world needs a camera marked main.
        for (Renderer* renderer : DrawOrder::Collect()) {
            LogOnce("no camera", fmt::format("No main camera is on: the world (\"{}\" and the rest) is not drawn",
                                             NameOf(*renderer)));
            break;
        }
        return;
    }
    MeshEmitter out(list);
    for (Renderer* renderer : DrawOrder::Collect()) {
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer)) {
            DrawSprite(out, view, *sprite);
        } else if (auto* line = dynamic_cast<LineRenderer*>(renderer)) {
            DrawLine(out, view, *line);
        }
    }
    // Drawn after the loop, so particles lie over every sprite and line whatever their draw order.
    DrawParticles(out, view);
}

// `uv` is a part of the sprite's region in fractions, and a negative size mirrors it. With a
// region at x 64 and 32 wide, a uv of x 1 and width -1 gives an image from 96 with width -32,
// sampled from right to left. When the image can't be drawn, the same area is filled with the
// tint, multiplied by the sprite's shape colour if there is a sprite.
void DrawListBuilder::DrawSpriteInRect(MeshEmitter& out, const Sprite* sprite, const Rect& area, Rect uv,
                                       Color tint, bool shapeMayBeRound, const ToWindow& place,
                                       const MaterialLook& look, const std::optional<WindowRect>& clip,
                                       const std::string& source) {
    LocalMesh mesh;
    bool round = shapeMayBeRound && sprite && sprite->Shape == Sprite::ShapeKind::Ellipse;
    if (sprite && Drawable(sprite)) {
        const Rect& r = sprite->Region;
        Rect image{r.x + uv.x * r.width, r.y + uv.y * r.height, uv.width * r.width, uv.height * r.height};
        round ? mesh.AddEllipse(area, tint, image) : mesh.AddRectangle(area, tint, image);
        out.Textured(mesh, place, sprite->Texture, look, clip, source);
        return;
    }
    Color shape = sprite ? tint * sprite->ShapeColor : tint;
    round ? mesh.AddEllipse(area, shape, {}) : mesh.AddRectangle(area, shape, {});
    out.Plain(mesh, place, look, clip, source);
}

void DrawListBuilder::DrawSprite(MeshEmitter& out, const WorldView& view, SpriteRenderer& renderer) {
    // No sprite named draws nothing. One that is named but missing goes on with a null sprite and
    // becomes a square centred on the object.
    if (!renderer.Sprite.IsSet()) {
        return;
    }
    const Sprite* sprite = renderer.GetSprite();
    Vector2 size = sprite ? sprite->WorldSize() : Vector2{MissingSpriteSize, MissingSpriteSize};
    Vector2 pivot = sprite ? sprite->Pivot : Vector2{0.5f, 0.5f};
    Rect area{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // A flip mirrors the picture about the object's origin.
    Rect uv{0, 0, 1, 1};
    if (renderer.FlipX) {
        // The area moves as well as the picture, because the pivot need not be in the middle: an
        // area from -0.5 to 1.5 becomes -1.5 to 0.5. The negative uv width then turns the image
        // round inside it.
        area.x = -area.XMax();
        uv = {1, uv.y, -1, uv.height};
    }
    if (renderer.FlipY) {
        area.y = -area.YMax();
        uv = {uv.x, 1, uv.width, -1};
    }
    const Material* material =
        renderer.HasMaterialInstance() ? &renderer.GetMaterial() : renderer.GetTemplateMaterial();
    FacingPlane plane = view.Facing(renderer.GetTransform());
    ToWindow place = [&](Vector2 local) { return view.Project(plane.At(local)); };
    DrawSpriteInRect(out, sprite, area, uv, renderer.Color, true, place, MaterialLook::Of(material), std::nullopt,
                     NameOf(renderer));
}

void DrawListBuilder::DrawLine(MeshEmitter& out, const WorldView& view, LineRenderer& line) {
    std::vector<Vector3> points = line.WorldPositions();
    // With two points the closing segment would only run back over the first one.
    if (line.Loop && points.size() > 2) {
        points.push_back(points.front());
    }
    if (points.size() < 2) {
        return;
    }
    // The distance covered up to each point, in world units. Width and colour follow this and not
    // the point's number: after segments of length 1 and 3, the middle point is at 0.25 of the
    // way.
    std::vector<float> along(points.size(), 0);
    for (size_t i = 1; i < points.size(); ++i) {
        along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
    }
    // When the points all coincide the length is 0, and 1 keeps the division in `corner` valid.
    float total = along.back() > 0 ? along.back() : 1;
    const Material* material = line.HasMaterialInstance() ? &line.GetMaterial() : line.GetTemplateMaterial();
    // Built in window pixels: each segment a quad across its direction on screen, as wide as the line's
    // width seen there.
    LocalMesh mesh;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        std::optional<Vector2> a = view.Project(points[i]);
        std::optional<Vector2> b = view.Project(points[i + 1]);
        // Skips a segment with an end that can't be projected, or one that shrinks to a single
        // point on screen and has no direction to build a normal from. The rest of the line is
        // still drawn.
        if (!a || !b || Vector2::Distance(*a, *b) <= 0) {
            continue;
        }
        Vector2 d = *b - *a;
        Vector2 normal = Vector2::Perpendicular(d) / d.Magnitude();
        auto corner = [&](size_t k, Vector2 at, float side) {
            float t = along[k] / total;
            float width = Mathf::LerpUnclamped(line.StartWidth, line.EndWidth, t) * view.PixelsPerUnit(points[k]);
            Color c = Color::LerpUnclamped(line.StartColor, line.EndColor, t);
            return LocalMesh::Vertex{at + normal * (side * width * 0.5f), c, {}};
        };
        mesh.AddQuad({corner(i, *a, -1), corner(i, *a, 1), corner(i + 1, *b, 1), corner(i + 1, *b, -1)});
    }
    // The corners are in window pixels already, so placing them must change nothing.
    ToWindow asIs = [](Vector2 p) { return std::optional<Vector2>(p); };
    out.Plain(mesh, asIs, MaterialLook::Of(material), std::nullopt, NameOf(line));
}

void DrawListBuilder::DrawParticles(MeshEmitter& out, const WorldView& view) {
    double now = Time::GameTimeAsDouble();
    for (auto& [id, age] : _particles) {
        // Marks every record as unseen; the systems drawn below mark theirs again, and the rest
        // are erased at the end. A system that stops being drawn for a frame therefore starts with
        // a new record when it comes back.
        age.Seen = false;
    }
    for (ParticleSystem* system : SceneManager::FindObjectsOfType<ParticleSystem>()) {
        if (system->IsActiveAndEnabled() && system->HasLiveParticles()) {
            DrawParticleSystem(out, view, *system, now);
        }
    }
    std::erase_if(_particles, [](const auto& entry) { return !entry.second.Seen; });
}

void DrawListBuilder::DrawParticleSystem(MeshEmitter& out, const WorldView& view, ParticleSystem& system,
                                         double now) {
    auto [it, added] = _particles.try_emplace(system.GetInstanceId());
    ParticleAge& state = it->second;
    double age = now - state.Start;
    // A burst played again (its time is behind the age it had) starts anew.
    if (added || (!system.Loop && system.IsEmitting() && system.Time() + 1e-3 < age)) {
        state = ParticleAge{now - system.Time(), -1, true};
        age = now - state.Start;
    }
    state.Seen = true;
    bool emitting = system.IsEmitting();
    // Keeps the time of the first frame in which emission was found to have ended, since the fade
    // counts from there; -1 means still emitting.
    if (!emitting && state.StoppedAt < 0) {
        state.StoppedAt = now;
    } else if (emitting) {
        state.StoppedAt = -1;
    }
    // The floor keeps the divisions by lifetime below valid for a system with a lifetime of 0.
    float lifetime = std::max(system.ParticleLifetime, 0.05f);
    float emittingFor = system.Loop ? lifetime : std::max(system.Duration, 0.0f);
    // Estimates how many particles live at once. A rate of 10 for 0.5 seconds gives 5, raised to
    // 6; a loop with a rate of 30 and a lifetime of 2 gives 60, cut to 24.
    int dots = static_cast<int>(std::lround(system.RateOverTime * std::min(emittingFor, lifetime)));
    dots = std::clamp(dots, MinParticleDots, MaxParticleDots);
    // After the emitter stopped, what is left fades out over one lifetime.
    float fade = state.StoppedAt < 0 ? 1.0f
                                     : Mathf::Clamp01(1.0f - static_cast<float>(now - state.StoppedAt) / lifetime);
    Vector3 centre = system.GetTransform().Position();
    Vector3 drift = system.LiveParticlesVelocity().value_or(Vector3::Zero());
    // Relies on DrawWorld having returned already when there is no main camera; the pointer is not
    // checked here.
    const Transform& camera = Camera::Main()->GetTransform();
    Vector3 right = camera.Right();
    Vector3 up = camera.Up();
    float pixels = view.PixelsPerUnit(centre);
    LocalMesh mesh;
    for (int i = 0; i < dots; ++i) {
        float phase = 0;
        if (system.Loop) {
            // A loop keeps its dots evenly staggered and starts each again when its life is over.
            // With 8 dots, a lifetime of 2 and an age of 1, dot 0 is at 0.5 and dot 6 at 1.25,
            // which wraps to 0.25.
            phase = static_cast<float>(std::fmod(age / lifetime + static_cast<double>(i) / dots, 1.0));
        } else {
            // A burst spreads its births evenly over the emitting time, the first at once and the
            // last at the end: 6 dots over 1 second are born 0.2 apart. Dots not yet born are
            // skipped.
            double born = dots > 1 ? emittingFor * i / (dots - 1) : 0;
            if (age < born) {
                continue;
            }
            phase = static_cast<float>((age - born) / lifetime);
        }
        if (phase >= 1) {
            continue;
        }
        float angle = DotAngle(i);
        // The spread follows the camera's right and up, so the burst opens flat towards the viewer
        // however the emitter is turned. phase * lifetime is the dot's age in seconds, which turns
        // the drift velocity into a distance.
        Vector3 at = centre + (right * std::cos(angle) + up * std::sin(angle)) * (phase * ParticleSpread) +
                     drift * (phase * lifetime);
        std::optional<Vector2> p = view.Project(at);
        if (!p) {
            continue;
        }
        // A dot shrinks to half its width over its life, from 0.15 to 0.075 world units, while its
        // alpha falls to 0. The pixel scale is taken once at the burst's centre, so dots do not
        // differ in size by their depth.
        float half = 0.5f * ParticleSize * (1 - 0.5f * phase) * pixels;
        Color c = system.StartColor.WithAlpha(system.StartColor.a * (1 - phase) * fade);
        mesh.AddRectangle({p->x - half, p->y - half, 2 * half, 2 * half}, c, {});
    }
    ToWindow asIs = [](Vector2 q) { return std::optional<Vector2>(q); };
    out.Plain(mesh, asIs, MaterialLook{}, std::nullopt, NameOf(system));
}

}  // namespace engine::desktop
