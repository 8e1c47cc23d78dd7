#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <typeinfo>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefetch.h"
#include "engine/core/TypeCast.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/QueryCollider.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// What the parents of an object make of its local placement: their matrix, turn and scale.
struct ParentFrame {
    Affine2 matrix;
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
};

namespace {

// Transform::localMatrix without the sine and cosine for the common unrotated case: the parent
// chain of every body is walked once per step.
Affine2 localAffine(const Transform& t) {
    if (t.localRotation() != 0.0f) return t.localMatrix();
    const Vec3& scale = t.localScale();
    const Vec3& position = t.localPosition();
    Affine2 m;
    m.a = scale.x;
    m.d = scale.y;
    m.tx = position.x;
    m.ty = position.y;
    m.tz = position.z;
    return m;
}

bool sameAffine(const Affine2& x, const Affine2& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

Affine2 scaling(Vec2 s) {
    Affine2 m;
    m.a = s.x;
    m.d = s.y;
    return m;
}

ParentFrame parentFrameOf(const Object& object) {
    ParentFrame f;
    for (const Object* p = object.parent(); p; p = p->parent()) {
        const Transform& t = p->transform();
        f.matrix = localAffine(t) * f.matrix;
        const Vec3& scale = t.localScale();
        f.rotation += t.localRotation();
        f.scale.x *= scale.x;
        f.scale.y *= scale.y;
    }
    return f;
}

bool unchanged(const PhysicsBody& pb, const ParentFrame& pf, const Transform& t) {
    const Vec3& position = t.localPosition();
    const Vec3& scale = t.localScale();
    return position.x == pb.localPosition.x && position.y == pb.localPosition.y &&
           t.localRotation() == pb.localRotation && scale.x == pb.localScale.x && scale.y == pb.localScale.y &&
           pf.rotation == pb.parentRotation && pf.scale == pb.parentScale && sameAffine(pf.matrix, pb.parentWorld);
}

// Frame of a riding collider in its body's frame: the local transforms between the two objects,
// under the body object's own scale. False when the body's object is no longer above it.
bool riderFrame(const Collider& c, const PhysicsBody& host, Affine2& out) {
    Affine2 chain;
    const Object* o = c.objectPtr();
    for (; o && o != host.object; o = o->parent()) chain = localAffine(o->transform()) * chain;
    if (!o) return false;
    out = scaling(host.worldScale) * chain;
    return true;
}

b2BodyType box2dType(Rigidbody2D::BodyType type) {
    switch (type) {
        case Rigidbody2D::BodyType::Dynamic: return b2_dynamicBody;
        case Rigidbody2D::BodyType::Kinematic: return b2_kinematicBody;
        case Rigidbody2D::BodyType::Static: return b2_staticBody;
    }
    return b2_staticBody;
}

Collider& colliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// Every body that starts (each bullet taken from its pool) asks this of each component of its object.
Collider* asCollider(Component* c) { return cachedCast<Collider>(c); }

// How far ahead a walk over the bodies asks for their memory: the record first, then what the
// record points to.
constexpr std::size_t kBodiesAhead = 4;

void prefetchRecord(const PhysicsBody& pb) {
    const char* p = reinterpret_cast<const char*>(&pb);
    prefetch(p);
    prefetch(p + 64);
    prefetch(p + 128);
    prefetch(p + sizeof(PhysicsBody) - 1);
}

}  // namespace

// Box2D's callbacks come in the middle of its step: they only note what began and ended.
class PhysicsWorld::Recorder final : public b2ContactListener {
public:
    explicit Recorder(PhysicsWorld& world) : world_(world) {}
    void BeginContact(b2Contact* contact) override { note(contact, true); }
    void EndContact(b2Contact* contact) override { note(contact, false); }

private:
    void note(b2Contact* contact, bool begin) {
        // Ends reported while a fixture or body is removed belong to the collider that stops;
        // it delivers them itself.
        if (!world_.recording_) return;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (!fa->IsSensor() && !fb->IsSensor()) return;
        world_.record(colliderOf(fa), colliderOf(fb), begin);
    }

    PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      parked_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      recorder_(std::make_unique<Recorder>(*this)) {
    world_->SetContactListener(recorder_.get());
    // A body placed by code does not wake what it lands on, and a resting fighter must still see a
    // bullet placed onto it: nothing sleeps.
    world_->SetAllowSleeping(false);
    // No body needs continuous collision (see the header), and Box2D's time-of-impact pass walks
    // every contact of the world, the thousands of standing sensor pairs included, each step.
    world_->SetContinuousPhysics(false);
    // Nothing applies forces or torques (bodies are moved by velocity), so there are none to
    // clear after each step: Box2D's clearing walks every body of the world.
    world_->SetAutoClearForces(false);
    layerNames_[0] = "Default";
    masks_.fill(0xFFFF);
}

PhysicsWorld::~PhysicsWorld() { shutdown(); }

PhysicsWorld& PhysicsWorld::require(Engine& engine) {
    if (auto* world = engine.subsystem<PhysicsWorld>()) return *world;
    return engine.addSubsystem(std::make_unique<PhysicsWorld>());
}

// --- Layers --------------------------------------------------------------------------------

PhysicsWorld::LayerNameResult PhysicsWorld::nameLayer(int index, std::string name) {
    if (index < 0 || index >= kLayerCount) return LayerNameResult::IndexOutOfRange;
    if (name.empty()) return LayerNameResult::EmptyName;
    int existing = layerIndex(name);
    if (existing >= 0 && existing != index) return LayerNameResult::NameInUse;
    layerNames_[static_cast<std::size_t>(index)] = std::move(name);
    return LayerNameResult::Ok;
}

int PhysicsWorld::layerIndex(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (layerNames_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& PhysicsWorld::layerName(int index) const {
    static const std::string none;
    if (index < 0 || index >= kLayerCount) return none;
    return layerNames_[static_cast<std::size_t>(index)];
}

void PhysicsWorld::setLayersMeet(int a, int b, bool meet) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        Log::error("PhysicsWorld::setLayersMeet: no layer " + std::to_string(a < 0 || a >= kLayerCount ? a : b));
        return;
    }
    auto set = [meet](std::uint16_t& mask, int bit) {
        auto flag = static_cast<std::uint16_t>(1u << bit);
        mask = meet ? static_cast<std::uint16_t>(mask | flag) : static_cast<std::uint16_t>(mask & ~flag);
    };
    set(masks_[static_cast<std::size_t>(a)], b);
    set(masks_[static_cast<std::size_t>(b)], a);
    updateQueryMet();
    // The query path reads the matrix at every step; only fixtures keep a copy.
    for (PhysicsBody* pb : bodies_)
        for (Collider* c : pb->colliders)
            if (c->fixture_ && (c->layer_ == a || c->layer_ == b)) {
                b2Filter filter = c->fixture_->GetFilterData();
                filter.maskBits = filterMask(c->layer_);
                c->fixture_->SetFilterData(filter);
                markForResync(*pb);  // so the next step looks for the pairs it now allows
            }
}

bool PhysicsWorld::layersMeet(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return (masks_[static_cast<std::size_t>(a)] >> b) & 1u;
}

void PhysicsWorld::setQueryLayer(int layer, bool query) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::error("PhysicsWorld::setQueryLayer: no layer " + std::to_string(layer));
        return;
    }
    if (isQueryLayer(layer) == query) return;
    auto flag = static_cast<std::uint16_t>(1u << layer);
    queryLayers_ = query ? static_cast<std::uint16_t>(queryLayers_ | flag) : static_cast<std::uint16_t>(queryLayers_ & ~flag);
    updateQueryMet();
    // Live triggers of the layer change path: they end their contacts now and start again on the
    // other path from the next step. Collected first: the exits run game code.
    lost_.clear();
    for (PhysicsBody* pb : bodies_)
        for (Collider* c : pb->colliders)
            if (c->layer_ == layer && onQueryPath(*c) != wantsQuery(*c, layer)) lost_.push_back(c);
    std::vector<Collider*> moved = std::move(lost_);
    lost_.clear();
    for (Collider* c : moved) {
        colliderStopped(*c);
        if (c->isActiveAndEnabled()) queueChange(*c, kAttach);
    }
}

