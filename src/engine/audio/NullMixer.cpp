/*
 * Simulates playback by arithmetic on the real-time clock instead of producing sound. Each voice
 * stores the clip seconds reached at its last change and the time of that change, and Played adds
 * what has passed since. Whatever alters the speed or pause state must therefore first bank the
 * progress so far. Clips come from AddClip and from a folder scan that the first lookup triggers.
 */
#include "engine/audio/NullMixer.h"

#include <cmath>
#include <system_error>

#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

namespace engine::audio {

// Replaces a clip of the same name; a negative length becomes 0, which never counts as playing.
void NullMixer::AddClip(std::string name, float lengthSeconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->length = lengthSeconds < 0.0f ? 0.0f : lengthSeconds;
  clips_[std::move(name)] = std::move(clip);
}

void NullMixer::ScanFolder() {
  if (scanned_) return;
  // Set before looking, so a missing folder is not searched again and wave files that appear later
  // go unnoticed.
  scanned_ = true;
  std::error_code ec;
  const std::filesystem::path folder = Resources::Root() / "Audio";
  if (!std::filesystem::is_directory(folder, ec)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".wav") continue;
    const std::string name = entry.path().stem().string();
    // Clips added by code take precedence over files of the same name.
    if (clips_.count(name)) continue;
    if (auto clip = AudioClip::FromWavFile(entry.path()))
      clips_[name] = std::make_shared<AudioClip>(std::move(*clip));
  }
}

std::shared_ptr<const AudioClip> NullMixer::LoadClip(std::string_view name) {
  ScanFolder();
  auto it = clips_.find(std::string(name));
  return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> NullMixer::ClipNames() {
  ScanFolder();
  std::vector<std::string> names;
  names.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

// With 1.0 s banked at time 10 and pitch 1.5, the result at time 12 is 1.0 + 2 * 1.5 = 4.0. It is
// not limited to the clip's length; callers handle the end and looping.
double NullMixer::Played(const Voice& v) const {
  if (v.paused) return v.played;
  return v.played + (Time::UnscaledNow() - v.since) * static_cast<double>(v.settings.pitch);
}

// Refusing a null clip lets the other methods dereference v.clip unchecked. Paused voices count as
// not playing, so the sweep exempts them explicitly; otherwise they could not be resumed.
VoiceId NullMixer::Play(const std::shared_ptr<const AudioClip>& clip,
                        const VoiceSettings& settings) {
  if (!clip) return 0;
  // Voices that ended by themselves are forgotten here rather than on every query.
  std::erase_if(voices_,
                [this](const auto& kv) { return !IsPlaying(kv.first) && !kv.second.paused; });
  // Skips 0 when the counter wraps, since 0 means no voice.
  const VoiceId id = ++next_ == 0 ? ++next_ : next_;
  voices_[id] = {clip, settings, 0.0, Time::UnscaledNow(), false};
  return id;
}

void NullMixer::Stop(VoiceId voice) { voices_.erase(voice); }

void NullMixer::SetPaused(VoiceId voice, bool paused) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.paused == paused) return;
  // Must run before `since` and `paused` change. On resuming it returns the banked value, and the
  // new `since` then leaves the pause out of the count.
  it->second.played = Played(it->second);
  it->second.since = Time::UnscaledNow();
  it->second.paused = paused;
}

void NullMixer::Update(VoiceId voice, const VoiceSettings& settings) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.played = Played(it->second);  // the pitch changes from now on
  it->second.since = Time::UnscaledNow();
  it->second.settings = settings;
}

bool NullMixer::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.paused) return false;
  const Voice& v = it->second;
  return v.settings.loop ? v.clip->length > 0.0f : Played(v) < static_cast<double>(v.clip->length);
}

// A loop wraps: 5 s played of a 2 s clip gives 1. A finished voice stays at the clip's length
// until a later Play drops it, after which the answer is 0. The length test also keeps fmod from
// dividing by zero.
float NullMixer::Position(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return 0.0f;
  const Voice& v = it->second;
  const double length = v.clip->length;
  const double played = Played(v);
  if (length <= 0.0) return 0.0f;
  if (v.settings.loop) return static_cast<float>(std::fmod(played, length));
  return static_cast<float>(played < length ? played : length);
}

}  // namespace engine::audio
