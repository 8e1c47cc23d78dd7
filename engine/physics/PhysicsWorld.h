#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subsystem.h"

class b2Body;
struct b2Vec2;
class b2Shape;
class b2World;
struct b2Transform;

namespace engine {

class Collider;
class Engine;
class Object;
class Rigidbody2D;
struct ParentFrame;
struct PhysicsBody;
struct QueryCollider;

// The 2D physics of the battle: one Box2D world without gravity, stepped once per fixed step
// after the components' physics-step hooks (Engine calls physicsStep), and one that is never
// stepped, for the bodies that have had no fixture yet (see "Which bodies" below).
//
// Each step, in this order:
//   1. bodies whose transform was changed by code are moved there (and colliders rescaled);
//   2. colliders enabled or changed since the last step get or reshape their fixtures (so a
//      collider switched on in fixedUpdate takes part in this very step);
//   3. the query colliders (below) are tested against what their layers meet;
//   4. Box2D steps; its contact listener only records trigger begins and ends; then the loose
//      bodies (below) are moved;
//   5. bodies that moved write their pose back into their transforms;
//   6. the recorded events are delivered, sorted by the colliders' creation serials. An enter
//      is dropped when either collider has stopped meanwhile or either unit changed its
//      generation (it was pooled and taken again by an earlier callback of the same batch); an
//      exit is delivered only for a pair whose enter was delivered and that has not ended yet.
// Exits caused by stopping a collider are not recorded: they are delivered at once by the
// collider's onDisable (see Collider.h). A unit pool must switch a unit off before it is taken
// again (as ours does), so the unit's old contacts end then. Box2D is never touched while it
// steps; game callbacks only run outside of it.
//
// Two paths to a contact. Every collider is a Box2D fixture, except the triggers on a query
// layer (setQueryLayer; the battle makes its bullet layer one): those have no fixture, and the
// world finds their overlaps itself. Why: Box2D keeps a contact for every pair of fixtures whose
// boxes overlap and, for each new pair its broad phase finds, walks the whole contact list of
// one body to see whether the pair is known. A battle has hundreds of standing zones and
// thousands of bullets over a few hundred fighters, each fighter inside several zones, so that
// walk grows with the square of the crowd and took most of a crowded frame. Bullets only ever
// need "which fighters does it overlap now": a uniform grid of the fighters, rebuilt each step,
// answers that in about constant time per bullet.
//
// The query path keeps Box2D's contract to the event: the body of a query collider stays in
// Box2D (so its velocity still moves it, see loose bodies below), and each step, at the moment Box2D would evaluate its
// sensor contacts (the start of its step: the poses the previous step left, plus any placing by
// code, and colliders attached or reshaped since), the world tests the query collider's shape
// against the Box2D fixtures and query colliders of the layers it meets with Box2D's own
// b2TestOverlap (two circles with the same float operations inline) and compares with the last step: a pair that begins or ends is recorded with
// Box2D's events and delivered with them in serial order. The same pairs are excluded as in
// Box2D: two colliders on one body, two bodies neither of which is dynamic, layers that do not
// meet. Box and circle are passed to the test box first, as Box2D does; for two boxes Box2D's
// order follows its proxy ids, which this path cannot know, so exactly on the edge of touching
// (within float rounding) two boxes may be judged apart from Box2D. A pair whose side stops
// ends at once through onDisable like any other; a resize keeps the pair; a pair the layer
// matrix no longer allows ends at the next step, as in Box2D.
//
// Loose bodies: a kinematic or dynamic body that carries no fixture (a bullet's, its collider
// queried; a drop, which has no collider) is switched off in Box2D and moved by the world with
// Box2D's own integration of a lone body (the same float operations, damping and speed limits),
// so it lands exactly where Box2D would put it. Box2D would make each such body an island of its
// own, and the island step (with its timers) cost more than the bullet's query. It is switched
// on again as soon as it gets a fixture.
//
// Which bodies the stepped Box2D world holds: only those that have had a fixture. A body starts
// in a second Box2D world that is never stepped (parked_), switched off, and moves into the
// stepped one (a copy of its state: it has no fixture, contact or joint yet) just before its
// first fixture is made; a body that loses its fixtures later stays where it is, switched off,
// so the bodies of the stepped world keep their order in Box2D's list (its islands, and so the
// order its solver pushes fighters apart, follow that list). Why: Box2D's step walks every body
// of its world three times (island flags, island seeds, broad-phase sync) and sizes its island
// buffers by the body count, switched-off bodies included. In a crowded battle nearly every
// body is a bullet's or a drop's (thousands, queried or loose) against a few hundred fighters,
// so those walks and buffers (in the crowded field past Box2D's 100 KB step allocator: heap
// blocks each step) were most of its step. Pooled units cost nothing there either way:
// switching a body off destroys its Box2D body, and taking the unit again creates a parked one.
//
// What does differ: Box2D solves the solid contacts of pushing fighters in an order that
// follows its broad phase, and that no longer holds the query colliders, so a crowd of fighters
// pushing one another rounds to slightly different positions than with bullets as fixtures
// (given the same poses, both paths report the same events).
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
// that ride on a parent's body once; with query colliders, the dynamic bodies once more (all
// of them when a query collider is on a dynamic body) to grid the colliders their layers meet,
// then each query collider looks up the cells under its box. Events, pending changes, the grid
// and the overlap lists live in reused storage, so a warm step allocates nothing.
//
// Layers: kLayerCount layers, 0 is "Default"; all pairs of layers meet until the game says
// otherwise. Name them, set the matrix and the query layers before the colliders start
// (changing the matrix later re-filters the live fixtures; changing a query layer later moves
// its live triggers to the other path, ending their contacts at once).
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
    // Triggers on a query layer are found by the world's own overlap query, not by Box2D (see
    // above). Out-of-range layers are logged and ignored.
    void setQueryLayer(int layer, bool query);
    bool isQueryLayer(int layer) const;

