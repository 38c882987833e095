/*
 * Round-trips texts through Encryption and checks how the key setting governs the result. The
 * setting is declared before each test and its overrides are dropped afterwards, so a key changed
 * in one test does not reach the next. EncryptString's result is put into base64 before
 * DecryptString gets it, which is the form that call expects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Encryption.h"
#include "engine/core/Settings.h"

namespace {

using Orvane::Encryption;

class EncryptionTest : public testing::Test {
 protected:
  void SetUp() override { Encryption::DeclareSettings(); }
  void TearDown() override { engine::Settings::ResetOverrides(); }

  static std::optional<std::string> RoundTrip(const std::string& text) {
    auto cipher = Encryption::EncryptString(text);
    // A failed encryption comes back as no value, which equals no text, so the comparison fails.
    if (!cipher) return std::nullopt;
    return Encryption::DecryptString(engine::crypto::Base64Encode(*cipher));
  }
};

TEST_F(EncryptionTest, DecryptsWhatItEncrypted) {
  for (const std::string& text :
       std::vector<std::string>{"", "a", "0123456789abcdef", "{\"data\":[1,2,3]}",
                                "加载后台配置 — unicode", std::string(1000, 'x')}) {
    EXPECT_EQ(RoundTrip(text), text);
  }
}

TEST_F(EncryptionTest, TheDefaultKeyIsTheDeclaredSetting) {
  auto key = Encryption::keyArray();
  EXPECT_EQ(std::string(key.begin(), key.end()), "47205813692058471936025847130962");
}

TEST_F(EncryptionTest, AnotherKeyCannotReadTheText) {
  auto cipher = Encryption::EncryptString("secret table");
  ASSERT_TRUE(cipher);
  const std::string base64 = engine::crypto::Base64Encode(*cipher);
  ASSERT_TRUE(engine::Settings::Set(Encryption::kKeySetting, "11111111111111111111111111111111"));
  auto other = Encryption::DecryptString(base64);
  // Another key may give no text or a garbled one; only the original is ruled out.
  EXPECT_NE(other, std::optional<std::string>("secret table"));
}

TEST_F(EncryptionTest, RejectsAKeyOfTheWrongLength) {
  std::string why;
  EXPECT_FALSE(engine::Settings::Set(Encryption::kKeySetting, "1234", &why));
  EXPECT_FALSE(why.empty());
  // The refused value must leave a full 32-byte key in force.
  auto key = Encryption::keyArray();
  EXPECT_EQ(key.size(), 32u);
}

TEST_F(EncryptionTest, TextThatIsNotBase64GivesNothing) {
  EXPECT_FALSE(Encryption::DecryptString("not base64 !!!"));
}

}  // namespace
