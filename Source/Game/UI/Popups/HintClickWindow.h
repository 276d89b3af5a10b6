#pragma once

#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Ref.h"
#include "Source/Game/Hints/HintClickElement.h"
#include "Source/Game/Hints/IHintClickWindow.h"
#include "Source/Game/UI/Popups/AbstractPopupBase.h"

namespace game {

// The click hint's marker: shown with a HintClickData, it places its pointer on the element (upside down when
// the data says so), follows the element every frame, and hides itself at the next press anywhere. It locks
// no input, so that press also reaches what lies under it. When its element goes (or it was shown without
// one) it hides itself, as there is nothing left to point at.
class HintClickWindow : public AbstractPopupBase, public IHintClickWindow {
public:
    bool IsLockInput() const override { return false; }
    PopupType Type() const override { return PopupType::HintClickWindow; }
    bool IsTopMost() const override { return true; }

    bool IsHintShown() const override { return IsShowed(); }
    void ShowHint(const HintClickData& data) override { Show(std::any(data)); }
    void HideHint() override { Hide(); }

    HintClickElement* CurrentElement() const { return _currentElement.Get(); }
    engine::RectTransform* PointerRoot() const { return _pointerRoot.Get(); }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnShow(const std::any& args) override;
    void OnHide() override;
    void Update() override;

private:
    void FollowElement(HintClickElement& element);

    engine::Ref<engine::RectTransform> _pointerRoot;
    engine::Ref<HintClickElement> _currentElement;
};

}  // namespace game
