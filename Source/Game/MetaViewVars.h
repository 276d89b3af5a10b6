#pragma once

namespace game {

// The menu layer's view state; it holds nothing yet.
class MetaViewVars {};

}  // namespace game
