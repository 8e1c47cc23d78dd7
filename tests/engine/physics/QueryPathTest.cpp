#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

// A busy field run the same way on both paths: fighters, pick-ups and an aura that rides on a
// fighter's body (all dynamic); bullets (kinematic circles and turning boxes, some spinning)
// flying through it;
// standing zones (kinematic) and lone zones (static, no body of their own); and every step code
// that places, resizes, switches off, pools and replaces things, as the game's units do. Returns
// every event, step by step.
Events busyField(TriggerPath path) {
    Events log;
    ManualClock clock;
    Engine engine{Engine::Config{&clock, true}};
    PhysicsWorld& world = PhysicsWorld::require(engine);
    useTriggerPath(world, path);
    // Fighters pass through one another: Box2D solves pushing fighters in an order that follows
    // its broad phase, which holds the bullets on one path only, so pushes would round apart.
    constexpr int kFighterLayer = 1;
    world.setLayersMeet(kFighterLayer, kFighterLayer, false);
    std::mt19937 rng(7);
    auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto chance = [&](float p) { return real(0.0f, 1.0f) < p; };

    Object* pool = Object::create("Pool");
    pool->setActive(false);
    int names = 0;
    auto make = [&](const std::string& kind, Vec2 at, Rigidbody2D::BodyType* type, Object* parent = nullptr) {
        Object* o = Object::create(kind + std::to_string(names++), parent);
        o->transform().localPosition() = Vec3(at);
        if (type) o->addComponent<Rigidbody2D>()->setBodyType(*type);
        o->addComponent<Probe>(log);
        return o;
    };
    auto circle = [](Object* o, float radius, bool trigger) {
        auto* c = o->addComponent<CircleCollider2D>();
        c->setRadius(radius);
        c->setTrigger(trigger);
        return c;
    };
    auto dynamic = Rigidbody2D::BodyType::Dynamic;
    auto kinematic = Rigidbody2D::BodyType::Kinematic;

    std::vector<Object*> fighters, bullets, zones;
    for (int i = 0; i < 10; ++i) {
        Object* f = make("F", {real(-6, 6), real(-6, 6)}, &dynamic);
        circle(f, real(0.3f, 0.6f), false)->setLayer(kFighterLayer);
        f->getComponent<Rigidbody2D>()->setVelocity({real(-3, 3), real(-3, 3)});
        fighters.push_back(f);
    }
    circle(make("Aura", {}, nullptr, fighters[0]), 1.5f, true);
    for (int i = 0; i < 3; ++i) {
        Object* p = make("P", {real(-6, 6), real(-6, 6)}, &dynamic);
        circle(p, 0.22f, true);
        p->getComponent<Rigidbody2D>()->setVelocity({real(-2, 2), real(-2, 2)});
    }
    for (int i = 0; i < 5; ++i) zones.push_back(make("Z", {real(-6, 6), real(-6, 6)}, &kinematic));
    for (Object* z : zones) circle(z, real(0.8f, 2.0f), true);
    for (int i = 0; i < 3; ++i) circle(make("L", {real(-6, 6), real(-6, 6)}, nullptr), 1.0f, true);
    auto shoot = [&](Object* b) {
        b->transform().localPosition() = {real(-7, 7), real(-7, 7), 0};
        b->getComponent<Rigidbody2D>()->setVelocity({real(-15, 15), real(-15, 15)});
    };
    for (int i = 0; i < 30; ++i) {
        Object* b = make("B", {}, &kinematic);
        if (i % 3 == 0) {
            auto* box = b->addComponent<BoxCollider2D>();
            box->setTrigger(true);
            box->setSize({0.8f, 0.35f});
            box->setOffset({0.4f, 0});
        } else {
            circle(b, real(0.1f, 0.5f), true);
        }
        shoot(b);
        if (i % 5 == 0) b->getComponent<Rigidbody2D>()->setAngularVelocity(real(-360, 360));
        bullets.push_back(b);
    }

    for (int step = 0; step < 400; ++step) {
        log.push_back("step " + std::to_string(step));
        if (step % 40 == 39)
            for (Object* f : fighters) {
                auto* rb = f->getComponent<Rigidbody2D>();
                Vec2 at = rb->position();
                rb->setVelocity({at.x > 0 ? -real(1, 3) : real(1, 3), at.y > 0 ? -real(1, 3) : real(1, 3)});
            }
        for (Object*& b : bullets) {
            if (!b->activeSelf()) {
                if (chance(0.3f)) {  // taken again from the pool
                    b->bumpGeneration();
                    b->setParent(nullptr, false);
                    b->setActive(true);
                    shoot(b);
                }
                continue;
            }
            auto* collider = b->getComponent<Collider>();
            Vec3 at = b->transform().localPosition();
            if (std::abs(at.x) > 8 || std::abs(at.y) > 8 || chance(0.01f)) shoot(b);
            if (chance(0.02f)) {
                b->setActive(false);
                b->setParent(pool, false);
            } else if (chance(0.02f)) {
                collider->setEnabled(!collider->enabled());
            } else if (chance(0.01f)) {
                b->destroy();
                b = make("B", {}, &kinematic);
                circle(b, real(0.1f, 0.5f), true);
                shoot(b);
            } else if (chance(0.05f)) {
                b->transform().localRotation() = real(0, 360);
            }
        }
        for (Object* z : zones)
            if (chance(0.05f)) z->getComponent<CircleCollider2D>()->setRadius(real(0.5f, 2.5f));
        if (chance(0.05f)) {
            float s = real(0.5f, 2.0f);
            fighters[static_cast<std::size_t>(step) % fighters.size()]->transform().localScale() = {s, s, 1};
        }
        if (chance(0.03f)) fighters[3]->getComponent<Collider>()->setEnabled(!fighters[3]->getComponent<Collider>()->enabled());
        engine.frame(engine.time().fixedDeltaTime());
    }
    // Where everything ended, to the bit: a bullet moved off Box2D lands where Box2D puts it.
    for (Object* o : bullets) {
        char at[96];
        Vec3 p = o->transform().localPosition();
        std::snprintf(at, sizeof at, "%s at %a %a turned %a", o->name().c_str(), p.x, p.y, o->transform().localRotation());
        log.push_back(at);
    }
    return log;
}

}  // namespace

