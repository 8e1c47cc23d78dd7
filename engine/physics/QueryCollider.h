#pragma once

#include <cstdint>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace engine {

// A trigger collider whose contacts the world finds with its own overlap query instead of a
// Box2D fixture (see PhysicsWorld.h). Its shape lives here, in its body's frame like a fixture's;
// the body itself stays in Box2D, which moves it by its velocity. Only PhysicsWorld reads and
// writes it; a collider keeps it from one use to the next.
//
// What each step's query reads comes first, the circle (the common kind) right after it, so a
// circle's query reads one or two cache lines of it.
struct QueryCollider {
    b2Shape* shape = nullptr;  // the one of the collider's kind
    // The pairs this collider owns that overlapped at the last step: a run of the world's list of
    // them, sorted by the other's serial. A pair of two query colliders is owned by the lower serial.
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    int slot = -1;  // index in the world's list of query colliders; -1 while not on that path
    b2CircleShape circle;
    b2PolygonShape box;
};

}  // namespace engine
