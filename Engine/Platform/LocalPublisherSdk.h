#pragma once

#include <filesystem>

#include "Engine/Platform/IPublisherSdk.h"

namespace engine {

// The SDK stand-in that runs offline. Initialising is immediate and reads the remote configuration from
// "remote_config.json" in the data folder when that file exists: a JSON object whose members GameEconomy,
// LevelsEconomy and ShopEconomy hold the texts (a JSON object or array there is taken as its JSON text).
// Without the file every text is blank; a file that cannot be read or parsed is logged as an error and
// every text stays blank.
class LocalPublisherSdk : public IPublisherSdk {
public:
    static constexpr const char* RemoteConfigFileName = "remote_config.json";

    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    const GameConfig& GetGameConfig() const override { return _gameConfig; }

    // Where the remote configuration is read from.
    static std::filesystem::path RemoteConfigPath();
    // The configuration held by the file at the path, under the rules above.
    static GameConfig ReadRemoteConfig(const std::filesystem::path& path);

private:
    bool _initialized = false;
    GameConfig _gameConfig;
};

}  // namespace engine
