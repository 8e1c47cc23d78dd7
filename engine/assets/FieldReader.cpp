/*
 * Turns the JSON fields of one component into typed values and logs errors that carry the
 * component's context. Reads go through take, which marks the key as consumed, and unreadFields
 * later lists the keys left over. Plain values are written at once, while object paths and method
 * bindings are only parsed here and queued in pending_ as closures, because the objects they name
 * may not exist yet. The caller collects the closures with takePending and runs them with the
 * instance root.
 */
#include "engine/assets/FieldReader.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Writes out only after every digit pair has parsed, so a bad text leaves it unchanged. "#ff8000"
// gives 255, 128 and 0 with the preset alpha of 255, so about (1, 0.5, 0, 1).
bool parseHexColor(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    unsigned r = 0, g = 0, b = 0, a = 255;
    if (text.size() == 7 && std::sscanf(text.c_str() + 1, "%02x%02x%02x", &r, &g, &b) != 3) return false;
    if (text.size() == 9 && std::sscanf(text.c_str() + 1, "%02x%02x%02x%02x", &r, &g, &b, &a) != 4) return false;
    out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return true;
}

// Collects into a local vector first, so one element that is not a number leaves out as it was. An
// empty array succeeds and empties out; callers that need a fixed count check the size themselves.
template <class T>
bool readNumberArray(const nlohmann::json& v, std::vector<T>& out) {
    if (!v.is_array()) return false;
    std::vector<T> values;
    for (const auto& e : v) {
        if (!e.is_number()) return false;
        values.push_back(e.get<T>());
    }
    out = std::move(values);
    return true;
}

}  // namespace

bool MethodBinding::invoke() const {
    // Fetched on every call, because the object may have gone since the wiring. A binding whose
    // path was not found also ends up here with a null target.
    Object* o = target.get();
    if (!o) {
        Log::error("bound method '" + method + "': its object is gone");
        return false;
    }
    if (!o->sendMessage(method, arg)) {
        Log::error("bound method '" + method + "': nothing on '" + o->path() + "' has it");
        return false;
    }
    return true;
}

FieldReader::FieldReader(const nlohmann::json& fields, std::string context)
    : fields_(fields), context_(std::move(context)) {}

// Does not mark the key as consumed, so a field that is only tested here is still listed by
// unreadFields.
bool FieldReader::has(std::string_view key) const {
    return fields_.is_object() && fields_.contains(key);
}

const nlohmann::json* FieldReader::take(std::string_view key) {
    if (!fields_.is_object()) return nullptr;
    auto it = fields_.find(key);
    if (it == fields_.end()) return nullptr;
    // Marked before the caller checks the type, so a wrong value is logged once as a type error
    // and not again as an unknown field.
    consumed_.insert(std::string(key));
    return &*it;
}

void FieldReader::typeError(std::string_view key, const char* expected) {
    Log::error(context_ + "." + std::string(key) + ": expected " + expected);
}

const nlohmann::json* FieldReader::raw(std::string_view key) { return take(key); }

bool FieldReader::read(std::string_view key, int& out) {
    const auto* v = take(key);
    if (!v) return false;
    // 3 passes but 3.0 does not, since the JSON library keeps the latter as a floating-point
    // number.
    if (!v->is_number_integer()) return typeError(key, "a whole number"), false;
    out = v->get<int>();
    return true;
}

bool FieldReader::read(std::string_view key, float& out) {
    const auto* v = take(key);
    if (!v) return false;
    if (!v->is_number()) return typeError(key, "a number"), false;
    out = v->get<float>();
    return true;
}

bool FieldReader::read(std::string_view key, bool& out) {
    const auto* v = take(key);
    if (!v) return false;
    if (!v->is_boolean()) return typeError(key, "true or false"), false;
    out = v->get<bool>();
    return true;
}

bool FieldReader::read(std::string_view key, std::string& out) {
    const auto* v = take(key);
    if (!v) return false;
    if (!v->is_string()) return typeError(key, "a text"), false;
    out = v->get<std::string>();
    return true;
}

bool FieldReader::read(std::string_view key, Vec2& out) {
    const auto* v = take(key);
    if (!v) return false;
    std::vector<float> xs;
    if (!readNumberArray(*v, xs) || xs.size() != 2) return typeError(key, "[x, y]"), false;
    out = {xs[0], xs[1]};
    return true;
}

bool FieldReader::read(std::string_view key, Vec3& out) {
    const auto* v = take(key);
    if (!v) return false;
    std::vector<float> xs;
    if (!readNumberArray(*v, xs) || (xs.size() != 2 && xs.size() != 3)) return typeError(key, "[x, y, z]"), false;
    // Two numbers are enough: [4, 5] becomes (4, 5, 0).
    out = {xs[0], xs[1], xs.size() == 3 ? xs[2] : 0.0f};
    return true;
}

bool FieldReader::read(std::string_view key, Color& out) {
    const auto* v = take(key);
    if (!v) return false;
    // A text that is no hex colour falls through to readNumberArray, which rejects it for not
    // being an array, and so reaches the type error below.
    if (v->is_string() && parseHexColor(v->get<std::string>(), out)) return true;
    std::vector<float> xs;
    if (readNumberArray(*v, xs) && (xs.size() == 3 || xs.size() == 4)) {
        // Array parts are used undivided, unlike the hex pairs; [1, 0, 0] gets alpha 1.
        out = {xs[0], xs[1], xs[2], xs.size() == 4 ? xs[3] : 1.0f};
        return true;
    }
    typeError(key, "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])");
    return false;
}

