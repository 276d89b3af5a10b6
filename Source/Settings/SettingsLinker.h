#pragma once

namespace game {

// The settings assets, each loaded once by its class name; reached through Get::Settings. The assets come
// with the settings feature.
class SettingsLinker {
public:
    virtual ~SettingsLinker() = default;
};

}  // namespace game