bool PhysicsWorld::isQueryLayer(int layer) const {
    if (layer < 0 || layer >= kLayerCount) return false;
    return (queryLayers_ >> layer) & 1u;
}

void PhysicsWorld::updateQueryMet() {
    queryMet_ = 0;
    for (int l = 0; l < kLayerCount; ++l)
        if ((queryLayers_ >> l) & 1u) queryMet_ = static_cast<std::uint16_t>(queryMet_ | masks_[static_cast<std::size_t>(l)]);
}

bool PhysicsWorld::wantsQuery(const Collider& c, int layer) const { return c.isTrigger_ && isQueryLayer(layer); }

bool PhysicsWorld::onQueryPath(const Collider& c) { return c.query_ && c.query_->slot >= 0; }

b2Shape& PhysicsWorld::liveShape(Collider& c) { return c.fixture_ ? *c.fixture_->GetShape() : *c.query_->shape; }

void PhysicsWorld::layerChanged(Collider& c) {
    int layer = resolveLayer(c);
    if (onQueryPath(c) != wantsQuery(c, layer)) {
        colliderStopped(c);
        queueChange(c, kAttach);
    } else {
        if (onQueryPath(c)) queries_[static_cast<std::size_t>(c.query_->slot)].layer = layer;
        queueChange(c, kFilter);
    }
}

int PhysicsWorld::resolveLayer(Collider& c) {
    if (!c.layerName_.empty()) {
        int index = layerIndex(c.layerName_);
        if (index < 0) {
            Log::error("collider on '" + c.object().path() + "': no physics layer named '" + c.layerName_ +
                       "'; it stays on layer 0");
            index = 0;
        }
        c.layer_ = index;
        c.layerName_.clear();
    }
    return c.layer_;
}

// --- The step ------------------------------------------------------------------------------

void PhysicsWorld::physicsStep(float fixedDelta) {
    if (shutDown_) return;
    if (stepping_) {
        Log::error("PhysicsWorld: a physics step was started from inside a physics step; ignored");
        return;
    }
    stepping_ = true;
    // The bodies' records, objects and Box2D bodies lie all over the heap: each walk over them
    // asks for the next ones' memory a few bodies ahead.
    //
    // Bodies mostly share their parent (the battle's bullets, its fighters), and nothing here
    // moves a parent: a parent's frame is worked out once for the bodies that follow under it.
    const std::size_t count = bodies_.size();
    const Object* framed = nullptr;
    bool anyFramed = false;
    ParentFrame frame;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * kBodiesAhead < count) prefetchRecord(*bodies_[i + 2 * kBodiesAhead]);
        if (i + kBodiesAhead < count) {
            const Object* o = bodies_[i + kBodiesAhead]->object;
            prefetch(o);  // its parent link
            prefetch(&o->transform());
        }
        PhysicsBody& pb = *bodies_[i];
        if (const Object* parent = pb.object->parent(); !anyFramed || parent != framed) {
            frame = parentFrameOf(*pb.object);
            framed = parent;
            anyFramed = true;
        }
        syncBody(pb, frame);
    }
    checkRiders();
    applyChanges();
    resyncShapes();
    findQueryContacts();

    recording_ = true;
    world_->Step(fixedDelta, kVelocityIterations, kPositionIterations);
    recording_ = false;

    // Each body on its own: the loose ones are moved, then every one writes its pose back.
    const b2Vec2 gravity = world_->GetGravity();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        if (i + 2 * kBodiesAhead < bodies_.size()) prefetchRecord(*bodies_[i + 2 * kBodiesAhead]);
        if (i + kBodiesAhead < bodies_.size()) prefetch(bodies_[i + kBodiesAhead]->body);
        PhysicsBody& pb = *bodies_[i];
        moveLoose(*pb.body, gravity, fixedDelta);
        writeBack(pb);
    }
    deliverEvents();
    stepping_ = false;
}

namespace {

// Takes the transform's placement into the record. False (logged) when it is not a finite pose;
// the record still takes the local values so the same fault is reported once.
bool capturePlacement(PhysicsBody& pb, const ParentFrame& pf) {
    const Transform& t = pb.object->transform();
    pb.localPosition = t.localPosition();
    pb.localRotation = t.localRotation();
    pb.localScale = t.localScale();
    if (!sameAffine(pf.matrix, pb.parentWorld)) pb.parentInverse = pf.matrix.inverse();
    pb.parentWorld = pf.matrix;
    pb.parentRotation = pf.rotation;
    pb.parentScale = pf.scale;
    Vec3 world = pf.matrix.apply(pb.localPosition);
    float angle = (pf.rotation + pb.localRotation) * kDegToRad;
    Vec2 scale{pf.scale.x * pb.localScale.x, pf.scale.y * pb.localScale.y};
    if (!std::isfinite(world.x) || !std::isfinite(world.y) || !std::isfinite(angle) || !std::isfinite(scale.x) ||
        !std::isfinite(scale.y)) {
        Log::error("physics body of '" + pb.object->path() + "': its placement is not finite; the body stays where it was");
        return false;
    }
    pb.position = world.xy();
    pb.angle = angle;
    pb.worldScale = scale;
    return true;
}

}  // namespace

void PhysicsWorld::syncBody(PhysicsBody& pb, const ParentFrame& pf) {
    if (unchanged(pb, pf, pb.object->transform())) return;
    Vec2 oldScale = pb.worldScale;
    if (!capturePlacement(pb, pf)) return;
    if (pb.worldScale != oldScale) {
        bool massChanged = false;
        for (Collider* c : pb.colliders) {
            if (c->riding_) continue;  // riders are rechecked with their own frames
            c->frame_ = scaling(pb.worldScale);
            c->shapeInto(liveShape(*c), c->frame_);
            massChanged |= !c->isTrigger_;
        }
        if (massChanged && pb.body->GetType() == b2_dynamicBody) pb.body->ResetMassData();
    }
    // Also refreshes the broad phase for shapes rescaled above.
    pb.body->SetTransform(b2Vec2(pb.position.x, pb.position.y), pb.angle);
}

