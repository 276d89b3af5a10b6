#include "Source/Settings/NetworkTimeSettings.h"

#include "Engine/Scene/FieldVisitor.h"

namespace game {

void NetworkTimeSettings::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("ServerHost", ServerHost);
}

void NetworkTimeSettings::Apply() {
    auto asset = Asset();
    if (asset.IsAlive() && asset->ServerHost.find_first_not_of(" \t\r\n") != std::string::npos) {
        NetworkTimeHelper::SetServerHost(asset->ServerHost);
    }
}

}  // namespace game
