#pragma once

#include "Source/Game/UI/Popups/AbstractPopupBase.h"

namespace game {

// A tutorial's information window. Its looks and buttons live in its template; the back key does not
// close it.
class TutorialInfoPopup : public AbstractPopupBase {
public:
    PopupType Type() const override { return PopupType::TutorialInfoPopup; }
    bool IsBackButtonAvailable() const override { return false; }
};

}  // namespace game