void PhysicsWorld::checkRiders() {
    // First pass without game code: reshape riders whose frame moved, note those whose body's
    // object is no longer above them.
    for (Collider* c : riders_) {
        Affine2 frame;
        if (!riderFrame(*c, *c->host_, frame)) lost_.push_back(c);
        else if (!sameAffine(frame, c->frame_)) queueChange(*c, kShape);
    }
    if (lost_.empty()) return;
    // Re-parented away from their body while active: they end their contacts and find a body
    // again before this step.
    std::vector<Collider*> lost = std::move(lost_);
    lost_.clear();
    for (Collider* c : lost) {
        colliderStopped(*c);
        if (c->isActiveAndEnabled()) queueChange(*c, kAttach);
    }
}

void PhysicsWorld::applyChanges() {
    // Nothing here runs game code, so the queue cannot change while it is walked.
    for (Collider* c : queue_) {
        if (!c) continue;
        std::uint8_t change = c->pending_;
        c->pending_ = 0;
        c->queueSlot_ = -1;
        if (!c->isActiveAndEnabled()) continue;
        if (!c->host_) {
            attach(*c);
            continue;
        }
        if (change & kShape) reshape(*c);
        if ((change & kFilter) && c->fixture_) {
            int layer = resolveLayer(*c);
            b2Filter filter;
            filter.categoryBits = static_cast<std::uint16_t>(1u << layer);
            filter.maskBits = filterMask(layer);
            c->fixture_->SetFilterData(filter);
            markForResync(*c->host_);
        }
    }
    queue_.clear();
}

void PhysicsWorld::resyncShapes() {
    // Moving a body in place refreshes its broad-phase boxes and makes this step look for new
    // pairs (Box2D re-filtering alone would find them only after the step).
    for (PhysicsBody* pb : resync_) {
        pb->queuedForResync = false;
        if (pb->body) pb->body->SetTransform(pb->body->GetPosition(), pb->body->GetAngle());
    }
    resync_.clear();
}

void PhysicsWorld::refreshLoose(PhysicsBody& pb) {
    if (!pb.body || parked(*pb.body)) return;  // parked bodies stay off until they move in
    bool loose = pb.body->GetType() != b2_staticBody && !pb.body->GetFixtureList();
    if (pb.body->IsEnabled() == loose) pb.body->SetEnabled(!loose);
}

void PhysicsWorld::moveLoose(b2Body& body, const b2Vec2& gravity, float h) {
    // What Box2D's island step does to a lone body, in the same float operations: a dynamic one's
    // velocities take gravity and damping (no force or torque: nothing of ours applies any, and a
    // body without fixtures has no rotational inertia), then the step's travel and turn are
    // limited, then c += h * v and a += h * w (its centre is its origin); the velocities are kept.
    b2Body* b = &body;
    if (b->IsEnabled() || b->GetType() == b2_staticBody) return;
    b2Vec2 v = b->GetLinearVelocity();
    float w = b->GetAngularVelocity();
    if (b->GetType() == b2_dynamicBody) {
        const float mass = b->GetMass();
        const float invMass = mass > 0.0f ? 1.0f / mass : 0.0f;
        const b2Vec2 force(0.0f, 0.0f);
        const float invI = 0.0f, torque = 0.0f;
        v += h * invMass * (b->GetGravityScale() * mass * gravity + force);
        w += h * invI * torque;
        v *= 1.0f / (1.0f + h * b->GetLinearDamping());
        w *= 1.0f / (1.0f + h * b->GetAngularDamping());
    } else if (v.x == 0.0f && v.y == 0.0f && w == 0.0f) {
        return;
    }
    b2Vec2 translation = h * v;
    if (b2Dot(translation, translation) > b2_maxTranslationSquared) v *= b2_maxTranslation / translation.Length();
    float rotation = h * w;
    if (rotation * rotation > b2_maxRotationSquared) w *= b2_maxRotation / b2Abs(rotation);
    b->SetLinearVelocity(v);
    b->SetAngularVelocity(w);
    b2Vec2 c = b->GetWorldCenter();
    float a = b->GetAngle();
    c += h * v;
    a += h * w;
    b->SetTransform(c, a);
}

void PhysicsWorld::writeBack(PhysicsBody& body) {
    PhysicsBody* pb = &body;
    if (!pb->rigidbody || pb->rigidbody->type_ == Rigidbody2D::BodyType::Static) return;
    const b2Vec2& p = pb->body->GetPosition();
    float angle = pb->body->GetAngle();
    if (p.x == pb->position.x && p.y == pb->position.y && angle == pb->angle) return;
    Transform& t = pb->object->transform();
    // The parents have not moved since the step began: no game code ran in between.
    Vec3 local = pb->parentInverse.apply(Vec3{p.x, p.y, 0.0f});
    Vec3& position = t.localPosition();
    position.x = local.x;
    position.y = local.y;
    float& rotation = t.localRotation();
    if (angle != pb->angle) rotation = angle * kRadToDeg - pb->parentRotation;
    pb->localPosition = position;
    pb->localRotation = rotation;
    pb->position = {p.x, p.y};
    pb->angle = angle;
}

// --- The query path ------------------------------------------------------------------------

