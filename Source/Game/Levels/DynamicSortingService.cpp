/*
 * Keeps a list of character views and rewrites their draw orders from their positions at a limited
 * rate. A level start rebuilds the list, and spawn and destroy events then add or remove single
 * views. Every addition goes through Add, which refuses duplicates, so a character met both at
 * level start and in a spawn event is listed once. Scenery is never listed: it gets its order when
 * RefreshLevelOrderInLayer runs.
 */
#include "Source/Game/Levels/DynamicSortingService.h"

#include <algorithm>

#include "Engine/Scene/Object.h"
#include "Source/Game/Battle/EnemyCharacter.h"
#include "Source/Game/Battle/EventCharacterDestroyed.h"
#include "Source/Game/Battle/EventCharacterSpawned.h"
#include "Source/Game/Battle/HeroCharacter.h"
#include "Source/Game/Events/EventLevelStarted.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/DynamicOrderInLayerView.h"
#include "Source/Game/Levels/LevelView.h"

namespace game {

void DynamicSortingService::Init() {
    SubscribeOnView<EventLevelStarted>([this](const EventLevelStarted& event) { OnLevelStarted(event); });
    SubscribeOnView<EventCharacterSpawned>(
        [this](const EventCharacterSpawned& event) { OnCharacterSpawned(event); });
    SubscribeOnView<EventCharacterDestroyed>(
        [this](const EventCharacterDestroyed& event) { OnCharacterDestroyed(event); });
}

int32_t DynamicSortingService::GetOrderInLayerForTransform(const engine::Transform& node) const {
    const LevelView* level = Get::LevelViewVars().LevelView.Get();
    return level ? level->GetOrderInLayerForTransform(node) : 0;
}

void DynamicSortingService::Update(float deltaTime, float /*totalTime*/) {
    _elapsedTime += deltaTime;
    if (_list.empty() || _elapsedTime < SortingRate) {
        return;
    }
    // Set to zero rather than reduced by SortingRate: a frame of 0.12 s gives one sort and drops
    // the other 0.07 s, so a slow frame is not followed by catch-up sorts.
    _elapsedTime = 0;
    for (const Entry& entry : _list) {
        // View is a raw pointer, so this check has to come before any use of it.
        if (IsAlive(entry)) {
            entry.View->SetSortingGroupOrder(GetOrderInLayerForTransform(entry.View->Transform()));
        }
    }
}

void DynamicSortingService::OnLevelStarted(const EventLevelStarted& /*event*/) {
    _list.clear();
    const LevelViewVars& level = Get::LevelViewVars();
    for (const LogicRef<HeroCharacter>& hero : level.HeroesOnLevel) {
        if (HeroCharacter* character = hero.Get()) {
            Add(*character);
        }
    }
    for (const LogicRef<EnemyCharacter>& enemy : level.EnemiesOnLevel) {
        if (EnemyCharacter* character = enemy.Get()) {
            Add(*character);
        }
    }
    RefreshLevelOrderInLayer();
}

void DynamicSortingService::RefreshLevelOrderInLayer() {
    const LevelView* level = Get::LevelViewVars().LevelView.Get();
    if (!level) {
        return;
    }
    for (const auto& ref : level->DynamicOrderInLayerViews) {
        if (DynamicOrderInLayerView* view = ref.Get()) {
            view->SetSortingGroupOrder(level->GetOrderInLayerForTransform(view->Transform()));
        }
    }
}

void DynamicSortingService::OnCharacterSpawned(const EventCharacterSpawned& event) {
    if (event.Character) {
        Add(*event.Character);
    }
}

void DynamicSortingService::Add(ICharacter& character) {
    ISortingGroupOrderView* view = character.GetSortingGroupOrderView();
    if (!view || IsListed(view)) {
        return;
    }
    // Sorted before it is listed, so a new character does not show its old order until the next
    // timed sort.
    view->SetSortingGroupOrder(GetOrderInLayerForTransform(view->Transform()));
    Entry entry{view, {}, false};
    // The interface offers no liveness of its own, so the view is cast to the engine object behind
    // it. A view that is no such object stays unwatched and counts as alive until it is taken out
    // of the list.
    if (auto* object = dynamic_cast<engine::Object*>(view)) {
        entry.Liveness = object;
        entry.Watched = true;
    }
    _list.push_back(std::move(entry));
}

void DynamicSortingService::OnCharacterDestroyed(const EventCharacterDestroyed& event) {
    const ISortingGroupOrderView* view =
        event.Character ? event.Character->GetSortingGroupOrderView() : nullptr;
    if (!view) {
        return;
    }
    // Matched by pointer, so the character must still return the view that it gave to Add. Since
    // Add keeps views unique, removing the first match is enough.
    auto found =
        std::find_if(_list.begin(), _list.end(), [view](const Entry& entry) { return entry.View == view; });
    if (found != _list.end()) {
        _list.erase(found);
    }
}

bool DynamicSortingService::IsListed(const ISortingGroupOrderView* view) const {
    return std::any_of(_list.begin(), _list.end(), [view](const Entry& entry) { return entry.View == view; });
}

}  // namespace game
