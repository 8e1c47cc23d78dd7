#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"

using namespace engine;
using namespace physics_test;

TEST_P(PhysicsTest, AVelocityDrivenBodyWritesItsPoseBackUnderItsParent) {
    Object* parent = Object::create("Root");
    parent->transform().localPosition() = {10, 0, 0};
    parent->transform().localScale() = {2, 2, 1};
    Object* unit = body("Unit", {0, 0}, Rigidbody2D::BodyType::Dynamic, parent);
    unit->transform().localPosition().z = 3;
    auto* rb = unit->getComponent<Rigidbody2D>();
    rb->setVelocity({2, 0});
    step(10);  // 0.2 s
    EXPECT_NEAR(unit->transform().position().x, 10.4f, 1e-4f);
    EXPECT_NEAR(unit->transform().localPosition().x, 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(unit->transform().localPosition().z, 3);
    EXPECT_FLOAT_EQ(unit->transform().localRotation(), 0) << "fixed rotation by default";

    // A body turned by Box2D writes its rotation back too.
    rb->setFixedRotation(false);
    rb->setVelocity({0, 0});
    rb->setAngularVelocity(90);
    step(50);
    EXPECT_NEAR(unit->transform().rotation(), 90, 0.01f);

    // Each start is at rest, unless a velocity was set while it was off.
    unit->setActive(false);
    unit->setActive(true);
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
    unit->setActive(false);
    rb->setVelocity({0, -1});
    unit->setActive(true);
    EXPECT_EQ(rb->velocity(), (Vec2{0, -1}));
}

TEST_P(PhysicsTest, BodiesMovedByCodeOrByTheirParentAreMovedBeforeTheStep) {
    fighter("F", {0, 2});
    Object* ring = Object::create("Ring");
    Object* blade = bullet("Blade", {0, 0});
    blade->setParent(ring, false);
    blade->transform().localPosition() = {2, 0, 0};
    step();
    EXPECT_EQ(takeLog(), Events{});

    ring->transform().localRotation() = 90;  // carries the blade to (0, 2)
    step();
    EXPECT_EQ(takeLog(), (Events{"F+Blade", "Blade+F"}));
    EXPECT_NEAR(blade->getComponent<Rigidbody2D>()->position().y, 2, 1e-5f);

    // A velocity-driven bullet still follows a placement made by code (a follow, a snap).
    auto* rb = blade->getComponent<Rigidbody2D>();
    rb->setVelocity({1, 0});
    blade->transform().setPosition({-5, -5, 0});
    step();
    EXPECT_EQ(takeLog(), (Events{"F-Blade", "Blade-F"}));
    EXPECT_NEAR(rb->position().x, -5 + 0.02f, 1e-5f);
    EXPECT_NEAR(blade->transform().position().x, -5 + 0.02f, 1e-4f);
}

TEST_P(PhysicsTest, AChildColliderRidesOnItsParentsBodyAndFlipsWithIt) {
    Object* hero = body("Hero", {0, 0}, Rigidbody2D::BodyType::Dynamic);
    Object* collect = Object::create("Collect", hero);
    collect->transform().localPosition() = {1, 0, 0};
    collect->addComponent<Probe>(log);
    auto* zone = circle(collect, 0.3f, true);
    bullet("Ahead", {1, 0}, 0.1f)->getComponent<Rigidbody2D>()->setBodyType(Rigidbody2D::BodyType::Dynamic);
    bullet("Behind", {-1, 0}, 0.1f)->getComponent<Rigidbody2D>()->setBodyType(Rigidbody2D::BodyType::Dynamic);
    step();
    EXPECT_EQ(zone->attachedRigidbody(), hero->getComponent<Rigidbody2D>());
    EXPECT_EQ(takeLog(), (Events{"Collect+Ahead", "Ahead+Collect"}));

    hero->transform().localScale() = {-1, 1, 1};  // facing left
    step();
    EXPECT_EQ(takeLog(), (Events{"Collect-Ahead", "Ahead-Collect", "Collect+Behind", "Behind+Collect"}));

    // Moved by the body's velocity, the zone goes with it.
    hero->getComponent<Rigidbody2D>()->setVelocity({-5, 0});
    step(10);
    EXPECT_EQ(takeLog(), (Events{"Collect-Behind", "Behind-Collect"}));
    EXPECT_NEAR(collect->transform().position().x, -2.0f, 1e-4f);

    // Taken off the hero while active, the zone stops riding on its body from the next step.
    collect->setParent(nullptr, true);
    hero->getComponent<Rigidbody2D>()->setVelocity({5, 0});
    step(10);
    EXPECT_EQ(zone->attachedRigidbody(), nullptr);
    EXPECT_NEAR(collect->transform().position().x, -2.0f, 1e-4f);
}

TEST_P(PhysicsTest, ALoneColliderGetsAStaticBodyPlacedFromItsTransform) {
    fighter("F", {3, 0});
    Object* zone = Object::create("Zone");
    zone->addComponent<Probe>(log);
    circle(zone, 0.5f, true);
    step();
    EXPECT_EQ(zone->getComponent<Collider>()->attachedRigidbody(), nullptr);
    EXPECT_EQ(takeLog(), Events{});
    zone->transform().localPosition() = {3, 0, 0};
    step();
    EXPECT_EQ(takeLog(), (Events{"F+Zone", "Zone+F"}));

    // A body added later takes the collider over: its contacts start again on the new body.
    auto* rb = zone->addComponent<Rigidbody2D>();
    rb->setBodyType(Rigidbody2D::BodyType::Kinematic);
    EXPECT_EQ(takeLog(), (Events{"Zone-F", "F-Zone"}));
    step();
    EXPECT_EQ(takeLog(), (Events{"F+Zone", "Zone+F"}));
    EXPECT_EQ(zone->getComponent<Collider>()->attachedRigidbody(), rb);
}

TEST_P(PhysicsTest, TemplatesSetUpBodiesAndColliders) {
    ComponentRegistry registry;
    registerEngineComponents(registry);
    Template::setRegistry(&registry);
    ASSERT_EQ(world.nameLayer(2, "bullet"), PhysicsWorld::LayerNameResult::Ok);
    Template shot("Bullet_T", nlohmann::json::parse(R"({
        "components": [
          {"type": "Rigidbody2D", "bodyType": "kinematic", "fixedRotation": false},
          {"type": "CircleCollider2D", "radius": 0.25, "offset": [0.5, 0], "isTrigger": true, "layer": "bullet"},
          {"type": "BoxCollider2D", "size": [4, 0.5], "layer": 3}
        ]})"));
    Object* o = shot.instantiate();
    step();
    auto* rb = o->getComponent<Rigidbody2D>();
    auto* circle = o->getComponent<CircleCollider2D>();
    auto* box = o->getComponent<BoxCollider2D>();
    ASSERT_TRUE(rb && circle && box);
    EXPECT_EQ(rb->bodyType(), Rigidbody2D::BodyType::Kinematic);
    EXPECT_FALSE(rb->fixedRotation());
    EXPECT_FLOAT_EQ(circle->radius(), 0.25f);
    EXPECT_EQ(circle->offset(), (Vec2{0.5f, 0}));
    EXPECT_TRUE(circle->isTrigger());
    EXPECT_EQ(circle->layer(), 2);
    EXPECT_EQ(box->size(), (Vec2{4, 0.5f}));
    EXPECT_FALSE(box->isTrigger());
    EXPECT_EQ(box->layer(), 3);
    EXPECT_EQ(Log::count(LogKind::Error), 0u);

    Template broken("Broken", nlohmann::json::parse(R"({
        "components": [{"type": "Rigidbody2D", "bodyType": "floaty"},
                       {"type": "CircleCollider2D", "radius": -1, "layer": 99},
                       {"type": "BoxCollider2D", "size": [1, -2], "layer": [1]}]})"));
    Object* b = broken.instantiate();
    EXPECT_EQ(Log::count(LogKind::Error), 5u);
    EXPECT_EQ(b->getComponent<Rigidbody2D>()->bodyType(), Rigidbody2D::BodyType::Dynamic);
    EXPECT_FLOAT_EQ(b->getComponent<CircleCollider2D>()->radius(), 0.5f);
    EXPECT_EQ(b->getComponent<BoxCollider2D>()->size(), (Vec2{1, 1}));
    Template::setRegistry(nullptr);
}

// A body without fixtures is moved by the world itself (see PhysicsWorld.h): it must land where
// Box2D puts the same body carrying a fixture, to the bit, through the speed limits too.
TEST_P(PhysicsTest, ABodyWithoutCollidersMovesExactlyAsBox2dMovesOne) {
    for (auto type : {Rigidbody2D::BodyType::Dynamic, Rigidbody2D::BodyType::Kinematic}) {
        Object* loose = body("Loose", {1.3f, -2.1f}, type);
        Object* held = body("Held", {1.3f, -2.1f}, type);
        auto* fixture = circle(held, 0.2f, true);
        fixture->setLayer(5);  // meets nothing else here; never queried
        world.setQueryLayer(5, false);
        const Vec2 velocities[] = {{3.7f, -1.1f}, {0.0f, 0.0f}, {-150.0f, 40.0f}, {0.3f, 900.0f}, {-2.2f, -0.4f}};
        const float turns[] = {0.0f, 90.0f, 7000.0f, -30000.0f, 12.5f};
        for (int i = 0; i < 5; ++i) {
            for (Object* o : {loose, held}) {
                auto* rb = o->getComponent<Rigidbody2D>();
                rb->setVelocity(velocities[i]);
                rb->setAngularVelocity(turns[i]);
            }
            for (int s = 0; s < 7; ++s) {
                step();
                const Transform& a = loose->transform();
                const Transform& b = held->transform();
                ASSERT_EQ(a.localPosition().x, b.localPosition().x) << i << "/" << s;
                ASSERT_EQ(a.localPosition().y, b.localPosition().y) << i << "/" << s;
                ASSERT_EQ(a.localRotation(), b.localRotation()) << i << "/" << s;
                auto* ra = loose->getComponent<Rigidbody2D>();
                auto* rb = held->getComponent<Rigidbody2D>();
                ASSERT_EQ(ra->velocity().x, rb->velocity().x);
                ASSERT_EQ(ra->velocity().y, rb->velocity().y);
                ASSERT_EQ(ra->angularVelocity(), rb->angularVelocity());
            }
        }
        ASSERT_NE(loose->transform().localPosition().x, 1.3f) << "it moved";
        loose->destroy();
        held->destroy();
    }
}

// A body that has had no fixture waits outside the stepped Box2D world and moves in with its
// first one (see PhysicsWorld.h): it goes on from the same pose and velocity, and a queried
// trigger on it follows it there.
TEST_P(PhysicsTest, ABodyGettingItsFirstFixtureLateFliesOnAndItsTriggerStillMeets) {
    constexpr int kQuiet = 5;  // meets nothing, never queried
    world.setQueryLayer(kQuiet, false);
    for (int l = 0; l < PhysicsWorld::kLayerCount; ++l) world.setLayersMeet(kQuiet, l, false);
    Object* late = body("Late", {-3.0f, 0.0f}, Rigidbody2D::BodyType::Kinematic);
    Object* held = body("Held", {-3.0f, 0.0f}, Rigidbody2D::BodyType::Kinematic);
    circle(held, 0.2f, false, kQuiet);
    fighter("F", {0.0f, 0.0f}, 0.5f);
    for (Object* o : {late, held}) o->getComponent<Rigidbody2D>()->setVelocity({7.3f, 0.0f});
    auto samePose = [&](int s) {
        ASSERT_EQ(late->transform().localPosition().x, held->transform().localPosition().x) << s;
        ASSERT_EQ(late->transform().localPosition().y, held->transform().localPosition().y) << s;
    };
    for (int s = 0; s < 3; ++s) {
        step();
        samePose(s);
    }
    circle(late, 0.3f, true);          // a trigger on the path under test
    circle(late, 0.2f, false, kQuiet);  // a fixture on either path: the body moves in
    for (int s = 3; s < 20 && log.empty(); ++s) {
        step();
        samePose(s);
    }
    EXPECT_EQ(takeLog(), (Events{"F+Late", "Late+F"}));
    EXPECT_EQ(late->getComponent<Rigidbody2D>()->velocity(), (Vec2{7.3f, 0.0f}));
}
