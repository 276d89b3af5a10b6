#pragma once

#include "Source/Core/Pools/AbstractBaseViewUI.h"

namespace game {

// An interface view for templates that need no behaviour beyond the base.
class GenericUIView final : public AbstractBaseViewUI {};

}  // namespace game
