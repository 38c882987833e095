/*
 * Plays clips by name through reusable players, each on its own child of one persistent node.
 * GetPlayer takes an idle player or makes one, SoundPlay starts the clip and lists the player as
 * in use, and Recycle moves it back to the idle list. Both lists hold tracked references, so
 * DropGone has to run before code that dereferences their entries unchecked. The playSound switch
 * changes only volumes; sounds keep running while it is off.
 */
#include "features/audio/AudioManger.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "features/audio/AudioPlayer.h"

namespace Orvane {

AudioManger::~AudioManger() {
  // Another object may have been registered since, and its registration must stay.
  if (GameSound::Current() == this) GameSound::SetCurrent(nullptr);
}

void AudioManger::InitSingleton() {
  engine::audio::Mixer& mixer = engine::audio::Mixer::Current();
  for (const std::string& name : mixer.ClipNames()) {
    // A clip that fails to load is left out, so HasClip is false for it and playing it takes the
    // silent branch of SoundPlay.
    if (auto clip = mixer.LoadClip(name)) audioClip[name] = std::move(clip);
  }
  Center();
  GameSound::SetCurrent(this);
}

engine::Node* AudioManger::Center() {
  if (engine::Node* center = AudioCenter.Get()) return center;
  // Without a running engine there is nowhere to put players; GetPlayer then returns null and the
  // play calls do nothing.
  engine::Engine* engine = engine::Engine::TryCurrent();
  if (!engine) return nullptr;
  AudioCenter = engine->PersistentScene().CreateRoot("AudioPlayer");
  // The listed players were children of the previous node, so they are forgotten along with it.
  audioPlayers.clear();
  usingAudioPlayer.clear();
  return AudioCenter.Get();
}

void AudioManger::DropGone() {
  auto gone = [](const engine::ui::TrackedRef<AudioPlayer>& p) { return !p; };
  std::erase_if(audioPlayers, gone);
  std::erase_if(usingAudioPlayer, gone);
}

AudioPlayer* AudioManger::GetPlayer(const std::string& name) {
  engine::Node* center = Center();
  if (!center) return nullptr;
  // Runs before the idle list is read, so the front entry is known to be alive.
  DropGone();
  AudioPlayer* player = nullptr;
  if (!audioPlayers.empty()) {
    player = audioPlayers.front().Get();
    audioPlayers.erase(audioPlayers.begin());
  } else {
    player = center->CreateChild(name)->AddComponent<AudioPlayer>();
  }
  // A pooled player was deactivated by Recycle and still carries the name of its last sound.
  player->node().SetActive(true);
  player->node().SetName(name);
  return player;
}

void AudioManger::SoundPlay(const std::string& name, float volume, bool loop, bool autoReturn,
                            AudioPlayer* player) {
  if (auto it = audioClip.find(name); it != audioClip.end()) {
    // Passes the volume to use now and the one to remember. With sound off, an effect at volume
    // 1.0 starts at 0 and Show later raises it to 1.0.
    player->Play(loop, autoReturn, playSound ? volume : 0.0f, volume, it->second);
  } else {
    // Nothing to hear; an auto-returning player goes back by itself on the next frame.
    player->returnToPool = autoReturn;
    player->volumn = volume;
  }
  usingAudioPlayer.emplace_back(player);
}

void AudioManger::PlayEffectSound(const std::string& name) {
  if (AudioPlayer* player = GetPlayer(name)) SoundPlay(name, EffectVolume, false, true, player);
}

// The player is not returned when the sound ends, so the caller must recycle it. The result is
// null when no engine is running.
AudioPlayer* AudioManger::PlayEffectSound(const std::string& name, bool loop) {
  AudioPlayer* player = GetPlayer(name);
  if (player) SoundPlay(name, EffectVolume, loop, false, player);
  return player;
}

void AudioManger::PlaySound(bool on) {
  playSound = on;
  DropGone();
  for (auto it = usingAudioPlayer.rbegin(); it != usingAudioPlayer.rend(); ++it) {
    if (on) {
      it->Get()->Show();
    } else {
      it->Get()->Hide();
    }
  }
}

void AudioManger::PauseSound() {
  // With the switch off the players are muted already, and ContinueSound must not make them
  // audible again, so both calls do nothing.
  if (!playSound) return;
  DropGone();
  for (auto it = usingAudioPlayer.rbegin(); it != usingAudioPlayer.rend(); ++it) it->Get()->Hide();
}

void AudioManger::ContinueSound() {
  if (!playSound) return;
  DropGone();
  for (auto it = usingAudioPlayer.rbegin(); it != usingAudioPlayer.rend(); ++it) it->Get()->Show();
}

void AudioManger::Recycle(AudioPlayer* player) {
  if (!player) return;
  player->node().SetActive(false);
  std::erase_if(usingAudioPlayer, [player](const auto& p) { return p.Get() == player; });
  // Recycling twice must not list a player twice, or GetPlayer could hand it to two sounds at
  // once.
  const bool idle = std::any_of(audioPlayers.begin(), audioPlayers.end(),
                                [player](const auto& p) { return p.Get() == player; });
  if (!idle) audioPlayers.emplace_back(player);
}

void AudioManger::Clean() {
  DropGone();
  for (auto& p : usingAudioPlayer) p.Get()->Stop();
  for (auto& p : usingAudioPlayer) p.Get()->node().SetActive(false);
  usingAudioPlayer.clear();
  audioPlayers.clear();
  // Idle players are not stopped one by one; they go with the node. The reference is reset at
  // once, so the next play builds a new node and an empty pool.
  if (engine::Node* center = AudioCenter.Get()) engine::Node::Destroy(center);
  AudioCenter.Reset();
}

std::vector<AudioPlayer*> AudioManger::UsingPlayers() const {
  std::vector<AudioPlayer*> out;
  for (const auto& p : usingAudioPlayer)
    if (AudioPlayer* player = p.Get()) out.push_back(player);
  return out;
}

std::vector<AudioPlayer*> AudioManger::IdlePlayers() const {
  std::vector<AudioPlayer*> out;
  for (const auto& p : audioPlayers)
    if (AudioPlayer* player = p.Get()) out.push_back(player);
  return out;
}

}  // namespace Orvane
