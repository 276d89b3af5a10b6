#pragma once

#include <string>

#include "Source/Core/Settings/SettingsScriptableObject.h"
#include "Source/Utils/NetworkTimeHelper.h"

namespace game {

// Where the trusted clock takes its time from.
class NetworkTimeSettings : public SettingsScriptableObject<NetworkTimeSettings> {
public:
    // A public NTP server, reached by host name on UDP port 123.
    std::string ServerHost = NetworkTimeHelper::DefaultServerHost;

    void Fields(engine::FieldVisitor& visitor) override;

    // Hands the stored server to the clock; the clock keeps its default when the asset is missing or blank.
    static void Apply();
};

}  // namespace game
