#pragma once

#include "Source/Core/Pools/AbstractBaseView.h"

namespace game {

// A pooled world item that flies from a killed enemy to the HUD's soft-currency counter (template
// "Prefabs/2D/DropItemSc").
class DropItem : public AbstractBaseView {};

}  // namespace game
