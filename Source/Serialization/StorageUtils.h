#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Source/Serialization/Base64.h"
#include "Source/Serialization/SaveJson.h"
#include "Source/Serialization/SerializationFactory.h"

namespace game {

// Saving and loading of whole records, one file each in the data folder.
//
// A save serialises the record on the calling thread (the main thread), so the worker never sees a record
// that the game is changing, and hands the text to the thread pool. There, under the one save lock, the
// text is scrambled and written atomically. A save that has been overtaken by a later save of the same file
// is dropped, so the file always ends with the newest state.
//
// A load that cannot read or parse its file logs "Load FAILED: ", moves the file aside as
// "<file>.corrupt" and reports no record, so the fresh record that replaces it never destroys the old data.
class StorageUtils {
public:
    // Queues one save of the record to path + extension; returns at once. An absent record writes nothing
    // and logs "Attempt to save NULL data, <file>"; a failure logs "Save FAILED".
    template <class T>
    static void Save(const std::string& path, const T* data, std::string_view extension, bool encoded) {
        std::optional<std::string> text;
        const std::string fullPath = path + std::string(extension);
        if (data) {
            try {
                text = SerializationFactory::SerializeWithSettings(*data);
            } catch (const std::exception& e) {
                ReportSaveFailure(fullPath, e.what());
                return;
            }
        }
        QueueSave(fullPath, std::move(text), encoded);
    }
    template <class T>
    static void Save(const std::string& path, const std::shared_ptr<T>& data, std::string_view extension,
                     bool encoded) {
        Save(path, data.get(), extension, encoded);
    }

    // False when there is no file at filePath + extension. True otherwise: with the record, or with none
    // after "Load FAILED: " when the file could not be read or parsed (it is then kept aside).
    template <class T>
    static bool TryLoadData(const std::string& filePath, std::shared_ptr<T>& data, std::string_view extension,
                            bool encoded) {
        data.reset();
        return LoadDocument(filePath, extension, encoded, [&data](const SaveJson& document) {
            auto record = std::make_shared<T>();
            FromSaveJson(document, *record);
            data = std::move(record);
        });
    }

    // -1, 0 or 1. Versions are compared part by part at each "."; a missing or empty part counts as 0. A part
    // that is not a decimal number counts by its leading digits ("2b" as 2, "rc" as 0), so no version text
    // makes the comparison fail.
    static int CompareVersion(std::string_view version1, std::string_view version2);
    // Whether every part of the version is empty or a decimal number.
    static bool IsNumericVersion(std::string_view version);

    // Base64 of the record's JSON, unscrambled; and back.
    template <class T>
    static std::string SerializeBase64(const T& value) {
        return Base64::Encode(SerializationFactory::SerializeWithSettings(value));
    }
    // Throws SaveFormatError for text that is not Base64 of a fitting record.
    template <class T>
    static T DeserializeBase64(std::string_view text) {
        std::optional<std::string> json = Base64::Decode(text);
        if (!json) {
            throw SaveFormatError("The text is not Base64");
        }
        return SerializationFactory::DeserializeWithSettings<T>(*json);
    }

    // A deep copy made through the saved form: nested records are copied, not shared; absent stays absent.
    template <class T>
    static T CloneObjectSerializable(const T& source) {
        T copy{};
        FromSaveJson(SerializationFactory::ParseDocument(ToSaveText(source)), copy);
        return copy;
    }
    template <class T>
    static std::shared_ptr<T> CloneObjectSerializable(const std::shared_ptr<T>& source) {
        if (!source) {
            return nullptr;
        }
        return std::make_shared<T>(CloneObjectSerializable(*source));
    }

    // Deletes every file and folder in the data folder except the stored preferences.
    static void DeleteUser();

    // Blocks until every queued save has been written or has failed. Call it from the main thread.
    static void WaitForPendingSaves();

    // Waits for the queued saves and forgets what was written and kept aside.
    static void Reset();

private:
    static void QueueSave(std::string fullPath, std::optional<std::string> text, bool encoded);
    // Logs "Save FAILED", and what failed on a line of its own.
    static void ReportSaveFailure(const std::string& fullPath, std::string_view reason);
    static bool LoadDocument(const std::string& filePath, std::string_view extension, bool encoded,
                             const std::function<void(const SaveJson&)>& fill);
};

}  // namespace game
