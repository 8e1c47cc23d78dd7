/*
 * Stores a collider's settings and passes changes on to the PhysicsWorld, which does the Box2D
 * work. onEnable finds the world once and queues an attach; while a host body is set, the setters
 * also notify the world, and otherwise they just store the value. onDisable and the destructor
 * withdraw the collider from the world.
 */
#include "engine/physics/Collider.h"

#include <atomic>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryCollider.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> g_nextSerial{1};

}  // namespace

Collider::Collider() : serial_(g_nextSerial++) {}

Collider::~Collider() {
    // Null for a collider that was never enabled, which has nothing to withdraw.
    if (world_) world_->colliderDestroyed(*this);
}

void Collider::setTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    // A pair changes its nature with it: end it now and let the next step find it again.
    if (world_ && host_) {
        world_->colliderStopped(*this);
        world_->queueChange(*this, PhysicsWorld::kAttach);
    }
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider::setLayer(int layer) {
    if (layer < 0 || layer >= PhysicsWorld::kLayerCount) {
        Log::error("collider: no physics layer " + std::to_string(layer));
        return;
    }
    layer_ = layer;
    // A number replaces a name still waiting to be resolved, so the name cannot override it later.
    layerName_.clear();
    if (world_ && host_) world_->layerChanged(*this);
}

void Collider::setLayer(std::string_view name) {
    // Only the name is stored here; layer_ keeps its old value until the world resolves it.
    layerName_ = std::string(name);
    if (world_ && host_) world_->layerChanged(*this);
}

const std::string& Collider::tag() const { return object().tag(); }

Rigidbody2D* Collider::attachedRigidbody() const { return host_ ? host_->rigidbody : nullptr; }

bool Collider::isTouching(const Collider& other) const {
    // Ended pairs stay in the list as holes with a null `other`, which can never equal the address
    // of a real collider.
    for (const auto& t : touching_)
        if (t.other == &other) return true;
    return false;
}

void Collider::onEnable() {
    if (!world_) world_ = &PhysicsWorld::require(engine());
    world_->queueChange(*this, PhysicsWorld::kAttach);
}

void Collider::onDisable() {
    if (world_) world_->colliderStopped(*this);
}

void Collider::shapeChanged() {
    if (world_ && host_) world_->queueChange(*this, PhysicsWorld::kShape);
}

void Collider::readFields(FieldReader& reader) {
    reader.read("isTrigger", isTrigger_);
    reader.read("offset", offset_);
    if (const auto* layer = reader.raw("layer")) {
        // A number written as 2.0 is not an integer to the JSON library and ends in the error
        // below, as does an empty name.
        if (layer->is_number_integer()) setLayer(layer->get<int>());
        else if (layer->is_string() && !layer->get<std::string>().empty()) setLayer(layer->get<std::string>());
        else Log::error(reader.context() + ".layer: expected a layer number or name");
    }
}

}  // namespace engine
