#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Events/SubscriptionToken.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"
#include "Source/Core/Pools/ViewPool.h"
#include "Source/Game/Logic/ResourceType.h"
#include "Source/Game/Logic/UnitType.h"

namespace game {

class EventResourceChanged;

// A resource's row: its icon and amount. A tap on its button asks for the resource's tooltip.
class ResourceWidget : public AbstractBaseViewUI {
public:
    void Init(ResourceType type);
    void SetValue(int64_t value);
    ResourceType Type() const { return _resourceType; }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked();

    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::TextLabel> _amountText;
    engine::Ref<engine::Button> _clickButton;
    ResourceType _resourceType = ResourceType::None;
    int _clickListener = -1;
};

// A floating "+N" over a resource's row. Its template's animation calls EffectEnd when it has played out,
// which returns it to its pool.
class ResourceIncomeEffect : public AbstractBaseViewUI {
public:
    void Set(const std::string& icon, int amount, std::function<void()> callback);
    void EffectEnd();

    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::TextLabel> _text;
    std::function<void()> _callback;
};

// The HUD's resource rows, one per resource kind of LevelViewVars.Resources in its order, and a gain effect
// on each gain heard on the view bus (start amounts arrive on the service bus and are not animated).
class ResourcesPanel : public engine::Component {
public:
    void OnKeyModified(const ResourceType& type, const int64_t& value);
    void OnResourceChanged(const EventResourceChanged& event);
    ResourceWidget* Row(ResourceType type) const;
    size_t RowCount() const { return _widgets.size(); }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string IconOf(ResourceType type);

    engine::Ref<engine::Transform> _layout;
    bool _withoutEffect = false;
    std::map<ResourceType, engine::Ref<ResourceWidget>> _widgets;
    std::map<ResourceType, std::string> _icons;
    std::unique_ptr<ViewPool<ResourceWidget>> _pool;
    std::unique_ptr<ViewPool<ResourceIncomeEffect>> _incomeEffectPool;
    SubscriptionToken _token;
};

// A unit kind's row: "count/capacity", in the max colour once the capacity is reached.
class UnitCapacityWidget : public AbstractBaseViewUI {
public:
    void Init(UnitType type);
    // The value is not used: both numbers are read afresh.
    void UpdateCapacity(const UnitType& type, const int32_t& value);
    void Deinit();
    UnitType Type() const { return _type; }

    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::TextLabel> _text;
    engine::Color _defaultColor = engine::Color::White();
    engine::Color _maxCapColor = engine::Color::White();
    UnitType _type = UnitType::Rooster;
    bool _listening = false;
};

// The HUD's unit rows, one per unit kind that has a capacity entry, in the entries' order.
class UnitsPanel : public engine::Component {
public:
    void OnKeyModified(const UnitType& type, const int32_t& capacity);
    UnitCapacityWidget* Row(UnitType type) const;
    size_t RowCount() const { return _widgets.size(); }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Transform> _layout;
    std::map<UnitType, engine::Ref<UnitCapacityWidget>> _widgets;
    std::unique_ptr<ViewPool<UnitCapacityWidget>> _pool;
};

}  // namespace game
