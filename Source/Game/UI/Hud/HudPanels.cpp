/*
 * Keeps the HUD's resource and unit rows in step with the dictionaries in LevelViewVars, and
 * floats a gain effect over a resource's row. Each panel makes its pools at the first enable,
 * subscribes, and takes a row when a key without one is reported; _widgets then maps the key to
 * its row. ResourcesPanel writes the values into its rows itself, while a unit row subscribes to
 * count and capacity on its own and must go through Deinit before it is released. Gains come
 * separately, as EventResourceChanged on the view bus, and need the row to exist already.
 */
#include "Source/Game/UI/Hud/HudPanels.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UiMethods.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Events/EventShowResourceInfoTooltip.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/EventResourceChanged.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Game/UI/Hud/IconRows.h"
#include "Source/Settings/IconsSettings.h"
#include "Source/Settings/SettingsLinker.h"

namespace game {

ZK_REGISTER_COMPONENT(ResourceWidget);
ZK_REGISTER_COMPONENT(ResourceIncomeEffect);
ZK_REGISTER_COMPONENT(ResourcesPanel);
ZK_REGISTER_COMPONENT(UnitCapacityWidget);
ZK_REGISTER_COMPONENT(UnitsPanel);
// The template's animation calls EffectEnd by name: if the two names part, effects no longer
// return to their pool.
ZK_UI_METHOD(ResourceIncomeEffect, EffectEnd);

namespace {

std::string ResourceIcon(ResourceType type) {
    engine::Ref<IconsSettings> icons = Get::Settings().IconsSettings();
    // Without icon settings the name is empty; the row is still made and shows its number.
    return icons ? FirstIcon(icons->ResourceIcons, type) : std::string();
}

std::string UnitIcon(UnitType type) {
    engine::Ref<IconsSettings> icons = Get::Settings().IconsSettings();
    return icons ? FirstIcon(icons->UnitIcons, type) : std::string();
}

// A row from the panel's pool; nullptr (logged) when its template cannot be used, so that a missing
// template costs the row and never the write to the level's state that asked for it.
template <class T>
T* TakeRow(ViewPool<T>& pool, const char* kind) {
    try {
        return pool.GetView(true);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("The HUD cannot show a {} row: {}", kind, e.what()));
        // Callers leave a failed row out of their map, so the next change of that key tries again.
        return nullptr;
    }
}

}  // namespace

// ---- resource rows

void ResourceWidget::Init(ResourceType type) {
    _resourceType = type;
    if (engine::Image* icon = _iconImage.Get()) {
        icon->SetSprite(ResourceIcon(type));
    }
}

void ResourceWidget::SetValue(int64_t value) {
    if (engine::TextLabel* text = _amountText.Get()) {
        text->SetText(std::to_string(value));
    }
}

void ResourceWidget::OnEnable() {
    // A negative _clickListener means that none is attached; the check keeps a repeated enable
    // from adding a second one, which would publish the tooltip event twice per tap.
    if (engine::Button* button = _clickButton.Get(); button && _clickListener < 0) {
        // The button's listener holds a Ref rather than a bare this, so a click after the widget
        // is gone does nothing.
        engine::Ref<ResourceWidget> self(this);
        _clickListener = button->OnClick.AddListener([self] {
            if (ResourceWidget* widget = self.Get()) {
                widget->OnClicked();
            }
        });
    }
}

void ResourceWidget::OnDisable() {
    if (engine::Button* button = _clickButton.Get(); button && _clickListener >= 0) {
        button->OnClick.RemoveListener(_clickListener);
    }
    // Reset even when the button is gone, so that the next enable attaches again.
    _clickListener = -1;
}

void ResourceWidget::OnClicked() {
    EventShowResourceInfoTooltip event;
    event.ResourceType = _resourceType;
    ViewEventBus::Publish(event);
}

void ResourceWidget::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_iconImage", _iconImage);
    visitor.Field("_amountText", _amountText);
    visitor.Field("_clickButton", _clickButton);
    visitor.Field("_resourceType", _resourceType);
}

// ---- the gain effect

void ResourceIncomeEffect::Set(const std::string& icon, int amount, std::function<void()> callback) {
    if (engine::Image* image = _iconImage.Get()) {
        image->SetSprite(icon);
    }
    if (engine::TextLabel* text = _text.Get()) {
        // The plus sign is literal, so the amount must be positive: 25 gives "+25", but -5 would
        // give "+-5". OnResourceChanged drops such deltas before they get here.
        text->SetText(fmt::format("+{0}", amount));
    }
    // This replaces a callback that has not run yet without calling it.
    _callback = std::move(callback);
}