    // --- Stepping --------------------------------------------------------------------------
    void physicsStep(float fixedDelta) override;
    void shutdown() override;

    // Counts for tests and benchmarks.
    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t queryColliderCount() const { return queries_.size(); }
    // Pairs whose enter was delivered since the world started (each pair once, both paths).
    std::uint64_t enterCount() const { return enters_; }
    // Pairs the query found touching in the last step (each pair once).
    std::size_t overlapCount() const { return overlaps_.size(); }
    b2World& box2d() { return *world_; }  // the stepped world

private:
    friend class Collider;
    friend class Rigidbody2D;
    class Recorder;

    enum Change : std::uint8_t { kAttach = 1, kShape = 2, kFilter = 4 };

    // A pair a query collider owns (see QueryCollider.h).
    struct Overlap {
        std::uint64_t serial;  // the other collider's: never reused, so a stale entry is known unread
        Collider* other;
    };

    // A collider a query collider may meet this step, with its box (padded) in world axes.
    struct QueryTarget {
        float minX, minY, maxX, maxY;
        Collider* collider;
        const b2Shape* shape;
        const b2Transform* xf;
        const PhysicsBody* host;
        std::uint64_t serial;
        float centreX, centreY;  // a circle's, in world axes
        float radius;            // a circle's
        std::uint32_t generation, bodyGeneration;  // of its object and its body's, for an enter's record
        std::uint32_t stamp;  // the last query that looked at it
        int layer;
        bool dynamic;
        bool query;     // a query collider itself: the pair belongs to the lower serial
        bool polygon;
    };

    // A query collider as the step reads it: what its query needs side by side, so the walk over
    // them reads this list in order and fetches the shape and body a few entries ahead.
    struct QuerySlot {
        Collider* collider;
        QueryCollider* query;
        const PhysicsBody* host;
        const b2Body* body;  // the host's, fixed while the collider is on the query path
        const Object* object;      // the collider's
        const Object* hostObject;  // the host's
        std::uint64_t serial;
        int layer;  // kept equal to the collider's
        bool dynamic;
    };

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
    // Takes the body's placement from its transform, under its parents' frame.
    void syncBody(PhysicsBody& body, const ParentFrame& parents);
    void checkRiders();
    void applyChanges();
    void resyncShapes();
    static void writeBack(PhysicsBody& body);
    static void moveLoose(b2Body& body, const b2Vec2& gravity, float h);
    void refreshLoose(PhysicsBody& body);
    void deliverEvents();
    void findQueryContacts();
    void gridTargets();
    void queryOne(const QuerySlot& slot);

