#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

// Writes every trigger event of its object as "self+other" (enter) or "self-other" (exit).
class Probe : public Component {
public:
    explicit Probe(std::vector<std::string>& log) : log_(&log) {}
    void onTriggerEnter(Collider* other) override {
        log_->push_back(object().name() + "+" + other->object().name());
        if (onEnter) onEnter(other);
    }
    void onTriggerExit(Collider* other) override { log_->push_back(object().name() + "-" + other->object().name()); }
    std::function<void(Collider*)> onEnter;

private:
    std::vector<std::string>* log_;
};

// The two ways the world finds a trigger's contacts (see PhysicsWorld.h): Box2D's fixtures, or
// the world's own query for triggers on a query layer. The contract is the same on both.
enum class TriggerPath { Box2d, Query };

inline void useTriggerPath(PhysicsWorld& world, TriggerPath path) {
    for (int layer = 0; layer < PhysicsWorld::kLayerCount; ++layer)
        world.setQueryLayer(layer, path == TriggerPath::Query);
}

inline std::string triggerPathName(const ::testing::TestParamInfo<TriggerPath>& info) {
    return info.param == TriggerPath::Query ? "Query" : "Box2d";
}

// Every test of this fixture runs on both paths (instantiated once, in PhysicsWorldTest.cpp).
class PhysicsTest : public ::testing::TestWithParam<TriggerPath> {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clearEntries();
        useTriggerPath(world, GetParam());
    }

    // One frame of exactly one fixed step.
    void step(int steps = 1) { engine.runFrames(steps, engine.time().fixedDeltaTime()); }

    Object* body(const std::string& name, Vec2 at, Rigidbody2D::BodyType type, Object* parent = nullptr) {
        Object* o = Object::create(name, parent);
        o->transform().localPosition() = Vec3(at);
        o->addComponent<Rigidbody2D>()->setBodyType(type);
        o->addComponent<Probe>(log);
        return o;
    }
    CircleCollider2D* circle(Object* o, float radius, bool trigger, int layer = 0) {
        auto* c = o->addComponent<CircleCollider2D>();
        c->setRadius(radius);
        c->setTrigger(trigger);
        c->setLayer(layer);
        return c;
    }
    // A fighter: a dynamic body with a solid circle.
    Object* fighter(const std::string& name, Vec2 at, float radius = 0.5f) {
        Object* o = body(name, at, Rigidbody2D::BodyType::Dynamic);
        circle(o, radius, false);
        return o;
    }
    // A bullet: a kinematic body with a trigger circle.
    Object* bullet(const std::string& name, Vec2 at, float radius = 0.3f) {
        Object* o = body(name, at, Rigidbody2D::BodyType::Kinematic);
        circle(o, radius, true);
        return o;
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    // Declared first: the engine's shutdown still delivers exits into it.
    std::vector<std::string> log;
    ManualClock clock;
    Engine engine{Engine::Config{&clock, true}};
    PhysicsWorld& world = PhysicsWorld::require(engine);
};

using Events = std::vector<std::string>;

}  // namespace physics_test