namespace {

// Box2D reports a touch for shapes closer than 10 epsilon; a box a little larger than the shape's
// own keeps every such pair among the candidates.
constexpr float kQueryPad = 1e-3f;
// A collider covering more cells than this is not put in the grid; every query looks at it.
constexpr int kMaxTargetCells = 64;

// b2TestOverlap of two circles (given their centres in world axes) without Box2D's general
// distance routine: for two points that routine ends at once with the centres as witness
// points, so this is its outcome in the same float operations.
bool circlesTouch(b2Vec2 a, float radiusA, b2Vec2 b, float radiusB) {
    const float distance = b2Distance(a, b);
    const float radii = radiusA + radiusB;
    const float gap = distance > radii && distance > b2_epsilon ? distance - radii : 0.0f;
    return gap < 10.0f * b2_epsilon;
}

int cellOf(float v, float inverse) {
    // floor(c) within the limits (themselves whole numbers) as a truncation stepped down for a
    // negative fraction: std::floor is a long sequence without SSE4.1, and every query asks four.
    constexpr float kLimit = 1 << 30;
    const float c = std::clamp(v * inverse, -kLimit, kLimit);
    const int whole = static_cast<int>(c);
    return whole - (c < static_cast<float>(whole) ? 1 : 0);
}

// Tells whether a grid entry's box meets a query's box, as a value rather than a chain of
// branches: the four comparisons of `beside` in queryOne, a NaN likewise meeting. With SSE the
// four are one comparison: the entry's (minX, minY, -maxX, -maxY) against the query's
// (maxX, maxY, -minX, -minY), negation being exact.
class BoxSieve {
public:
    BoxSieve(float minX, float minY, float maxX, float maxY)
#if defined(__SSE2__)
        : limit_(_mm_set_ps(-minY, -minX, maxY, maxX)),
          flip_(_mm_castsi128_ps(_mm_set_epi32(INT32_MIN, INT32_MIN, 0, 0)))
#else
        : minX_(minX), minY_(minY), maxX_(maxX), maxY_(maxY)
#endif
    {
    }
    // 1 when they meet, else 0. `box` starts with minX, minY, maxX, maxY in a row.
    template <class Box>
    std::uint32_t meets(const Box& box) const {
#if defined(__SSE2__)
        const __m128 own = _mm_xor_ps(_mm_loadu_ps(&box.minX), flip_);
        return static_cast<std::uint32_t>(_mm_movemask_ps(_mm_cmpgt_ps(own, limit_)) == 0);
#else
        const bool apart = (box.maxX < minX_) | (box.minX > maxX_) | (box.maxY < minY_) | (box.minY > maxY_);
        return static_cast<std::uint32_t>(!apart);
#endif
    }

private:
#if defined(__SSE2__)
    __m128 limit_;
    __m128 flip_;
#else
    float minX_, minY_, maxX_, maxY_;
#endif
};

// A row's hash, plus the column: the cells of a row lie in consecutive buckets, so a query
// walks each row of its cells as one run of entries.
std::uint32_t cellHash(int x, int y) {
    return static_cast<std::uint32_t>(y) * 19349663u + static_cast<std::uint32_t>(x);
}

}  // namespace

void PhysicsWorld::findQueryContacts() {
    if (queries_.empty()) {
        detached_.clear();
        return;
    }
    std::sort(detached_.begin(), detached_.end());
    gridTargets();
    nextOverlaps_.clear();
    // The shapes and bodies lie all over the heap: ask for them a few queries ahead.
    constexpr std::size_t kAhead = 4;
    const std::size_t count = queries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            const QuerySlot& next = queries_[i + kAhead];
            prefetch(next.query);
            prefetch(reinterpret_cast<const char*>(next.query) + 63);
            prefetch(next.body);
            // The objects' generations (read for an enter) follow their transforms.
            prefetch(reinterpret_cast<const char*>(&next.object->transform()) + sizeof(Transform));
            prefetch(reinterpret_cast<const char*>(&next.hostObject->transform()) + sizeof(Transform));
        }
        queryOne(queries_[i]);
    }
    overlaps_.swap(nextOverlaps_);  // both keep their storage
    detached_.clear();
}

void PhysicsWorld::gridTargets() {
    // Box2D pairs two bodies only when one is dynamic: with no dynamic query collider, only
    // dynamic bodies can be met.
    const bool dynamicQuery = dynamicQueries_ > 0;
    targets_.clear();
    bigTargets_.clear();
    float extent = 0.0f;
    // Most bodies are bullets' (kinematic), and their records lie cold: without a dynamic query
    // collider, only the list of dynamic bodies is walked.
    for (PhysicsBody* pb : dynamicQuery ? bodies_ : dynamicBodies_) {
        const bool dynamic = pb->dynamic;
        const b2Transform& xf = pb->body->GetTransform();
        for (Collider* c : pb->colliders) {
            if (!((queryMet_ >> c->layer_) & 1u)) continue;
            const b2Shape& shape = liveShape(*c);
            b2AABB box;
            shape.ComputeAABB(&box, xf, 0);
            c->targeted_ = true;
            const bool polygon = shape.GetType() == b2Shape::e_polygon;
            b2Vec2 centre = polygon ? b2Vec2(0.0f, 0.0f) : b2Mul(xf, static_cast<const b2CircleShape&>(shape).m_p);
            targets_.push_back({box.lowerBound.x - kQueryPad, box.lowerBound.y - kQueryPad, box.upperBound.x + kQueryPad,
                                box.upperBound.y + kQueryPad, c, &shape, &xf, pb, c->serial_, centre.x, centre.y,
                                shape.m_radius, c->object().generation(), pb->object->generation(), 0, c->layer_,
                                dynamic, onQueryPath(*c), polygon});
            extent += std::max(box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y);
        }
    }
    // Cells about the size of a target: each lies in a few, and a small query looks at few.
    const auto count = static_cast<std::uint32_t>(targets_.size());
    cellSize_ = count ? std::max(extent / static_cast<float>(count), 0.05f) : 1.0f;
    const float inverse = 1.0f / cellSize_;
    std::uint32_t entries = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const QueryTarget& t = targets_[i];
        std::int64_t cells = (std::int64_t{cellOf(t.maxX, inverse)} - cellOf(t.minX, inverse) + 1) *
                             (std::int64_t{cellOf(t.maxY, inverse)} - cellOf(t.minY, inverse) + 1);
        if (cells > kMaxTargetCells) bigTargets_.push_back(i);
        else entries += static_cast<std::uint32_t>(cells);
    }
    std::uint32_t buckets = 64;
    while (buckets < 2 * entries) buckets *= 2;
    bucketMask_ = buckets - 1;
    cellStart_.assign(buckets + 1, 0);
    cellEntries_.resize(entries);
    // Counting sort of (cell, target) by bucket: count, running sums, fill from the back.
    auto eachCell = [&](const QueryTarget& t, auto&& fn) {
        const int x1 = cellOf(t.maxX, inverse), y1 = cellOf(t.maxY, inverse);
        for (int y = cellOf(t.minY, inverse); y <= y1; ++y)
            for (int x = cellOf(t.minX, inverse); x <= x1; ++x) fn(cellHash(x, y) & bucketMask_);
    };
    std::size_t big = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (big < bigTargets_.size() && bigTargets_[big] == i) {
            ++big;
            continue;
        }
        eachCell(targets_[i], [&](std::uint32_t b) { ++cellStart_[b + 1]; });
    }
    for (std::uint32_t b = 0; b < buckets; ++b) cellStart_[b + 1] += cellStart_[b];
    big = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (big < bigTargets_.size() && bigTargets_[big] == i) {
            ++big;
            continue;
        }
        // cellStart_[b] serves as the bucket's fill position, then is restored below.
        const QueryTarget& t = targets_[i];
        eachCell(t, [&](std::uint32_t b) { cellEntries_[cellStart_[b]++] = {t.minX, t.minY, t.maxX, t.maxY, i}; });
    }
    for (std::uint32_t b = buckets; b > 0; --b) cellStart_[b] = cellStart_[b - 1];
    cellStart_[0] = 0;
}

