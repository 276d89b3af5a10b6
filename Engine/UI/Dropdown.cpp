/*
 * Keeps a chosen index into the options, mirrors it in the caption and builds the list of choices
 * when asked. A left click leads to Show, which wires each item's toggle to OnSelectItem; that
 * goes through SetValue, so listeners run, and then through Hide. The reference to the list
 * doubles as the expanded state, so there is no separate flag to keep in step.
 */
#include "Engine/UI/Dropdown.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Toggle.h"

namespace engine {

ZK_REGISTER_COMPONENT(Dropdown);
ZK_UI_METHOD(Dropdown, Show);
ZK_UI_METHOD(Dropdown, Hide);
ZK_UI_METHOD(Dropdown, SetValue);

void Dropdown::OptionData::Fields(FieldVisitor& visitor) {
    visitor.Field("Text", Text);
    visitor.Field("Image", Image);
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
    // Without options last is -1 and the value becomes 0, which also avoids calling std::clamp
    // with its low bound above the high one. With 3 options, 7 becomes 2 and -4 becomes 0.
    int last = static_cast<int>(Options.size()) - 1;
    value = last < 0 ? 0 : std::clamp(value, 0, last);
    // Compared after clamping: with 3 options and 2 chosen, SetValue(9) changes nothing and calls
    // no listener.
    if (value == _value) {
        return;
    }
    _value = value;
    RefreshShownValue();
    if (notify) {
        OnValueChanged.Invoke(_value);
    }
}

void Dropdown::RefreshShownValue() {
    // Checked again because Options is public and can shrink without passing through Set; an index
    // outside it empties the caption.
    const OptionData* option =
        _value >= 0 && _value < static_cast<int>(Options.size()) ? &Options[static_cast<size_t>(_value)] : nullptr;
    if (TextLabel* caption = CaptionText.Get()) {
        caption->SetText(option ? option->Text : std::string());
    }
    if (engine::Image* image = CaptionImage.Get()) {
        image->SetSprite(option ? option->Image : AssetRef<Sprite>());
    }
}

void Dropdown::Show() {
    if (!IsActiveAndEnabled() || !IsInteractable() || IsExpanded()) {
        return;
    }
    RectTransform* prototype = Template.Get();
    if (!prototype) {
        Log::Error(fmt::format("The drop-down '{}' has no template for its list", GetSceneObject().Name()), this);
        return;
    }
    Ref<SceneObject> list = Instantiate(prototype->GetSceneObject(), &GetSceneObject());
    if (!list) {
        return;
    }
    list->SetName("Dropdown List");
    Toggle* item = list->GetComponentInChildren<Toggle>(true);
    if (!item) {
        Log::Error(fmt::format("The list template of the drop-down '{}' has no Toggle for its items",
                               GetSceneObject().Name()),
                   this);
        Destroy(list);
        return;
    }
    SceneObject* itemParent = item->GetSceneObject().GetParent();
    list->SetActive(true);
    for (size_t i = 0; i < Options.size(); ++i) {
        Toggle* toggle = item;
        // The list's own item serves option 0 and the rest are copies under the same parent, so 4
        // options need 3 copies.
        if (i > 0) {
            Ref<SceneObject> copy = Instantiate(item->GetSceneObject(), itemParent);
            toggle = copy ? copy->GetComponent<Toggle>() : nullptr;
            if (!toggle) {
                continue;
            }
        }
        toggle->GetSceneObject().SetName(fmt::format("Item {}: {}", i, Options[i].Text));
        toggle->GetSceneObject().SetActive(true);
        if (TextLabel* label = toggle->GetComponentInChildren<TextLabel>(true)) {
            label->SetText(Options[i].Text);
        }
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == _value);
        int index = static_cast<int>(i);
        // A Ref instead of a plain this: the listener looks the drop-down up when it fires and
        // does nothing if it is gone.
        Ref<Dropdown> self(this);
        toggle->OnValueChanged.AddListener([self, index](bool) {
            if (Dropdown* d = self.Get()) {
                d->OnSelectItem(index);
            }
        });
    }
    if (Options.empty()) {
        item->GetSceneObject().SetActive(false);
    }
    _list = list;
}

void Dropdown::Hide() {
    if (SceneObject* list = _list.Get()) {
        // Switched off first, so the list is inactive whenever the object itself goes.
        list->SetActive(false);
        Destroy(list);
    }
    _list.Reset();
}

void Dropdown::OnSelectItem(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.Button == PointerButton::Left) {
        Show();
    }
}

void Dropdown::Start() {
    RefreshShownValue();
}

// An open list closes along with its drop-down.
void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Fields(FieldVisitor& visitor) {
    Selectable::Fields(visitor);
    visitor.Field("Options", Options);
    visitor.Field("Value", _value);
    visitor.Field("CaptionText", CaptionText);
    visitor.Field("CaptionImage", CaptionImage);
    visitor.Field("Template", Template);
    visitor.Field("OnValueChanged", OnValueChanged);
}

}  // namespace engine
