#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
struct PhysicsBody;
struct QueryCollider;

// Base of the 2D colliders (CircleCollider2D, BoxCollider2D): one shape on a physics body, a
// trigger or solid, on a collision layer.
//
// Body: the collider rides on the nearest enabled Rigidbody2D on its object or above it (a child
// collider such as the hero's "collect" zone moves with its parent's body). With none, it gets a
// static body of its own that is placed from its transform before every step. Box2D makes
// contacts only when one of the two bodies is dynamic, so two colliders meet only if one of them
// rides on a dynamic Rigidbody2D (fighters and pick-ups), whatever the layers say.
//
// Size: the shape scales with the object's world scale; radius, size, offset and scale changes
// reshape the fixture in place before the next step, so a contact that persists through a resize
// gets no exit and enter.
//
// Contacts: only pairs where at least one side is a trigger produce events. Enters and exits are
// recorded during the world step and delivered after it, sorted by the colliders' creation order,
// to every enabled component of the collider's own object (onTriggerEnter/onTriggerExit with the
// other collider). A collider that stops (disabled, its object hidden or pooled, destroyed)
// delivers the exits of every pair it was touching at once, inside its onDisable; it makes new
// contacts again from the next step after it is enabled. Enabling it in a physics-step hook
// (fixedUpdate) is in time for that same step: a one-step pulse gets its enters in that step.
//
// Path: a trigger on a layer the world queries itself (PhysicsWorld::setQueryLayer, the battle's
// bullets) has no Box2D fixture and is found by the world's own overlap query; everything else
// is a Box2D fixture. Both keep this contract alike. A trigger or layer change that moves a live
// collider from one path to the other ends its contacts at once, as a trigger change does.
class Collider : public Component {
public:
    enum class ShapeKind { Circle, Box };

    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    // Changing it ends the collider's current contacts (exits now); new ones come from the next step.
    void setTrigger(bool trigger);
    // Centre of the shape in the object's own frame (scaled, rotated and flipped with it).
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    // The collision layer (0 until a layer given by name is resolved when the collider starts).
    int layer() const { return layer_; }
    void setLayer(int layer);
    // A layer named in the world (PhysicsWorld::nameLayer); resolved when the collider starts.
    void setLayer(std::string_view name);

    // The object's tag: fighters carry their camp ("hero", "monster"), the pick-up zone "collect".
    const std::string& tag() const;
    // The body this collider rides on, or null for a lone collider (static body of its own).
    Rigidbody2D* attachedRigidbody() const;
    // Whether an enter between the two was delivered and their exit has not been yet.
    bool isTouching(const Collider& other) const;
    std::size_t touchingCount() const { return touching_.size() - touchHoles_; }
    // Creation order of colliders; contact events are delivered sorted by it.
    std::uint64_t serial() const { return serial_; }

    void onEnable() override;
    void onDisable() override;
    // "isTrigger" (bool), "offset" ([x, y]), "layer" (a number or a layer name).
    void readFields(FieldReader& reader) override;

protected:
    // Box2D refuses degenerate shapes: a collider sized or scaled to nothing keeps this extent.
    static constexpr float kMinExtent = 1e-3f;

    Collider();
    // Subclasses call this when their size changes; the shape follows before the next step.
    void shapeChanged();

private:
    friend class PhysicsWorld;

    // `frame` maps the collider's own frame into its body's frame (translation, rotation, scale).
    // `shape` is of the kind shapeKind() names: a fresh one, or the live one of the fixture.
    virtual ShapeKind shapeKind() const = 0;
    virtual void shapeInto(b2Shape& shape, const Affine2& frame) const = 0;

    // One side of a pair that touches. A pair that ends leaves a hole in both lists (`other`
    // null), so that the others keep their places and their order: each side knows where the
    // pair stands in the other's list (`mirror`), and a pair ends without a search. A fighter in
    // a crowd holds dozens of pairs and loses one to each arrow that leaves it; the holes are
    // closed when the next pair begins on a list that is half holes or full (see PhysicsWorld).
    struct Touch {
        Collider* other;
        std::uint32_t mirror;  // this pair's place in other->touching_
        bool told;             // this side got the enter (so it gets the exit)
    };

    bool isTrigger_ = false;
    Vec2 offset_;
    int layer_ = 0;
    std::string layerName_;  // waiting to be resolved by the world

    const std::uint64_t serial_;
    PhysicsWorld* world_ = nullptr;
    PhysicsBody* host_ = nullptr;  // the body the fixture is on; null while detached
    b2Fixture* fixture_ = nullptr;
    Affine2 frame_;                // own frame -> host body frame
    bool riding_ = false;          // on a body of an object above this one
    int riderSlot_ = -1;
    int queueSlot_ = -1;           // index in the world's queue of pending changes
    std::uint8_t pending_ = 0;     // PhysicsWorld change bits
    std::unique_ptr<PhysicsBody> ownBody_;  // the static body of a lone collider
    std::unique_ptr<QueryCollider> query_;  // shape and overlaps while on the query path
    bool targeted_ = false;  // met by a query collider during this attachment (may be in its overlaps)
    std::uint32_t touchHoles_ = 0;  // ended pairs still standing in touching_
    std::vector<Touch> touching_;
};

}  // namespace engine