void PhysicsWorld::queryOne(const QuerySlot& slot) {
    Collider& c = *slot.collider;
    QueryCollider& q = *slot.query;
    const PhysicsBody* host = slot.host;
    const b2Transform& xf = slot.body->GetTransform();
    const bool dynamic = slot.dynamic;
    const std::uint16_t mask = filterMask(slot.layer);
    const bool polygon = q.shape->GetType() == b2Shape::e_polygon;
    b2AABB box;
    q.shape->ComputeAABB(&box, xf, 0);
    const float minX = box.lowerBound.x - kQueryPad, minY = box.lowerBound.y - kQueryPad;
    const float maxX = box.upperBound.x + kQueryPad, maxY = box.upperBound.y + kQueryPad;

    const b2Vec2 centre = polygon ? b2Vec2(0.0f, 0.0f) : b2Mul(xf, q.circle.m_p);
    const float radius = q.shape->m_radius;

    found_.clear();
    const std::uint32_t stamp = ++stamp_;
    auto beside = [&](const auto& box) { return box.maxX < minX || box.minX > maxX || box.maxY < minY || box.minY > maxY; };
    // A candidate whose box meets the query's.
    auto meet = [&](QueryTarget& t) {
        // The stamp is written only for those that may be met again in the next cell.
        if (t.stamp == stamp) return;
        t.stamp = stamp;
        if (t.host == host || !((mask >> t.layer) & 1u) || !(dynamic || t.dynamic)) return;
        if (t.query && t.serial < slot.serial) return;  // the other one's query owns the pair
        // Box2D's test, a polygon first against a circle as in its contacts.
        bool touching = !polygon && !t.polygon ? circlesTouch(b2Vec2(t.centreX, t.centreY), t.radius, centre, radius)
                        : polygon && !t.polygon ? b2TestOverlap(q.shape, 0, t.shape, 0, xf, *t.xf)
                                                : b2TestOverlap(t.shape, 0, q.shape, 0, *t.xf, xf);
        if (touching) found_.push_back({t.serial, static_cast<std::uint32_t>(&t - targets_.data())});
    };
    // Most candidates lie beside the box: that test first.
    auto consider = [&](QueryTarget& t) {
        if (!beside(t)) meet(t);
    };
    if (!targets_.empty()) {
        const float inverse = 1.0f / cellSize_;
        const int x0 = cellOf(minX, inverse), x1 = cellOf(maxX, inverse);
        const int y0 = cellOf(minY, inverse), y1 = cellOf(maxY, inverse);
        const std::int64_t cells = (std::int64_t{x1} - x0 + 1) * (std::int64_t{y1} - y0 + 1);
        if (cells > static_cast<std::int64_t>(targets_.size())) {
            for (QueryTarget& t : targets_) consider(t);
        } else {
            // Held in locals: the stamps written above would make every access reload them.
            QueryTarget* const targets = targets_.data();
            const std::uint32_t* const starts = cellStart_.data();
            const CellEntry* const entries = cellEntries_.data();
            const std::uint32_t bucketMask = bucketMask_;
            // In a crowd a bucket holds many targets, and which of them lie beside the box is
            // anybody's guess: a branch on each would be mispredicted about as often as not. So
            // the buckets are sifted without branching (each entry's target is written down, and
            // the count moves on only for one that meets the box), then the few that do are met
            // in that order.
            static_assert(offsetof(CellEntry, minX) == 0 && offsetof(CellEntry, maxY) == 3 * sizeof(float),
                          "the sieve reads an entry's box as four floats in a row");
            const BoxSieve sieve(minX, minY, maxX, maxY);
            std::uint32_t kept = 0;
            auto sift = [&](std::uint32_t begin, std::uint32_t end) __attribute__((always_inline)) {
                if (sifted_.size() < kept + (end - begin)) sifted_.resize(2 * (kept + (end - begin)));
                std::uint32_t* const picked = sifted_.data();
                for (std::uint32_t e = begin; e < end; ++e) {
                    const CellEntry& entry = entries[e];
                    picked[kept] = entry.target;
                    kept += sieve.meets(entry);
                }
            };
            // A row's cells are consecutive buckets (see cellHash), past the table's end going on
            // from its start. A row as wide as the table (which cells the size of a target rule
            // out, as the table has twice as many buckets as entries) is the whole table.
            const std::uint32_t buckets = bucketMask + 1;
            const auto columns = static_cast<std::uint32_t>(x1 - x0 + 1);
            for (int y = y0; y <= y1; ++y) {
                const std::uint32_t first = cellHash(x0, y) & bucketMask;
                if (columns >= buckets) {
                    sift(starts[0], starts[buckets]);
                } else if (first + columns <= buckets) {
                    sift(starts[first], starts[first + columns]);
                } else {
                    sift(starts[first], starts[buckets]);
                    sift(starts[0], starts[first + columns - buckets]);
                }
            }
            for (std::uint32_t k = 0; k < kept; ++k) meet(targets[sifted_[k]]);
            for (std::uint32_t i : bigTargets_) consider(targets[i]);
        }
    }
    const Overlap* old = overlaps_.data() + q.first;
    const std::size_t oldCount = q.count;
    q.first = static_cast<std::uint32_t>(nextOverlaps_.size());
    q.count = 0;
    if (found_.empty() && oldCount == 0) return;
    std::sort(found_.begin(), found_.end(), [](const Found& x, const Found& y) { return x.serial < y.serial; });

    // Against the last step: new pairs begin, missing ones end. An entry whose other side was
    // detached since is dropped unread (its exits were delivered when it stopped); if it is back
    // and overlapping, its new attachment begins afresh, as a new Box2D fixture would.
    auto detached = [this](std::uint64_t serial) {
        return !detached_.empty() && std::binary_search(detached_.begin(), detached_.end(), serial);
    };
    // An enter keeps the generations of both sides: the target's were taken with the grid (no
    // game code has run since), the query collider's own are read once, at its first enter.
    Use self;
    bool selfRead = false;
    auto enter = [&](const Found& f) {
        if (!selfRead) {
            self = {slot.object->generation(), slot.hostObject->generation()};
            selfRead = true;
        }
        const QueryTarget& t = targets_[f.target];
        record(c, slot.serial, self, *t.collider, t.serial, {t.generation, t.bodyGeneration}, true);
    };
    std::size_t i = 0, j = 0;
    while (i < oldCount || j < found_.size()) {
        if (j == found_.size() || (i < oldCount && old[i].serial < found_[j].serial)) {
            if (!detached(old[i].serial)) record(c, slot.serial, {}, *old[i].other, old[i].serial, {}, false);
            ++i;
        } else if (i == oldCount || found_[j].serial < old[i].serial) {
            enter(found_[j]);
            ++j;
        } else {
            if (detached(old[i].serial)) enter(found_[j]);
            ++i;
            ++j;
        }
    }
    for (const Found& f : found_) nextOverlaps_.push_back({f.serial, targets_[f.target].collider});
    q.count = static_cast<std::uint32_t>(found_.size());
}

// --- Attaching -----------------------------------------------------------------------------

void PhysicsWorld::queueChange(Collider& c, std::uint8_t change) {
    if (shutDown_) return;
    c.pending_ |= change;
    if (c.queueSlot_ >= 0) return;
    c.queueSlot_ = static_cast<int>(queue_.size());
    queue_.push_back(&c);
}

