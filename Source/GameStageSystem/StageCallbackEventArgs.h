#pragma once
// layer: leaf

#include <any>

namespace game {

// What a finishing stage hands to the next one.
class StageCallbackEventArgs {
public:
    // The next stage's argument record, or nothing; passed to its Initialize as it is.
    std::any ObjArgs;
};

}  // namespace game
