#pragma once

#include "Source/Core/Pools/AbstractBaseView.h"

namespace game {

// A view for templates that need no behaviour beyond the base.
class GenericView final : public AbstractBaseView {};

}  // namespace game
