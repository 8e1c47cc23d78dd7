/*
 * Runs an engine one frame at a time on a manually driven clock and checks the order, timing and
 * lifetime rules of hooks, objects, subsystems, routines and posted calls. Test components and
 * subsystems append a line to one shared list when the engine calls them, and a test compares that
 * list, or its own counters, with what a known number of frames should give. Frame length decides
 * what can show up: 0.02 s brings one fixed step, while the 0.001 s frames leave the fixed phase
 * out of the expected lists. The longer ordering tests keep a plain vector as a model, apply each
 * move to both it and the engine, and compare the two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

// Global, so lines would carry over from one test to the next without the clear in SetUp. Tests
// clear it again after their preparation when only later calls matter.
std::vector<std::string> g_trace;

// Writes "name.hook" for each hook, so several recorders in one test can be told apart and their
// relative order compared.
class Recorder : public Component {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    void onCreate() override { g_trace.push_back(name_ + ".create"); }
    void onEnable() override { g_trace.push_back(name_ + ".enable"); }
    void onDisable() override { g_trace.push_back(name_ + ".disable"); }
    void start() override { g_trace.push_back(name_ + ".start"); }
    void update() override {
        // Written before the callback runs, so whatever the callback causes appears after this
        // line, as in "c.update", "c.disable", "c.destroy".
        g_trace.push_back(name_ + ".update");
        if (onUpdate) onUpdate();
    }
    void fixedUpdate() override { g_trace.push_back(name_ + ".fixed"); }
    void lateUpdate() override { g_trace.push_back(name_ + ".late"); }
    void onDestroy() override { g_trace.push_back(name_ + ".destroy"); }
    // Lets a test act from inside the update phase. It may stay empty, which is why update() tests
    // it first: calling an empty std::function throws.
    std::function<void()> onUpdate;

private:
    std::string name_;
};

// Its lines carry no instance name, so with several of these attached a test can only count the
// lines, not tell who wrote them.
struct TraceSystem : Subsystem {
    void physicsStep(float) override { g_trace.push_back("physics"); }
    void deliverInput() override { g_trace.push_back("input"); }
    void animate() override { g_trace.push_back("animate"); }
    void endOfFrame() override { g_trace.push_back("system.end"); }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_trace.clear();
        Log::setEcho(false);
        Log::clearEntries();
    }
    // Declared before the engine, which receives its address: members are built in this order and
    // destroyed in reverse, so the clock outlives the engine.
    ManualClock clock;
    Engine engine{Engine::Config{&clock, true}};
};

}  // namespace

TEST_F(EngineTest, FramePhasesRunInOrderAndARoutineStartedMidFrameWaitsForTheNextFrame) {
    engine.addSubsystem(std::make_unique<TraceSystem>());
    auto* a = Object::create("a")->addComponent<Recorder>("a");
    int resumed = 0;
    a->onUpdate = [&] {
        // Without this guard every update would start another routine and the counts below would
        // no longer belong to a single one.
        if (engine.time().frameCount() != 1) return;
        a->startRoutine([&] {
            g_trace.push_back("routine" + std::to_string(resumed++));
            // Returning true ends the routine, here on its third call; false asks for another call
            // in a later frame.
            return resumed == 3;
        });
    };
    engine.frame(0.02f);
    // The first call of the routine happens inside startRoutine, hence "routine0" straight after
    // "a.update". Its next call comes one frame later and in another place, between "animate" and
    // "a.late".
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.fixed", "physics", "input",
                                                 "a.update", "routine0", "animate", "a.late", "system.end"}));
    g_trace.clear();
    engine.frame(0.02f);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a.fixed", "physics", "input", "a.update", "animate", "routine1",
                                                 "a.late", "system.end"}));
    // The first of these frames makes the third and last call. The second shows that a finished
    // routine is not resumed: resumed stays at 3 and no routine is left.
    engine.frame(0.02f);
    engine.frame(0.02f);
    EXPECT_EQ(resumed, 3);
    EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(EngineTest, FixedStepsFollowScaledTime) {
    struct Counter : Component {
        int steps = 0;
        void fixedUpdate() override { ++steps; }
    };
    auto* c = Object::create("c")->addComponent<Counter>();
    struct Case { float scale; int frames; int expected; };
    // Sixty frames of 1/60 s make one second. At scale 1 that holds 50 steps of 0.02 s, at scale 5
    // it holds 250, and at scale 0 none. The tolerance of one step allows for rounding and for
    // time left over from the case before.
    for (Case k : {Case{0.0f, 60, 0}, Case{1.0f, 60, 50}, Case{5.0f, 60, 250}}) {
        engine.time().setTimeScale(k.scale);
        c->steps = 0;
        engine.runFrames(k.frames, 1.0f / 60.0f);
        EXPECT_NEAR(c->steps, k.expected, 1) << "time scale " << k.scale;
    }
    // One long frame is capped.
    engine.time().setTimeScale(1.0f);
    c->steps = 0;
    // A whole second would hold 50 steps of 0.02 s, yet the count must equal the cap exactly, with
    // no tolerance.
    engine.frame(1.0f);
    EXPECT_EQ(c->steps, Engine::kMaxFixedSteps);
}

TEST_F(EngineTest, SiblingIndexCountsInactiveChildrenAndPastTheEndMeansLast) {
    Object* parent = Object::create("p");
    Object* a = Object::create("a", parent);
    Object* b = Object::create("b", parent);
    Object* c = Object::create("c", parent);
    // The inactive b still occupies index 1, so c stays at 2.
    b->setActive(false);
    EXPECT_EQ(c->siblingIndex(), 2);
    a->setSiblingIndex(99);
    EXPECT_EQ(parent->children(), (std::vector<Object*>{b, c, a}));
    // The index counts in the finished list: from {b, c, a}, moving a to 1 pushes c back to 2. A
    // negative index, as used further down, means first.
    a->setSiblingIndex(1);
    EXPECT_EQ(parent->children(), (std::vector<Object*>{b, a, c}));
    c->setSiblingIndex(-3);
    EXPECT_EQ(parent->children(), (std::vector<Object*>{c, b, a}));
}

TEST_F(EngineTest, HooksFollowTheActiveFlagThroughParents) {
    Object* parent = Object::create("p");
    Object* child = Object::create("c", parent);
    child->addComponent<Recorder>("c");
    // This gives the single "c.disable". Turning the child off next adds no line because it is
    // already inactive through its parent, and turning the parent on adds none because the child's
    // own flag is off.
    parent->setActive(false);
    child->setActive(false);
    parent->setActive(true);  // the child is still off itself
    engine.frame(0.001f);
    // Both flags are on now, so the child is enabled again. Its "c.start" appears only here
    // because no frame has run while it was active before.
    child->setActive(true);
    engine.frame(0.001f);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"c.create", "c.enable", "c.disable", "c.enable", "c.start",
                                                 "c.update", "c.late"}));
}

TEST_F(EngineTest, DestroyedObjectsDieAtOnceAndAreFreedAtTheEndOfTheFrame) {
    Object* parent = Object::create("p");
    Object* child = Object::create("c", parent);
    auto* rec = child->addComponent<Recorder>("c");
    // These references must notice the destruction by themselves: they turn false, get() gives
    // null and the arrow operator throws instead of reaching a dead object.
    Ref<Object> parentRef(parent);
    Ref<Recorder> recRef(rec);
    engine.frame(0.001f);
    g_trace.clear();

    // The recorder destroys its own parent while its update is still running, so its memory has to
    // last beyond the call. The missing "c.late" in the expected list shows that the later phases
    // of that frame already pass it by.
    rec->onUpdate = [&] { parent->destroy(); };
    engine.frame(0.001f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(recRef.get(), nullptr);
    EXPECT_THROW(recRef->start(), NullReferenceError);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"c.update", "c.disable", "c.destroy"}));
    EXPECT_TRUE(engine.topLevelObjects().empty());
}

TEST_F(EngineTest, AThrowingHookIsLoggedAsAnExceptionAndTheNextHookStillRuns) {
    struct Thrower : Component {
        void update() override { throw std::runtime_error("broken"); }
    };
    // Created before the recorder so that its failing update comes first; the other way round,
    // "r.update" would prove nothing about going on after an exception.
    Object::create("t")->addComponent<Thrower>();
    auto* after = Object::create("r")->addComponent<Recorder>("r");
    (void)after;
    engine.frame(0.001f);
    EXPECT_EQ(Log::count(LogKind::Exception), 1u);
    EXPECT_NE(std::find(g_trace.begin(), g_trace.end(), "r.update"), g_trace.end());
    auto entries = Log::entries();
    EXPECT_NE(entries.back().message.find("broken"), std::string::npos);
}

TEST_F(EngineTest, ReparentingKeepsWorldOrLocalPlacement) {
    Object* a = Object::create("a");
    a->transform().localPosition() = {10, 0, 0};
    a->transform().localScale() = {2, 2, 1};
    Object* b = Object::create("b");
    b->transform().localPosition() = {4, 6, 0};
    // With true the world placement is kept and the local one recomputed: x is (4 - 10) / 2 = -3
    // and y is 6 / 2 = 3.
    b->setParent(a, true);
    EXPECT_FLOAT_EQ(b->transform().position().x, 4);
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, -3);
    EXPECT_FLOAT_EQ(b->transform().localPosition().y, 3);
    Object* c = Object::create("c");
    c->transform().localPosition() = {1, 1, 0};
    // With false the local placement is kept, so the object moves in the world: x becomes 10 + 1 *
    // 2 = 12.
    c->setParent(a, false);
    EXPECT_FLOAT_EQ(c->transform().position().x, 12);
    EXPECT_EQ(engine.find("a/c"), c);
}

TEST_F(EngineTest, ChildrenAndHookListsKeepTheirOrderWhileLeaversLeaveGapsAcrossFrames) {
    // A crowd under one parent that loses and regains a few members a frame, like a pool holder:
    // the order of the children and of the per-frame hooks stays that of arrival throughout.
    Object* crowd = Object::create("crowd");
    Object* away = Object::create("away");
    std::vector<Object*> expected;
    for (int i = 0; i < 40; ++i) {
        Object* o = Object::create("m" + std::to_string(i), crowd);
        o->addComponent<Recorder>(o->name());
        expected.push_back(o);
    }
    engine.frame(0.001f);
    for (int round = 0; round < 12; ++round) {
        // Two leave from the middle, one comes back at the end (it was the first to leave).
        for (int k = 0; k < 2; ++k) {
            // Read afresh for each leaver. The first erase shifts the list, so the second pass
            // takes the member that was next to the first. The list only shrinks from 40 to 22
            // over the rounds, so the index, 7 at most, stays in range.
            Object* leaver = expected[static_cast<std::size_t>(3 + round % 5)];
            leaver->setParent(away, false);
            leaver->setActive(false);
            std::erase(expected, leaver);
        }
        if (round % 2 == 1) {
            Object* back = away->child(0);
            back->setParent(crowd, false);
            back->setActive(true);
            // The returning member goes last in the model, which is then expected of both the
            // children and the update hooks, whatever place it held before.
            expected.push_back(back);
        }
        g_trace.clear();
        engine.frame(0.001f);
        std::vector<std::string> updates;
        // Keeps only the update lines and cuts the seven characters of ".update", which leaves the
        // member names in the order they were called.
        for (const auto& line : g_trace)
            if (line.ends_with(".update")) updates.push_back(line.substr(0, line.size() - 7));
        std::vector<std::string> names;
        for (Object* o : expected) names.push_back(o->name());
        ASSERT_EQ(crowd->children(), expected) << "round " << round;
        ASSERT_EQ(updates, names) << "round " << round;
        ASSERT_EQ(crowd->childCount(), static_cast<int>(expected.size()));
        if (round % 4 != 3) continue;  // asking for positions closes the gaps at once
        for (int i = 0; i < crowd->childCount(); i += 7) {
            EXPECT_EQ(crowd->child(i), expected[static_cast<std::size_t>(i)]);
            EXPECT_EQ(expected[static_cast<std::size_t>(i)]->siblingIndex(), i);
        }
    }
}

// A component that overrides nothing is left out of the switch once it has been through one
// (pooled units switch on and off all the time); the hooks of the others keep their order, and a
// routine it starts brings it back: switching it off stops the routine as before.
TEST_F(EngineTest, AComponentWithNothingToSwitchIsPassedByUntilItHostsARoutine) {
    struct Plain : Component {};
    Object* o = Object::create("o");
    o->addComponent<Recorder>("a");
    auto* plain = o->addComponent<Plain>();
    o->addComponent<Recorder>("b");
    const float step = 0.02f;  // one fixed step a frame: every hook is reached once
    engine.frame(step);
    // Taken while the plain component is still counted; the later checks compare with this number,
    // once one lower and once equal again.
    const std::size_t counted = engine.activeComponentCount();
    o->setActive(false);
    o->setActive(true);
    engine.frame(step);
    EXPECT_EQ(engine.activeComponentCount(), counted - 1) << "the plain one is out of the switch";
    // Being left out of the switch must not show from outside: the component still reports the
    // state of its object, on and off.
    EXPECT_TRUE(plain->isActiveAndEnabled());
    g_trace.clear();
    for (int round = 0; round < 2; ++round) {
        o->setActive(false);
        EXPECT_FALSE(plain->isActiveAndEnabled());
        o->setActive(true);
    }
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a.disable", "b.disable", "a.enable", "b.enable", "a.disable",
                                                 "b.disable", "a.enable", "b.enable"}));

    int steps = 0;
    // The start itself makes the first call, so steps is 1 before the next frame and 2 after it.
    plain->startRoutine([&] {
        ++steps;
        return false;  // runs until stopped
    });
    EXPECT_EQ(engine.activeComponentCount(), counted);
    engine.frame(step);
    EXPECT_EQ(steps, 2);
    o->setActive(false);
    o->setActive(true);
    // Two frames, so that a routine surviving the switch would have had the chance to raise steps.
    engine.frame(step);
    engine.frame(step);
    EXPECT_EQ(steps, 2) << "switching its host off stopped the routine";
}

TEST_F(EngineTest, AnEnableHookThatDestroysItsObjectEndsTheSwitchOn) {
    struct Destroyer : Component {
        void onEnable() override {
            g_trace.emplace_back("destroyer.enable");
            object().destroy();
        }
        void onDisable() override { g_trace.emplace_back("destroyer.disable"); }
    };
    Object* o = Object::create("o");
    // Kept off while it is filled, so that one later call switches on the destroyer, the recorder
    // after it and the child together.
    o->setActive(false);
    o->addComponent<Destroyer>();
    o->addComponent<Recorder>("after");
    Object::create("child", o)->addComponent<Recorder>("child");
    o->setActive(true);
    engine.frame(0.001f);
    // Only the destroyer was enabled, so only it gets a disable. The other two were created but
    // never enabled, and go straight to destroy without an enable or disable line.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"after.create", "child.create", "destroyer.enable",
                                                 "destroyer.disable", "after.destroy", "child.destroy"}));
}

TEST_F(EngineTest, ReparentingBetweenUnplacedParentsKeepsTheLocalPlacementExactly) {
    Object* from = Object::create("from");
    Object* to = Object::create("to", Object::create("top"));
    Object* o = Object::create("o", from);
    o->transform().localPosition() = {1.5f, -2.25f, 3.0f};
    o->transform().localRotation() = 33.0f;
    o->transform().localScale() = {-1.0f, 0.5f, 1.0f};
    // The old and new parents are all at their default placement, so keeping the world placement
    // means keeping the local one. The comparisons are exact, and the negative scale matters: a
    // flip taken back out of a matrix could also be read as a half turn with the other axis
    // flipped.
    o->setParent(to, true);
    EXPECT_EQ(o->transform().localPosition(), (Vec3{1.5f, -2.25f, 3.0f}));
    EXPECT_EQ(o->transform().localRotation(), 33.0f);
    EXPECT_EQ(o->transform().localScale(), (Vec3{-1.0f, 0.5f, 1.0f}));
    // Once a parent is turned the world placement is kept instead.
    to->transform().localRotation() = 90.0f;
    // The world rotation is 90 + 33 = 123 degrees, and the unturned parent leaves that as the
    // local rotation. This path does arithmetic, hence the tolerance.
    o->setParent(from, true);
    EXPECT_NEAR(o->transform().localRotation(), 123.0f, 1e-4f);
}

TEST_F(EngineTest, PostedCallsRunOnTheMainThreadAtTheStartOfALaterFrame) {
    int ran = 0;
    // The thread is joined before any frame runs, so ran is touched by one thread at a time and
    // must still be 0 afterwards: posting only queues the call.
    std::thread([&] { engine.post([&] { ++ran; }); }).join();
    // Adds 10 rather than 1, so the value of ran tells which of the two calls has run.
    engine.postDelayed(0.05f, [&] { ran += 10; });
    EXPECT_EQ(ran, 0);
    engine.frame(0.02f);
    EXPECT_EQ(ran, 1);
    engine.frame(0.02f);
    engine.frame(0.02f);
    EXPECT_EQ(ran, 1);
    // Three frames bring the time to 0.06 s, past the 0.05 s delay, but the call waits for the
    // start of a frame and so runs in this fourth one.
    engine.frame(0.02f);
    EXPECT_EQ(ran, 11);
}

namespace {
// Neither this type nor the next has behaviour; they exist to be looked up by type. Each is first
// asked for while absent and then added, so a remembered miss would be caught.
struct Marker : Component {};
struct OtherSystem : Subsystem {};
}  // namespace

TEST_F(EngineTest, ComponentAndSubsystemLookupsFollowWhatIsAttachedAndWhatDies) {
    Object* o = Object::create("o");
    auto* first = o->addComponent<Recorder>("first");
    EXPECT_EQ(o->getComponent<Marker>(), nullptr);
    auto* marker = o->addComponent<Marker>();
    EXPECT_EQ(o->getComponent<Marker>(), marker);  // found after a lookup that found nothing
    EXPECT_EQ(o->getComponent<Recorder>(), first);
    o->addComponent<Recorder>("second");
    EXPECT_EQ(o->getComponent<Recorder>(), first);  // still the first of its type
    // Asking for the base type matches any component and gives the first one attached.
    EXPECT_EQ(o->getComponent<Component>(), first);
    EXPECT_EQ(o->getComponent<Marker>(), marker);
    // No frame runs between this and the lookups below. Objects are freed at the end of a frame,
    // so o can still be asked and must answer null.
    o->destroy();
    EXPECT_EQ(o->getComponent<Marker>(), nullptr);
    EXPECT_EQ(o->getComponent<Recorder>(), nullptr);

    EXPECT_EQ(engine.subsystem<TraceSystem>(), nullptr);
    auto& trace = engine.addSubsystem(std::make_unique<TraceSystem>());
    EXPECT_EQ(engine.subsystem<TraceSystem>(), &trace);
    EXPECT_EQ(engine.subsystem<OtherSystem>(), nullptr);
    auto& other = engine.addSubsystem(std::make_unique<OtherSystem>());
    EXPECT_EQ(engine.subsystem<OtherSystem>(), &other);
    EXPECT_EQ(engine.subsystem<Subsystem>(), &trace);
    engine.shutdown();
    EXPECT_EQ(engine.subsystem<TraceSystem>(), nullptr);
}

// A subsystem added in the middle of a pass (the physics world, the first time a battle's
// collider starts inside a tween's end) joins from the next pass on, however many join at once.
TEST_F(EngineTest, SubsystemsAddedDuringAPassJoinFromTheNextPass) {
    // The two pointers have different jobs: engine is a one-time switch, emptied by the first
    // animate(), while engine_ stays set and is what the loop calls.
    struct Adder : Subsystem {
        Engine* engine = nullptr;
        void animate() override {
            g_trace.push_back("adder");
            if (std::exchange(engine, nullptr))
                for (int i = 0; i < 40; ++i) engine_->addSubsystem(std::make_unique<TraceSystem>());
        }
        Engine* engine_ = nullptr;
    };
    auto& adder = engine.addSubsystem(std::make_unique<Adder>());
    adder.engine = adder.engine_ = &engine;
    engine.addSubsystem(std::make_unique<TraceSystem>());  // after the adder in this pass
    engine.frame(1.0f / 60.0f);
    // Only the system added after the adder answers; the 40 new ones missed this pass. They are in
    // time for the end of the frame, which gives 1 + 40 = 41.
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "animate"), 1);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "system.end"), 41) << "the next pass of the same frame";
    g_trace.clear();
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "animate"), 41);
}

TEST_F(EngineTest, AWorldPositionIsBitForBitTheWorldMatrixAppliedToTheOrigin) {
    // Turned, scaled, flipped and unplaced parents and children, zeros of both signs among them.
    const float values[] = {0.0f, -0.0f, 1.0f, -2.5f, 0.1f, 1234.567f, -0.003f};
    Random random(11);
    for (int round = 0; round < 400; ++round) {
        Object* top = Object::create("top");
        Object* mid = Object::create("mid", top);
        Object* leaf = Object::create("leaf", mid);
        for (Object* o : {top, mid, leaf}) {
            // The upper bound of an integer range is excluded, so 0 to 7 picks indices 0 to 6, the
            // seven values above.
            auto pick = [&] { return values[random.range(0, 7)]; };
            Transform& t = o->transform();
            t.localPosition() = {pick(), pick(), pick()};
            // About one object in three gets no turn at all, and in the next line about one in
            // three is flipped. The scales never become zero: the lowest pick, -2.5, gives 1 -
            // 1.25 = -0.25 for x and 1 - 0.625 = 0.375 for y.
            t.localRotation() = random.range(0, 3) == 0 ? 0.0f : pick() * 37.0f;
            t.localScale() = {random.range(0, 3) == 0 ? -1.0f : 1.0f + pick() * 0.5f, 1.0f + pick() * 0.25f, 1.0f};
        }
        for (Object* o : {top, mid, leaf}) {
            const Vec3 expected = o->transform().worldMatrix().apply({});
            const Vec3 got = o->transform().position();
            // Compares bit patterns because == treats 0.0 and -0.0 as equal, and a difference in
            // the sign of zero has to count here.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(got.x), std::bit_cast<std::uint32_t>(expected.x)) << round;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(got.y), std::bit_cast<std::uint32_t>(expected.y)) << round;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(got.z), std::bit_cast<std::uint32_t>(expected.z)) << round;
        }
        top->destroy();
    }
}

TEST(RandomTest, RangesFollowTheGameRules) {
    Random r(42);
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper end, the float range may reach it, and
        // nextDouble() stays below 1.
        int v = r.range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        float f = r.range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        double d = r.nextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    // An empty or reversed range gives its first argument instead of failing.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_FALSE(r.chance(0.0f));
    EXPECT_NE(Random::uniqueSeed(), Random::uniqueSeed());
    // Equal seeds must give equal numbers, which is what lets a test fix its seed and repeat a
    // run.
    Random a(7), b(7);
    EXPECT_EQ(a.nextU32(), b.nextU32());
}

TEST_F(EngineTest, SiblingIndicesHoldWhenAHolderGivesOutItsOldestFirst) {
    // A pool's holder: the oldest child leaves from the front, returns go to the end, and the
    // gaps at the front are closed without renumbering the rest. Positions must stay exact
    // through that, through a gap in the middle after it, and through moves by index.
    Object* holder = Object::create("holder");
    Object* away = Object::create("away");
    std::vector<Object*> expected;
    for (int i = 0; i < 24; ++i) expected.push_back(Object::create("u" + std::to_string(i), holder));
    // A failed ASSERT returns from this lambda only, so the test itself goes on. The count is
    // checked first because the loop uses the holder's count to index the model.
    auto check = [&](const char* when) {
        ASSERT_EQ(holder->childCount(), static_cast<int>(expected.size())) << when;
        for (int i = 0; i < holder->childCount(); ++i) {
            ASSERT_EQ(expected[static_cast<std::size_t>(i)]->siblingIndex(), i) << when;
            ASSERT_EQ(holder->child(i), expected[static_cast<std::size_t>(i)]) << when;
        }
    };
    for (int round = 0; round < 10; ++round) {
        // Ten rounds move 30 times through 24 children, so every child leaves at least once and
        // the order ends as u6 to u23 followed by u0 to u5.
        for (int k = 0; k < 3; ++k) {
            Object* oldest = expected.front();
            oldest->setParent(away, false);
            expected.erase(expected.begin());
            oldest->setParent(holder, false);  // given back: last
            expected.push_back(oldest);
        }
        engine.frame(0.001f);
        // Positions are asked for only after rounds 2, 5 and 8; the moves of round 9 are first
        // checked together with the middle gap below.
        if (round % 3 == 2) check("after front gaps");
    }
    Object* middle = expected[10];
    middle->setParent(away, false);
    expected.erase(expected.begin() + 10);
    check("after a middle gap");
    expected.front()->setSiblingIndex(5);
    // Does the same to the model: rotating the first six entries by one puts the front one at
    // index 5 and moves the five after it forward.
    std::rotate(expected.begin(), expected.begin() + 1, expected.begin() + 6);
    check("after a move by index");
    expected.front()->setParent(away, false);
    expected.erase(expected.begin());
    engine.frame(0.001f);
    // Comes back as the last child and is then moved to index 2, after a frame has run with a gap
    // at the front; the model inserts it there directly.
    middle->setParent(holder, false);
    middle->setSiblingIndex(2);
    expected.insert(expected.begin() + 2, middle);
    check("after a return moved to the front");
}