    // Attachment.
    void attach(Collider& collider);
    void detachFixture(Collider& collider);
    void dropRider(Collider& collider);
    void endContacts(Collider& collider);
    void reshape(Collider& collider);
    void markForResync(PhysicsBody& body);
    void layerChanged(Collider& collider);
    bool wantsQuery(const Collider& collider, int layer) const;
    static bool onQueryPath(const Collider& collider);
    static b2Shape& liveShape(Collider& collider);
    void dropQuery(Collider& collider);
    void noteDetached(Collider& collider);
    void updateQueryMet();
    void registerBody(PhysicsBody& body);
    void unregisterBody(PhysicsBody& body);
    std::vector<Collider*> releaseBody(Rigidbody2D& rigidbody);
    void createBox2dBody(PhysicsBody& body, int type, bool fixedRotation, bool park);
    bool parked(const b2Body& body) const;
    void unpark(PhysicsBody& body);
    void destroyBox2dBody(PhysicsBody& body);

    // Events.
    // What an enter is checked against at delivery: the generations of a collider's object and
    // of its body's object when the pair began.
    struct Use {
        std::uint32_t generation = 0, bodyGeneration = 0;
    };
    static Use useOf(const Collider& c);
    void record(Collider& a, Collider& b, bool begin);
    // With the serials and generations known already (the query's own records).
    void record(Collider& a, std::uint64_t serialA, Use useA, Collider& b, std::uint64_t serialB, Use useB, bool begin);
    void deliverEnter(Collider& a, Collider& b);
    void deliverExit(Collider& a, Collider& b);
    void tell(Collider& self, Collider& other, bool enter);
    // Ends the pair at `at` in the collider's list, on both sides (a hole in each list until it
    // is closed up), and says who was told of its enter.
    struct EndedTouch {
        Collider* other;
        bool selfTold, otherTold;
    };
    static EndedTouch endTouch(Collider& c, std::uint32_t at);
    // One side's entry of an ended pair: a hole until the list is closed up.
    static void holeTouch(Collider& c, std::uint32_t at);
    static void closeTouchHoles(Collider& c);

    std::uint16_t filterMask(int layer) const { return masks_[static_cast<std::size_t>(layer)]; }
    int resolveLayer(Collider& collider);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<b2World> parked_;  // never stepped: bodies that have had no fixture yet
    std::unique_ptr<Recorder> recorder_;
    std::array<std::string, kLayerCount> layerNames_;
    std::array<std::uint16_t, kLayerCount> masks_;
    std::vector<PhysicsBody*> bodies_;
    std::vector<PhysicsBody*> dynamicBodies_;  // those of them whose body is dynamic, in no order
    std::vector<Collider*> riders_;
    std::vector<Collider*> queue_;   // pending changes in the order they came; null = withdrawn
    std::vector<PhysicsBody*> resync_;
    std::vector<Collider*> lost_;  // riders whose body is no longer above them (scratch)
    std::vector<Event> events_;
    // The query path.
    std::uint16_t queryLayers_ = 0;
    std::uint16_t queryMet_ = 0;  // layers that some query layer meets
    std::vector<QuerySlot> queries_;
    std::size_t dynamicQueries_ = 0;  // of them on a dynamic body
    std::vector<std::uint64_t> detached_;  // serials of targeted colliders detached since the last query
    std::vector<QueryTarget> targets_;
    std::vector<std::uint32_t> bigTargets_;  // too large for the grid: every query looks at them
    std::vector<std::uint32_t> cellStart_;   // per hash bucket, into cellEntries_ (one more at the end)
    // A target in one bucket, with its box: most targets of a bucket lie beside a query's box,
    // and the walk tells them from the bucket itself, reading a target only when the boxes meet.
    struct CellEntry {
        float minX, minY, maxX, maxY;
        std::uint32_t target;
    };
    std::vector<CellEntry> cellEntries_;
    // One query's pairs this step (scratch): the other's serial and index in targets_.
    struct Found {
        std::uint64_t serial;
        std::uint32_t target;
    };
    std::vector<Found> found_;
    std::vector<std::uint32_t> sifted_;  // one query's grid entries that meet its box (scratch)
    std::vector<Overlap> overlaps_;  // every query collider's pairs of the last step, in runs
    std::vector<Overlap> nextOverlaps_;
    float cellSize_ = 1.0f;
    std::uint32_t bucketMask_ = 0;
    std::uint32_t stamp_ = 0;
    std::uint64_t enters_ = 0;
    bool stepping_ = false;   // inside physicsStep (guards against a nested step)
    bool recording_ = false;  // inside Box2D's step
    bool shutDown_ = false;
};

}  // namespace engine
