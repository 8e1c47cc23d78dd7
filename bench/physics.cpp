// Cost of one physics step of a late battle: 100 fighters (dynamic, solid circles) moving by
// velocity among N trigger bullets (kinematic circles) that fly through them, bullets meeting
// fighters only. The same bodies are stepped once through PhysicsWorld (transform sync, write-back,
// contact recording, sorting and delivery to components) and once in a bare Box2D loop that only
// records its begin/end pairs, and the per-bullet cost of both is printed side by side.

#include <atomic>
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

void reportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/step"] =
        benchmark::Counter(static_cast<double>(g_allocations - before), benchmark::Counter::kAvgIterations);
}

void BM_Wrapper(benchmark::State& state) {
    const int bullets = static_cast<int>(state.range(0));
    Log::setEcho(false);
    ManualClock clock;
    Engine engine{Engine::Config{&clock, true}};
    PhysicsWorld& world = PhysicsWorld::require(engine);
    for (int a = 0; a < PhysicsWorld::kLayerCount; ++a)
        for (int b = 0; b < PhysicsWorld::kLayerCount; ++b) world.setLayersMeet(a, b, false);
    world.setLayersMeet(1, 2, true);

    std::vector<Rigidbody2D*> bodies;
    auto spawn = [&](Object* root, const std::vector<Spawn>& spawns, Rigidbody2D::BodyType type, float radius,
                     bool trigger, int layer) {
        for (const Spawn& s : spawns) {
            Object* o = Object::create("unit", root);
            o->transform().localPosition = {s.x, s.y, 0};
            auto* rb = o->addComponent<Rigidbody2D>();
            rb->setBodyType(type);
            rb->setVelocity({s.vx, s.vy});
            o->addComponent<HitCounter>();
            auto* c = o->addComponent<CircleCollider2D>();
            c->setRadius(radius);
            c->setTrigger(trigger);
            c->setLayer(layer);
            bodies.push_back(rb);
        }
    };
    spawn(Object::create("MonsterRoot"), layout(kFighters, 1.0f, 1), Rigidbody2D::BodyType::Dynamic, 0.4f, false, 1);
    spawn(Object::create("BulletRoot"), layout(bullets, 5.0f, 2), Rigidbody2D::BodyType::Kinematic, 0.2f, true, 2);

    int steps = 0;
    auto stepOnce = [&] {
        if (++steps % kTurnEvery == 0)
            for (Rigidbody2D* rb : bodies) rb->setVelocity(rb->velocity() * -1.0f);
        world.physicsStep(kStep);
    };
    for (int i = 0; i < 2 * kTurnEvery; ++i) stepOnce();  // warm up: contacts and buffers at size

    long before = g_allocations;
    for (auto _ : state) stepOnce();
    reportAllocations(state, before);
    state.counters["per_bullet"] =
        benchmark::Counter(bullets, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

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

void BM_RawBox2d(benchmark::State& state) {
    const int bullets = static_cast<int>(state.range(0));
    b2World world(b2Vec2(0.0f, 0.0f));
    world.SetAllowSleeping(false);
    PairRecorder recorder;
    recorder.pairs.reserve(4096);
    world.SetContactListener(&recorder);

    std::vector<b2Body*> bodies;
    auto spawn = [&](const std::vector<Spawn>& spawns, b2BodyType type, float radius, bool trigger,
                     std::uint16_t category, std::uint16_t mask) {
        for (const Spawn& s : spawns) {
            b2BodyDef bd;
            bd.type = type;
            bd.position.Set(s.x, s.y);
            bd.linearVelocity.Set(s.vx, s.vy);
            bd.fixedRotation = true;
            bd.allowSleep = false;
            b2Body* body = world.CreateBody(&bd);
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
            bodies.push_back(body);
        }
    };
    spawn(layout(kFighters, 1.0f, 1), b2_dynamicBody, 0.4f, false, kFighterBit, kBulletBit);
    spawn(layout(bullets, 5.0f, 2), b2_kinematicBody, 0.2f, true, kBulletBit, kFighterBit);

    int steps = 0;
    auto stepOnce = [&] {
        if (++steps % kTurnEvery == 0)
            for (b2Body* b : bodies) b->SetLinearVelocity(-b->GetLinearVelocity());
        recorder.pairs.clear();
        world.Step(kStep, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
        benchmark::DoNotOptimize(recorder.pairs.data());
    };
    for (int i = 0; i < 2 * kTurnEvery; ++i) stepOnce();

    long before = g_allocations;
    for (auto _ : state) stepOnce();
    reportAllocations(state, before);
    state.counters["per_bullet"] =
        benchmark::Counter(bullets, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Keeps the step times so the two loops can be printed side by side at the end: the median of
// the repetitions, or the single run when repetitions are switched off.
class PairingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (run.error_occurred || !(median || single) || run.run_name.args.empty()) continue;
            int bullets = std::stoi(run.run_name.args);
            double ns = run.GetAdjustedCPUTime() * 1000.0;  // microsecond unit -> ns per step
            (run.run_name.function_name == "BM_Wrapper" ? wrapper_ : raw_)[bullets] = ns;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printSummary() const {
        std::printf("\n%8s  %16s  %16s  %9s\n", "bullets", "Box2D ns/bullet", "ours ns/bullet", "overhead");
        for (const auto& [bullets, raw] : raw_) {
            auto it = wrapper_.find(bullets);
            if (it == wrapper_.end()) continue;
            std::printf("%8d  %16.1f  %16.1f  %8.1f%%\n", bullets, raw / bullets, it->second / bullets,
                        100.0 * (it->second - raw) / raw);
        }
        std::printf("(goal: at most 30%% over Box2D's own step)\n");
    }

private:
    std::map<int, double> raw_, wrapper_;
};

}  // namespace

int main(int argc, char** argv) {
    // Interleaved, so a busy machine weighs on both loops alike.
    for (int bullets : {250, 500, 1000, 2000, 4000}) {
        benchmark::RegisterBenchmark("BM_RawBox2d", BM_RawBox2d)->Arg(bullets)->Repetitions(3)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_Wrapper", BM_Wrapper)->Arg(bullets)->Repetitions(3)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    PairingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
