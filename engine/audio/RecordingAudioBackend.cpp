/*
 * Stands in for a sound device by logging calls and working out from the clock what would be
 * heard. Calls update the source's voices first and then append a record, so the record shows the
 * resulting state. No voice is ended by a timer: sounding() compares its start time with now
 * whenever someone asks. A finished main voice therefore stays stored until a stop or another
 * play.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <iterator>

namespace engine {

void RecordingAudioBackend::record(AudioOp op, SourceId source, const std::string& clip, float volume, bool loop) {
    // A long headless run plays without end: only the newest are kept, in room taken once.
    if (records_.capacity() < kKeptRecords) records_.reserve(kKeptRecords);
    // At 4096 records the oldest 2048 go in one move, so the cost of shifting is not paid on every
    // call.
    if (records_.size() == kKeptRecords) records_.erase(records_.begin(), records_.begin() + kKeptRecords / 2);
    records_.push_back({op, source, clip, volume, loop, now()});
}

// A loop sounds until paused or replaced; other voices last their clip's length. A 0.5 s clip
// started at 1000 ms sounds at 1499 and is over at 1500. With no clock set, now() stays 0 and a
// clip of any positive length never runs out.
bool RecordingAudioBackend::sounding(const Voice& v) const {
    if (v.paused) return false;
    return v.loop || static_cast<float>(now() - v.startMs) < v.length * 1000.0f;
}

void RecordingAudioBackend::play(SourceId source, std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    if (!clip) return;
    sources_[source].main = Voice{clip->name, volume, 1.0f, loop, false, now(), clip->length()};
    record(AudioOp::Play, source, clip->name, volume, loop);
}

void RecordingAudioBackend::playOneShot(SourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                                        float sourceVolume) {
    if (!clip) return;
    auto& shots = sources_[source].oneShots;
    // Finished shots are dropped here, so the list does not grow with each effect played.
    std::erase_if(shots, [&](const Voice& v) { return !sounding(v); });
    float heard = volumeScale * sourceVolume;
    shots.push_back({clip->name, heard, volumeScale, false, false, now(), clip->length()});
    record(AudioOp::OneShot, source, clip->name, heard, false);
}

// Only the main voice pauses; one-shots carry on. With no main voice the call is still recorded,
// with an empty name and volume 0.
void RecordingAudioBackend::pause(SourceId source) {
    auto& main = sources_[source].main;
    if (main) main->paused = true;
    record(AudioOp::Pause, source, main ? main->clip : std::string(), main ? main->volume : 0.0f, main && main->loop);
}

void RecordingAudioBackend::resume(SourceId source) {
    auto& main = sources_[source].main;
    if (main) main->paused = false;
    record(AudioOp::Resume, source, main ? main->clip : std::string(), main ? main->volume : 0.0f, main && main->loop);
}

void RecordingAudioBackend::stop(SourceId source) {
    auto& state = sources_[source];
    // Copied before the reset, which destroys the voice holding the name.
    std::string clip = state.main ? state.main->clip : std::string();
    state.main.reset();
    state.oneShots.clear();
    record(AudioOp::Stop, source, clip, 0.0f, false);
}

void RecordingAudioBackend::setVolume(SourceId source, float volume) {
    auto& state = sources_[source];
    if (state.main) state.main->volume = volume;
    // Worked out from the kept scale, not the last heard volume, so changes do not compound: scale
    // 0.5 gives 0.4 at volume 0.8, then 0.1 at 0.2.
    for (Voice& v : state.oneShots) v.volume = v.volumeScale * volume;
    record(AudioOp::Volume, source, state.main ? state.main->clip : std::string(), volume, false);
}

bool RecordingAudioBackend::isPlaying(SourceId source) const {
    auto it = sources_.find(source);
    return it != sources_.end() && it->second.main && sounding(*it->second.main);
}

std::vector<AudioRecord> RecordingAudioBackend::records(AudioOp op) const {
    std::vector<AudioRecord> out;
    std::copy_if(records_.begin(), records_.end(), std::back_inserter(out), [op](const AudioRecord& r) { return r.op == op; });
    return out;
}

// Returns a copy, which may be of a paused or already finished voice.
std::optional<RecordingAudioBackend::Voice> RecordingAudioBackend::mainVoice(SourceId source) const {
    auto it = sources_.find(source);
    return it == sources_.end() ? std::nullopt : it->second.main;
}

std::vector<RecordingAudioBackend::Voice> RecordingAudioBackend::soundingOneShots(SourceId source) const {
    std::vector<Voice> out;
    if (auto it = sources_.find(source); it != sources_.end())
        for (const Voice& v : it->second.oneShots)
            if (sounding(v)) out.push_back(v);
    return out;
}

}  // namespace engine