void PhysicsWorld::attach(Collider& c) {
    int layer = resolveLayer(c);
    // Room for the pairs of a fighter in a crowd or a zone over one, taken once with the
    // collider's first start: a pair that begins mid-battle then finds it there.
    constexpr std::size_t kTouchRoom = 16;
    if (c.touching_.capacity() < kTouchRoom) c.touching_.reserve(kTouchRoom);
    Rigidbody2D* rigidbody = nullptr;
    // Rigidbody2D is final: its exact type is the test, cheaper than a cast that fails through
    // every other component's class chain.
    for (Object* o = c.objectPtr(); o && !rigidbody; o = o->parent())
        for (const auto& component : o->components()) {
            Component& candidate = *component;
            if (typeid(candidate) != typeid(Rigidbody2D)) continue;
            if (auto* rb = static_cast<Rigidbody2D*>(&candidate); rb->body_.body) {
                rigidbody = rb;
                break;
            }
        }

    PhysicsBody* host = nullptr;
    c.riding_ = false;
    if (rigidbody) {
        host = &rigidbody->body_;
        c.riding_ = rigidbody->objectPtr() != c.objectPtr();
    } else {
        if (!c.ownBody_) c.ownBody_ = std::make_unique<PhysicsBody>();
        host = c.ownBody_.get();
        host->object = c.objectPtr();
        host->rigidbody = nullptr;
        // Parked when its collider is queried: it never gets a fixture.
        createBox2dBody(*host, b2_staticBody, true, wantsQuery(c, layer));
        registerBody(*host);
    }
    if (!c.riding_ || !riderFrame(c, *host, c.frame_)) c.frame_ = scaling(host->worldScale);

    c.host_ = host;
    host->colliders.push_back(&c);
    if (c.riding_) {
        c.riderSlot_ = static_cast<int>(riders_.size());
        riders_.push_back(&c);
    }

    if (wantsQuery(c, layer)) {
        // No fixture: the world's query finds its overlaps (see the header).
        if (!c.query_) c.query_ = std::make_unique<QueryCollider>();
        QueryCollider& q = *c.query_;
        q.shape = c.shapeKind() == Collider::ShapeKind::Circle ? static_cast<b2Shape*>(&q.circle) : &q.box;
        c.shapeInto(*q.shape, c.frame_);
        q.count = 0;
        q.slot = static_cast<int>(queries_.size());
        const bool dynamic = host->body->GetType() == b2_dynamicBody;
        queries_.push_back({&c, &q, host, host->body, c.objectPtr(), host->object, c.serial_, layer, dynamic});
        if (dynamic) ++dynamicQueries_;
        return;
    }
    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape& shape = c.shapeKind() == Collider::ShapeKind::Circle ? static_cast<b2Shape&>(circle) : box;
    c.shapeInto(shape, c.frame_);
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = c.isTrigger_;
    // Triggers add no mass; solid fighters push each other without friction.
    def.density = c.isTrigger_ ? 0.0f : 1.0f;
    def.friction = 0.0f;
    def.filter.categoryBits = static_cast<std::uint16_t>(1u << layer);
    def.filter.maskBits = filterMask(layer);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    if (parked(*host->body)) unpark(*host);
    c.fixture_ = host->body->CreateFixture(&def);
    refreshLoose(*host);
}

void PhysicsWorld::reshape(Collider& c) {
    if (c.riding_) riderFrame(c, *c.host_, c.frame_);
    c.shapeInto(liveShape(c), c.frame_);
    if (!c.fixture_) return;  // the query reads the shape as it is
    if (!c.isTrigger_ && c.host_->body->GetType() == b2_dynamicBody) c.host_->body->ResetMassData();
    markForResync(*c.host_);
}

void PhysicsWorld::markForResync(PhysicsBody& pb) {
    if (pb.queuedForResync) return;
    pb.queuedForResync = true;
    resync_.push_back(&pb);
}

void PhysicsWorld::detachFixture(Collider& c) {
    if (!c.host_) return;
    PhysicsBody& host = *c.host_;
    if (c.fixture_ && host.body) {
        host.body->DestroyFixture(c.fixture_);
        refreshLoose(host);
    }
    dropQuery(c);
    noteDetached(c);
    c.fixture_ = nullptr;
    c.host_ = nullptr;
    if (auto it = std::find(host.colliders.begin(), host.colliders.end(), &c); it != host.colliders.end())
        host.colliders.erase(it);
    dropRider(c);
    if (&host == c.ownBody_.get()) {
        destroyBox2dBody(host);
        unregisterBody(host);
    }
}

void PhysicsWorld::dropQuery(Collider& c) {
    if (!onQueryPath(c)) return;
    QueryCollider& q = *c.query_;
    auto slot = static_cast<std::size_t>(q.slot);
    if (queries_[slot].dynamic) --dynamicQueries_;
    queries_[slot] = queries_.back();
    queries_[slot].query->slot = q.slot;
    queries_.pop_back();
    q.slot = -1;
    q.count = 0;  // its own pairs are gone; exits are the stopping collider's business
}

void PhysicsWorld::noteDetached(Collider& c) {
    // It may be in a query collider's overlaps: the next query drops that entry unread.
    if (!c.targeted_) return;
    c.targeted_ = false;
    detached_.push_back(c.serial_);
}

void PhysicsWorld::dropRider(Collider& c) {
    if (c.riding_ && c.riderSlot_ >= 0) {
        auto slot = static_cast<std::size_t>(c.riderSlot_);
        riders_[slot] = riders_.back();
        riders_[slot]->riderSlot_ = c.riderSlot_;
        riders_.pop_back();
    }
    c.riding_ = false;
    c.riderSlot_ = -1;
}

void PhysicsWorld::colliderStopped(Collider& c) {
    if (c.queueSlot_ >= 0) {
        queue_[static_cast<std::size_t>(c.queueSlot_)] = nullptr;
        c.queueSlot_ = -1;
    }
    c.pending_ = 0;
    detachFixture(c);
    endContacts(c);
}

void PhysicsWorld::colliderDestroyed(Collider& c) {
    // Normally stopped already (objects switch off before they are freed); if not, let go
    // without calling anybody: the object is being torn down.
    if (c.queueSlot_ >= 0) queue_[static_cast<std::size_t>(c.queueSlot_)] = nullptr;
    c.queueSlot_ = -1;
    detachFixture(c);
    for (const auto& t : c.touching_)
        if (t.other) holeTouch(*t.other, t.mirror);
    c.touching_.clear();
    c.touchHoles_ = 0;
}

void PhysicsWorld::endContacts(Collider& c) {
    // Oldest pair first. Game code runs between the exits and may stop or start more colliders
    // (this one too): re-read each time. Nothing begins meanwhile (pairs begin only as the step's
    // events are delivered), so the places stay as they are until the list is emptied below.
    for (std::size_t i = 0; i < c.touching_.size(); ++i) {
        if (!c.touching_[i].other) continue;
        const EndedTouch e = endTouch(c, static_cast<std::uint32_t>(i));
        if (e.selfTold) tell(c, *e.other, false);
        if (e.otherTold) tell(*e.other, c, false);
    }
    c.touching_.clear();
    c.touchHoles_ = 0;
}

