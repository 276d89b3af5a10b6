#pragma once

#include "Source/Game/Hints/HintClickData.h"

namespace game {

// The marker window as the hint service sees it: the interface's HintClickWindow popup.
class IHintClickWindow {
public:
    virtual ~IHintClickWindow() = default;

    virtual bool IsHintShown() const = 0;
    // Shows the marker over the data's element.
    virtual void ShowHint(const HintClickData& data) = 0;
    virtual void HideHint() = 0;
};

}  // namespace game
