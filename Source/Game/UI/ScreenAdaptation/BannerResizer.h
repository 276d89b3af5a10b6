#pragma once

#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"

namespace game {

class ProgressService;

// Keeps a panel's bottom offset at 0 whenever the no-ads state changes, while it is enabled.
class BannerResizer : public AbstractBaseViewUI {
public:
    void UpdateView();

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAdsOffChanged(const bool& purchased);

    engine::Ref<engine::RectTransform> _root;
    ProgressService* _progressService = nullptr;
};

}  // namespace game
