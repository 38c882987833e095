#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "config/OVGameConfig.h"
#include "data/Encryption.h"
#include "engine/crypto/Cipher.h"
#include "engine/resources/Resources.h"
#include "support/TestSupport.h"

namespace config_test {

// A temporary resource root that tests fill with small sealed tables. The lookups' caches
// are dropped on entry and exit so every test reads its own files.
class ConfigFixture : public ::testing::Test {
 protected:
  void SetUp() override { Use(root_.Path()); }
  void TearDown() override { Use(testing_support::ResourceDir()); }

  static void Use(const std::filesystem::path& root) {
    engine::Resources::Clear();
    engine::Resources::SetRoot(root);
    Orvane::OVGameConfig::ClearCaches();
  }

  // Writes `text` as the resource ConfigFile/GameConfig/<name>, sealed unless told otherwise.
  void WriteTable(const std::string& name, const std::string& text, bool seal = true) {
    const std::filesystem::path file = root_ / ("ConfigFile/GameConfig/" + name + ".bytes");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    if (seal) {
      auto bytes = Orvane::Encryption::EncryptString(text);
      ASSERT_TRUE(bytes.has_value());
      out << engine::crypto::Base64Encode(*bytes);
    } else {
      out << text;
    }
  }

  testing_support::TempDir root_;
};

}  // namespace config_test