void ResourceIncomeEffect::EffectEnd() {
    // Taken first: the callback returns the effect to its pool, which may hand it out again at once.
    std::function<void()> callback = std::move(_callback);
    // A moved-from std::function has no guaranteed state, so it is emptied by hand and a second
    // EffectEnd does nothing. This must come before the call: a Set made during the callback would
    // otherwise lose its new callback.
    _callback = nullptr;
    if (callback) {
        callback();
    }
}

void ResourceIncomeEffect::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_iconImage", _iconImage);
    visitor.Field("_text", _text);
}

// ---- the resources panel

void ResourcesPanel::OnEnable() {
    // The pools outlive a disable and are made only once; the effects' callbacks rely on that, as
    // they keep a bare pointer to their pool.
    if (!_pool) {
        _pool = std::make_unique<ViewPool<ResourceWidget>>(_layout.Get(), PrefabPath::UI_ResourceWidget);
    }
    if (!_incomeEffectPool) {
        // The effects hang under the panel's parent, beside the panel, so they take no place in
        // the layout of the rows.
        _incomeEffectPool = std::make_unique<ViewPool<ResourceIncomeEffect>>(GetTransform().GetParent(),
                                                                             PrefabPath::UI_ResourceIncomeEffect);
    }
    LevelViewVars& vars = Get::LevelViewVars();
    vars.Resources.Subscribe(
        ObservableDictionary<ResourceType, int64_t>::Listener::Bind<&ResourcesPanel::OnKeyModified>(this), true);
    engine::Ref<ResourcesPanel> self(this);
    _token = ViewEventBus::Subscribe<EventResourceChanged>([self](const EventResourceChanged& event) {
        if (ResourcesPanel* panel = self.Get()) {
            panel->OnResourceChanged(event);
        }
    });
}

void ResourcesPanel::OnDisable() {
    ViewEventBus::Unsubscribe(_token);
    _token = {};
    Get::LevelViewVars().Resources.UnSubscribe(
        ObservableDictionary<ResourceType, int64_t>::Listener::Bind<&ResourcesPanel::OnKeyModified>(this));
    // Only the panel was switched off: its rows are built afresh at the next enable. When the whole HUD
    // goes, the rows stay and are brought up to date then.
    if (GetSceneObject().ActiveInHierarchy() && _pool) {
        // The rows and the map go together: an entry left behind would make Row return a widget
        // that is back in the pool.
        _pool->ReleaseAll();
        _widgets.clear();
    }
}

ResourceWidget* ResourcesPanel::Row(ResourceType type) const {
    auto it = _widgets.find(type);
    // A row that no longer exists also comes back as nullptr, so OnKeyModified takes a new one in
    // its place.
    return it == _widgets.end() ? nullptr : it->second.Get();
}

void ResourcesPanel::OnKeyModified(const ResourceType& type, const int64_t& value) {
    if (type == ResourceType::None) {
        return;
    }
    // The row is looked up first, so a repeated report of the same type updates its number and
    // adds no duplicate. Taking a new row needs the pool that OnEnable makes.
    ResourceWidget* row = Row(type);
    if (!row) {
        row = TakeRow(*_pool, "resource");
        if (!row) {
            return;
        }
        row->Init(type);
        _widgets[type] = row;
    }
    row->SetValue(value);
}

std::string ResourcesPanel::IconOf(ResourceType type) {
    // Each type's icon is looked up once and then kept, also across a disable.
    auto cached = _icons.find(type);
    if (cached != _icons.end()) {
        return cached->second;
    }
    std::string icon = ResourceIcon(type);
    _icons[type] = icon;
    return icon;
}

void ResourcesPanel::OnResourceChanged(const EventResourceChanged& event) {
    // Only gains are animated: a delta of 30 floats "+30", while spending and a zero change end
    // here.
    if (event.Delta() <= 0) {
        return;
    }
    const std::string icon = IconOf(event.Type);
    if (_withoutEffect) {
        return;
    }
    ResourceWidget* row = Row(event.Type);
    // The effect is placed over the row, so without one there is nowhere to show it. Checking
    // before TakeRow keeps an effect from being taken and left unused.
    if (!row) {
        return;
    }
    ResourceIncomeEffect* effect = TakeRow(*_incomeEffectPool, "gain");
    if (!effect) {
        return;
    }
    // The panel owns the pool, so the callback checks self before it touches this pointer. The
    // taken Ref covers an effect that was destroyed before its animation ended.
    ViewPool<ResourceIncomeEffect>* pool = _incomeEffectPool.get();
    engine::Ref<ResourcesPanel> self(this);
    engine::Ref<ResourceIncomeEffect> taken(effect);
    effect->Set(icon, static_cast<int>(event.Delta()), [self, pool, taken] {
        if (self.Get() && taken.Get()) {
            pool->ReleaseView(taken.Get());
        }
    });
    // The row's position is read once: this code does not move the effect along if the row shifts
    // later.
    effect->SetPosition(row->WorldPosition());
}

