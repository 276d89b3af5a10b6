#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Source/Serialization/Encryptor.h"
#include "Source/Serialization/IGameDataReader.h"
#include "Source/Serialization/IGameDataWriter.h"
#include "Source/Serialization/ITextPreference.h"
#include "Source/Serialization/SaveJson.h"

namespace game {

// Turns records into save texts and back, and keeps the installation's scramble key. The key is made on
// first use (on the main thread, during start-up) when the preference "EncryptionKey" holds none, and is
// flushed to storage at once, since every file written from then on can only be read with it.
class SerializationFactory {
public:
    static constexpr const char* EncryptionKeyPreference = "EncryptionKey";

    // Makes the text preference on a key; the storage layer registers it when the program loads.
    using PreferenceMaker = std::function<std::unique_ptr<ITextPreference>(const std::string& key)>;
    static bool SetPreferenceMaker(PreferenceMaker maker);

    // Whether saves are scrambled; true unless changed.
    static bool IsEncryptionEnabled();
    static void SetEncryptionEnabled(bool enabled);

    // The preference that keeps the key. Throws std::logic_error when no maker is registered.
    static ITextPreference& EncryptionKey();
    // The scrambler of the installation's key. Safe to keep and use on any thread.
    static std::shared_ptr<const Encryptor> Encoder();

    // Compact JSON, no type names.
    template <class T>
    static std::string SerializeWithSettings(const T& instance) {
        return ToSaveText(instance);
    }

    // Throws SaveFormatError for text that is not JSON or does not fit the record.
    template <class T>
    static T DeserializeWithSettings(std::string_view json) {
        T instance{};
        FromSaveJson(ParseDocument(json), instance);
        return instance;
    }

    template <class T>
    static T CreateFromJson(IGameDataReader& reader, bool encoded) {
        return DeserializeWithSettings<T>(ReadText(reader, encoded));
    }

    // Fills the members of an existing instance that the file holds.
    template <class T>
    static void PopulateFromJson(T& instance, IGameDataReader& reader, bool encoded) {
        FromSaveJson(ParseDocument(ReadText(reader, encoded)), instance);
    }

    template <class T>
    static void SaveToJson(const T& instance, IGameDataWriter& writer, bool encoded) {
        std::string text = SerializeWithSettings(instance);
        writer.WriteAll(encoded ? Encoder()->Encrypt(text) : text);
    }

    // Parses with the depth limit of text from outside (engine::JsonText). Throws SaveFormatError whose
    // message quotes at most a short excerpt of the text.
    static SaveJson ParseDocument(std::string_view json);
    // The reader's text, unscrambled when encoded.
    static std::string ReadText(IGameDataReader& reader, bool encoded);

    // Forgets the key and the scrambler (the next use reads the preference again) and turns scrambling on.
    static void Reset();
};

}  // namespace game
