/*
 * Checks the interface's texts from the language file up to the components that show them: filling
 * placeholders, reading and falling back between languages, choosing a language by channel policy,
 * and updating labels, images and marked nodes. Some tests read the shipped files, others write a
 * small encrypted file into a temporary root. Localization, Configs and Resources are
 * process-wide; the fixture restores only the resource root, so a test that depends on a language
 * or a policy sets it itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/Encryption.h"
#include "data/Utils.h"
#include "engine/core/Log.h"
#include "engine/crypto/Cipher.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "services/Configs.h"
#include "services/LanguageAdapter.h"
#include "services/Localization.h"
#include "services/Localize.h"
#include "support/TestSupport.h"

namespace {

using Orvane::Localization;

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Clear();
    engine::Resources::SetRoot(testing_support::ResourceDir());
  }
  // Tests that point the root at their own temporary folder would otherwise leave it set for the
  // next test, after that folder's TempDir has ended.
  void TearDown() override {
    engine::Resources::Clear();
    engine::Resources::SetRoot(testing_support::ResourceDir());
  }
  static Localization& loc() { return Localization::Instance(); }
};

// An index picks its argument, so "{1}-{0}-{1}" with a and b gives "b-a-b". An index without an
// argument stays as written, as do braces that hold no complete number.
TEST_F(LocalizationTest, PlaceholdersAreFilledInOrder) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
    const char* shown;
  };
  const Case cases[] = {
      {"{0} Lv", {"5"}, "5 Lv"},           {"{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
      {"{0} and {1}", {"x"}, "x and {1}"}, {"no placeholder", {"x"}, "no placeholder"},
      {"{x} {} {0", {"y"}, "{x} {} {0"},   {"", {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Localization::Format(c.text, c.args), c.shown) << c.text;
}

// An unknown key gives the literal "{0}", and arguments do not fill it: passing "7" still yields
// "{0}". That is why the ad failure text is also compared with "{0}", which would mean its key is
// missing.
TEST_F(LocalizationTest, ShippedEnglishAndMissingKeys) {
  loc().SetLanguage("en");
  EXPECT_EQ(loc().Language(), "en");
  EXPECT_EQ(loc().GetValue("Map.Lock", {"5"}), "Unlocks at Lv 5");
  EXPECT_EQ(loc().GetValue("Lv"), "Lv");
  EXPECT_EQ(loc().GetValue("NoSuchKey"), "{0}");
  EXPECT_EQ(loc().GetValue("NoSuchKey", {"7"}), "{0}");
  EXPECT_FALSE(loc().AdFailText().empty());
  EXPECT_NE(loc().AdFailText(), "{0}");
}

// After the fallback Language() reports "en", the language in use, not the "fr" that was asked
// for.
TEST_F(LocalizationTest, MissingLanguageFallsBackToEnglish) {
  engine::LogCapture log;
  loc().SetLanguage("fr");
  EXPECT_EQ(loc().Language(), "en");
  EXPECT_EQ(loc().GetValue("Map.Visit"), "Visit");
  EXPECT_TRUE(log.Contains("language \"fr\" cannot be read; using \"en\""));
}

TEST_F(LocalizationTest, ChineseAndEnglishHaveTheSameKeysAndPlaceholders) {
  auto rows = [](const char* code) {
    std::map<std::string, std::string> out;
    auto json = Orvane::Utils::ReadJsonData(std::string("ConfigFile/Language/") + code);
    EXPECT_TRUE(json && json->is_array()) << code;
    // An unreadable file gives an empty map, which the ASSERT_FALSE below turns into a stop for zh
    // and the size comparison for en.
    if (!json) return out;
    for (const auto& row : *json) {
      // emplace reports false for a key already present, so a repeated key fails here instead of
      // being hidden by the map.
      EXPECT_TRUE(out.emplace(row["key"], row["text"]).second) << code << " " << row["key"];
      EXPECT_FALSE(row["text"].get<std::string>().empty()) << row["key"];
    }
    return out;
  };
  const auto zh = rows("zh");
  const auto en = rows("en");
  ASSERT_FALSE(zh.empty());
  // Equal sizes, together with the loop below finding every zh key in en, prove that both key sets
  // are the same.
  ASSERT_EQ(zh.size(), en.size());
  const std::regex placeholder(R"(\{\d+\})");
  // Placeholders are compared as a set because word order differs between languages: "{1} of {0}"
  // matches "{0}/{1}", while a text lacking "{1}" does not.
  auto placeholders = [&](const std::string& text) {
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it)
      found.insert(it->str());
    return found;
  };
  for (const auto& [key, text] : zh) {
    ASSERT_TRUE(en.count(key)) << key;
    EXPECT_EQ(placeholders(text), placeholders(en.at(key))) << key;
  }
  // Keys compared only with each other could be missing from both files, so these are required by
  // name.
  for (const char* key : {"adFail", "Lv", "Map.Min", "Map.Lock", "Map.Visit", "AD.Minutes",
                          "BuildLock.Time", "RotaryTable.Min", "Park.Name101001"}) {
    EXPECT_TRUE(zh.count(key)) << key;
  }
}

TEST_F(LocalizationTest, RowsAsPairsAndRepeatedKeysKeepTheFirstText) {
  testing_support::TempDir root;
  std::filesystem::create_directories(root / "ConfigFile/Language");
  // Rows here are [key, text] pairs, unlike the objects with "key" and "text" read from the
  // shipped files above. The third row repeats "a" and the fourth has a number for its key; both
  // are reported in the log, and the good rows still load.
  const auto sealed = Orvane::Encryption::EncryptString(
      R"([["a","first {0}"],["b","bee"],["a","second"],[1,"bad"]])");
  ASSERT_TRUE(sealed);
  // A language file is the encrypted text in Base64, so the test has to write it in the same two
  // steps.
  std::ofstream(root / "ConfigFile/Language/xx.bytes") << engine::crypto::Base64Encode(*sealed);
  engine::Resources::Clear();
  engine::Resources::SetRoot(root.Path());
  engine::LogCapture log;
  loc().SetLanguage("xx");
  EXPECT_EQ(loc().Language(), "xx");
  EXPECT_EQ(loc().GetValue("a", {"1"}), "first 1");
  EXPECT_EQ(loc().GetValue("b"), "bee");
  EXPECT_TRUE(log.Contains("key \"a\" is given twice; the first text stays"));
  EXPECT_TRUE(log.Contains("a row is not a key and a text"));
}

// The language file maps "title" to a sprite name, not to a text. The sprite is registered in
// memory under its atlas path, so no picture file is needed, and its 320 by 96 rect must become
// the node's size.
TEST_F(LocalizationTest, LocalizedImagesShowTheNamedSpriteAtItsSize) {
  testing_support::TempDir root;
  std::filesystem::create_directories(root / "ConfigFile/Language");
  const auto sealed = Orvane::Encryption::EncryptString(R"([["title","logo_en"]])");
  ASSERT_TRUE(sealed);
  std::ofstream(root / "ConfigFile/Language/yy.bytes") << engine::crypto::Base64Encode(*sealed);
  engine::Resources::Clear();
  engine::Resources::SetRoot(root.Path());
  auto sprite = std::make_shared<engine::ui::Sprite>();
  sprite->name = "logo_en";
  sprite->rect = {0.0f, 0.0f, 320.0f, 96.0f};
  engine::Resources::Register<engine::ui::Sprite>("Atlas/Home/logo_en", sprite);
  loc().SetLanguage("yy");

  engine::Engine engine;
  engine.RegisterScene("Test", 0, [](engine::Scene&) {});
  engine.LoadScene("Test");
  engine.RunFrame(0.0f);
  engine::Node* node = engine.ActiveScene()->CreateRoot("Logo");
  auto* image = node->AddComponent<engine::ui::Image>();
  auto* localized = node->AddComponent<Orvane::ImageLocalize>();
  localized->ShowWithKey("title");
  EXPECT_EQ(image->GetSprite(), sprite);
  EXPECT_EQ(engine::ui::RectTransform::Of(*node)->SizeDelta().x, 320.0f);
  EXPECT_EQ(engine::ui::RectTransform::Of(*node)->SizeDelta().y, 96.0f);
}

TEST_F(LocalizationTest, PolicyChoosesTheLanguage) {
  Orvane::ChannelData channel;
  channel.channel.LocalizeType = Orvane::LocaliztionType::enOnly;
  Orvane::Configs::Publish(channel);
  EXPECT_EQ(Orvane::LanguageAdapter::GetLanguage(), "en");
  channel.channel.LocalizeType = Orvane::LocaliztionType::zhOnly;
  Orvane::Configs::Publish(channel);
  EXPECT_EQ(Orvane::LanguageAdapter::GetLanguage(), "zh");
  channel.channel.LocalizeType = Orvane::LocaliztionType::Auto;
  Orvane::Configs::Publish(channel);
  // Under Auto the answer depends on the machine running the test, so only a non-empty and
  // repeatable result can be expected.
  const std::string device = Orvane::LanguageAdapter::GetLanguage();
  EXPECT_FALSE(device.empty());
  EXPECT_EQ(Orvane::LanguageAdapter::GetLanguage(), device);
}

// Records what it would show.
class ProbeLocalize : public Orvane::Localize {
 public:
  std::vector<std::string> shown;

 protected:
  // One entry per call, so the list shows both which texts arrived and how often the component was
  // told to refresh.
  void OnLocalize() override { shown.push_back(localizeVale); }
};

TEST_F(LocalizationTest, ComponentsFollowLanguageChanges) {
  engine::Engine engine;
  engine.RegisterScene("Test", 0, [](engine::Scene&) {});
  engine.LoadScene("Test");
  engine.RunFrame(0.0f);
  loc().SetLanguage("zh");
  // Built inactive and outside the scene so that the key is set before the component first becomes
  // active; its first text is then already the one for "Map.Visit".
  auto detached = std::make_unique<engine::Node>("Label");
  detached->SetActive(false);
  auto* label = detached->AddComponent<ProbeLocalize>();
  label->key = "Map.Visit";
  engine::Node* node = engine.ActiveScene()->AddRoot(std::move(detached));
  node->SetActive(true);
  loc().SetLanguage("en");
  // Activation under zh gives the first entry and the switch to en the second.
  EXPECT_EQ(label->shown, (std::vector<std::string>{"前往", "Visit"}));

  // KeyChange replaces the stored text without calling OnLocalize, so the count stays at two.
  label->KeyChange("Lv");
  EXPECT_EQ(label->localizeVale, "Lv");
  EXPECT_EQ(label->shown.size(), 2u);

  // A destroyed component must have left OnLanguageChange; a listener remaining there would be
  // called on a dead object by the next SetLanguage.
  engine::Node::DestroyImmediate(node);
  loc().SetLanguage("zh");
  EXPECT_EQ(loc().OnLanguageChange.Count(), 0u);
}

TEST_F(LocalizationTest, TextLabelsFillTheirPlaceholders) {
  engine::Engine engine;
  engine.RegisterScene("Test", 0, [](engine::Scene&) {});
  engine.LoadScene("Test");
  engine.RunFrame(0.0f);
  loc().SetLanguage("en");
  auto detached = std::make_unique<engine::Node>("Label");
  detached->SetActive(false);
  auto* text = detached->AddComponent<engine::ui::Text>();
  auto* label = detached->AddComponent<Orvane::TMPLocalize>();
  label->key = "Map.Lock";
  engine::Node* node = engine.ActiveScene()->AddRoot(std::move(detached));
  node->SetActive(true);
  // Activated without arguments, the label shows nothing in place of "{0}", whereas Format leaves
  // the placeholder standing.
  EXPECT_EQ(text->GetText(), "Unlocks at Lv ");
  label->Show({"5"});
  EXPECT_EQ(text->GetText(), "Unlocks at Lv 5");
  // The argument given to Show is kept across the switch, so the new language's text is filled
  // with the same 5.
  loc().SetLanguage("zh");
  EXPECT_EQ(text->GetText(), "5级解锁");
  label->ShowWithKey("Map.Visit", {});
  EXPECT_EQ(text->GetText(), "前往");
}

// A fixed policy keeps a node whose Is_zh agrees with it and hides the other kind: under zhOnly
// true stays and false goes, under enOnly true goes. Auto leaves the node marked false visible.
TEST_F(LocalizationTest, LanguageIsZhShowsObjectsByPolicy) {
  engine::Engine engine;
  engine.RegisterScene("Test", 0, [](engine::Scene&) {});
  engine.LoadScene("Test");
  engine.RunFrame(0.0f);
  struct Case {
    Orvane::LocaliztionType policy;
    bool isZh;
    bool shown;
  };
  const Case cases[] = {{Orvane::LocaliztionType::zhOnly, true, true},
                        {Orvane::LocaliztionType::zhOnly, false, false},
                        {Orvane::LocaliztionType::enOnly, true, false},
                        {Orvane::LocaliztionType::Auto, false, true}};
  for (const Case& c : cases) {
    Orvane::ChannelData channel;
    channel.channel.LocalizeType = c.policy;
    // Published before the node is activated, so the component meets this case's policy when it
    // wakes.
    Orvane::Configs::Publish(channel);
    auto detached = std::make_unique<engine::Node>("Marked");
    detached->SetActive(false);
    detached->AddComponent<Orvane::LanguageIsZH>()->Is_zh = c.isZh;
    engine::Node* node = engine.ActiveScene()->AddRoot(std::move(detached));
    node->SetActive(true);
    EXPECT_EQ(node->ActiveSelf(), c.shown);
  }
}

}  // namespace
