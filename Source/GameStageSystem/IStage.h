#pragma once

#include <any>

#include "Source/GameStageSystem/StageId.h"

namespace game {

// A stage or sub-stage of the game's flow. One showing: Initialize (data), Show, then the stage's work, then
// DeInitialize and Hide. The same object is shown again later with a new Initialize.
class IStage {
public:
    virtual ~IStage() = default;

    virtual game::StageId StageId() const = 0;
    // The stage to show after this one; none until the stage knows it.
    virtual game::StageId NextStage() const = 0;
    // data: the stage's argument record (a std::shared_ptr to it), or nothing.
    virtual void Initialize(const std::any& data) = 0;
    virtual void DeInitialize() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace game