// --- Bodies --------------------------------------------------------------------------------

void PhysicsWorld::createBox2dBody(PhysicsBody& pb, int type, bool fixedRotation, bool park) {
    pb.parentWorld = Affine2{};
    pb.parentInverse = Affine2{};
    if (!capturePlacement(pb, parentFrameOf(*pb.object))) {
        pb.position = {};
        pb.angle = 0.0f;
    }
    b2BodyDef def;
    def.type = static_cast<b2BodyType>(type);
    def.position.Set(pb.position.x, pb.position.y);
    def.angle = pb.angle;
    def.fixedRotation = fixedRotation;
    def.allowSleep = false;
    def.enabled = !park;  // a loose body is off (see refreshLoose)
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&pb);
    pb.body = (park ? parked_ : world_)->CreateBody(&def);
    pb.dynamic = def.type == b2_dynamicBody;
}

void PhysicsWorld::destroyBox2dBody(PhysicsBody& pb) {
    if (!pb.body) return;
    pb.body->GetWorld()->DestroyBody(pb.body);
    pb.body = nullptr;
}

bool PhysicsWorld::parked(const b2Body& body) const { return body.GetWorld() == parked_.get(); }

void PhysicsWorld::unpark(PhysicsBody& pb) {
    // A parked body has no fixture, no contact and no joint: a copy of its state is all of it.
    b2Body& old = *pb.body;
    b2BodyDef def;
    def.type = old.GetType();
    def.position = old.GetPosition();
    def.angle = old.GetAngle();
    def.linearVelocity = old.GetLinearVelocity();
    def.angularVelocity = old.GetAngularVelocity();
    def.linearDamping = old.GetLinearDamping();
    def.angularDamping = old.GetAngularDamping();
    def.gravityScale = old.GetGravityScale();
    def.fixedRotation = old.IsFixedRotation();
    def.bullet = old.IsBullet();
    def.allowSleep = old.IsSleepingAllowed();
    def.awake = old.IsAwake();
    def.enabled = true;
    def.userData = old.GetUserData();
    pb.body = world_->CreateBody(&def);
    parked_->DestroyBody(&old);
    for (Collider* c : pb.colliders)
        if (onQueryPath(*c)) queries_[static_cast<std::size_t>(c->query_->slot)].body = pb.body;
}

void PhysicsWorld::registerBody(PhysicsBody& pb) {
    pb.slot = static_cast<int>(bodies_.size());
    bodies_.push_back(&pb);
    if (pb.dynamic) {
        pb.dynamicSlot = static_cast<int>(dynamicBodies_.size());
        dynamicBodies_.push_back(&pb);
    }
}

void PhysicsWorld::unregisterBody(PhysicsBody& pb) {
    if (pb.slot < 0) return;
    auto slot = static_cast<std::size_t>(pb.slot);
    bodies_[slot] = bodies_.back();
    bodies_[slot]->slot = pb.slot;
    bodies_.pop_back();
    pb.slot = -1;
    if (pb.dynamicSlot >= 0) {
        auto dynamicSlot = static_cast<std::size_t>(pb.dynamicSlot);
        dynamicBodies_[dynamicSlot] = dynamicBodies_.back();
        dynamicBodies_[dynamicSlot]->dynamicSlot = pb.dynamicSlot;
        dynamicBodies_.pop_back();
        pb.dynamicSlot = -1;
    }
    if (pb.queuedForResync) {
        std::erase(resync_, &pb);
        pb.queuedForResync = false;
    }
}

void PhysicsWorld::startBody(Rigidbody2D& rb) {
    if (shutDown_) return;
    PhysicsBody& pb = rb.body_;
    if (pb.body) return;
    pb.object = rb.objectPtr();
    pb.rigidbody = &rb;
    // Parked: its colliders attach in the next step, and one that gets a fixture moves it in.
    createBox2dBody(pb, box2dType(rb.type_), rb.fixedRotation_, true);
    pb.body->SetLinearVelocity(b2Vec2(rb.velocity_.x, rb.velocity_.y));
    pb.body->SetAngularVelocity(rb.angularVelocity_ * kDegToRad);
    refreshLoose(pb);
    registerBody(pb);
    // Colliders of this object that started before it (on a body of their own or a parent's)
    // move onto it. Colliders of its children move when they next start.
    const auto& components = rb.object().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Collider* c = asCollider(components[i].get());
        if (!c || !c->host_ || c->host_ == &pb) continue;
        colliderStopped(*c);
        if (c->isActiveAndEnabled()) queueChange(*c, kAttach);
    }
}

std::vector<Collider*> PhysicsWorld::releaseBody(Rigidbody2D& rb) {
    PhysicsBody& pb = rb.body_;
    // Box2D removes the fixtures with the body.
    std::vector<Collider*> colliders = std::move(pb.colliders);
    pb.colliders.clear();
    for (Collider* c : colliders) {
        dropQuery(*c);
        noteDetached(*c);
        c->fixture_ = nullptr;
        c->host_ = nullptr;
        dropRider(*c);
    }
    destroyBox2dBody(pb);
    unregisterBody(pb);
    rb.velocity_ = {};
    rb.angularVelocity_ = 0.0f;
    return colliders;
}

void PhysicsWorld::stopBody(Rigidbody2D& rb) {
    PhysicsBody& pb = rb.body_;
    if (!pb.body) return;
    std::vector<Collider*> colliders = releaseBody(rb);
    for (Collider* c : colliders) {
        endContacts(*c);
        // Still running (only the body was switched off): a body of its own, or a parent's.
        if (c->isActiveAndEnabled() && !c->host_) queueChange(*c, kAttach);
    }
    // Keep the list's storage for the next start.
    if (pb.colliders.empty()) {
        colliders.clear();
        pb.colliders = std::move(colliders);
    }
}

void PhysicsWorld::bodyDestroyed(Rigidbody2D& rb) {
    // Normally stopped already; if not, let go without calling anybody (see colliderDestroyed).
    if (rb.body_.body) releaseBody(rb);
}

// --- Events --------------------------------------------------------------------------------

PhysicsWorld::Use PhysicsWorld::useOf(const Collider& c) {
    return {c.object().generation(), c.host_->object->generation()};
}

void PhysicsWorld::record(Collider& a, Collider& b, bool begin) {
    // Only an enter is checked against the generations (an exit ends what is in the table).
    if (begin) record(a, a.serial_, useOf(a), b, b.serial_, useOf(b), true);
    else record(a, a.serial_, {}, b, b.serial_, {}, false);
}

void PhysicsWorld::record(Collider& a, std::uint64_t serialA, Use useA, Collider& b, std::uint64_t serialB, Use useB,
                          bool begin) {
    if (serialB < serialA) {
        events_.push_back({&b, &a, serialB, serialA, useB.generation, useB.bodyGeneration, useA.generation,
                           useA.bodyGeneration, begin});
    } else {
        events_.push_back({&a, &b, serialA, serialB, useA.generation, useA.bodyGeneration, useB.generation,
                           useB.bodyGeneration, begin});
    }
}

