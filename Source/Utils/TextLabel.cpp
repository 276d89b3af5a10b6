/*
 * Registers the label component and lists its text for the engine's field visitors.
 */
#include "Source/Utils/TextLabel.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"

namespace game {

ZK_REGISTER_COMPONENT(TextLabel);

void TextLabel::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Text", Text);
}

}  // namespace game
