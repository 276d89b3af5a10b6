#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/Serialization/Base64.h"
#include "Source/Serialization/Encryptor.h"
#include "Source/Serialization/SerializationFactory.h"
#include "Source/Storage/InstallationDataModel.h"
#include "Tests/Support/EngineTest.h"

namespace {

using game::Base64;
using game::Encryptor;

constexpr const char* Key = "5f2c8e1a-9b3d-4c7e-8f10-2a6b4d9e0c31";

class EncryptorTest : public zktest::StaticsTest {};

// The saved form of a new installation record under a known key. Files on players' devices hold exactly
// this: any change to the JSON form, the markers or the scramble breaks every existing save.
TEST_F(EncryptorTest, ANewInstallationRecordScramblesToItsPinnedBytes) {
    const std::string json = game::SerializationFactory::SerializeWithSettings(game::InstallationDataModel{});
    EXPECT_EQ(json, R"({"InstallationId":null,"IapPurchaseHistoryData":{},"BundleExpiredHistoryData":{},)"
                    R"("EventsPurchases":[],"ChestPurchaseData":{},"LastBuyID":null,"LastBuySubId":null,)"
                    R"("Managers":[],"LastTenIaps":[]})");
    EXPECT_EQ(
        Encryptor(Key).Encrypt(json),
        "CTxOTkR7DUsRUA1BWBZaC0N9BxVfQ00KXRwPewBGMkEWWg1REFZ5XBVGDEocdQBZWEAJH1AYQXUQQ1wKVHVVQghEB1AsUBZE"
        "DEFIcQdGAhpfShwBGydFAUNAEGcQX1sOUENIQUMMOWlIGyZYBkBFZRNAAFAEQgRpWBZSRhdPHhtHYVkVRXJYSyhyQA4KTAlc"
        "TxF9VBVGIU0cYhRPcAYRXkNBD1tJD3UHX1FKVxNFQA4/ZEkSL1JCQTJXDXEEQRIPAzluGUk8DA==");
}

// 16-bit units: Cyrillic, a symbol and a character outside the basic plane (a surrogate pair).
TEST_F(EncryptorTest, TextOutsideAsciiIsScrambledByItsSixteenBitUnits) {
    EXPECT_EQ(Encryptor(Key).Encrypt("Привет, €𝄞!"), "CTxO0KrQptCK0ZHQjdCnHUHigoHwk5W8Ekk8DA==");
}

TEST_F(EncryptorTest, UnscramblingGivesEveryTextBack) {
    const Encryptor encryptor(Key);
    for (const std::string& text :
         std::vector<std::string>{"{}", "{\"a\":1}", "x", "Привет, €𝄞!", std::string("nul\0inside", 10),
                                  std::string(1000, 'z'), "  padded  "}) {
        SCOPED_TRACE(text);
        const std::string scrambled = encryptor.Encrypt(text);
        EXPECT_NE(scrambled, text);
        EXPECT_EQ(encryptor.Decrypt(scrambled), text);
    }
}

TEST_F(EncryptorTest, XorIsItsOwnInverse) {
    const std::string once = Encryptor::XOREncrypt("Привет, €𝄞! {\"k\":1}", Key);
    EXPECT_EQ(Encryptor::XOREncrypt(once, Key), "Привет, €𝄞! {\"k\":1}");
}

// Keys outside ASCII can turn a unit into half of a surrogate pair with no partner; such a key must still
// read back what it wrote (the game only makes ASCII keys, but the preference can hold anything).
TEST_F(EncryptorTest, KeysOutsideAsciiReadBackWhatTheyWrote) {
    const std::string keys[] = {"😀", "a😀", "ключ", "中文钥匙", "€", "Schlüssel-😀-中"};
    const std::string texts[] = {"{}", R"({"UserID":"x","LAV":"1.0.0"})", "Привет, €𝄞!", "阭€😀 mixed 中",
                                 "z"};
    for (const std::string& key : keys) {
        const Encryptor encryptor(key);
        for (const std::string& text : texts) {
            SCOPED_TRACE(key + " / " + text);
            const std::string scrambled = encryptor.Encrypt(text);
            EXPECT_EQ(encryptor.Decrypt(scrambled), text);
            EXPECT_EQ(Encryptor::XOREncrypt(Encryptor::XOREncrypt(text, key), key), text);
        }
    }
}

TEST_F(EncryptorTest, BlankTextsPassUnchanged) {
    const Encryptor encryptor(Key);
    for (const std::string text : {"", " ", "\t\r\n "}) {
        EXPECT_EQ(encryptor.Encrypt(text), text);
        EXPECT_EQ(encryptor.Decrypt(text), text);
    }
}

// Plain JSON (written with scrambling off), another key's text and Base64 without the markers all pass
// through, so that the loader sees what the file holds.
TEST_F(EncryptorTest, TextsNotScrambledWithThisKeyPassUnchanged) {
    const Encryptor encryptor(Key);
    const std::string otherKeys = Encryptor("00000000-1111-2222-3333-444444444444").Encrypt("{\"a\":1}");
    for (const std::string& text :
         {std::string("{\"LevelIdIncremental\":3}"), otherKeys, Base64::Encode("no markers here"),
          std::string("null"), std::string("QQ==")}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(encryptor.Decrypt(text), text);
    }
}

TEST_F(EncryptorTest, AMissingKeyIsRefused) {
    EXPECT_THROW(Encryptor(std::nullopt), std::invalid_argument);
    EXPECT_THROW(Encryptor(std::string()), std::invalid_argument);
    try {
        Encryptor(std::nullopt);
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("encryptionKey"), std::string::npos);
    }
}

TEST_F(EncryptorTest, Base64FollowsTheStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe", "//4="},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(Base64::Decode(encoded), std::optional<std::string>(plain));
    }
}

// A file may end with a line break, or an editor may add one.
TEST_F(EncryptorTest, Base64SkipsWhiteSpaceAroundTheText) {
    for (const char* text : {"Zm9v\n", " Zm9v", "\r\nZm9v\r\n", "\tZm9v \f\v"}) {
        EXPECT_EQ(Base64::Decode(text), std::optional<std::string>("foo")) << text;
    }
    const Encryptor encryptor(Key);
    EXPECT_EQ(encryptor.Decrypt(encryptor.Encrypt("{\"a\":1}") + "\n"), "{\"a\":1}");
}

TEST_F(EncryptorTest, Base64RefusesWhatIsNotBase64) {
    for (const char* text : {"Zg=", "Zg=a", "Z===", "Zm9v!A==", "{\"a\":1}", "Zg==Zg==", "Zm 9v"}) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

}  // namespace
