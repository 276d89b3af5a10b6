/*
 * Keeps the view templates, the released views and the views handed out, and moves views between
 * those states. A request takes a released view from the pool or instantiates the cached template,
 * and both routes end in HandOut, which names and lists the view. ReleaseItemView later reads the
 * pool's key back out of that name. All of it works on one shared set of statics, which lives
 * until Reset empties it.
 */
#include "Source/Core/Pools/ViewGenerator.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Resources/ResourcePath.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/SceneObject.h"

namespace game {

namespace {

struct Statics {
    // Template file name to its template; a Ref never set stands for a template found missing.
    std::map<std::string, engine::Ref<AbstractBaseView>, std::less<>> LoadedItemsDict;
    std::map<int32_t, engine::Ref<AbstractBaseView>> ActiveViews;
    UnitPool Pool;
};

// Built on the first call, so code that runs during static initialisation can't meet it
// unconstructed.
Statics& S() {
    static Statics statics;
    return statics;
}

[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("ViewGenerator", [] { ViewGenerator::Reset(); });

// A null pointer would fail the cast and throw too, so callers test for null first.
AbstractBaseView& AsBaseView(IView* view) {
    auto* base = dynamic_cast<AbstractBaseView*>(view);
    if (!base) {
        throw std::invalid_argument("Pooled views derive from AbstractBaseView");
    }
    return *base;
}

// The template's view, or nullptr with the reason logged when the template can't be used.
engine::Ref<AbstractBaseView> LoadFromResources(std::string_view prefabPath) {
    try {
        // A missing template is an expected outcome with its own message, not a load failure.
        if (!engine::Resources::Exists(prefabPath, ".json")) {
            return {};
        }
    } catch (const engine::ResourceError& e) {
        engine::Log::Error(fmt::format("View template {} can't be loaded: {}",
                                       engine::ResourcePath::Printable(prefabPath), e.what()));
        return {};
    }
    // Outside the try: an exception from here passes through LoadTemplate before anything is
    // cached, so the next request tries the load again.
    engine::Ref<engine::SceneObject> prototype = engine::Templates::Load(prefabPath);
    if (!prototype) {
        return {};
    }
    auto* view = prototype->GetComponent<AbstractBaseView>();
    if (!view) {
        engine::Log::Error(fmt::format("View template {} has no view on its root",
                                       engine::ResourcePath::Printable(prefabPath)));
        return {};
    }
    return engine::Ref<AbstractBaseView>(view);
}

}  // namespace

// "Popups/Shop" gives "Shop"; a path without a slash is returned whole.
std::string ViewGenerator::FileName(std::string_view prefabPath) {
    size_t slash = prefabPath.rfind('/');
    return std::string(slash == std::string_view::npos ? prefabPath : prefabPath.substr(slash + 1));
}

// Undoes the naming done in HandOut: "Shop#12" gives "Shop". Without a '#', find returns npos and
// substr keeps the whole name.
std::string ViewGenerator::PoolName(std::string_view prefabName) {
    return std::string(prefabName.substr(0, prefabName.find('#')));
}

const AbstractBaseView* ViewGenerator::LoadTemplate(std::string_view prefabPath,
                                                    const std::string& fileName) {
    auto& loaded = S().LoadedItemsDict;
    auto it = loaded.find(fileName);
    // A template whose prototype has gone (replaced in memory) is loaded again.
    if (it == loaded.end() || (it->second.WasAssigned() && !it->second.IsAlive())) {
        // A failed load is stored as well, as a Ref never set, so later requests skip the load and
        // only log the absence.
        it = loaded.insert_or_assign(fileName, LoadFromResources(prefabPath)).first;
    }
    if (AbstractBaseView* prefab = it->second.Get()) {
        return prefab;
    }
    engine::Log::Info(fileName + " in absence");
    return nullptr;
}

AbstractBaseView* ViewGenerator::Instantiate(const AbstractBaseView& prefab) {
    return engine::Instantiate(prefab).Get();
}

void ViewGenerator::HandOut(AbstractBaseView& view, const std::string& fileName, bool isActiveDefault) {
    view.SetPrefabName(fmt::format("{0}#{1}", fileName, view.Index()));
    view.SetViewActive(isActiveDefault);
    S().ActiveViews.insert_or_assign(view.Index(), engine::Ref<AbstractBaseView>(&view));
    // Marks the view as out, whatever isActiveDefault says; a view handed out switched off can
    // therefore still be released.
    view.SetIsActive(true);
}

void ViewGenerator::ReleaseItemView(IView* item) {
    if (!item) {
        return;
    }
    AbstractBaseView& view = AsBaseView(item);
    // Makes a second release do nothing, so a view can't enter the pool twice.
    if (!view.IsActive()) {
        return;
    }
    view.SetIsActive(false);
    view.SetParent(nullptr);
    S().Pool.AddViewByName(PoolName(view.PrefabName()), &view);
    S().ActiveViews.erase(view.Index());
    // By now the view is pooled, unlisted and marked as not out, so a release of it from inside
    // this hook returns early.
    view.OnReleased();
    view.SetViewActive(false);
}

void ViewGenerator::DestroyAndRemoveFromPool(IView* item) {
    if (!item) {
        return;
    }
    AbstractBaseView& view = AsBaseView(item);
    S().Pool.RemoveFromPool(PoolName(view.PrefabName()), &view);
    auto& active = S().ActiveViews;
    // The entry goes only if it refers to this very view; another view listed under the same Index
    // stays.
    if (auto it = active.find(view.Index()); it != active.end() && it->second.Get() == &view) {
        active.erase(it);
    }
    engine::Destroy(&view.GetSceneObject());
}

void ViewGenerator::SetUnitPool(UnitPool pool) {
    S().Pool = std::move(pool);
}

UnitPool& ViewGenerator::Pool() {
    return S().Pool;
}

const std::map<int32_t, engine::Ref<AbstractBaseView>>& ViewGenerator::ActiveViews() {
    return S().ActiveViews;
}

AbstractBaseView* ViewGenerator::FindActiveView(int32_t index) {
    auto& active = S().ActiveViews;
    auto it = active.find(index);
    return it == active.end() ? nullptr : it->second.Get();
}

bool ViewGenerator::HasLoaded(std::string_view fileName) {
    return S().LoadedItemsDict.find(fileName) != S().LoadedItemsDict.end();
}

// Templates remembered as missing are forgotten too, so the next request looks for them again.
void ViewGenerator::Reset() {
    S().LoadedItemsDict.clear();
    S().ActiveViews.clear();
    S().Pool = UnitPool();
}

}  // namespace game
