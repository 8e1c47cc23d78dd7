/*
 * Builds an object tree from a template's JSON in two passes. The first, build, recurses through
 * the nodes, creates each object with its components and children, and gathers the closures that
 * the field readers queued into one shared wiring list. The second runs that list against the
 * finished root, and instantiate then hands the tree to the engine. Most mistakes in the JSON are
 * logged with the path of the node, and the build goes on with the rest.
 */
#include "engine/assets/Template.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Shared by all templates; while it is null, the global registry is used.
const ComponentRegistry* g_registry = nullptr;

const ComponentRegistry& registry() { return g_registry ? *g_registry : ComponentRegistry::global(); }

using Wiring = std::vector<std::function<void(Object&)>>;

// An absent key is fine and leaves out alone. With two numbers z keeps its present value, so a
// scale of [2, 2] changes only x and y.
bool readVec3(const nlohmann::json& node, const char* key, Vec3& out, const std::string& where) {
    auto it = node.find(key);
    if (it == node.end()) return true;
    if (!it->is_array() || it->size() < 2 || it->size() > 3 ||
        !std::all_of(it->begin(), it->end(), [](const nlohmann::json& e) { return e.is_number(); })) {
        Log::error(where + "." + key + ": expected [x, y, z]");
        return false;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), it->size() == 3 ? (*it)[2].get<float>() : out.z};
    return true;
}

// An empty where marks the root. Below it, where is the parent's path: under the address "ui/Top"
// a child "Gold" reports as "ui/Top/Gold", and its Image component as "ui/Top/Gold:Image".
std::unique_ptr<Object> build(const nlohmann::json& node, const std::string& address, const std::string& where,
                              Wiring& wiring) {
    // The root of an instance is named after its address unless the template names it.
    std::string name = where.empty() ? address : std::string("Object");
    if (auto it = node.find("name"); it != node.end()) {
        if (it->is_string()) name = it->get<std::string>();
        else Log::error((where.empty() ? address : where) + ".name: expected a text");
    }
    auto object = Object::createDetached(name);
    std::string here = where.empty() ? address : where + "/" + name;
    if (auto it = node.find("tag"); it != node.end() && it->is_string()) object->setTag(it->get<std::string>());
    if (auto it = node.find("active"); it != node.end()) {
        if (it->is_boolean()) object->setActive(it->get<bool>());
        else Log::error(here + ".active: expected true or false");
    }
    Transform& t = object->transform();
    readVec3(node, "position", t.localPosition(), here);
    readVec3(node, "scale", t.localScale(), here);
    if (auto it = node.find("rotation"); it != node.end()) {
        if (it->is_number()) t.localRotation() = it->get<float>();
        else Log::error(here + ".rotation: expected a number of degrees");
    }
    // "extends" is accepted though nothing here reads it, as the merging is already done.
    static const char* kNodeKeys[] = {"name", "tag", "active", "position", "scale", "rotation", "components",
                                      "children", "extends"};
    for (auto it = node.begin(); it != node.end(); ++it) {
        bool known = std::any_of(std::begin(kNodeKeys), std::end(kNodeKeys),
                                 [&](const char* k) { return it.key() == k; });
        if (!known) Log::error(here + ": unknown field '" + it.key() + "'");
    }

    if (auto it = node.find("components"); it != node.end() && it->is_array()) {
        for (const auto& spec : *it) {
            if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string()) {
                Log::error(here + ": a component without a \"type\"");
                continue;
            }
            std::string type = spec["type"].get<std::string>();
            auto component = registry().create(type);
            if (!component) {
                Log::error(here + ": unknown component type '" + type + "'");
                continue;
            }
            FieldReader reader(spec, here + ":" + type);
            // Must come before readFields, since a method binding without a target copies the
            // holder while it is parsed.
            reader.setHolder(object.get());
            guarded(here + ":" + type + " fields", [&] { component->readFields(reader); });
            for (const auto& unknown : reader.unreadFields())
                Log::error(here + ":" + type + ": unknown field '" + unknown + "'");
            // Moved out before the reader ends. The closures refer to fields of the component,
            // which stays at its heap address when its ownership passes to the object below.
            for (auto& w : reader.takePending()) wiring.push_back(std::move(w));
            object->attachComponent(std::move(component));
        }
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array()) {
        for (const auto& childNode : *it) {
            if (!childNode.is_object()) {
                Log::error(here + ": a child that is not an object");
                continue;
            }
            object->adoptChild(build(childNode, address, here, wiring));
        }
    }
    return object;
}

}  // namespace

void Template::setRegistry(const ComponentRegistry* r) { g_registry = r; }

std::unique_ptr<Object> Template::instantiateDetached() const {
    Wiring wiring;
    auto root = build(tree_, address_, "", wiring);
    // Only now does every object exist, so a path may name a sibling built after the component
    // that refers to it.
    for (auto& w : wiring) guarded(address_ + " wiring", [&] { w(*root); });
    return root;
}

Object* Template::instantiate(Object* parent) const {
    return Engine::instance().adopt(instantiateDetached(), parent);
}

}  // namespace engine