void ResourcesPanel::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_layout", _layout);
    visitor.Field("_withoutEffect", _withoutEffect);
}

// ---- unit rows

void UnitCapacityWidget::Init(UnitType type) {
    // Set before subscribing and drawing, because UpdateCapacity ignores every type but this one.
    _type = type;
    if (engine::Image* icon = _iconImage.Get()) {
        icon->SetSprite(UnitIcon(type));
    }
    LevelViewVars& vars = Get::LevelViewVars();
    auto listener = ObservableDictionary<UnitType, int32_t>::Listener::Bind<&UnitCapacityWidget::UpdateCapacity>(this);
    // A repeated Init only changes the type and icon; the subscriptions are already there and
    // filter by the new type.
    if (!_listening) {
        vars.UnitsCapacity.Subscribe(listener);
        vars.UnitsCount.Subscribe(listener);
        _listening = true;
    }
    // Draws the row at once. UnitsPanel calls Init from inside a capacity notification, so the
    // first numbers do not depend on that same notification reaching the new listener. The 0 is
    // not read.
    UpdateCapacity(type, 0);
}

void UnitCapacityWidget::UpdateCapacity(const UnitType& type, const int32_t&) {
    if (type != _type) {
        return;
    }
    LevelViewVars& vars = Get::LevelViewVars();
    // An entry missing from either dictionary counts as 0, so a kind with a capacity of 5 and no
    // count yet shows "0/5".
    int32_t count = 0;
    int32_t capacity = 0;
    vars.UnitsCount.TryGetValue(_type, count);
    vars.UnitsCapacity.TryGetValue(_type, capacity);
    if (engine::TextLabel* text = _text.Get()) {
        text->SetText(fmt::format("{0}/{1}", count, capacity));
        // 3/5 takes the default colour, 5/5 and 6/5 the max one; so does 0/0, since 0 is not below
        // 0.
        text->SetColor(count < capacity ? _defaultColor : _maxCapColor);
    }
}

void UnitCapacityWidget::Deinit() {
    // Safe to repeat: only the first call after an Init has subscriptions to remove.
    if (!_listening) {
        return;
    }
    LevelViewVars& vars = Get::LevelViewVars();
    auto listener = ObservableDictionary<UnitType, int32_t>::Listener::Bind<&UnitCapacityWidget::UpdateCapacity>(this);
    vars.UnitsCapacity.UnSubscribe(listener);
    vars.UnitsCount.UnSubscribe(listener);
    _listening = false;
}

void UnitCapacityWidget::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_iconImage", _iconImage);
    visitor.Field("_text", _text);
    visitor.Field("_defaultColor", _defaultColor);
    visitor.Field("_maxCapColor", _maxCapColor);
    visitor.Field("_type", _type);
}

// ---- the units panel

void UnitsPanel::OnEnable() {
    if (!_pool) {
        _pool = std::make_unique<ViewPool<UnitCapacityWidget>>(_layout.Get(), PrefabPath::UI_UnitCapacityWidget);
    }
    // Only capacities are watched, so a unit kind with a count but no capacity entry gets no row.
    Get::LevelViewVars().UnitsCapacity.Subscribe(
        ObservableDictionary<UnitType, int32_t>::Listener::Bind<&UnitsPanel::OnKeyModified>(this), true);
}

void UnitsPanel::OnDisable() {
    Get::LevelViewVars().UnitsCapacity.UnSubscribe(
        ObservableDictionary<UnitType, int32_t>::Listener::Bind<&UnitsPanel::OnKeyModified>(this));
    if (_pool) {
        // The rows unsubscribe while the pool still lists them as spawned. Without this, released
        // rows would go on listening and redrawing themselves.
        for (UnitCapacityWidget* row : _pool->SpawnedList()) {
            row->Deinit();
        }
        _pool->ReleaseAll();
    }
    // Unlike ResourcesPanel, this panel drops its rows however it was disabled, and builds them
    // again from the capacity entries.
    _widgets.clear();
}

UnitCapacityWidget* UnitsPanel::Row(UnitType type) const {
    auto it = _widgets.find(type);
    return it == _widgets.end() ? nullptr : it->second.Get();
}

void UnitsPanel::OnKeyModified(const UnitType& type, const int32_t&) {
    // An existing row hears the change through its own subscription, so nothing is passed on to it
    // here.
    if (Row(type)) {
        return;
    }
    UnitCapacityWidget* row = TakeRow(*_pool, "unit");
    if (!row) {
        return;
    }
    row->Init(type);
    _widgets[type] = row;
}

void UnitsPanel::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_layout", _layout);
}

}  // namespace game
