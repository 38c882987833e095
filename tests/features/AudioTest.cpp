/*
 * Exercises the pooled sound players of AudioManger over a null mixer: one-shots, loops, muting,
 * the pause switch and the button click. A sound takes a player into UsingPlayers(), and running
 * frames moves an ended or recycled one to IdlePlayers(). The manager is shared by the tests of
 * the process while engine_ is made per test, so SetUp and TearDown put sound, pause state and
 * players back to a known start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "core/GameSound.h"
#include "core/GameStatus.h"
#include "engine/audio/NullMixer.h"
#include "engine/audio/SoundSource.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "features/audio/AudioManger.h"
#include "features/audio/AudioPlayer.h"
#include "features/audio/ButtonSoundPlay.h"
#include "features/audio/VibrateManger.h"

namespace {

using Orvane::AudioManger;
using Orvane::AudioPlayer;

// The sound manager of the process, made once over a null mixer with a short click and a long
// music clip.
AudioManger& Audio() {
  // The static initializer runs once and installs the mixer first, so the clips are there before
  // this helper asks for the manager.
  static bool made = [] {
    auto mixer = std::make_unique<engine::audio::NullMixer>();
    mixer->AddClip("normalClick", 0.1f);
    mixer->AddClip("closeView", 0.2f);
    mixer->AddClip("bgm0", 12.0f);
    engine::audio::Mixer::SetCurrent(std::move(mixer));
    return true;
  }();
  (void)made;
  return AudioManger::Instance();
}

float VolumeOf(const AudioPlayer* player) { return player->Source()->Volume(); }

class AudioTest : public features_test::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    engine_.RegisterScene("Empty", 0, [](engine::Scene&) {});
    engine_.LoadScene("Empty");
    engine_.RunFrame(0.0f);
    Audio().PlaySound(true);
    Orvane::GameStatus::Continue();
  }
  void TearDown() override {
    // The manager outlives engine_, so its players are cleared here while the engine still exists.
    Audio().Clean();
    Audio().PlaySound(true);
    Orvane::GameStatus::Continue();
    FeatureTest::TearDown();
  }
  void Frames(int n, float seconds = 0.05f) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(seconds);
  }

  engine::Engine engine_;
};

TEST_F(AudioTest, AOneShotGoesBackToThePoolWhenItEnds) {
  Audio().PlayEffectSound("normalClick");
  ASSERT_EQ(Audio().UsingPlayers().size(), 1u);
  AudioPlayer* player = Audio().UsingPlayers()[0];
  EXPECT_EQ(player->node().Name(), "normalClick");
  EXPECT_TRUE(player->Playing());
  // Four frames of 0.05 s make 0.2 s, past the 0.1 s of the click.
  Frames(4);
  EXPECT_TRUE(Audio().UsingPlayers().empty());
  ASSERT_EQ(Audio().IdlePlayers().size(), 1u);
  EXPECT_FALSE(player->node().ActiveSelf());
  // The next sound takes the idle player again.
  Audio().PlayEffectSound("closeView");
  EXPECT_EQ(Audio().UsingPlayers()[0], player);
  EXPECT_EQ(player->node().Name(), "closeView");
  EXPECT_TRUE(Audio().IdlePlayers().empty());
}

TEST_F(AudioTest, ALoopedSoundStaysWithItsOwnerUntilRecycled) {
  AudioPlayer* music = Audio().PlayEffectSound("bgm0", true);
  // Twenty seconds outlast the 12 s clip, so a player still in use proves the loop.
  Frames(20, 1.0f);
  EXPECT_TRUE(music->Playing());
  EXPECT_EQ(Audio().UsingPlayers().size(), 1u);
  music->Recycle();
  // Recycle() silences the player at once; the lists are checked after one more frame.
  EXPECT_FALSE(music->Playing());
  Frames(1);
  EXPECT_TRUE(Audio().UsingPlayers().empty());
  EXPECT_EQ(Audio().IdlePlayers().size(), 1u);
}

TEST_F(AudioTest, SwitchingSoundOffMutesWithoutStoppingAndOnRestoresTheVolume) {
  AudioPlayer* music = Audio().PlayEffectSound("bgm0", true);
  EXPECT_FLOAT_EQ(VolumeOf(music), 1.0f);
  Audio().PlaySound(false);
  // Off means volume 0 with the clip still running, which lets the music come back without a
  // restart.
  EXPECT_TRUE(music->Playing());
  EXPECT_FLOAT_EQ(VolumeOf(music), 0.0f);
  // A one-shot played now starts silent and still goes back when it ends.
  Audio().PlayEffectSound("normalClick");
  AudioPlayer* click = Audio().UsingPlayers().back();
  EXPECT_FLOAT_EQ(VolumeOf(click), 0.0f);
  Frames(4);
  // Only the looped music is left; the muted click ended and returned.
  EXPECT_EQ(Audio().UsingPlayers().size(), 1u);
  Audio().PlaySound(true);
  EXPECT_FLOAT_EQ(VolumeOf(music), 1.0f);
}

TEST_F(AudioTest, AnUnknownSoundPlaysNothingAndGoesBack) {
  Audio().PlayEffectSound("noSuchSound");
  // An unknown name still takes a player, and one frame gives it back.
  ASSERT_EQ(Audio().UsingPlayers().size(), 1u);
  EXPECT_FALSE(Audio().UsingPlayers()[0]->Playing());
  Frames(1);
  EXPECT_TRUE(Audio().UsingPlayers().empty());
}

TEST_F(AudioTest, ThePauseSwitchStopsTheClockAndMutesOnlyWhileSoundIsOn) {
  AudioPlayer* music = Audio().PlayEffectSound("bgm0", true);
  Orvane::GameStatus::Pause();
  EXPECT_TRUE(Orvane::GameStatus::GamePause());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_FLOAT_EQ(VolumeOf(music), 0.0f);
  // Pausing leaves the clip playing at volume 0, as switching sound off does.
  EXPECT_TRUE(music->Playing());
  Orvane::GameStatus::Continue();
  EXPECT_FALSE(Orvane::GameStatus::GamePause());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FLOAT_EQ(VolumeOf(music), 1.0f);

  // With sound off the pause changes nothing, and continuing does not unmute.
  Audio().PlaySound(false);
  Orvane::GameStatus::Pause();
  Orvane::GameStatus::Continue();
  EXPECT_FLOAT_EQ(VolumeOf(music), 0.0f);
}

TEST_F(AudioTest, AButtonWithTheClickComponentPlaysTheClickAndVibratesWhileVibrationIsOn) {
  engine::Node* node = engine_.ActiveScene()->CreateRoot("Button");
  auto* button = node->AddComponent<engine::ui::Button>();
  node->AddComponent<Orvane::ButtonSoundPlay>();
  Orvane::VibrateManger& vibrate = Orvane::VibrateManger::Instance();
  vibrate.PlayVibrate = true;
  // The counter belongs to a process-wide instance, so only the difference from here counts.
  const int before = vibrate.Requests();
  button->onClick.Invoke();
  ASSERT_EQ(Audio().UsingPlayers().size(), 1u);
  EXPECT_EQ(Audio().UsingPlayers()[0]->node().Name(), "normalClick");
  EXPECT_EQ(vibrate.Requests(), before + 1);
  vibrate.PlayVibrate = false;
  Audio().PlaySound(false);
  button->onClick.Invoke();
  EXPECT_EQ(vibrate.Requests(), before + 1);
  // With both switches off a click still takes a player, only a muted one.
  EXPECT_FLOAT_EQ(VolumeOf(Audio().UsingPlayers().back()), 0.0f);
  // Disabled, the component no longer listens.
  node->GetComponent<Orvane::ButtonSoundPlay>()->SetEnabled(false);
  // The clicks played above may still be in use, so the count is compared with this value and not
  // with zero.
  const std::size_t playing = Audio().UsingPlayers().size();
  button->onClick.Invoke();
  EXPECT_EQ(Audio().UsingPlayers().size(), playing);
  // Put back on because the shared instance outlives this test.
  vibrate.PlayVibrate = true;
}

TEST_F(AudioTest, TheManagerIsTheGamesSound) {
  Audio();
  EXPECT_EQ(Orvane::GameSound::Current(), &Audio());
  Orvane::GameSound::Play("closeView");
  ASSERT_EQ(Audio().UsingPlayers().size(), 1u);
  EXPECT_EQ(Audio().UsingPlayers()[0]->node().Name(), "closeView");
}

}  // namespace
