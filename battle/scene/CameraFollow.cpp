/*
 * Places the battle camera once per frame, after the units have moved. lateUpdate works in a fixed
 * order: the wanted position, the map bounds, the easing, and last the limits that keep the hero
 * in view, which therefore win over the others. GameScene::addHero sets the target and then jumps
 * the camera there with setPos, so a battle does not begin with a long glide.
 */
#include "battle/scene/CameraFollow.h"

#include <algorithm>

#include "app/Game.h"
#include "app/Root.h"
#include "battle/scene/GameScene.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace {

// Unlike std::clamp, this stays defined when lo is above hi, which bounds read from a template
// could bring about.
float clampTo(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

}  // namespace

CameraFollow::CameraFollow() { bindMethod("reSet", [this] { reSet(); }); }

CameraFollow* CameraFollow::main() {
    Root* root = Game::root.get();
    engine::Object* holder = root ? root->follow.get() : nullptr;
    return holder ? holder->getComponent<CameraFollow>() : nullptr;
}

engine::Camera* CameraFollow::camera() {
    if (!camera_) camera_ = object().getComponent<engine::Camera>();
    return camera_;
}

void CameraFollow::setPos(engine::Vec3 pos) { object().transform().setPosition({pos.x, pos.y, kCameraZ}); }

// The target has to go too, or the next lateUpdate would ease the camera back towards it.
void CameraFollow::reSet() {
    target.reset();
    object().transform().setPosition({0.0f, 0.0f, kCameraZ});
}

void CameraFollow::start() {
    if (engine::Object* t = target.get()) offset = object().transform().position() - t->transform().position();
}

void CameraFollow::lateUpdate() {
    engine::Object* t = target.get();
    if (!t) return;
    const engine::Vec3 wanted = t->transform().position() + offset;
    // The bounds grow with the map: one 3008 wide against the default 1504 gives a scale of 2, so
    // x may run from -7.84 to 7.84.
    const engine::Vec2 scale{GameScene::CurMapSize.x / defaultMapSize.x, GameScene::CurMapSize.y / defaultMapSize.y};
    const engine::Vec3 clamped{clampTo(wanted.x, min.x * scale.x, max.x * scale.x),
                               clampTo(wanted.y, min.y * scale.y, max.y * scale.y), clampTo(wanted.z, min.z, max.z)};
    // At lerpSpeed 1 a 0.02 s frame covers 2% of the remaining way. The cap at 1 keeps a very long
    // frame from overshooting.
    const float step = std::clamp(lerpSpeed * time().deltaTime(), 0.0f, 1.0f);
    const engine::Vec3 now = object().transform().position();
    engine::Vec3 next = now + (clamped - now) * step;
    // Whatever the bounds and the easing say, the hero stays wholly in view: near the map's
    // edges (and while the eased camera lags behind a running hero) the camera goes along.
    // A paused battle holds the camera, as nothing moves then.
    const auto* camera = step > 0.0f ? this->camera() : nullptr;
    if (step <= 0.0f) {
        object().transform().setPosition(next);
        return;
    }
    const float halfH = camera ? camera->size() : engine::CameraView::kDefaultSize;
    const float halfW = halfH * engine::kCanvasWidth / engine::kCanvasHeight;
    const engine::Vec3 at = t->transform().position();
    // How far the camera may stand from the hero on each axis: with a half height of 5, 5 - 1.3 =
    // 3.7 in y. A view smaller than the margin gives 0, which centres the camera on the hero
    // instead of turning the limits round.
    const float roomX = std::max(0.0f, halfW - kKeepInView.x), roomY = std::max(0.0f, halfH - kKeepInView.y);
    next.x = clampTo(next.x, at.x - roomX, at.x + roomX);
    next.y = clampTo(next.y, at.y - roomY, at.y + roomY);
    object().transform().setPosition(next);
}

void CameraFollow::readFields(engine::FieldReader& reader) {
    reader.read("offset", offset);
    reader.read("min", min);
    reader.read("max", max);
    reader.read("lerpSpeed", lerpSpeed);
    reader.read("defaultMapSize", defaultMapSize);
}