TEST(PhysicsQueryPathTest, ABusyFieldGetsTheSameEventsInTheSameStepsOnBothPaths) {
    Log::setEcho(false);
    Events box2d = busyField(TriggerPath::Box2d);
    Events query = busyField(TriggerPath::Query);
    ASSERT_GT(box2d.size(), 1000u) << "the field makes plenty of contacts";
    ASSERT_EQ(box2d.size(), query.size());
    for (std::size_t i = 0; i < box2d.size(); ++i) ASSERT_EQ(query[i], box2d[i]) << "event " << i;
}

// Two circles are judged by the query with Box2D's arithmetic written out: right at the edge of
// touching (a few rounding steps either side, centres off their bodies' origins, bodies turned),
// both paths must agree on every pair.
TEST(PhysicsQueryPathTest, CirclesOnTheEdgeOfTouchingMeetAlikeOnBothPaths) {
    Log::setEcho(false);
    auto run = [](TriggerPath path) {
        Events log;
        ManualClock clock;
        Engine engine{Engine::Config{&clock, true}};
        PhysicsWorld& world = PhysicsWorld::require(engine);
        useTriggerPath(world, path);
        int pair = 0;
        for (float radius : {0.12f, 0.35f, 1.2f})
            for (float turn : {0.0f, 33.0f, 210.0f})
                for (int steps = -12; steps <= 12; ++steps) {
                    const Vec2 at{static_cast<float>(pair % 20) * 5.0f - 47.3f, static_cast<float>(pair / 20) * 5.0f - 31.7f};
                    const std::string n = std::to_string(pair++);
                    Object* f = Object::create("F" + n);
                    f->transform().localPosition() = Vec3(at);
                    f->transform().localRotation() = turn;
                    f->addComponent<Rigidbody2D>()->setBodyType(Rigidbody2D::BodyType::Dynamic);
                    auto* solid = f->addComponent<CircleCollider2D>();
                    solid->setRadius(0.5f);
                    solid->setOffset({0.1f, -0.2f});
                    // The centres' distance: the radii plus a gap around Box2D's touching margin.
                    const float distance = 0.5f + radius + static_cast<float>(steps) * 2.5e-7f;
                    const float angle = (turn + 17.0f) * kDegToRad;
                    Vec3 centre = f->transform().transformPoint({0.1f, -0.2f, 0.0f});
                    Object* b = Object::create("B" + n);
                    b->transform().localRotation() = -turn;
                    b->addComponent<Rigidbody2D>()->setBodyType(Rigidbody2D::BodyType::Kinematic);
                    b->addComponent<Probe>(log);
                    auto* trigger = b->addComponent<CircleCollider2D>();
                    trigger->setRadius(radius);
                    trigger->setTrigger(true);
                    trigger->setOffset({0.05f, 0.07f});
                    Vec3 own = b->transform().transformPoint({0.05f, 0.07f, 0.0f});
                    b->transform().localPosition() = {centre.x + distance * std::cos(angle) - own.x,
                                                    centre.y + distance * std::sin(angle) - own.y, 0.0f};
                }
        engine.frame(engine.time().fixedDeltaTime());
        return log;
    };
    Events box2d = run(TriggerPath::Box2d);
    Events query = run(TriggerPath::Query);
    const auto enters = std::count_if(box2d.begin(), box2d.end(), [](const std::string& e) { return e.find('+') != std::string::npos; });
    ASSERT_GT(enters, 30) << "some pairs touch";
    ASSERT_LT(enters, 3 * 3 * 25 - 30) << "some do not";
    EXPECT_EQ(query, box2d);
}

