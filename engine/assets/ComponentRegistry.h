#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

// Makes components by type name for templates. The engine's own types and the game's behaviours
// register here at start-up (static libraries drop self-registering globals, so registration is
// an explicit call: see registerEngineComponents and the game's own registration).
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static ComponentRegistry& global();

    template <class T>
    void add(std::string name) {
        factories_[std::move(name)] = [] {
            auto component = std::make_unique<T>();
            component->noteSize(sizeof(T));
            return component;
        };
    }
    void add(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }
    bool has(std::string_view name) const { return factories_.find(name) != factories_.end(); }
    // Null for an unknown type name.
    std::unique_ptr<Component> create(std::string_view name) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

// Registers every component type of the engine layer (UI widgets, renderers, colliders, ...).
// Safe to call more than once.
void registerEngineComponents(ComponentRegistry& registry = ComponentRegistry::global());

}  // namespace engine
