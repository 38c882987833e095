// A sealed balancing table: the first byte picks whether the rest is sealed first (to reach the
// JSON and the rows) and which table it stands for.
#include <memory>

#include "FuzzSupport.h"
#include "config/OVGameConfig.h"
#include "data/Encryption.h"
#include "engine/crypto/Cipher.h"
#include "engine/resources/Resources.h"

// Feeds one input to the game's table loaders. The bytes after the first become a text asset at
// the chosen table's path, and the matching OVGameConfig getter then reads it. The getters'
// results are ignored: a crash or an exception other than ConfigError is the finding. An empty
// input has no selector byte and ends at once.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  if (size == 0) return 0;
  using Orvane::OVGameConfig;
  std::string text(fuzz::Text(data + 1, size - 1));
  if (data[0] & 1) {
    auto sealed = Orvane::Encryption::EncryptString(text);
    if (!sealed) return 0;
    text = engine::crypto::Base64Encode(*sealed);
  }
  static const char* const kTables[] = {
      "OVPortConfig",      "OVDockConfig102001", "OVBoatConfig",      "OVBoatWeightConfig",
      "OVParkBaseConfig",  "OVParkConfig101001", "OVParkSenceConfig", "OVManager103001",
      "FlutterPropConfig", "OVPlayerConfig",     "Decoration103001",  "RotaryTableConfig"};
  // The low bit is spent on sealing, so the upper seven pick the table: 0x0F seals the text and
  // gives 15 >> 1 = 7, OVManager103001.
  const std::size_t table = (data[0] >> 1) % std::size(kTables);
  const std::string path = std::string(OVGameConfig::ConfigFileFloder) + kTables[table];
  // Both outlive a call, so they are emptied first; otherwise a table kept from an earlier input
  // could answer for this one.
  engine::Resources::Clear();
  OVGameConfig::ClearCaches();
  auto asset = std::make_shared<engine::TextAsset>();
  asset->path = path;
  asset->text = std::move(text);
  engine::Resources::Register<engine::TextAsset>(path, asset);
  try {
    // The case numbers follow the order of kTables, so a table added or moved there needs the same
    // change here.
    switch (table) {
      case 0:
        OVGameConfig::GetOVPorkLevelConfig();
        break;
      case 1:
        OVGameConfig::GetOVDockLevelConfig(102001);
        break;
      case 2:
        OVGameConfig::GetOVBoatConfigs();
        break;
      case 3:
        OVGameConfig::GetOVBoatWeightConfig(1);
        break;
      case 4:
        OVGameConfig::GetParkConfig(101001);
        break;
      case 5:
        OVGameConfig::GetOVParkLevelConfig(101001);
        break;
      case 6:
        OVGameConfig::GetParkSceneIndex(101001, 3);
        break;
      case 7:
        OVGameConfig::GetOVManagerConfig(103001);
        break;
      case 8:
        OVGameConfig::GetOVManagerConfig();
        break;
      case 9:
        OVGameConfig::GetOVPlayerLevelConfig();
        break;
      case 10:
        OVGameConfig::GetOVDecorationConfig(103001);
        break;
      default:
        OVGameConfig::GetRotaryTableConfig();
        break;
    }
  } catch (const Orvane::ConfigError&) {
    // A broken table is a configuration error, which is what the game expects.
  }
  return 0;
}
