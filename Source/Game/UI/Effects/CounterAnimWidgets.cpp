/*
 * Passes the counter widgets' fields to a visitor, with the base fields before the currency; the
 * Action callback is not among them.
 */
#include "Source/Game/UI/Effects/CounterAnimWidgets.h"

#include "Engine/Scene/FieldVisitor.h"

namespace game {

void BaseCounterAnimWidget::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Amount", Amount);
    visitor.Field("Root", Root);
    visitor.Field("Duration", Duration);
}

void CurrencyAnimWidget::Fields(engine::FieldVisitor& visitor) {
    BaseCounterAnimWidget::Fields(visitor);
    visitor.Field("CurrencyType", CurrencyType);
}

}  // namespace game
