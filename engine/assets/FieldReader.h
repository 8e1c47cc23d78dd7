#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// A bound method from a template: a button action or an animation event. Invoking it calls the
// method on the components of the target object that registered it (see Component::bindMethod).
struct MethodBinding {
    Ref<Object> target;
    std::string method;
    MethodArg arg;

    // Returns false when the target is gone or nothing on it has the method (logged as an error).
    bool invoke() const;
};

// Hands a component its editor-set values from a template. Each `read` takes one field when it
// is present; a value of the wrong type is an error in the log and leaves the field unchanged.
// Part references and method bindings name objects by path inside the instance ("Top/Gold/Text",
// "" for the instance root) and are wired once the whole instance exists, before any creation
// hook runs. Fields the component did not read are reported as errors by the template.
class FieldReader {
public:
    FieldReader(const nlohmann::json& fields, std::string context);

    bool has(std::string_view key) const;
    bool read(std::string_view key, int& out);
    bool read(std::string_view key, float& out);
    bool read(std::string_view key, bool& out);
    bool read(std::string_view key, std::string& out);
    bool read(std::string_view key, Vec2& out);
    bool read(std::string_view key, Vec3& out);
    bool read(std::string_view key, Color& out);
    bool read(std::string_view key, std::vector<int>& out);
    bool read(std::string_view key, std::vector<float>& out);
    bool read(std::string_view key, std::vector<std::string>& out);
    // The raw value (null when absent); the field counts as read.
    const nlohmann::json* raw(std::string_view key);

    // An object of the instance by path.
    void part(std::string_view key, Ref<Object>& out);
    // A component of type T on the object at the path.
    template <class T>
    void part(std::string_view key, Ref<T>& out) {
        std::string path;
        if (!readPath(key, path)) return;
        std::string where = context_ + "." + std::string(key);
        pending_.push_back([&out, path, where](Object& root) {
            Object* target = root.find(path);
            T* component = target ? target->getComponent<T>() : nullptr;
            if (!component) Log::error(where + ": no matching component at '" + path + "'");
            out = Ref<T>(component);
        });
    }
    // A list of objects of the instance by path.
    void parts(std::string_view key, std::vector<Ref<Object>>& out);
    // One binding or a list: "name", {"method": "name", "arg": 3, "target": "path"}, or [ ... ].
    // Without a target the method is looked up on the object that holds this component.
    void methods(std::string_view key, std::vector<MethodBinding>& out);

    // For the template: fields nobody read, and the wiring to run once the instance is built.
    std::vector<std::string> unreadFields() const;
    void setHolder(Object* holder) { holder_ = holder; }
    std::vector<std::function<void(Object& root)>> takePending() { return std::move(pending_); }
    const std::string& context() const { return context_; }

private:
    const nlohmann::json* take(std::string_view key);
    bool readPath(std::string_view key, std::string& out);
    void typeError(std::string_view key, const char* expected);

    const nlohmann::json& fields_;
    std::string context_;
    std::set<std::string, std::less<>> consumed_;
    Object* holder_ = nullptr;
    std::vector<std::function<void(Object& root)>> pending_;
};

}  // namespace engine
