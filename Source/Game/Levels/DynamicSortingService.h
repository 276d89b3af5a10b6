#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

class EventCharacterDestroyed;
class EventCharacterSpawned;
class EventLevelStarted;
class ICharacter;
class ISortingGroupOrderView;
class LevelView;

// Gives every character a draw order from where it stands, twenty times a second of game time, and sorts
// the level's scenery once when a level starts (LevelView::GetOrderInLayerForTransform).
class DynamicSortingService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = 10};
    static constexpr float SortingRate = 0.05f;

    void Init() override;
    // At most one sort per call, once SortingRate seconds have gathered (at once after time gathered while
    // nothing was listed).
    void Update(float deltaTime, float totalTime) override;

    // The list starts again from the characters standing on the level, so that heroes brought back during
    // the level's set-up sort like any other; then the scenery is sorted.
    void OnLevelStarted(const EventLevelStarted& event);
    void RefreshLevelOrderInLayer();
    // Sorts the character's view at once and lists it; nothing for a character without one.
    void OnCharacterSpawned(const EventCharacterSpawned& event);
    // Takes the character's view out of the list; nothing when it is not listed.
    void OnCharacterDestroyed(const EventCharacterDestroyed& event);
    // 0 without a level view.
    int32_t GetOrderInLayerForTransform(const engine::Transform& node) const;

    size_t ListedCount() const { return _list.size(); }
    bool IsListed(const ISortingGroupOrderView* view) const;

private:
    struct Entry {
        ISortingGroupOrderView* View = nullptr;
        // The view's scene object, when it is one: a view destroyed without its character's destroy is
        // skipped, never touched.
        engine::Ref<engine::Object> Liveness;
        bool Watched = false;
    };

    void Add(ICharacter& character);
    static bool IsAlive(const Entry& entry) { return !entry.Watched || entry.Liveness.IsAlive(); }

    std::vector<Entry> _list;
    float _elapsedTime = 0;
};

}  // namespace game
