/*
 * Velocity, spin and rotation lock live in two places: while body_.body is set, the getters and
 * setters of velocity and spin go to Box2D, and otherwise to the component's own fields. Enabling,
 * disabling and a change of type start and stop that body through PhysicsWorld. Spin is in degrees
 * per second on this side and in radians in Box2D, converted on each crossing.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include <box2d/b2_body.h>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->bodyDestroyed(*this);
}

void Rigidbody2D::setBodyType(BodyType type) {
    if (type == type_) return;
    type_ = type;
    if (!world_ || !body_.body) return;
    // Both are read before stopBody, while Box2D still holds the live values, and put in the
    // fields afterwards, so that the new body starts with the motion of the old one instead of at
    // rest.
    Vec2 v = velocity();
    float w = angularVelocity();
    world_->stopBody(*this);
    velocity_ = v;
    angularVelocity_ = w;
    world_->startBody(*this);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_.body) return velocity_;
    const b2Vec2& v = body_.body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    // A single NaN handed to Box2D would spread into the body's position at the next step, so the
    // old velocity stays.
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) {
        Log::error("Rigidbody2D on '" + object().path() + "': velocity is not finite; ignored");
        return;
    }
    if (body_.body) body_.body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
    else velocity_ = velocity;
}

float Rigidbody2D::angularVelocity() const {
    // A spin of about 1.571 radians per second in Box2D reads as 90 here.
    return body_.body ? body_.body->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        Log::error("Rigidbody2D on '" + object().path() + "': angular velocity is not finite; ignored");
        return;
    }
    if (body_.body) body_.body->SetAngularVelocity(degreesPerSecond * kDegToRad);
    else angularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::setFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (body_.body) body_.body->SetFixedRotation(fixed);
}

Vec2 Rigidbody2D::position() const {
    if (!body_.body) return object().transform().position().xy();
    const b2Vec2& p = body_.body->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::onEnable() {
    if (!world_) world_ = &PhysicsWorld::require(engine());
    world_->startBody(*this);
}

void Rigidbody2D::onDisable() {
    if (world_) world_->stopBody(*this);
}

void Rigidbody2D::readFields(FieldReader& reader) {
    std::string type;
    if (reader.read("bodyType", type)) {
        // Only the field is written, with no restart of a live body as in setBodyType. An unknown
        // word is logged and leaves the type as it was.
        if (type == "dynamic") type_ = BodyType::Dynamic;
        else if (type == "kinematic") type_ = BodyType::Kinematic;
        else if (type == "static") type_ = BodyType::Static;
        else Log::error(reader.context() + ".bodyType: expected \"dynamic\", \"kinematic\" or \"static\"");
    }
    reader.read("fixedRotation", fixedRotation_);
}

}  // namespace engine
