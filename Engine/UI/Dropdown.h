#pragma once

#include <string>
#include <vector>

#include "Engine/Render2D/Sprite.h"
#include "Engine/Resources/AssetRef.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiEvent.h"

namespace engine {

class Image;
class RectTransform;
class SceneObject;
class TextLabel;

// A control that shows the chosen one of its options and, when clicked, a list of all of them to choose
// from. The list is a copy of Template (an inactive object, usually its child) made under the drop-down: the
// first Toggle in it is the item, copied once per option, its first TextLabel showing the option's text and
// its toggle on for the chosen option. Choosing an item sets the value and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string Text;
        AssetRef<Sprite> Image;

        void Fields(FieldVisitor& visitor);
    };

    std::vector<OptionData> Options;
    UiEvent<int> OnValueChanged{"a drop-down's change"};
    Ref<TextLabel> CaptionText;
    Ref<engine::Image> CaptionImage;
    Ref<RectTransform> Template;

    int Value() const { return _value; }
    // Clamped to the options; runs the listeners when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // The caption shows the chosen option.
    void RefreshShownValue();

    bool IsExpanded() const { return _list.IsAlive(); }
    void Show();
    void Hide();
    // The list shown, or nullptr.
    SceneObject* List() const { return _list.Get(); }

    void OnPointerClick(PointerEventData& data) override;

    void Fields(FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void OnSelectItem(int index);

    int _value = 0;
    Ref<SceneObject> _list;
};

}  // namespace engine
