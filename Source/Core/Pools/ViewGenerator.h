#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Pools/AbstractBaseView.h"
#include "Source/Core/Pools/IPrefable.h"
#include "Source/Core/Pools/IView.h"
#include "Source/Core/Pools/PoolErrors.h"
#include "Source/Core/Pools/UnitPool.h"

namespace game {

// Hands pooled views out and takes them back. Each template is loaded once per file name; a released copy
// of the same file name is reused, oldest first, before a new one is made. A handed-out view is named
// "{file name}#{Index}" and listed in ActiveViews. Main thread only.
//
// Pools and the template cache are keyed by the template's file name (the last segment of its path), so two
// paths that end in the same file name share both.
class ViewGenerator {
public:
    ViewGenerator() = delete;

    // A handed-out view of the template, or nullptr when the template is missing (logged as
    // "<file name> in absence"). forceCreate skips the released copies. Throws PoolCastError when the view
    // is not a T.
    template <class T = IView>
    static T* GetOrCreateItemView(std::string_view prefabPath, bool isActiveDefault = true,
                                  bool forceCreate = false) {
        const std::string fileName = FileName(prefabPath);
        AbstractBaseView* view = nullptr;
        T* typed = nullptr;
        if (!forceCreate) {
            typed = Pool().GetViewByName<T>(fileName);
            view = dynamic_cast<AbstractBaseView*>(typed);
        }
        if (!view) {
            const AbstractBaseView* prefab = LoadTemplate(prefabPath, fileName);
            if (!prefab) {
                return nullptr;
            }
            view = Instantiate(*prefab);
            if (!view) {
                return nullptr;
            }
            typed = dynamic_cast<T*>(view);
            if (!typed) {
                engine::Destroy(&view->GetSceneObject());
                throw PoolCastError(fmt::format("The view template '{}' holds a {}, not a {}", fileName,
                                                engine::TypeName(typeid(*view)), engine::TypeName<T>()));
            }
        }
        HandOut(*view, fileName, isActiveDefault);
        return typed;
    }

    // The view of a logic object: the one it already has out, else a view of PrefabPrefix/PrefabID, whose
    // Index the item then remembers.
    template <class T = IView>
    static T* GetOrCreateItemView(IPrefable& item, bool isActiveDefault = true) {
        if (std::optional<int32_t> index = item.GlobalIndex()) {
            if (AbstractBaseView* out = FindActiveView(*index)) {
                if (T* typed = dynamic_cast<T*>(out)) {
                    return typed;
                }
                throw PoolCastError(fmt::format("The view '{}' is a {}, not a {}", out->PrefabName(),
                                                engine::TypeName(typeid(*out)), engine::TypeName<T>()));
            }
        }
        T* view = GetOrCreateItemView<T>(item.PrefabPrefix() + "/" + item.PrefabID(), isActiveDefault, false);
        if (view) {
            item.SetGlobalIndex(view->Index());
        }
        return view;
    }

    // Gives a view back: it leaves ActiveViews, moves to the scene root, is told OnReleased and is switched
    // off. A view that is not out is left alone.
    static void ReleaseItemView(IView* view);

    // Forgets a view whose object is being destroyed, and destroys that object.
    static void DestroyAndRemoveFromPool(IView* view);

    // Replaces the pool of released views.
    static void SetUnitPool(UnitPool pool);
    static UnitPool& Pool();

    // The views handed out, by Index.
    static const std::map<int32_t, engine::Ref<AbstractBaseView>>& ActiveViews();
    // The live view handed out under that Index; nullptr when none.
    static AbstractBaseView* FindActiveView(int32_t index);
    // Whether the file name has been looked up; a missing template is remembered as looked up.
    static bool HasLoaded(std::string_view fileName);

    // The text after the last '/'.
    static std::string FileName(std::string_view prefabPath);
    // The part of a view name before the first '#'.
    static std::string PoolName(std::string_view prefabName);

    static void Reset();

private:
    // The cached template of the file name, loaded from the path on first use; nullptr when missing.
    static const AbstractBaseView* LoadTemplate(std::string_view prefabPath, const std::string& fileName);
    static AbstractBaseView* Instantiate(const AbstractBaseView& prefab);
    static void HandOut(AbstractBaseView& view, const std::string& fileName, bool isActiveDefault);
};

}  // namespace game
