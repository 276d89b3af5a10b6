#pragma once

#include <memory>
#include <string>

#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"
#include "Source/Storage/InstallationDataModel.h"

namespace game {

class ProgressService;

// Owns the installation's purchase bookkeeping: loads "installation_data.bin" before any service's Init,
// writes it at every start and whenever the shop asks.
class InstallationDataStorageService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = 1000};

    void PreInit(EventVariable<int32_t>& lockCounter) override;
    void Init() override;

    void Load();
    // Queues a write of the record; it happens on a worker.
    void Save();

    InstallationDataModel* Model() const { return _model.get(); }
    const std::shared_ptr<InstallationDataModel>& ModelPtr() const { return _model; }
    void SetModel(std::shared_ptr<InstallationDataModel> model) { _model = std::move(model); }

    // The data folder joined with "installation_data", without the extension.
    static std::string Path();

private:
    std::shared_ptr<InstallationDataModel> _model;
    ProgressService* _progressStorageService = nullptr;
};

}  // namespace game
