/*
 * Loads the purchase record from the data folder and queues its writes, with reading and writing
 * sharing one path, extension and encryption setting. PreInit loads and Init then saves, so a
 * first start also queues a file.
 */
#include "Source/Storage/InstallationDataStorageService.h"

#include "Engine/Storage/DataFolder.h"
#include "Source/Game/Get.h"
#include "Source/Serialization/StorageUtils.h"
#include "Source/Storage/ProgressService.h"

namespace game {

namespace {
constexpr const char* Extension = ".bin";
}  // namespace

void InstallationDataStorageService::PreInit(EventVariable<int32_t>& lockCounter) {
    Service::PreInit(lockCounter);
    _progressStorageService = Get::Service<ProgressService>();
    Load();
}

void InstallationDataStorageService::Init() {
    Service::Init();
    Save();
}

void InstallationDataStorageService::Load() {
    std::shared_ptr<InstallationDataModel> loaded;
    // A load can succeed and still give a null pointer; both cases end in an empty record, so Load
    // always leaves a model.
    if (StorageUtils::TryLoadData(Path(), loaded, Extension, SerializationFactory::IsEncryptionEnabled()) &&
        loaded) {
        _model = std::move(loaded);
    } else {
        _model = std::make_shared<InstallationDataModel>();
    }
}

void InstallationDataStorageService::Save() {
    StorageUtils::Save(Path(), _model, Extension, SerializationFactory::IsEncryptionEnabled());
}

std::string InstallationDataStorageService::Path() {
    return (engine::DataFolder::Path() / "installation_data").string();
}

}  // namespace game
