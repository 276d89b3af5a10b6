/*
 * Exposes the time server's host name to the visitor and hands it to NetworkTimeHelper on Apply.
 */
#include "Source/Settings/NetworkTimeSettings.h"

#include "Engine/Scene/FieldVisitor.h"
#include "Source/Serialization/TextUnits.h"

namespace game {

void NetworkTimeSettings::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("ServerHost", ServerHost);
}

void NetworkTimeSettings::Apply() {
    auto asset = Asset();
    // The asset must be alive before its host is read.
    if (asset.IsAlive() && !TextUnits::IsBlank(asset->ServerHost)) {
        NetworkTimeHelper::SetServerHost(asset->ServerHost);
    }
}

}  // namespace game
