/*
 * Turns a JSON clip description into an AnimationClip and holds the sampling overloads that need
 * no hint. fromJson reads the name first, then the plain settings, then hands each track to
 * readTrack, which checks, builds and sorts the keys before storing them. A missing name or bad
 * duration ends the read with nullopt; other errors are logged and the clip is still returned. The
 * keys must end up sorted by time, since the header's key search relies on it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// True for an empty array as well; readTrack's size check is what rejects an empty key.
bool allNumbers(const nlohmann::json& a) {
    return a.is_array() && std::all_of(a.begin(), a.end(), [](const nlohmann::json& e) { return e.is_number(); });
}

// Reads a track of keys [time, values...] with `minValues` to `maxValues` values each, sorted by
// time. A malformed track is an error and is left out whole.
// A track is its list of keys, or {"target": "path", "keys": [...]} for one that drives an object
// under the animation's own.
template <class Key, class Make>
void readTrack(const nlohmann::json& node, const char* key, std::size_t minValues, std::size_t maxValues,
               std::vector<Key>& out, std::string& target, const std::string& where, const char* shape, Make make) {
    auto it = node.find(key);
    // An absent track is no error: `out` stays empty and the property is left alone.
    if (it == node.end()) return;
    if (it->is_object()) {
        const std::string here = where + "." + key;
        for (auto f = it->begin(); f != it->end(); ++f)
            if (f.key() != "target" && f.key() != "keys") Log::error(here + ": unknown field '" + f.key() + "'");
        auto t = it->find("target");
        // Without a usable path the whole track is dropped, rather than driving the animation's
        // own object by mistake.
        if (t == it->end() || !t->is_string()) {
            Log::error(here + ".target: expected the path of an object under the animation's own");
            return;
        }
        auto k = it->find("keys");
        if (k == it->end()) {
            Log::error(here + ": expected \"keys\"");
            return;
        }
        std::string path = t->get<std::string>();
        // Reads the inner list as a plain track named "keys", so a bad key in `position` is
        // reported under `.position.keys`.
        readTrack(*it, "keys", minValues, maxValues, out, target, here, shape, make);
        // The path is kept only along with keys. A malformed or empty list leaves `target` empty,
        // so drivesOthers() doesn't count a track that drives nothing.
        if (!out.empty()) target = std::move(path);
        return;
    }
    // Built aside and moved at the end, so one bad key leaves `out` untouched.
    std::vector<Key> keys;
    bool ok = it->is_array();
    for (std::size_t i = 0; ok && i < it->size(); ++i) {
        const auto& k = (*it)[i];
        // The 1 added is the key's time: a position key with 2 to 3 values has 3 or 4 numbers.
        // allNumbers comes first, so `make` indexes only arrays of numbers.
        ok = allNumbers(k) && k.size() >= minValues + 1 && k.size() <= maxValues + 1;
        if (ok) keys.push_back(make(k));
    }
    if (!ok) {
        Log::error(where + "." + key + ": expected keys " + shape);
        return;
    }
    // Stable, so keys at the same time keep their written order and can make a jump: with [1, 5],
    // [1, 9] the value runs up to 5 before time 1 and is 9 from it on.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    out = std::move(keys);
}

AnimationClip::VectorKey vectorKey(const nlohmann::json& k) {
    // Four numbers are time, x, y, z. The 0 stored for a missing z is a placeholder: sampling uses
    // z only when both keys around the time have one.
    bool hasZ = k.size() == 4;
    return {k[0].get<float>(), {k[1].get<float>(), k[2].get<float>(), hasZ ? k[3].get<float>() : 0.0f}, hasZ};
}

AnimationClip::FloatKey floatKey(const nlohmann::json& k) { return {k[0].get<float>(), k[1].get<float>()}; }

}  // namespace

Vec3 AnimationClip::sample(const std::vector<VectorKey>& keys, float time, Vec3 current) {
    // A throwaway hint: the search starts at the first key, which costs steps but gives the same
    // value.
    std::uint8_t hint = 0;
    return sample(keys, time, current, hint);
}

float AnimationClip::sample(const std::vector<FloatKey>& keys, float time) {
    std::uint8_t hint = 0;
    return sample(keys, time, hint);
}

bool AnimationClip::drivesOthers() const {
    return std::any_of(std::begin(targets), std::end(targets), [](const std::string& t) { return !t.empty(); });
}

std::optional<AnimationClip> AnimationClip::fromJson(const nlohmann::json& node, const std::string& where) {
    if (!node.is_object()) {
        Log::error(where + ": a clip must be an object");
        return std::nullopt;
    }
    AnimationClip clip;
    // Read before the other fields because their error messages carry the name.
    if (auto it = node.find("name"); it != node.end() && it->is_string() && !it->get<std::string>().empty()) {
        clip.name = it->get<std::string>();
    } else {
        Log::error(where + ": a clip needs a \"name\"");
        return std::nullopt;
    }
    std::string here = where + "." + clip.name;
    // Left out, the duration stays 0, and Animation::step reports the end as soon as it runs with
    // a time of 0 or more.
    if (auto it = node.find("duration"); it != node.end()) {
        if (!it->is_number() || it->get<float>() < 0.0f) {
            Log::error(here + ".duration: expected a number of seconds, 0 or more");
            return std::nullopt;
        }
        clip.duration = it->get<float>();
    }
    if (auto it = node.find("loop"); it != node.end()) {
        if (it->is_boolean()) clip.loop = it->get<bool>();
        else Log::error(here + ".loop: expected true or false");
    }
    if (auto it = node.find("clock"); it != node.end()) {
        // A value that isn't a string equals neither word and ends in the error, keeping the
        // default clock.
        if (*it == "scaled") clip.clock = TimeMode::Scaled;
        else if (*it == "unscaled") clip.clock = TimeMode::Unscaled;
        else Log::error(here + ".clock: expected scaled or unscaled");
    }
    if (auto it = node.find("relative"); it != node.end()) {
        if (it->is_boolean()) clip.relative = it->get<bool>();
        else Log::error(here + ".relative: expected true or false");
    }
    const char* vectorShape = "[time, x, y] or [time, x, y, z]";
    readTrack(node, "position", 2, 3, clip.position, clip.targets[AnimationClip::Position], here, vectorShape, vectorKey);
    readTrack(node, "scale", 2, 3, clip.scale, clip.targets[AnimationClip::Scale], here, vectorShape, vectorKey);
    // Needs both `relative` and the two tracks read already. Keys and target are cleared together,
    // so the clip neither samples the track nor counts it in drivesOthers().
    if (clip.relative)
        for (int track : {AnimationClip::Position, AnimationClip::Scale}) {
            if (clip.targets[track].empty()) continue;
            Log::error(here + (track == AnimationClip::Position ? ".position" : ".scale") +
                       ": a relative clip moves and sizes its own object; the track is left out");
            (track == AnimationClip::Position ? clip.position : clip.scale).clear();
            clip.targets[track].clear();
        }
    readTrack(node, "rotation", 1, 1, clip.rotation, clip.targets[AnimationClip::Rotation], here, "[time, degrees]", floatKey);
    readTrack(node, "alpha", 1, 1, clip.alpha, clip.targets[AnimationClip::Alpha], here, "[time, alpha]", floatKey);
    if (auto it = node.find("onEnd"); it != node.end()) {
        if (it->is_string()) {
            clip.endMethod = it->get<std::string>();
        } else if (it->is_object() && it->contains("method") && (*it)["method"].is_string()) {
            clip.endMethod = (*it)["method"].get<std::string>();
            clip.endArg = it->value("arg", MethodArg{});
        } else {
            Log::error(here + ".onEnd: expected a method name or {\"method\": ..., \"arg\": ...}");
        }
    }
    // A field newly read above must be added here too, or clips using it log an error. Unknown
    // fields are only reported; the clip is kept.
    static const char* kKnown[] = {"name", "duration", "loop", "relative", "clock", "position", "scale", "rotation", "alpha", "onEnd"};
    for (auto it = node.begin(); it != node.end(); ++it)
        if (std::none_of(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return it.key() == k; }))
            Log::error(here + ": unknown field '" + it.key() + "'");
    return clip;
}

}  // namespace engine
