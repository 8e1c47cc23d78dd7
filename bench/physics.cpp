// Cost of one physics step of a late battle: 100 fighters (dynamic, solid circles) moving by
// velocity among N trigger bullets (kinematic circles) that fly through them, bullets meeting
// fighters only. The same bodies are stepped once through PhysicsWorld (transform sync, write-back,
// contact recording, sorting and delivery to components) and once in a bare Box2D loop that only
// records its begin/end pairs, and the per-bullet cost of both is printed side by side. A third
// loop steps the same bodies through PhysicsWorld with the bullet layer queried by the world
// itself (as the battle runs it) instead of Box2D fixtures.

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Counts heap allocations, so the step can be shown to allocate nothing once warm. GCC takes the
// malloc/free pair of these replacements for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

constexpr int kFighters = 100;
constexpr float kArena = 10.0f;  // bodies start within [-kArena, kArena]^2
constexpr int kTurnEvery = 50;   // steps between velocity reversals, so nobody leaves the arena
constexpr float kStep = 0.02f;
constexpr std::uint16_t kFighterBit = 1 << 1;
constexpr std::uint16_t kBulletBit = 1 << 2;

struct Spawn {
    float x, y, vx, vy;
};

// The same seeded layout for both loops.
std::vector<Spawn> layout(int count, float speed, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(-kArena, kArena);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    std::vector<Spawn> out;
    for (int i = 0; i < count; ++i) {
        float a = angle(rng);
        out.push_back({pos(rng), pos(rng), speed * std::cos(a), speed * std::sin(a)});
    }
    return out;
}

class HitCounter : public Component {
public:
    void onTriggerEnter(Collider*) override { ++enters; }
    void onTriggerExit(Collider*) override { ++exits; }
    long enters = 0;
    long exits = 0;
};

// The bodies as the game makes them: objects under a root, a body, a counter of trigger events
// and a circle collider each.
class WrapperScene {
public:
    WrapperScene(int bullets, bool query) : world_(PhysicsWorld::require(engine_)) {
        for (int a = 0; a < PhysicsWorld::kLayerCount; ++a)
            for (int b = 0; b < PhysicsWorld::kLayerCount; ++b) world_.setLayersMeet(a, b, false);
        world_.setLayersMeet(1, 2, true);
        world_.setQueryLayer(2, query);
        spawn(Object::create("MonsterRoot"), layout(kFighters, 1.0f, 1), Rigidbody2D::BodyType::Dynamic, 0.4f, false, 1);
        spawn(Object::create("BulletRoot"), layout(bullets, 5.0f, 2), Rigidbody2D::BodyType::Kinematic, 0.2f, true, 2);
    }
    void step() {
        if (++steps_ % kTurnEvery == 0)
            for (Rigidbody2D* rb : bodies_) rb->setVelocity(rb->velocity() * -1.0f);
        world_.physicsStep(kStep);
    }

private:
    void spawn(Object* root, const std::vector<Spawn>& spawns, Rigidbody2D::BodyType type, float radius, bool trigger,
               int layer) {
        for (const Spawn& s : spawns) {
            Object* o = Object::create("unit", root);
            o->transform().localPosition() = {s.x, s.y, 0};
            auto* rb = o->addComponent<Rigidbody2D>();
            rb->setBodyType(type);
            rb->setVelocity({s.vx, s.vy});
            o->addComponent<HitCounter>();
            auto* c = o->addComponent<CircleCollider2D>();
            c->setRadius(radius);
            c->setTrigger(trigger);
            c->setLayer(layer);
            bodies_.push_back(rb);
        }
    }

    ManualClock clock_;
    Engine engine_{Engine::Config{&clock_, true}};
    PhysicsWorld& world_;
    std::vector<Rigidbody2D*> bodies_;
    int steps_ = 0;
};

class PairRecorder : public b2ContactListener {
public:
    struct Pair {
        b2Fixture* a;
        b2Fixture* b;
        bool begin;
    };
    void BeginContact(b2Contact* c) override { note(c, true); }
    void EndContact(b2Contact* c) override { note(c, false); }
    std::vector<Pair> pairs;

private:
    void note(b2Contact* c, bool begin) {
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())
            pairs.push_back({c->GetFixtureA(), c->GetFixtureB(), begin});
    }
};

