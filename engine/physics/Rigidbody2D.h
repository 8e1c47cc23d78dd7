#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

class PhysicsWorld;

// A Box2D body that carries the colliders of its object and of its children. There is no
// gravity. Each step, a body whose transform was changed by code (placed, followed, carried by a
// moving parent, turned, rescaled) is moved there first; after the step, a body that Box2D moved
// writes its pose back into the transform (x and y; the rotation only when Box2D turned it).
//
// Types:
// - Dynamic: moved by its velocity and pushed by solid contacts; turned by contacts only when
//   fixedRotation is off. Fighters and pick-ups. Box2D makes contacts only when one body of a
//   pair is dynamic.
// - Kinematic: moved by its velocity, pushes and is never pushed. Bullets.
// - Static: never moves by itself; placed by code.
//
// The Box2D body exists while the component is active and enabled; each time it starts, it
// starts at rest unless a velocity was set while it was off.
class Rigidbody2D final : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };

    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    BodyType bodyType() const { return type_; }
    // Re-creates the body: its contacts end (exits now) and start again from the next step.
    void setBodyType(BodyType type);

    // Units per second, in world axes. A non-finite value is refused (logged).
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);

    // Where the body is in the world as Box2D has it (the transform's position while it is off).
    Vec2 position() const;

    void onEnable() override;
    void onDisable() override;
    // "bodyType" ("dynamic", "kinematic", "static"), "fixedRotation" (bool).
    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "Rigidbody2D"; }

private:
    friend class PhysicsWorld;
    friend class Collider;

    BodyType type_ = BodyType::Dynamic;
    bool fixedRotation_ = true;
    Vec2 velocity_;              // used while there is no Box2D body
    float angularVelocity_ = 0;  // degrees per second, likewise
    PhysicsWorld* world_ = nullptr;
    PhysicsBody body_;
};

}  // namespace engine