bool FieldReader::read(std::string_view key, std::vector<int>& out) {
    const auto* v = take(key);
    if (!v) return false;
    if (!readNumberArray(*v, out)) return typeError(key, "a list of whole numbers"), false;
    return true;
}

bool FieldReader::read(std::string_view key, std::vector<float>& out) {
    const auto* v = take(key);
    if (!v) return false;
    if (!readNumberArray(*v, out)) return typeError(key, "a list of numbers"), false;
    return true;
}

bool FieldReader::read(std::string_view key, std::vector<std::string>& out) {
    const auto* v = take(key);
    if (!v) return false;
    if (!v->is_array()) return typeError(key, "a list of texts"), false;
    std::vector<std::string> values;
    for (const auto& e : *v) {
        if (!e.is_string()) return typeError(key, "a list of texts"), false;
        values.push_back(e.get<std::string>());
    }
    out = std::move(values);
    return true;
}

bool FieldReader::readPath(std::string_view key, std::string& out) {
    const auto* v = take(key);
    if (!v) return false;
    // An explicit null leaves the caller's field alone without an error, and the key still counts
    // as read.
    if (v->is_null()) return false;
    if (!v->is_string()) return typeError(key, "a path inside the template"), false;
    out = v->get<std::string>();
    // "." and "" both name the instance root; from here on only the empty form is used.
    if (out == ".") out.clear();
    return true;
}

void FieldReader::part(std::string_view key, Ref<Object>& out) {
    std::string path;
    if (!readPath(key, path)) return;
    std::string where = context_ + "." + std::string(key);
    // out is captured by reference, so the component must stay at the same address until the
    // wiring runs. The path and the error prefix are copied because the reader may be gone by
    // then.
    pending_.push_back([&out, path, where](Object& root) {
        Object* target = root.find(path);
        if (!target) Log::error(where + ": no object at '" + path + "'");
        out = Ref<Object>(target);
    });
}

void FieldReader::parts(std::string_view key, std::vector<Ref<Object>>& out) {
    const auto* v = take(key);
    if (!v) return;
    if (!v->is_array()) return typeError(key, "a list of paths");
    std::vector<std::string> paths;
    for (const auto& e : *v) {
        if (!e.is_string()) return typeError(key, "a list of paths");
        paths.push_back(e.get<std::string>());
    }
    std::string where = context_ + "." + std::string(key);
    pending_.push_back([&out, paths, where](Object& root) {
        out.clear();
        for (const auto& p : paths) {
            Object* target = root.find(p == "." ? "" : p);
            if (!target) Log::error(where + ": no object at '" + p + "'");
            // A path that is not found still adds an entry, so positions in out match the list in
            // the template.
            out.emplace_back(target);
        }
    });
}

void FieldReader::methods(std::string_view key, std::vector<MethodBinding>& out) {
    const auto* v = take(key);
    if (!v) return;
    struct Spec {
        std::string target;
        // Tells an absent target, which means the holder, from an empty one, which means the
        // instance root.
        bool hasTarget;
        std::string method;
        MethodArg arg;
    };
    std::vector<Spec> specs;
    auto one = [&](const nlohmann::json& e) -> bool {
        if (e.is_string()) {
            specs.push_back({"", false, e.get<std::string>(), {}});
            return true;
        }
        if (!e.is_object() || !e.contains("method") || !e["method"].is_string()) return false;
        Spec s{"", false, e["method"].get<std::string>(), e.value("arg", MethodArg{})};
        if (e.contains("target")) {
            if (!e["target"].is_string()) return false;
            s.target = e["target"].get<std::string>();
            s.hasTarget = true;
        }
        specs.push_back(std::move(s));
        return true;
    };
    bool ok = v->is_array() ? std::all_of(v->begin(), v->end(), one) : one(*v);
    // One bad entry rejects the whole field: nothing has been queued yet, so the entries already
    // parsed are dropped with specs.
    if (!ok) return typeError(key, "a method name, {\"method\": ..., \"arg\": ..., \"target\": ...} or a list");
    std::string where = context_ + "." + std::string(key);
    // Copied now for use in the closure, so setHolder has to be called before the component reads
    // its fields.
    Object* holder = holder_;
    pending_.push_back([&out, specs, where, holder](Object& root) {
        for (const auto& s : specs) {
            Object* target = s.hasTarget ? root.find(s.target == "." ? "" : s.target) : holder;
            if (!target) Log::error(where + ": no object at '" + s.target + "' for method '" + s.method + "'");
            // Adds to what out already holds, where parts clears its list first. An unresolved
            // target is kept too, and its invoke returns false.
            out.push_back({Ref<Object>(target), s.method, s.arg});
        }
    });
}

std::vector<std::string> FieldReader::unreadFields() const {
    std::vector<std::string> out;
    if (!fields_.is_object()) return out;
    // "type" is skipped because the template reads it itself to choose the component.
    for (auto it = fields_.begin(); it != fields_.end(); ++it)
        if (it.key() != "type" && !consumed_.contains(it.key())) out.push_back(it.key());
    return out;
}

}  // namespace engine