// The same bodies straight in Box2D, which only records its begin/end pairs.
class RawScene {
public:
    explicit RawScene(int bullets) : world_(b2Vec2(0.0f, 0.0f)) {
        world_.SetAllowSleeping(false);
        recorder_.pairs.reserve(4096);
        world_.SetContactListener(&recorder_);
        spawn(layout(kFighters, 1.0f, 1), b2_dynamicBody, 0.4f, false, kFighterBit, kBulletBit);
        spawn(layout(bullets, 5.0f, 2), b2_kinematicBody, 0.2f, true, kBulletBit, kFighterBit);
    }
    void step() {
        if (++steps_ % kTurnEvery == 0)
            for (b2Body* b : bodies_) b->SetLinearVelocity(-b->GetLinearVelocity());
        recorder_.pairs.clear();
        world_.Step(kStep, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
        benchmark::DoNotOptimize(recorder_.pairs.data());
    }

private:
    void spawn(const std::vector<Spawn>& spawns, b2BodyType type, float radius, bool trigger, std::uint16_t category,
               std::uint16_t mask) {
        for (const Spawn& s : spawns) {
            b2BodyDef bd;
            bd.type = type;
            bd.position.Set(s.x, s.y);
            bd.linearVelocity.Set(s.vx, s.vy);
            bd.fixedRotation = true;
            bd.allowSleep = false;
            b2Body* body = world_.CreateBody(&bd);
            b2CircleShape circle;
            circle.m_radius = radius;
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.isSensor = trigger;
            fd.density = trigger ? 0.0f : 1.0f;
            fd.friction = 0.0f;
            fd.filter.categoryBits = category;
            fd.filter.maskBits = mask;
            body->CreateFixture(&fd);
            bodies_.push_back(body);
        }
    }

    b2World world_;
    PairRecorder recorder_;
    std::vector<b2Body*> bodies_;
    int steps_ = 0;
};

// Both loops step in turn inside one benchmark, each timed on its own, so a busy machine weighs
// on both alike.
void BM_PhysicsStep(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int bullets = static_cast<int>(state.range(0));
    Log::setEcho(false);
    RawScene raw(bullets);
    WrapperScene ours(bullets, false);
    WrapperScene queried(bullets, true);
    for (int i = 0; i < 2 * kTurnEvery; ++i) {  // warm up: contacts and buffers at size
        raw.step();
        ours.step();
        queried.step();
    }
    Clock::duration rawTime{}, oursTime{}, queriedTime{};
    long allocations = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        raw.step();
        auto t1 = Clock::now();
        long before = g_allocations;
        ours.step();
        auto t2 = Clock::now();
        queried.step();
        allocations += g_allocations - before;
        auto t3 = Clock::now();
        rawTime += t1 - t0;
        oursTime += t2 - t1;
        queriedTime += t3 - t2;
    }
    auto perBullet = [&](Clock::duration d) {
        return std::chrono::duration<double, std::nano>(d).count() / static_cast<double>(state.iterations()) / bullets;
    };
    state.counters["box2d_ns/bullet"] = perBullet(rawTime);
    state.counters["ours_ns/bullet"] = perBullet(oursTime);
    state.counters["queried_ns/bullet"] = perBullet(queriedTime);
    state.counters["overhead_%"] = 100.0 * (perBullet(oursTime) - perBullet(rawTime)) / perBullet(rawTime);
    state.counters["allocs/step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_PhysicsStep)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Prints the medians of the repetitions side by side at the end.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (run.error_occurred || !(median || single) || run.run_name.args.empty()) continue;
            auto value = [&](const char* name) {
                auto it = run.counters.find(name);
                return it == run.counters.end() ? 0.0 : static_cast<double>(it->second);
            };
            rows_[std::stoi(run.run_name.args)] = {value("box2d_ns/bullet"), value("ours_ns/bullet"),
                                                   value("queried_ns/bullet"), value("allocs/step")};
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printSummary() const {
        std::printf("\n%8s  %16s  %16s  %9s  %18s  %12s\n", "bullets", "Box2D ns/bullet", "ours ns/bullet", "overhead",
                    "queried ns/bullet", "allocs/step");
        for (const auto& [bullets, row] : rows_)
            std::printf("%8d  %16.1f  %16.1f  %8.1f%%  %18.1f  %12.4f\n", bullets, row.raw, row.ours,
                        100.0 * (row.ours - row.raw) / row.raw, row.queried, row.allocations);
        std::printf("(per bullet and step, medians of 3; goal: ours at most 30%% over Box2D's own step;\n"
                    " allocations of both of our loops)\n");
    }

private:
    struct Row {
        double raw, ours, queried, allocations;
    };
    std::map<int, Row> rows_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
