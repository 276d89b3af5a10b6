#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace game {

// A text shown by the interface. It only holds its text until the interface draws it.
class TextLabel : public engine::Component {
public:
    std::string Text;

    void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace game
