/*
 * Checks playback timing without a sound device, using a mixer that advances clips by the frame
 * time. The fixture installs a NullMixer as the current mixer, loads an empty scene and puts a
 * SoundSource on a node; the tests then step frames of fixed length and compare the source's time
 * and state. A separate test points the resource root at a temporary folder and reads clip lengths
 * from wave files written there. The current mixer, the time scale and the resource root are
 * shared state, so the tests put them back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullMixer.h"
#include "engine/audio/SoundSource.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "support/TestSupport.h"

namespace {

using engine::Engine;
namespace audio = engine::audio;

// Writes a silent 16-bit mono wave file with a 44-byte header. Numbers go out byte by byte, lowest
// first, so the result does not depend on the machine's byte order.
void WriteWav(const std::filesystem::path& file, std::uint32_t sampleRate, std::uint32_t samples) {
  auto le32 = [](std::ofstream& o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto le16 = [](std::ofstream& o, std::uint16_t v) {
    o.put(static_cast<char>(v & 0xFF));
    o.put(static_cast<char>(v >> 8));
  };
  // Two bytes per sample: 4000 samples make 8000 bytes of data.
  const std::uint32_t bytes = samples * 2;
  std::ofstream o(file, std::ios::binary);
  o.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes, so it is the 44-byte header less 8, plus the
  // data: 8036 for 8000 bytes.
  le32(o, 36 + bytes);
  o.write("WAVEfmt ", 8);
  le32(o, 16);
  le16(o, 1);  // PCM
  le16(o, 1);  // mono
  le32(o, sampleRate);
  le32(o, sampleRate * 2);
  le16(o, 2);
  le16(o, 16);
  o.write("data", 4);
  le32(o, bytes);
  o << std::string(bytes, '\0');
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto mixer = std::make_unique<audio::NullMixer>();
    // Taken before ownership moves to Mixer::SetCurrent; the fixture only borrows the mixer
    // through this pointer.
    mixer_ = mixer.get();
    mixer_->AddClip("closeView", 0.5f);
    mixer_->AddClip("bgm0", 2.0f);
    audio::Mixer::SetCurrent(std::move(mixer));
    engine_.RegisterScene("Test", 0, [](engine::Scene&) {});
    engine_.LoadScene("Test");
    // A scene load completes on the next frame, so ActiveScene is used only after this one.
    engine_.RunFrame(0.0f);
    source_ = engine_.ActiveScene()->CreateRoot("Player")->AddComponent<audio::SoundSource>();
  }
  void TearDown() override { audio::Mixer::SetCurrent(nullptr); }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(dt);
  }

  Engine engine_;
  audio::NullMixer* mixer_ = nullptr;
  audio::SoundSource* source_ = nullptr;
};

TEST_F(AudioTest, OneShotStopsWhenItsTimeIsUp) {
  source_->SetClip(audio::Mixer::Current().LoadClip("closeView"));
  source_->Play();
  EXPECT_TRUE(source_->IsPlaying());
  // Four frames of 0.1 s reach 0.4 s of the 0.5 s clip; the fifth reaches its end.
  Frames(4);
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_NEAR(source_->Time(), 0.4f, 1e-4f);
  Frames(1);
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioTest, LoopKeepsPlayingAndPauseHoldsTime) {
  source_->SetClip(audio::Mixer::Current().LoadClip("bgm0"));
  source_->SetLoop(true);
  source_->Play();
  Frames(25);
  EXPECT_TRUE(source_->IsPlaying());
  // 25 frames make 2.5 s, and wrapping at the clip's 2.0 s leaves 0.5 s.
  EXPECT_NEAR(source_->Time(), 0.5f, 1e-3f);
  source_->Pause();
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_TRUE(source_->IsPaused());
  Frames(10);
  EXPECT_NEAR(source_->Time(), 0.5f, 1e-3f);
  source_->UnPause();
  Frames(2);
  // The ten paused frames add nothing: 0.5 s plus two frames of 0.1 s.
  EXPECT_NEAR(source_->Time(), 0.7f, 1e-3f);
  source_->Stop();
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioTest, PitchScalesTimeAndGameTimeScaleDoesNot) {
  source_->SetClip(audio::Mixer::Current().LoadClip("closeView"));
  source_->SetPitch(2.0f);
  engine::Time::SetTimeScale(0.0f);
  source_->Play();
  Frames(2);
  // Time advances although the game is frozen: 2 frames * 0.1 s * pitch 2 = 0.4 s. A third would
  // reach 0.6 s, past the clip's 0.5 s.
  EXPECT_NEAR(source_->Time(), 0.4f, 1e-4f);
  Frames(1);
  EXPECT_FALSE(source_->IsPlaying());
  // The time scale is static and would carry over into later tests.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(AudioTest, MissingClipPlaysNothingAndDisablingStops) {
  EXPECT_EQ(audio::Mixer::Current().LoadClip("nope"), nullptr);
  source_->Play();
  EXPECT_FALSE(source_->IsPlaying());
  source_->SetClip(audio::Mixer::Current().LoadClip("bgm0"));
  source_->Play();
  source_->SetEnabled(false);
  EXPECT_FALSE(source_->IsPlaying());
  // Disabling also gives the voice back to the mixer, beyond changing what the source reports.
  EXPECT_EQ(mixer_->VoiceCount(), 0u);
}

TEST(NullMixerFolder, ReadsWaveClipsOfTheAudioFolder) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir / "Audio");
  WriteWav(dir / "Audio" / "normalClick.wav", 8000, 4000);
  std::ofstream(dir / "Audio" / "broken.wav") << "not a wave";
  const auto oldRoot = engine::Resources::Root();
  // Set before the mixer is made, so that its clips come from this folder.
  engine::Resources::SetRoot(dir.Path());
  audio::NullMixer mixer;
  // The unreadable file is left out of the list, and names carry no extension.
  EXPECT_EQ(mixer.ClipNames(), std::vector<std::string>{"normalClick"});
  auto clip = mixer.LoadClip("normalClick");
  ASSERT_NE(clip, nullptr);
  // 4000 samples at 8000 per second last half a second.
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
  EXPECT_FALSE(audio::AudioClip::FromWavFile(dir / "Audio" / "missing.wav").has_value());
  engine::Resources::SetRoot(oldRoot);
}

}  // namespace