TEST_P(PhysicsTest, PairsOnOneBodyOrWithoutADynamicBodyNeverMeet) {
    // An aura riding on its fighter's own body; bullets and zones, kinematic or static, that
    // overlap one another but no dynamic body.
    Object* f = fighter("F", {0, 0});
    Object* aura = Object::create("Aura", f);
    aura->addComponent<Probe>(log);
    circle(aura, 2, true);
    bullet("B1", {10, 0});
    bullet("B2", {10.1f, 0});
    Object* lone = Object::create("Lone");
    lone->transform().localPosition() = {10, 0.1f, 0};
    lone->addComponent<Probe>(log);
    circle(lone, 1, true);
    Object* lone2 = Object::create("Lone2");
    lone2->transform().localPosition() = {10, -0.1f, 0};
    lone2->addComponent<Probe>(log);
    circle(lone2, 1, true);
    step(2);
    EXPECT_EQ(takeLog(), Events{});

    // A dynamic pick-up landing among them meets each of them.
    Object* pickup = body("P", {10, 0}, Rigidbody2D::BodyType::Dynamic);
    circle(pickup, 0.2f, true);
    step();
    EXPECT_EQ(takeLog(), (Events{"B1+P", "P+B1", "B2+P", "P+B2", "Lone+P", "P+Lone", "Lone2+P", "P+Lone2"}));
}

TEST_P(PhysicsTest, EntersAreCountedOncePerPair) {
    fighter("F", {0, 0});
    bullet("B1", {0, 0});
    bullet("B2", {0.2f, 0});
    step(3);
    EXPECT_EQ(world.enterCount(), 2u);
    EXPECT_EQ(world.queryColliderCount(), GetParam() == TriggerPath::Query ? 2u : 0u);
}

TEST_P(PhysicsTest, ATriggerMovedToTheOtherPathEndsItsContactsAtOnceAndMeetsThemAgainNextStep) {
    const bool toQuery = GetParam() == TriggerPath::Box2d;
    fighter("F", {0, 0});
    Object* b = bullet("B", {0.2f, 0});
    step();
    ASSERT_EQ(takeLog(), (Events{"F+B", "B+F"}));

    // The whole layer changes path while they touch.
    world.setQueryLayer(0, toQuery);
    EXPECT_EQ(takeLog(), (Events{"B-F", "F-B"}));
    EXPECT_EQ(world.queryColliderCount(), 0u) << "it finds its path again at the next step";
    step();
    EXPECT_EQ(takeLog(), (Events{"F+B", "B+F"}));
    EXPECT_EQ(world.queryColliderCount(), toQuery ? 1u : 0u);
    step();
    EXPECT_EQ(takeLog(), Events{});

    // One collider changes to a layer of the other path (layer 1 keeps the old one).
    world.setQueryLayer(1, !toQuery);
    b->getComponent<Collider>()->setLayer(1);
    EXPECT_EQ(takeLog(), (Events{"B-F", "F-B"}));
    step();
    EXPECT_EQ(takeLog(), (Events{"F+B", "B+F"}));
    EXPECT_EQ(world.queryColliderCount(), toQuery ? 0u : 1u);
    // A layer change within a path is an ordinary filter change.
    world.setQueryLayer(2, !toQuery);
    b->getComponent<Collider>()->setLayer(2);
    EXPECT_EQ(takeLog(), Events{});
    step();
    EXPECT_EQ(takeLog(), Events{});
}

TEST_P(PhysicsTest, ABodyIsMetOnlyWhileItIsDynamicThroughChangesOfTypeAndItsEnd) {
    Object* f = fighter("F", {0, 0});
    bullet("B", {0.2f, 0});
    step();
    ASSERT_EQ(takeLog(), (Events{"F+B", "B+F"}));

    // Kinematic, it meets no kinematic bullet; dynamic again, it is met again, and once.
    auto* rb = f->getComponent<Rigidbody2D>();
    rb->setBodyType(Rigidbody2D::BodyType::Kinematic);
    step(2);
    EXPECT_EQ(takeLog(), (Events{"F-B", "B-F"}));
    rb->setBodyType(Rigidbody2D::BodyType::Dynamic);
    step(2);
    EXPECT_EQ(takeLog(), (Events{"F+B", "B+F"}));
    EXPECT_EQ(world.enterCount(), 2u);

    // Gone, it is met no more, and the steps after it go on.
    f->destroy();
    step(2);
    EXPECT_EQ(takeLog(), (Events{"F-B", "B-F"}));
    EXPECT_EQ(world.enterCount(), 2u);
}
