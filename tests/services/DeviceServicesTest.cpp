/*
 * Tests permission, privacy, language and vibration calls through SystemUtils down to the
 * simulated native library. A request goes down at once, but its answer comes back as a message to
 * a callback node and is handled on a later frame, which is why most tests run Frame between
 * asking and checking. Settings, the event centre, the published channel and the privacy dialog
 * are shared by the process, so SetUp and TearDown reset them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Storage.h"
#include "services/AndroidUtils.h"
#include "services/Configs.h"
#include "services/NativeLibrary.h"
#include "services/PremissionWidget.h"
#include "services/SystemUtils.h"

namespace {

using Orvane::NativeLibrary;
using Orvane::SystemUtils;

class DeviceServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NativeLibrary::DeclareSettings();
    engine::Settings::ResetOverrides();
    Orvane::EventCenter::Clear();
    auto store = std::make_unique<engine::MemoryStore>();
    // Storage takes ownership of the store, so the plain pointer is taken first. It stays valid
    // while this store is the installed one.
    store_ = store.get();
    engine::Storage::Install(std::move(store));
    engine_.RegisterScene("Test", 0, [](engine::Scene&) {});
    engine_.LoadScene("Test");
    engine_.RunFrame(0.0f);
    AskForPermissions(true);
  }
  void TearDown() override {
    engine::Settings::ResetOverrides();
    NativeLibrary::SetPrivacyDialog({});
    Orvane::EventCenter::Clear();
  }
  static void AskForPermissions(bool ask) {
    Orvane::ChannelData channel;
    channel.channel.showPermission = ask;
    Orvane::Configs::Publish(channel);
  }
  void Frame() { engine_.RunFrame(0.02f); }
  // Both answers go into one list, so a test sees their order and notices an answer that came
  // twice.
  void Check() {
    SystemUtils::Instance().CheckPermission([this] { results_.push_back("granted"); },
                                            [this] { results_.push_back("refused"); });
  }

  engine::Engine engine_;
  engine::MemoryStore* store_ = nullptr;
  std::vector<std::string> results_;
};

TEST_F(DeviceServicesTest, ChannelWithoutPermissionFlagSucceedsAtOnce) {
  AskForPermissions(false);
  Check();
  EXPECT_EQ(results_, std::vector<std::string>{"granted"});
  // No callback node means that the native side was never asked, so success came straight from the
  // channel flag.
  EXPECT_EQ(engine_.Find("PermissionCallBack"), nullptr);
}

TEST_F(DeviceServicesTest, GrantArrivesAsAMessageOnTheNextFrame) {
  Check();
  EXPECT_TRUE(results_.empty());
  ASSERT_NE(engine_.Find("PermissionCallBack"), nullptr);
  Frame();
  EXPECT_EQ(results_, std::vector<std::string>{"granted"});
  // The success callback was cleared: a stray answer runs nothing.
  Orvane::AndroidUtils::OnPermissionCallback("OK");
  EXPECT_EQ(results_.size(), 1u);
}

TEST_F(DeviceServicesTest, RefusalThenRetryGrantsOnce) {
  ASSERT_TRUE(engine::Settings::Set(NativeLibrary::kRefuseSetting, true));
  Check();
  Frame();
  EXPECT_EQ(results_, std::vector<std::string>{"refused"});
  ASSERT_TRUE(engine::Settings::Set(NativeLibrary::kRefuseSetting, false));
  // The retry passes no callbacks, so it relies on the ones that Check handed over before the
  // refusal.
  SystemUtils::Instance().CallPermisson();
  Frame();
  // The extra frame gives a doubled grant the chance to show up in the list.
  Frame();
  EXPECT_EQ(results_, (std::vector<std::string>{"refused", "granted"}));
}

TEST_F(DeviceServicesTest, RefusalShowsThePromptWhoseButtonAsksAgain) {
  ASSERT_TRUE(engine::Settings::Set(NativeLibrary::kRefuseSetting, true));
  engine::Node* prompt = engine_.ActiveScene()->CreateRoot("Prompt");
  auto* widget = prompt->AddComponent<Orvane::PremissionWidget>();
  widget->child = prompt->CreateChild("Panel");
  widget->child->SetActive(false);
  SystemUtils::Instance().CheckPermission(
      [this] { results_.push_back("granted"); },
      [] { Orvane::EventCenter::Broadcast(Orvane::EGameEvent::Android_PremissionError); });
  Frame();
  EXPECT_TRUE(widget->child->ActiveSelf());
  ASSERT_TRUE(engine::Settings::Set(NativeLibrary::kRefuseSetting, false));
  // The click hides the panel at once and asks again, and the grant then reaches the success
  // callback given to the first request.
  widget->OnClick();
  EXPECT_FALSE(widget->child->ActiveSelf());
  Frame();
  EXPECT_EQ(results_, std::vector<std::string>{"granted"});
  // Destroying the node must also take the widget's listener out of the event centre, or a later
  // broadcast would call into a dead object.
  engine::Node::DestroyImmediate(prompt);
  EXPECT_FALSE(Orvane::EventCenter::HasEntry(Orvane::EGameEvent::Android_PremissionError));
}

TEST_F(DeviceServicesTest, AcceptedPrivacyIsStoredAndCommitted) {
  int shown = 0;
  // The dialog answers inside the call, yet nothing is stored until the next frame, because the
  // answer still travels as a message. The lambda refers to a local counter, and TearDown removes
  // the dialog after the test.
  NativeLibrary::SetPrivacyDialog([&](std::function<void()> accept, std::function<void()>) {
    ++shown;
    accept();
  });
  const std::size_t commits = store_->CommitCount();
  SystemUtils::Instance().ShowPrivacy();
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(store_->Has("privacy"));
  Frame();
  EXPECT_EQ(store_->GetString("privacy"), "1");
  // A value that is set but not committed could be lost on exit, so the commit count must rise as
  // well.
  EXPECT_GT(store_->CommitCount(), commits);
  EXPECT_NE(engine_.Find("veldaSdkCallback"), nullptr);
}

TEST_F(DeviceServicesTest, RefusedPrivacyStoresNothing) {
  NativeLibrary::SetPrivacyDialog(
      [](std::function<void()>, std::function<void()> reject) { reject(); });
  SystemUtils::Instance().ShowPrivacy();
  Frame();
  EXPECT_FALSE(store_->Has("privacy"));
}

// SetUp installs no dialog, and the missing one must count as no consent instead of as acceptance.
TEST_F(DeviceServicesTest, WithoutADialogConsentCannotBeAsked) {
  engine::LogCapture log;
  SystemUtils::Instance().ShowPrivacy();
  Frame();
  EXPECT_FALSE(store_->Has("privacy"));
  EXPECT_TRUE(log.Contains("no privacy dialog is installed"));
}

TEST_F(DeviceServicesTest, LanguageVibrationAndUnknownCalls) {
  const std::string language = SystemUtils::Instance().GetSystemLanguage();
  EXPECT_FALSE(language.empty());
  EXPECT_EQ(SystemUtils::Instance().GetSystemLanguage(), language);
  engine::LogCapture log;
  Orvane::AndroidUtils::PlayVibrate(40);
  EXPECT_TRUE(log.Contains("vibrate 40 ms"));
  // An unknown native call returns an empty result and logs a line instead of failing.
  EXPECT_TRUE(NativeLibrary::Call("com.example.Nothing", "Do").IsNone());
  EXPECT_TRUE(log.Contains("native call com.example.Nothing.Do is not available"));
}

}  // namespace