void PhysicsWorld::deliverEvents() {
    std::sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) {
        return std::tie(x.serialA, x.serialB, x.begin) < std::tie(y.serialA, y.serialB, y.begin);
    });
    auto sameUse = [](const Collider& c, std::uint32_t generation, std::uint32_t bodyGeneration) {
        return c.object().generation() == generation &&
               (!c.host_ || c.host_->object->generation() == bodyGeneration);
    };
    // The colliders of the next events, asked for ahead (their own memory only: an earlier
    // callback may have freed one, and a prefetch reads nothing).
    auto prefetchCollider = [](const Collider* c) {
        prefetch(c);
        prefetch(&c->host_);
        prefetch(&c->touching_);
    };
    constexpr std::size_t kAhead = 4;
    // No event is added while delivering: the list is only filled inside Box2D's step.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        if (i + kAhead < events_.size()) {
            prefetchCollider(events_[i + kAhead].a);
            prefetchCollider(events_[i + kAhead].b);
        }
        const Event& e = events_[i];
        if (e.begin) {
            // Stopped meanwhile: it has ended its contacts and starts afresh next step. Or taken
            // again from its pool: the contact belonged to its earlier use.
            if (!e.a->host_ || !e.b->host_) continue;
            if (!sameUse(*e.a, e.generationA, e.bodyGenerationA) || !sameUse(*e.b, e.generationB, e.bodyGenerationB))
                continue;
            deliverEnter(*e.a, *e.b);
        } else {
            // Only a pair still in the table ends here; a collider that stopped (pooled) has
            // delivered its exits already.
            deliverExit(*e.a, *e.b);
        }
    }
    events_.clear();
}

void PhysicsWorld::deliverEnter(Collider& a, Collider& b) {
    // Both sides always hold the pair alike: look it up in the shorter list (a zone over a crowd
    // holds many).
    if (a.touching_.size() <= b.touching_.size() ? a.isTouching(b) : b.isTouching(a)) return;
    closeTouchHoles(a);
    closeTouchHoles(b);
    const auto atA = static_cast<std::uint32_t>(a.touching_.size());
    const auto atB = static_cast<std::uint32_t>(b.touching_.size());
    a.touching_.push_back({&b, atB, false});
    b.touching_.push_back({&a, atA, false});
    ++enters_;
    // Each side is told only while the pair still stands: a handler on the first side may end it
    // (and a collider that stopped has emptied its list). Nothing begins meanwhile, so the pair
    // is where it was put.
    auto toldNow = [](Collider& self, std::uint32_t at, const Collider& other) {
        if (at >= self.touching_.size() || self.touching_[at].other != &other) return false;
        self.touching_[at].told = true;
        return true;
    };
    if (toldNow(a, atA, b)) tell(a, b, true);
    if (toldNow(b, atB, a)) tell(b, a, true);
}

void PhysicsWorld::deliverExit(Collider& a, Collider& b) {
    // Looked up in the shorter list; the other side's place comes with it.
    const bool fromA = a.touching_.size() <= b.touching_.size();
    Collider& self = fromA ? a : b;
    const Collider& other = fromA ? b : a;
    std::uint32_t at = 0;
    while (at < self.touching_.size() && self.touching_[at].other != &other) ++at;
    if (at == self.touching_.size()) return;
    const EndedTouch e = endTouch(self, at);
    const bool toldA = fromA ? e.selfTold : e.otherTold;
    const bool toldB = fromA ? e.otherTold : e.selfTold;
    if (toldA) tell(a, b, false);
    if (toldB) tell(b, a, false);
}

PhysicsWorld::EndedTouch PhysicsWorld::endTouch(Collider& c, std::uint32_t at) {
    const Collider::Touch t = c.touching_[at];
    const EndedTouch ended{t.other, t.told, t.other->touching_[t.mirror].told};
    holeTouch(c, at);
    holeTouch(*t.other, t.mirror);
    return ended;
}

void PhysicsWorld::holeTouch(Collider& c, std::uint32_t at) {
    c.touching_[at].other = nullptr;
    ++c.touchHoles_;
}

void PhysicsWorld::closeTouchHoles(Collider& c) {
    // Worth it once they are half the list, and before the list would grow for holes (its room
    // then grows only for pairs that stand, as a steady battle's frames allocate nothing). In
    // order, and each pair's other side learns its new place. Only as a pair begins: nothing
    // walks the list then.
    auto& list = c.touching_;
    if (c.touchHoles_ == 0 || (c.touchHoles_ * 2 < list.size() && list.size() < list.capacity())) return;
    std::uint32_t out = 0;
    for (const Collider::Touch& t : list) {
        if (!t.other) continue;
        t.other->touching_[t.mirror].mirror = out;
        list[out++] = t;
    }
    list.resize(out);
    c.touchHoles_ = 0;
}

void PhysicsWorld::tell(Collider& self, Collider& other, bool enter) {
    // Index loop: a handler may add components to the object.
    const auto& components = self.object().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!(enter ? c->hearsTriggerEnter() : c->hearsTriggerExit())) continue;  // most hear neither
        if (!c->alive() || !c->enabled()) continue;
        // The handler's name is asked for only when it failed.
        auto where = [c] { return std::string(c->typeName()); };
        if (enter) guardedNamed(where, [&] { c->onTriggerEnter(&other); });
        else guardedNamed(where, [&] { c->onTriggerExit(&other); });
    }
}

// --- Shutdown ------------------------------------------------------------------------------

void PhysicsWorld::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    // Whatever is still attached lets go without events (the scene is gone by now).
    for (PhysicsBody* pb : bodies_) {
        for (Collider* c : pb->colliders) {
            if (c->query_) {
                c->query_->slot = -1;
                c->query_->count = 0;
            }
            c->targeted_ = false;
            c->fixture_ = nullptr;
            c->host_ = nullptr;
            c->riderSlot_ = -1;
            c->touching_.clear();
            c->touchHoles_ = 0;
            c->world_ = nullptr;
        }
        pb->colliders.clear();
        if (pb->rigidbody) pb->rigidbody->world_ = nullptr;
        pb->body = nullptr;
        pb->slot = -1;
        pb->dynamicSlot = -1;
    }
    for (Collider* c : queue_)
        if (c) {
            c->queueSlot_ = -1;
            c->world_ = nullptr;
        }
    bodies_.clear();
    dynamicBodies_.clear();
    riders_.clear();
    queue_.clear();
    resync_.clear();
    events_.clear();
    queries_.clear();
    dynamicQueries_ = 0;
    detached_.clear();
    targets_.clear();
    overlaps_.clear();
    nextOverlaps_.clear();
    world_->SetContactListener(nullptr);
    world_ = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    world_->SetContinuousPhysics(false);
    world_->SetAutoClearForces(false);
    parked_ = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
}

}  // namespace engine
