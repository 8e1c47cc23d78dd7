#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool allNumbers(const nlohmann::json& a) {
    return a.is_array() && std::all_of(a.begin(), a.end(), [](const nlohmann::json& e) { return e.is_number(); });
}

void readVectorTrack(const nlohmann::json& node, const char* key, std::vector<AnimationClip::VectorKey>& out,
                     const std::string& where) {
    auto it = node.find(key);
    if (it == node.end()) return;
    std::vector<AnimationClip::VectorKey> keys;
    bool ok = it->is_array();
    for (std::size_t i = 0; ok && i < it->size(); ++i) {
        const auto& k = (*it)[i];
        if (!allNumbers(k) || (k.size() != 3 && k.size() != 4)) {
            ok = false;
            break;
        }
        AnimationClip::VectorKey v;
        v.time = k[0].get<float>();
        v.value = {k[1].get<float>(), k[2].get<float>(), k.size() == 4 ? k[3].get<float>() : 0.0f};
        v.hasZ = k.size() == 4;
        keys.push_back(v);
    }
    if (!ok) {
        Log::error(where + "." + key + ": expected keys [time, x, y] or [time, x, y, z]");
        return;
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    out = std::move(keys);
}

void readFloatTrack(const nlohmann::json& node, const char* key, std::vector<AnimationClip::FloatKey>& out,
                    const std::string& where) {
    auto it = node.find(key);
    if (it == node.end()) return;
    std::vector<AnimationClip::FloatKey> keys;
    bool ok = it->is_array();
    for (std::size_t i = 0; ok && i < it->size(); ++i) {
        const auto& k = (*it)[i];
        if (!allNumbers(k) || k.size() != 2) {
            ok = false;
            break;
        }
        keys.push_back({k[0].get<float>(), k[1].get<float>()});
    }
    if (!ok) {
        Log::error(where + "." + key + ": expected keys [time, value]");
        return;
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    out = std::move(keys);
}

template <class Key, class Lerp>
auto sampleKeys(const std::vector<Key>& keys, float time, Lerp lerp) {
    if (time <= keys.front().time) return lerp(keys.front(), keys.front(), 0.0f);
    if (time >= keys.back().time) return lerp(keys.back(), keys.back(), 0.0f);
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    return lerp(a, b, span > 0.0f ? (time - a.time) / span : 1.0f);
}

}  // namespace

Vec3 AnimationClip::sample(const std::vector<VectorKey>& keys, float time, Vec3 current) {
    if (keys.empty()) return current;
    return sampleKeys(keys, time, [current](const VectorKey& a, const VectorKey& b, float f) {
        Vec3 v = a.value + (b.value - a.value) * f;
        if (!a.hasZ || !b.hasZ) v.z = current.z;
        return v;
    });
}

float AnimationClip::sample(const std::vector<FloatKey>& keys, float time) {
    if (keys.empty()) return 0.0f;
    return sampleKeys(keys, time, [](const FloatKey& a, const FloatKey& b, float f) { return a.value + (b.value - a.value) * f; });
}

std::optional<AnimationClip> AnimationClip::fromJson(const nlohmann::json& node, const std::string& where) {
    if (!node.is_object()) {
        Log::error(where + ": a clip must be an object");
        return std::nullopt;
    }
    AnimationClip clip;
    if (auto it = node.find("name"); it != node.end() && it->is_string() && !it->get<std::string>().empty()) {
        clip.name = it->get<std::string>();
    } else {
        Log::error(where + ": a clip needs a \"name\"");
        return std::nullopt;
    }
    std::string here = where + "." + clip.name;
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
        if (*it == "scaled") clip.clock = TimeMode::Scaled;
        else if (*it == "unscaled") clip.clock = TimeMode::Unscaled;
        else Log::error(here + ".clock: expected scaled or unscaled");
    }
    readVectorTrack(node, "position", clip.position, here);
    readVectorTrack(node, "scale", clip.scale, here);
    readFloatTrack(node, "rotation", clip.rotation, here);
    readFloatTrack(node, "alpha", clip.alpha, here);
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
    static const char* kKnown[] = {"name", "duration", "loop", "clock", "position", "scale", "rotation", "alpha", "onEnd"};
    for (auto it = node.begin(); it != node.end(); ++it)
        if (std::none_of(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return it.key() == k; }))
            Log::error(here + ": unknown field '" + it.key() + "'");
    return clip;
}

}  // namespace engine
