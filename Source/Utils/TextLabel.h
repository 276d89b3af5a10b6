#pragma once

#include "Engine/UI/TextLabel.h"

namespace game {

// The interface's text label.
using TextLabel = engine::TextLabel;

}  // namespace game
