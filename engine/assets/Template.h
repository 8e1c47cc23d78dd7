#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace engine {

class ComponentRegistry;

// An object tree described in JSON, with every "extends" already merged in:
//   { "name": "...", "active": true, "tag": "...", "position": [x, y, z], "rotation": deg,
//     "scale": [x, y, z], "components": [ { "type": "Image", ...fields } ],
//     "children": [ ...nodes ] }
// Instantiating builds the tree away from the scene, reads every component's fields, wires part
// references and bound methods, and only then places it in the scene, so creation hooks see a
// complete instance. Two instances share nothing.
class Template {
public:
    Template(std::string address, nlohmann::json tree) : address_(std::move(address)), tree_(std::move(tree)) {}

    const std::string& address() const { return address_; }
    const nlohmann::json& tree() const { return tree_; }

    // A new instance in the scene, as the last child of `parent` (top level when null), keeping
    // the template's local placement.
    Object* instantiate(Object* parent = nullptr) const;
    // The same, left outside the scene (its creation hooks run when it is attached).
    std::unique_ptr<Object> instantiateDetached() const;

    static void setRegistry(const ComponentRegistry* registry);

private:
    std::string address_;
    nlohmann::json tree_;
};

}  // namespace engine
