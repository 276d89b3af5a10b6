#pragma once

#include "Engine/UI/ScrollRect.h"

namespace game {

// A scroll view whose elastic overscroll is capped: after its own late update, the content's position on
// each axis that scrolls is kept within [min(viewport - content, 0) - maxOverscroll, maxOverscroll].
class LimitedElasticScrollRect : public engine::ScrollRect {
public:
    float maxOverscroll = 100;

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void LateUpdate() override;
};

}  // namespace game
