/*
 * Checks Base64 and AES-256 in ECB mode, separately and chained as encrypt, encode, decode,
 * decrypt. Known encodings and one ciphertext from another tool pin the exact output, while round
 * trips cover different lengths. Failures come back as an empty result. For the cipher they also
 * write one log line per call, which the tests count with a capture.
 */
#include "engine/crypto/Cipher.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

using namespace engine::crypto;

// The 32 characters are used directly as key bytes, which gives the 256 bits the cipher needs;
// they are not parsed as hex.
constexpr std::string_view kKey = "47205813692058471936025847130962";

std::string Text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(Base64Test, EncodesWithTheStandardAlphabetAndPadding) {
  const struct {
    // One byte left over needs two padding signs and two bytes need one. The last case produces +
    // and /, the two symbols that differ in the URL variant of the alphabet.
    std::string_view plain, encoded;
  } cases[] = {
      {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Encode(AsBytes(c.plain)), c.encoded) << c.plain;
    const auto decoded = Base64Decode(c.encoded);
    ASSERT_TRUE(decoded) << c.encoded;
    EXPECT_EQ(Text(*decoded), c.plain);
  }
}

TEST(Base64Test, DecodingIgnoresWhitespace) {
  const auto decoded = Base64Decode(" Zm9v\r\nYmFy\n\tZg==\n");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(Text(*decoded), "foobarf");
}

TEST(Base64Test, RejectsInvalidText) {
  // Covers missing or excess padding, data after padding, a character outside the alphabet, the
  // URL variant's - and _, and a byte beyond ASCII.
  for (std::string_view bad :
       {"Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm9v!A==", "Zm-_", "Zm9v\x80"}) {
    EXPECT_FALSE(Base64Decode(bad)) << bad;
  }
}

TEST(AesEcbTest, RoundTripsAnyText) {
  const std::string texts[] = {
      "",
      "Harborland",
      "开始加载游戏相关，中文 UTF-8 文本",
      "0123456789abcdef",  // exactly one block: padding adds a whole block
      std::string(5000, 'x') + "end",
  };
  for (const std::string& text : texts) {
    const auto cipher = AesEcbEncrypt(AsBytes(kKey), AsBytes(text));
    ASSERT_TRUE(cipher);
    // Padding always adds 1 to 16 bytes: empty text gives 16, 10 characters give 16, exactly 16
    // give 32, and 5003 give 5008.
    EXPECT_EQ(cipher->size(), (text.size() / 16 + 1) * 16);
    const auto decoded = Base64Decode(Base64Encode(*cipher));
    ASSERT_TRUE(decoded);
    const auto plain = AesEcbDecrypt(AsBytes(kKey), *decoded);
    ASSERT_TRUE(plain);
    EXPECT_EQ(Text(*plain), text);
  }
}

TEST(AesEcbTest, MatchesAnIndependentImplementation) {
  // printf 'Harborland' | openssl enc -aes-256-ecb -base64 -K <hex of the key's digits>
  const auto cipher = AesEcbEncrypt(AsBytes(kKey), AsBytes("Harborland"));
  ASSERT_TRUE(cipher);
  EXPECT_EQ(Base64Encode(*cipher), "WxXjKMy7xJGRgG/XvzR9Gg==");
}

TEST(AesEcbTest, RefusesAWrongKeyLengthWithOneErrorLine) {
  // A key of 16 bytes would be valid for AES-128, yet it is refused like the others because only
  // 32 bytes are accepted.
  for (std::string_view key : {std::string_view{}, kKey.substr(0, 16), kKey.substr(0, 31)}) {
    engine::LogCapture log;
    EXPECT_FALSE(AesEcbEncrypt(AsBytes(key), AsBytes("text")));
    // The data is one whole block, so the key length is what is left to object to.
    EXPECT_FALSE(AesEcbDecrypt(AsBytes(key), Bytes(16, 0)));
    EXPECT_EQ(log.Lines().size(), 2u);
  }
}

TEST(AesEcbTest, RefusesDamagedDataOrAWrongKeyWithOneErrorLine) {
  const auto cipher = AesEcbEncrypt(AsBytes(kKey), AsBytes("some configuration text"));
  ASSERT_TRUE(cipher);
  // The 23 characters encrypt to 32 bytes; dropping one leaves 31, which is no whole number of
  // blocks.
  Bytes truncated(cipher->begin(), cipher->end() - 1);
  const std::string otherKey = "11111111111111111111111111111111";
  const struct {
    const char* name;
    std::string_view key;
    Bytes data;
  } cases[] = {
      {"truncated", kKey, truncated},
      {"empty", kKey, {}},
      {"wrong key", otherKey, *cipher},
  };
  for (const auto& c : cases) {
    // A fresh capture per case keeps the count of one from mixing with the lines of earlier cases.
    engine::LogCapture log;
    EXPECT_FALSE(AesEcbDecrypt(AsBytes(c.key), c.data)) << c.name;
    EXPECT_EQ(log.Lines().size(), 1u) << c.name;
  }
}

}  // namespace
