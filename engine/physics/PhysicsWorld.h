#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subsystem.h"

class b2World;

namespace engine {

class Collider;
class Engine;
class Rigidbody2D;
struct PhysicsBody;

// The 2D physics of the battle: one Box2D world without gravity, stepped once per fixed step
// after the components' physics-step hooks (Engine calls physicsStep).
//
// Each step, in this order:
//   1. bodies whose transform was changed by code are moved there (and colliders rescaled);
//   2. colliders enabled or changed since the last step get or reshape their fixtures (so a
//      collider switched on in fixedUpdate takes part in this very step);
//   3. Box2D steps; its contact listener only records trigger begins and ends;
//   4. bodies Box2D moved write their pose back into their transforms;
//   5. the recorded events are delivered, sorted by the colliders' creation serials. An enter
//      is dropped when either collider has stopped meanwhile or either unit changed its
//      generation (it was pooled and taken again by an earlier callback of the same batch); an
//      exit is delivered only for a pair whose enter was delivered and that has not ended yet.
// Exits caused by stopping a collider are not recorded: they are delivered at once by the
// collider's onDisable (see Collider.h). A unit pool must switch a unit off before it is taken
// again (as ours does), so the unit's old contacts end then. Box2D is never touched while it
// steps; game callbacks only run outside of it.
//
// Continuous collision is off: no body of ours needs it. Box2D's time-of-impact pass only ever
// stops dynamic bodies at solid static or kinematic ones; sensors (every bullet, zone and
// pick-up collider) take no part in it at all. The dynamic bodies are the fighters (at most
// 20 units per second, a sprint, plus a short push) and the pick-ups (at most 25 flying to the
// hero; their colliders are sensors). At 25 units per second a body moves 0.5 per 0.02 s step,
// while a fighter (radius 0.35) would have to move 0.85 in one step to pass the middle of a
// wall (1 unit thick) and come out on the other side; anything short of that the ordinary
// contact solver pushes back. A body faster than 40 units per second against walls would need
// the pass again (Box2D's bullet flag on it and the world's continuous physics on).
//
// Cost: each step walks the live bodies twice (placement check, write-back) and the colliders
// that ride on a parent's body once; events and pending changes live in reused lists, so a warm
// step allocates nothing.
//
// Layers: kLayerCount layers, 0 is "Default"; all pairs of layers meet until the game says
// otherwise. Name them and set the matrix before the colliders start (changing the matrix later
// re-filters the live fixtures).
//
// Components find the world through require(): the engine's PhysicsWorld, added on first use.
class PhysicsWorld final : public Subsystem {
public:
    static constexpr int kLayerCount = 16;  // Box2D's collision filter has 16 category bits
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    enum class LayerNameResult { Ok, IndexOutOfRange, EmptyName, NameInUse };

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The engine's world, added to it if it has none yet.
    static PhysicsWorld& require(Engine& engine);

    // --- Layers ----------------------------------------------------------------------------
    [[nodiscard]] LayerNameResult nameLayer(int index, std::string name);
    // -1 for a name no layer has.
    int layerIndex(std::string_view name) const;
    const std::string& layerName(int index) const;
    // Symmetric. Out-of-range layers are logged and ignored.
    void setLayersMeet(int a, int b, bool meet);
    bool layersMeet(int a, int b) const;

    // --- Stepping --------------------------------------------------------------------------
    void physicsStep(float fixedDelta) override;
    void shutdown() override;

    // Counts for tests and benchmarks.
    std::size_t bodyCount() const { return bodies_.size(); }
    b2World& box2d() { return *world_; }

private:
    friend class Collider;
    friend class Rigidbody2D;
    class Recorder;

    enum Change : std::uint8_t { kAttach = 1, kShape = 2, kFilter = 4 };

    struct Event {
        Collider* a;  // the lower serial
        Collider* b;
        std::uint64_t serialA, serialB;
        std::uint32_t generationA, bodyGenerationA, generationB, bodyGenerationB;
        bool begin;
    };

    // Called by the components.
    void queueChange(Collider& collider, std::uint8_t change);
    void colliderStopped(Collider& collider);
    void colliderDestroyed(Collider& collider);
    void startBody(Rigidbody2D& rigidbody);
    void stopBody(Rigidbody2D& rigidbody);
    void bodyDestroyed(Rigidbody2D& rigidbody);

    // Step phases.
    void syncBody(PhysicsBody& body);
    void checkRiders();
    void applyChanges();
    void resyncShapes();
    void writeBack();
    void deliverEvents();

    // Attachment.
    void attach(Collider& collider);
    void detachFixture(Collider& collider);
    void dropRider(Collider& collider);
    void endContacts(Collider& collider);
    void reshape(Collider& collider);
    void markForResync(PhysicsBody& body);
    void registerBody(PhysicsBody& body);
    void unregisterBody(PhysicsBody& body);
    std::vector<Collider*> releaseBody(Rigidbody2D& rigidbody);
    void createBox2dBody(PhysicsBody& body, int type, bool fixedRotation);
    void destroyBox2dBody(PhysicsBody& body);

    // Events.
    void record(Collider& a, Collider& b, bool begin);
    void deliverEnter(Collider& a, Collider& b);
    void deliverExit(Collider& a, Collider& b);
    void tell(Collider& self, Collider& other, bool enter);
    static bool dropTouch(Collider& self, const Collider& other);

    std::uint16_t filterMask(int layer) const { return masks_[static_cast<std::size_t>(layer)]; }
    int resolveLayer(Collider& collider);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Recorder> recorder_;
    std::array<std::string, kLayerCount> layerNames_;
    std::array<std::uint16_t, kLayerCount> masks_;
    std::vector<PhysicsBody*> bodies_;
    std::vector<Collider*> riders_;
    std::vector<Collider*> queue_;   // pending changes in the order they came; null = withdrawn
    std::vector<PhysicsBody*> resync_;
    std::vector<Collider*> lost_;  // riders whose body is no longer above them (scratch)
    std::vector<Event> events_;
    bool stepping_ = false;   // inside physicsStep (guards against a nested step)
    bool recording_ = false;  // inside Box2D's step
    bool shutDown_ = false;
};

}  // namespace engine
