/*
 * Runs the SDL mixer against real WAV files and checks the fallback when no audio device can be
 * opened. The fixture writes the authored clips into a temporary resource root, and each test
 * picks the SDL driver through the environment before a device is opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/sounds/bank/SoundBank.h"
#include "engine/audio/NullMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlMixer.h"
#include "engine/resources/Resources.h"
#include "support/TestSupport.h"

namespace {

class SdlMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = engine::Resources::Root();
    std::filesystem::create_directories(dir_ / "Audio");
    for (const auto& clip : content::AuthoredSounds())
      ASSERT_TRUE(content::WriteWav(dir_ / "Audio" / (clip.name + ".wav"), clip));
    engine::Resources::SetRoot(dir_.Path());
  }
  // The current mixer, the resource root and the driver variable are process-wide, so they are put
  // back here to keep later tests unaffected.
  void TearDown() override {
    engine::audio::Mixer::SetCurrent(nullptr);
    engine::Resources::SetRoot(previousRoot_);
    unsetenv("SDL_AUDIODRIVER");
  }
  testing_support::TempDir dir_;
  std::filesystem::path previousRoot_;
};

// SDL's dummy audio driver stands in for a sound card: the mixer runs as on a real device.
TEST_F(SdlMixerTest, PlaysPausesAndStopsTheAuthoredClips) {
  // This has to come before Open, since SDL reads the variable when its audio subsystem starts.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto mixer = engine::platform::SdlMixer::Open();
  ASSERT_NE(mixer, nullptr);
  // Names come back sorted and without the .wav extension.
  EXPECT_EQ(mixer->ClipNames(),
            (std::vector<std::string>{"bgm0", "closeView", "coin", "normalClick", "openView",
                                      "userUpgradeGold"}));
  EXPECT_EQ(mixer->LoadClip("missing"), nullptr);
  const auto music = mixer->LoadClip("bgm0");
  ASSERT_NE(music, nullptr);
  EXPECT_NEAR(music->length, 38.4f, 0.01f);

  engine::audio::VoiceSettings loop;
  loop.loop = true;
  const auto voice = mixer->Play(music, loop);
  // Zero is not a valid voice id, so a non-zero result means the clip really got a channel.
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(mixer->IsPlaying(voice));
  mixer->SetPaused(voice, true);
  // A paused voice counts as not playing, yet its id stays valid and can be resumed.
  EXPECT_FALSE(mixer->IsPlaying(voice));
  mixer->SetPaused(voice, false);
  EXPECT_TRUE(mixer->IsPlaying(voice));
  // More voices than channels open more channels.
  std::vector<engine::audio::VoiceId> clicks;
  for (int i = 0; i < 40; ++i) clicks.push_back(mixer->Play(mixer->LoadClip("normalClick"), {}));
  for (auto c : clicks) EXPECT_NE(c, 0u);
  mixer->Stop(voice);
  EXPECT_FALSE(mixer->IsPlaying(voice));
  // Asking for the position of a stopped voice is allowed and gives 0.
  EXPECT_EQ(mixer->Position(voice), 0.0f);
}

TEST_F(SdlMixerTest, WithoutADeviceTheNullMixerStaysWithOneInfoLine) {
  // SDL knows no driver of this name, so opening the device fails on any machine, with or without
  // a sound card.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::LogCapture log;
  engine::platform::InstallSoundDevice(false);
  EXPECT_NE(dynamic_cast<engine::audio::NullMixer*>(&engine::audio::Mixer::Current()), nullptr);
  EXPECT_EQ(log.Count("audio:"), 1u);
  // Clearing the log makes the second count start from zero, so each install is shown to write one
  // line of its own.
  log.Clear();
  engine::platform::InstallSoundDevice(true);
  EXPECT_NE(dynamic_cast<engine::audio::NullMixer*>(&engine::audio::Mixer::Current()), nullptr);
  EXPECT_EQ(log.Count("audio:"), 1u);
}

}  // namespace
