/*
 * Plays clips on SDL_mixer channels and tracks each voice's position with its own clock. Play ties
 * a new voice id to a channel; voices_ maps id to channel and channelOwner_ maps back, with 0 for
 * no owner, and both must change together. A voice that ends by itself stays recorded until it is
 * stopped or its channel is reused. Time is banked in a voice's played field whenever its pause
 * state or settings change, and Played adds what has passed since.
 */
#include "engine/platform/SdlMixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/NullMixer.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine::platform {

namespace {
constexpr int kInitialChannels = 16;
// Clamps to 0 to 1 before scaling to the mixer's range: 0.5 becomes 64 of 128.
int ToMixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Infof("audio: no sound device ({}); sounds stay silent", SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Infof("audio: no sound device ({}); sounds stay silent", Mix_GetError());
    // Undoes the successful init above, as no object exists whose destructor would.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlMixer> m(new SdlMixer());
  Mix_AllocateChannels(kInitialChannels);
  m->channelOwner_.assign(kInitialChannels, 0);
  return m;
}

// Channels are halted first because they may still be reading the chunks freed next; the device
// closes last.
SdlMixer::~SdlMixer() {
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Seconds from an arbitrary start, so only differences between two calls mean anything.
double SdlMixer::Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

std::shared_ptr<const audio::AudioClip> SdlMixer::LoadClip(std::string_view name) {
  auto it = clips_.find(std::string(name));
  if (it != clips_.end()) return it->second;
  const auto file = Resources::Root() / "Audio" / (std::string(name) + ".wav");
  std::error_code ec;
  // A miss is not cached, so a file added later is found by the next call.
  if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
  auto clip = audio::AudioClip::FromWavFile(file);
  if (!clip) return nullptr;
  auto shared = std::make_shared<const audio::AudioClip>(std::move(*clip));
  clips_[std::string(name)] = shared;
  return shared;
}

std::vector<std::string> SdlMixer::ClipNames() {
  std::vector<std::string> names;
  std::error_code ec;
  const auto folder = Resources::Root() / "Audio";
  if (!std::filesystem::is_directory(folder, ec)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".wav")
      names.push_back(entry.path().stem().string());
  // Directory iteration has no defined order; sorting makes the list repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

Mix_Chunk* SdlMixer::ChunkFor(const audio::AudioClip& clip) {
  if (clip.file.empty()) return nullptr;
  const std::string key = clip.file.string();
  auto it = chunks_.find(key);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
  if (!chunk) Log::Warningf("audio: cannot load {}: {}", key, Mix_GetError());
  // A failed load is stored as null too, so a bad file is tried and warned about once.
  chunks_[key] = chunk;
  return chunk;
}

audio::VoiceId SdlMixer::Play(const std::shared_ptr<const audio::AudioClip>& clip,
                              const audio::VoiceSettings& settings) {
  if (!clip) return 0;
  Mix_Chunk* chunk = ChunkFor(*clip);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, settings.loop ? -1 : 0);
  // With every channel busy, the pool doubles, from 16 to 32 at first, and the owner table grows
  // with it before the second try.
  if (channel < 0) {
    const int more = static_cast<int>(channelOwner_.size()) * 2;
    Mix_AllocateChannels(more);
    channelOwner_.resize(static_cast<std::size_t>(more), 0);
    channel = Mix_PlayChannel(-1, chunk, settings.loop ? -1 : 0);
  }
  if (channel < 0) return 0;
  Mix_Volume(channel, ToMixVolume(settings.volume));
  const audio::VoiceId id = ++next_;
  // The mixer picked a channel whose earlier voice has ended. Dropping that record keeps its id
  // from controlling the new sound.
  if (const auto previous = channelOwner_[static_cast<std::size_t>(channel)])
    voices_.erase(previous);
  channelOwner_[static_cast<std::size_t>(channel)] = id;
  voices_[id] = Voice{channel, clip, settings, 0.0, Now(), false};
  return id;
}

const SdlMixer::Voice* SdlMixer::Find(audio::VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

void SdlMixer::Stop(audio::VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Mix_HaltChannel(it->second.channel);
  channelOwner_[static_cast<std::size_t>(it->second.channel)] = 0;
  voices_.erase(it);
}

void SdlMixer::SetPaused(audio::VoiceId voice, bool paused) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.paused == paused) return;
  Voice& v = it->second;
  // Bank the time while the old pause flag still holds, since Played reads it. On resume this
  // leaves played unchanged and restarts the clock, so the pause itself is not counted.
  v.played = Played(v);
  v.since = Now();
  v.paused = paused;
  if (paused)
    Mix_Pause(v.channel);
  else
    Mix_Resume(v.channel);
}

void SdlMixer::Update(audio::VoiceId voice, const audio::VoiceSettings& settings) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Voice& v = it->second;
  // Elapsed time is banked at the old pitch before the new one applies: 2 s at pitch 1, then 1 s
  // at pitch 2, give 4.
  v.played = Played(v);
  v.since = Now();
  v.settings = settings;
  Mix_Volume(v.channel, ToMixVolume(settings.volume));
}

double SdlMixer::Played(const Voice& v) const {
  if (v.paused) return v.played;
  // A negative pitch counts as 0, so the position never runs backwards.
  return v.played + (Now() - v.since) * std::max(0.0f, v.settings.pitch);
}

bool SdlMixer::IsPlaying(audio::VoiceId voice) const {
  const Voice* v = Find(voice);
  // Mix_Playing also reports paused channels as playing, hence the separate check.
  return v && !v->paused && Mix_Playing(v->channel) != 0;
}

float SdlMixer::Position(audio::VoiceId voice) const {
  const Voice* v = Find(voice);
  if (!v) return 0.0f;
  const double length = v->clip->length;
  const double t = Played(*v);
  if (length <= 0.0) return 0.0f;
  // After 5 s, a 2 s clip stands at 1 when looping and at 2 otherwise.
  return static_cast<float>(v->settings.loop ? std::fmod(t, length) : std::min(t, length));
}

void InstallSoundDevice(bool headless) {
  if (headless) {
    Log::Info("audio: headless run, sounds stay silent");
    audio::Mixer::SetCurrent(std::make_unique<audio::NullMixer>());
    return;
  }
  if (auto mixer = SdlMixer::Open()) {
    audio::Mixer::SetCurrent(std::move(mixer));
    return;
  }
  // Without a device the silent mixer is installed, so callers still find a current one.
  audio::Mixer::SetCurrent(std::make_unique<audio::NullMixer>());
}

}  // namespace engine::platform
