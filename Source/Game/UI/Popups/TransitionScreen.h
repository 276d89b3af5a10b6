#pragma once

#include "Source/Game/UI/Popups/AbstractPopupBase.h"

namespace game {

// The screen shown while the game moves between stages. Its looks live in its template; the back key does
// not close it.
class TransitionScreen : public AbstractPopupBase {
public:
    PopupType Type() const override { return PopupType::TransitionScreen; }
    bool IsBackButtonAvailable() const override { return false; }
};

}  // namespace game
