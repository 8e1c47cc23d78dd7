/*
 * Checks which colliders meet, when their trigger enters and exits are delivered and in what
 * order, by building small scenes and comparing the logged events with exact lists. Objects made
 * by the fixture's helpers log into a shared list: "F+A" means F was told that A entered, "A-F"
 * that A was told F left. A test acts, calls step() where new contacts are needed, then empties
 * the list with takeLog(), so an expectation covers what happened since the previous takeLog().
 * Enters need a physics step, while exits caused by switching something off arrive inside that
 * very call. Within a step the order follows creation, so the order in which a scene creates its
 * objects is part of the test.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

// A landing arrow: placed on its point and switched on in the physics-step hook, off again in the
// next one.
class Pulse : public Component {
public:
    Pulse(Events& log, Collider& collider, Vec2 target, int atStep)
        : log_(log), collider_(collider), target_(target), atStep_(atStep) {}
    // Counts its own calls. With atStep_ 40, calls 1 to 39 do nothing, call 40 switches the
    // collider on and call 41 switches it off. After that steps_ is past 40, so the equality
    // cannot hold again and the pulse happens once.
    void fixedUpdate() override {
        ++steps_;
        // Tested ahead of the step count, so a collider already on at the first call would be
        // switched off there. The test disables it before adding this component.
        if (collider_.enabled()) {
            log_.push_back("off");
            collider_.setEnabled(false);
        } else if (steps_ == atStep_) {
            log_.push_back("on");
            object().transform().localPosition() = Vec3(target_);
            collider_.setEnabled(true);
        }
    }

private:
    Events& log_;
    Collider& collider_;
    Vec2 target_;
    int atStep_;
    int steps_ = 0;
};

// Hears one of the two trigger hooks only.
class EnterEar : public Component {
public:
    explicit EnterEar(Events& log) : log_(log) {}
    // Logs in words rather than with '+', so that its entries can be told apart from those of the
    // object's own logging component.
    void onTriggerEnter(Collider* other) override { log_.push_back(object().name() + " met " + other->object().name()); }

private:
    Events& log_;
};

// Counterpart of EnterEar: it leaves the enter hook to the base, so it should stay silent when a
// contact starts.
class ExitEar : public Component {
public:
    explicit ExitEar(Events& log) : log_(log) {}
    void onTriggerExit(Collider* other) override { log_.push_back(object().name() + " lost " + other->object().name()); }

private:
    Events& log_;
};

}  // namespace

// Runs every PhysicsTest TEST_P once per path, including those defined in other source files
// linked into the same program. A second instantiation there would run them all again. Test bodies
// read the current path with GetParam().
INSTANTIATE_TEST_SUITE_P(Paths, PhysicsTest, ::testing::Values(TriggerPath::Box2d, TriggerPath::Query), triggerPathName);

TEST_P(PhysicsTest, AColliderSwitchedOnInThePhysicsStepHookHitsInThatSameStep) {
    fighter("F", {5, 0});
    Object* arrow = bullet("A", {-5, 0});
    auto* collider = arrow->getComponent<Collider>();
    collider->setEnabled(false);
    // Late enough for a resting fighter to have fallen asleep, were sleeping allowed.
    arrow->addComponent<Pulse>(log, *collider, Vec2{5, 0}, 40);

    // Brings the pulse's count to 39, so the single step that follows is the one that switches the
    // collider on.
    step(39);
    EXPECT_EQ(takeLog(), Events{});
    step();
    // "on" precedes the enters within one step: the hook runs first, and the contact search then
    // sees the arrow at its new place, 10 units from where it was created.
    EXPECT_EQ(takeLog(), (Events{"on", "F+A", "A+F"}));
    step();
    // The exits come from setEnabled(false) inside the hook. The switched-off side, A, is told
    // first.
    EXPECT_EQ(takeLog(), (Events{"off", "A-F", "F-A"}));
    step(3);
    EXPECT_EQ(takeLog(), Events{});
}

TEST_P(PhysicsTest, EachTriggerHookReachesEveryComponentThatHasItTimeAfterTime) {
    // Components that leave one hook (or both) to the base are passed by from then on; the
    // others go on hearing theirs.
    Object* fighterObject = fighter("F", {0, 0});
    // A plain Component overrides neither hook, so it covers the case of a component passed by for
    // both.
    fighterObject->addComponent<Component>();
    fighterObject->addComponent<ExitEar>(log);
    fighterObject->addComponent<EnterEar>(log);
    Object* arrow = bullet("A", {0, 0});
    auto* collider = arrow->getComponent<Collider>();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        step();
        // All of F's components hear the enter before A is told. The same list must come back in
        // rounds two and three, after the components without the hook have been found out.
        EXPECT_EQ(takeLog(), (Events{"F+A", "F met A", "A+F"}));
        collider->setEnabled(false);
        EXPECT_EQ(takeLog(), (Events{"A-F", "F-A", "F lost A"}));
        // Adds nothing to the log by itself; the step at the top of the next round finds the
        // contact again.
        collider->setEnabled(true);
    }
}

TEST_P(PhysicsTest, EveryWayOfStoppingAColliderDeliversItsExitsAtOnce) {
    // One way of ending a contact, with the way back if there is one, and whether the pair meets
    // again without any restart.
    struct Case {
        const char* name;
        std::function<void(Object& bullet, Object& pool)> stop;
        std::function<void(Object& bullet)> restart;  // null: it does not come back
        bool touchesAgainNextStep;
    };
    const Case cases[] = {
        {"collider disabled", [](Object& b, Object&) { b.getComponent<Collider>()->setEnabled(false); },
         [](Object& b) { b.getComponent<Collider>()->setEnabled(true); }, false},
        {"object hidden", [](Object& b, Object&) { b.setActive(false); }, [](Object& b) { b.setActive(true); }, false},
        {"pooled",
         [](Object& b, Object& pool) {
             b.setActive(false);
             b.setParent(&pool, false);
         },
         [](Object& b) {
             b.bumpGeneration();
             b.setParent(nullptr, false);
             b.setActive(true);
         },
         false},
        {"destroyed", [](Object& b, Object&) { b.destroy(); }, nullptr, false},
        // The collider stays on as a static collider of its own: it meets the fighter again.
        {"body switched off", [](Object& b, Object&) { b.getComponent<Rigidbody2D>()->setEnabled(false); }, nullptr,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* pool = Object::create("Pool");
        pool->setActive(false);
        Object* f = fighter("F", {0, 0});
        Object* b = bullet("B", {0.2f, 0});
        // The "destroyed" case ends b inside stop, which would leave the raw pointer dangling.
        // This reference is what the clean-up tests before it touches b again.
        Ref<Object> stillThere(b);
        step();
        ASSERT_EQ(takeLog(), (Events{"F+B", "B+F"}));

        c.stop(*b, *pool);
        EXPECT_EQ(takeLog(), (Events{"B-F", "F-B"})) << "exits at once, to both sides";
        // The fighter's own record of the pair must be gone as well, not just the events
        // delivered.
        EXPECT_EQ(f->getComponent<Collider>()->touchingCount(), 0u);
        step();
        EXPECT_EQ(takeLog(), (c.touchesAgainNextStep ? Events{"F+B", "B+F"} : Events{}));
        if (c.restart) {
            c.restart(*b);
            EXPECT_EQ(takeLog(), Events{}) << "new contacts come from the next step";
            step();
            EXPECT_EQ(takeLog(), (Events{"F+B", "B+F"}));
        }
        f->destroy();
        if (stillThere) b->destroy();
        pool->destroy();
        // Destroying the fighter and the bullet may log exits of its own. They are thrown away
        // here so that the next case starts from an empty log.
        step();
        log.clear();
    }
}

TEST_P(PhysicsTest, AGrowingZoneKeepsItsContactsAndMeetsNewOnesAsItReachesThem) {
    fighter("Near", {0.8f, 0});
    fighter("Far", {2.5f, 0});
    // Radius 0.5 plus the fighters' 0.5 reaches centres up to 1 unit away: Near at 0.8 is touched,
    // Far at 2.5 is not.
    Object* zone = bullet("Z", {0, 0}, 0.5f);
    auto* shape = zone->getComponent<CircleCollider2D>();
    step();
    ASSERT_EQ(takeLog(), (Events{"Near+Z", "Z+Near"}));

    // Grown by its scale, a step at a time: Far is reached once the radius passes 2.
    for (float s = 1.25f; s <= 5.0f; s += 0.25f) {
        zone->transform().localScale() = {s, s, 1};
        step();
    }
    // Covers all 16 growing steps at once. Near is missing from the list because resizing must not
    // end and restart a contact that still holds.
    EXPECT_EQ(takeLog(), (Events{"Far+Z", "Z+Far"}));
    shape->setRadius(0.8f);  // 4 units at scale 5
    step(2);
    EXPECT_EQ(takeLog(), Events{});

    // Shrunk in place, it lets go of what it no longer covers, one step after the change.
    shape->setRadius(0.1f);
    // 0.1 at scale 5 is a radius of 0.5. Near's edge starts at 0.3 and is still covered, Far's
    // starts at 2.0 and is not.
    step();
    EXPECT_EQ(takeLog(), (Events{"Far-Z", "Z-Far"}));
    // Now 0.05 in world units, short of Near's edge at 0.3.
    shape->setRadius(0.01f);
    step();
    EXPECT_EQ(takeLog(), (Events{"Near-Z", "Z-Near"}));
}

TEST_P(PhysicsTest, ABeamBoxCoversItsLengthAndTurnsAndFlipsWithItsObject) {
    fighter("Ahead", {3.5f, 0}, 0.3f);
    fighter("Behind", {-1.0f, 0}, 0.3f);
    fighter("Above", {0, 3.5f}, 0.3f);
    Object* beam = body("Beam", {0, 0}, Rigidbody2D::BodyType::Kinematic);
    auto* box = beam->addComponent<BoxCollider2D>();
    box->setTrigger(true);
    box->setSize({4, 0.2f});
    // Half the length as offset puts one end on the object's origin: the box spans x from 0 to 4
    // and y from -0.1 to 0.1. Ahead lies inside, Behind ends at x -0.7.
    box->setOffset({2, 0});
    step();
    EXPECT_EQ(takeLog(), (Events{"Ahead+Beam", "Beam+Ahead"}));

    // The offset turns with the object, so the box now spans y from 0 to 4 and reaches Above at
    // 3.5.
    beam->transform().localRotation() = 90;
    step();
    EXPECT_EQ(takeLog(), (Events{"Ahead-Beam", "Beam-Ahead", "Above+Beam", "Beam+Above"}));

    beam->transform().localRotation() = 0;
    // A negative x scale mirrors the offset too: the box spans x from -4 to 0, over Behind and
    // away from Ahead.
    beam->transform().localScale() = {-1, 1, 1};
    step();
    // Enters and exits of one step are not grouped by kind. Behind was created before Above, so
    // its enter precedes Above's exit.
    EXPECT_EQ(takeLog(), (Events{"Behind+Beam", "Beam+Behind", "Above-Beam", "Beam-Above"}));
}

TEST_P(PhysicsTest, AContactOfAUnitPooledAndTakenAgainInTheSameBatchIsDropped) {
    Object* pool = Object::create("Pool");
    pool->setActive(false);
    Object* f = fighter("F", {0, 0});
    Object* first = bullet("B1", {0, 0});
    Object* second = bullet("B2", {0, 0});
    // The fighter's first hit sends B2 back to its pool, and a follow-up takes it again at once.
    f->getComponent<Probe>()->onEnter = [&](Collider* other) {
        // Without this check the hit by B2 in the second step would send it back to the pool as
        // well.
        if (&other->object() != first) return;
        second->setActive(false);
        second->setParent(pool, false);
        // By the time B2's pending contact comes up, B2 is active and in place again, so its state
        // looks unchanged. The raised generation is what marks the contact as belonging to the
        // earlier use.
        second->bumpGeneration();
        second->setParent(nullptr, false);
        second->setActive(true);
    };
    step();
    EXPECT_EQ(takeLog(), (Events{"F+B1", "B1+F"})) << "B2's contact belonged to its earlier use";
    step();
    EXPECT_EQ(takeLog(), (Events{"F+B2", "B2+F"})) << "its new use meets the fighter afresh";
}

TEST_P(PhysicsTest, ABulletRemovedByItsFirstHitIsNotDeliveredTheSecondFighterOfThatStep) {
    fighter("F1", {-0.3f, 0}, 0.2f);
    fighter("F2", {0.3f, 0}, 0.2f);
    Object* b = bullet("B", {0, 0}, 0.5f);
    b->getComponent<Probe>()->onEnter = [b](Collider*) { b->setActive(false); };
    step();
    // B is logged as entered before its handler hides it, and both sides have heard the enter, so
    // both get the exit. F2 overlaps B as well but appears nowhere.
    EXPECT_EQ(takeLog(), (Events{"F1+B", "B+F1", "B-F1", "F1-B"}));
    step();
    EXPECT_EQ(takeLog(), Events{});
}

TEST_P(PhysicsTest, AFighterInACrowdKeepsItsPairsInOrderAsArrowsLeaveAndNewOnesArrive) {
    // A fighter among eight arrows; six of them leave in a scattered order (the fighter's list is
    // then mostly ended pairs), two more arrive, one of the first ones leaves after that, and
    // at last the fighter goes: each exit goes to the pair that ended, and the fighter's last
    // exits come oldest pair first.
    Object* f = fighter("F", {0, 0});
    std::vector<Object*> arrows;
    for (int i = 0; i < 10; ++i) {
        arrows.push_back(bullet("A" + std::to_string(i), {0.1f * static_cast<float>(i % 5), 0}));
        // Created now but hidden, so that A8 and A9 join in a later step as new pairs.
        if (i >= 8) arrows.back()->setActive(false);
    }
    step();
    takeLog();
    auto leave = [&](int i) { arrows[static_cast<std::size_t>(i)]->setActive(false); };
    for (int i : {5, 0, 7, 2, 6, 3}) leave(i);
    Events expected;
    for (int i : {5, 0, 7, 2, 6, 3}) {
        const std::string a = "A" + std::to_string(i);
        // The arrow is the side being switched off, so it is told before the fighter.
        expected.push_back(a + "-F");
        expected.push_back("F-" + a);
    }
    EXPECT_EQ(takeLog(), expected);
    // A1 and A4 remain.
    EXPECT_EQ(f->getComponent<Collider>()->touchingCount(), 2u);

    arrows[8]->setActive(true);
    arrows[9]->setActive(true);
    step();
    EXPECT_EQ(takeLog(), (Events{"F+A8", "A8+F", "F+A9", "A9+F"}));
    leave(4);
    EXPECT_EQ(takeLog(), (Events{"A4-F", "F-A4"}));
    EXPECT_EQ(f->getComponent<Collider>()->touchingCount(), 3u);
    for (int i : {1, 8, 9}) EXPECT_EQ(arrows[static_cast<std::size_t>(i)]->getComponent<Collider>()->touchingCount(), 1u);

    f->setActive(false);
    // Here the fighter is switched off, so F is told first in each pair. A1 dates from the first
    // step, while A8 and A9 came later.
    EXPECT_EQ(takeLog(), (Events{"F-A1", "A1-F", "F-A8", "A8-F", "F-A9", "A9-F"}));
    for (Object* a : arrows) EXPECT_EQ(a->getComponent<Collider>()->touchingCount(), 0u) << a->name();
}

TEST_P(PhysicsTest, APairEndedByTheFirstSideIsNeverToldToTheSecond) {
    Object* f = fighter("F", {0, 0});
    Object* b = bullet("B", {0, 0});
    // The fighter's handler (told first: it was created first) removes the bullet.
    f->getComponent<Probe>()->onEnter = [b](Collider*) { b->setActive(false); };
    step();
    // B never heard the enter, so it gets no exit either. Compare the test above where the second
    // side removes the bullet and both sides hear both events.
    EXPECT_EQ(takeLog(), (Events{"F+B", "F-B"}));
}

namespace {

// Fighters spread so that Box2D finds them in an order unlike their creation order, then one
// zone over all of them, created before or after them; later the zone is switched off.
Events deliveryOrder(bool zoneFirst, bool mirrored, TriggerPath path) {
    // Declared before the engine and so destroyed after it: the logging components inside the
    // engine write to this list.
    Events log;
    ManualClock clock;
    Engine engine{Engine::Config{&clock, true}};
    useTriggerPath(PhysicsWorld::require(engine), path);
    auto make = [&](const std::string& name, Vec2 at, Rigidbody2D::BodyType type, float radius, bool trigger) {
        Object* o = Object::create(name);
        o->transform().localPosition() = Vec3(at);
        o->addComponent<Rigidbody2D>()->setBodyType(type);
        o->addComponent<Probe>(log);
        auto* c = o->addComponent<CircleCollider2D>();
        c->setRadius(radius);
        c->setTrigger(trigger);
        return o;
    };
    Object* zone = nullptr;
    if (zoneFirst) zone = make("Z", {0, 0}, Rigidbody2D::BodyType::Kinematic, 4, true);
    // Neither rising nor falling, so position order differs from creation order; mirroring
    // reverses the layout under the same names. The farthest fighter is about 2 units out, well
    // within the zone's radius of 4.
    const float xs[] = {2, -1, 0.5f, -2, 1, -0.5f};
    for (int i = 0; i < 6; ++i)
        make("F" + std::to_string(i), {mirrored ? -xs[i] : xs[i], 0.1f * i}, Rigidbody2D::BodyType::Dynamic, 0.2f,
             false);
    if (!zoneFirst) zone = make("Z", {0, 0}, Rigidbody2D::BodyType::Kinematic, 4, true);
    engine.frame(0.02f);
    // Delivers the exits at once, so no second frame is needed before the log is returned.
    zone->getComponent<Collider>()->setEnabled(false);
    return log;
}

}  // namespace

TEST_P(PhysicsTest, EventsComeInCreationOrderWhateverTheLayoutAndAreTheSameEveryRun) {
    for (bool zoneFirst : {false, true}) {
        SCOPED_TRACE(zoneFirst ? "zone created first" : "zone created last");
        Events expected;
        for (int i = 0; i < 6; ++i) {
            std::string f = "F" + std::to_string(i);
            // On enter the side created first is told first, so the zone leads or follows
            // depending on zoneFirst.
            if (zoneFirst) expected.insert(expected.end(), {"Z+" + f, f + "+Z"});
            else expected.insert(expected.end(), {f + "+Z", "Z+" + f});
        }
        for (int i = 0; i < 6; ++i) {
            std::string f = "F" + std::to_string(i);
            // Exits start with the zone in both layouts, since it is the side that was switched
            // off.
            expected.insert(expected.end(), {"Z-" + f, f + "-Z"});
        }
        Events first = deliveryOrder(zoneFirst, false, GetParam());
        EXPECT_EQ(first, expected);
        EXPECT_EQ(deliveryOrder(zoneFirst, true, GetParam()), expected);
        EXPECT_EQ(deliveryOrder(zoneFirst, false, GetParam()), first);
    }
}

TEST_P(PhysicsTest, TheLayerMatrixDecidesWhichCollidersMeet) {
    enum { kFighter = 1, kBullet = 2, kPickup = 3, kCollect = 4 };
    ASSERT_EQ(world.nameLayer(kFighter, "fighter"), PhysicsWorld::LayerNameResult::Ok);
    // Clears every pairing among layers 0 to 4 first, so that just the two enabled below can meet.
    for (int a = 0; a <= kCollect; ++a)
        for (int b = 0; b <= kCollect; ++b) world.setLayersMeet(a, b, false);
    world.setLayersMeet(kBullet, kFighter, true);
    world.setLayersMeet(kPickup, kCollect, true);

    Object* hero = body("Hero", {0, 0}, Rigidbody2D::BodyType::Dynamic);
    auto* heroBody = circle(hero, 0.5f, false);
    heroBody->setLayer("fighter");
    // Has no body of its own and rides on Hero's dynamic one, which is what lets it meet the
    // kinematic Shot once their layers allow it.
    Object* collect = Object::create("Collect", hero);
    collect->addComponent<Probe>(log);
    auto* collectZone = circle(collect, 0.5f, true, kCollect);
    auto* monster = circle(body("Monster", {0, 0}, Rigidbody2D::BodyType::Dynamic), 0.5f, false, kFighter);
    auto* shot = circle(body("Shot", {0, 0}, Rigidbody2D::BodyType::Kinematic), 0.5f, true, kBullet);
    auto* heart = circle(body("Heart", {0, 0}, Rigidbody2D::BodyType::Dynamic), 0.5f, true, kPickup);
    step();

    struct Pair {
        Collider* a;
        Collider* b;
        bool meet;
    };
    const Pair pairs[] = {
        {shot, heroBody, true},      {shot, monster, true},      {heart, collectZone, true},
        {shot, collectZone, false},  {shot, heart, false},       {heart, heroBody, false},
        {heart, monster, false},     {monster, collectZone, false},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.a->object().name() + " / " + p.b->object().name());
        // Asked from both sides, since the matrix entries were set in one order only and must hold
        // in both.
        EXPECT_EQ(p.a->isTouching(*p.b), p.meet);
        EXPECT_EQ(p.b->isTouching(*p.a), p.meet);
    }
    EXPECT_EQ(heroBody->layer(), kFighter);
    takeLog();

    // Changed while they overlap: the pair starts, and ends again, from the next step.
    world.setLayersMeet(kBullet, kCollect, true);
    step();
    EXPECT_EQ(takeLog(), (Events{"Collect+Shot", "Shot+Collect"}));
    world.setLayersMeet(kBullet, kCollect, false);
    step();
    EXPECT_EQ(takeLog(), (Events{"Collect-Shot", "Shot-Collect"}));
}

TEST_P(PhysicsTest, LayerNamingRefusesBadRequests) {
    EXPECT_EQ(world.nameLayer(3, "bullet"), PhysicsWorld::LayerNameResult::Ok);
    EXPECT_EQ(world.nameLayer(4, "bullet"), PhysicsWorld::LayerNameResult::NameInUse);
    // kLayerCount is one past the last valid index.
    EXPECT_EQ(world.nameLayer(PhysicsWorld::kLayerCount, "x"), PhysicsWorld::LayerNameResult::IndexOutOfRange);
    EXPECT_EQ(world.nameLayer(5, ""), PhysicsWorld::LayerNameResult::EmptyName);
    EXPECT_EQ(world.layerIndex("bullet"), 3);
    // Layer 0 answers to "Default" without having been named here.
    EXPECT_EQ(world.layerIndex("Default"), 0);
    EXPECT_EQ(world.layerIndex("nothing"), -1);

    // A collider naming an unknown layer says so and stays on layer 0.
    Object* b = bullet("B", {0, 0});
    b->getComponent<Collider>()->setLayer("nothing");
    step();
    EXPECT_EQ(b->getComponent<Collider>()->layer(), 0);
    // Exactly one error, although a step has run since the bad name was given: the complaint must
    // not repeat.
    EXPECT_EQ(Log::count(LogKind::Error), 1u);
}
