#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class b2Body;

namespace engine {

class Object;
class Collider;
class Rigidbody2D;

// The physics world's record of one Box2D body and the scene object it follows. A Rigidbody2D
// holds one; a collider with no Rigidbody2D on its object or above gets one of its own (a static
// body placed from its transform). Only PhysicsWorld reads and writes it.
//
// The placement fields hold what was last exchanged with Box2D: the object's local values and
// its parent's world frame at that moment, so a later change made by code is seen by comparing
// them, without a dirty flag on the transform.
struct PhysicsBody {
    b2Body* body = nullptr;          // null while the body is switched off
    Object* object = nullptr;        // whose transform the body follows
    Rigidbody2D* rigidbody = nullptr;  // null for a lone collider's own static body
    std::vector<Collider*> colliders;  // attached to this body, in attach order
    int slot = -1;                     // index in the world's list of bodies
    int dynamicSlot = -1;              // and in its list of dynamic ones, when it is one
    bool queuedForResync = false;      // shapes changed: the broad phase must see them
    // Whether `body` is dynamic, as it was made (a change of type makes a new body): such a
    // record is also on the world's list of dynamic bodies, which the query's grid walks.
    bool dynamic = false;

    Vec3 localPosition;
    float localRotation = 0.0f;
    Vec3 localScale{1.0f, 1.0f, 1.0f};
    Affine2 parentWorld;
    Affine2 parentInverse;
    float parentRotation = 0.0f;  // degrees, summed over the parents
    Vec2 parentScale{1.0f, 1.0f};
    Vec2 worldScale{1.0f, 1.0f};  // the scale the body's own colliders take
    Vec2 position;                // as Box2D has it
    float angle = 0.0f;           // radians, as Box2D has it
};

}  // namespace engine
