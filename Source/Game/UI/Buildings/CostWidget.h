#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Action.h"
#include "Source/Core/Observables/ObservableDictionary.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"
#include "Source/Utils/CultureInfo.h"

namespace game {

// A price label of one kind of balance (a resource or a currency): its icon, the amount in plain digits, and
// the warning colour while the balance held in the view state is below the price. Traits give the icon of a
// kind and the balances it watches.
template <class Kind, class Traits>
class CostWidget : public AbstractBaseViewUI {
public:
    // Remembers the kind and the price and follows the balance until Deinit. Again while bound: one listener.
    void Init(Kind type, int32_t cost) {
        Deinit();
        _type = type;
        _cost = cost;
        SetCostData(type, cost);
        Traits::Balances().Subscribe(Listener());
        _listening = true;
        int64_t amount = 0;
        Traits::Balances().TryGetValue(type, amount);
        Recolor(amount);
    }

    void Deinit() {
        if (_listening) {
            _listening = false;
            Traits::Balances().UnSubscribe(Listener());
        }
    }

    // Only the icon and the text: no listening, no colour, nothing remembered.
    void SetCostData(Kind type, int32_t cost) {
        if (engine::Image* icon = _icon.Get()) {
            icon->SetSprite(engine::AssetRef<engine::Sprite>(Traits::IconOf(type)));
        }
        if (engine::TextLabel* text = _text.Get()) {
            text->SetText(std::to_string(cost));
        }
    }

    Kind Type() const { return _type; }
    int32_t Cost() const { return _cost; }
    bool IsListening() const { return _listening; }
    engine::TextLabel* Text() const { return _text.Get(); }
    engine::Image* Icon() const { return _icon.Get(); }
    engine::Color DefaultColor() const { return _defaultColor; }
    engine::Color NotEnoughColor() const { return _notEnoughColor; }

    void Fields(engine::FieldVisitor& visitor) override {
        AbstractBaseViewUI::Fields(visitor);
        visitor.Field("_icon", _icon);
        visitor.Field("_text", _text);
        visitor.Field("_defaultColor", _defaultColor);
        visitor.Field("_notEnoughColor", _notEnoughColor);
    }

protected:
    void OnDestroy() override {
        Deinit();
        AbstractBaseViewUI::OnDestroy();
    }

private:
    using BalanceListener = Action<const Kind&, const int64_t&>;

    BalanceListener Listener() { return BalanceListener::template Bind<&CostWidget::OnBalanceChanged>(this); }

    void OnBalanceChanged(const Kind& type, const int64_t& amount) {
        if (type == _type) {
            Recolor(amount);
        }
    }

    void Recolor(int64_t amount) {
        if (engine::TextLabel* text = _text.Get()) {
            text->SetColor(amount < _cost ? _notEnoughColor : _defaultColor);
        }
    }

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::TextLabel> _text;
    engine::Color _defaultColor = engine::Color::White();
    engine::Color _notEnoughColor{1.0f, 0.41f, 0.41f, 1.0f};
    Kind _type{};
    int32_t _cost = 0;
    bool _listening = false;
};

}  // namespace game
