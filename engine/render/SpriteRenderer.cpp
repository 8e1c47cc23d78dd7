/*
 * Resolves a sprite from a name or a shared pointer and turns the object's world matrix into one
 * drawSprite call. Reading a name only stores it; the picture is looked up in the loader's cache
 * when first needed, by draw or drawnSize. Colour comes through color(), so a driven alpha is
 * caught up before it is tinted.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/render/ScreenMap.h"

namespace engine {

void SpriteRenderer::setSprite(const std::string& name) {
    spriteName_ = name;
    // Dropping the held picture makes sprite() look the new name up.
    sprite_.reset();
}

void SpriteRenderer::setSprite(std::shared_ptr<const Sprite> sprite) {
    // The name is copied before the move empties the pointer; null clears both, so no lookup
    // follows.
    spriteName_ = sprite ? sprite->name : std::string();
    sprite_ = std::move(sprite);
}

const Sprite* SpriteRenderer::sprite() const {
    // A miss leaves sprite_ null, so the next call tries again; a hit is kept until setSprite
    // replaces it.
    if (!sprite_ && !spriteName_.empty())
        if (Engine* engine = Engine::current())
            if (auto* loader = engine->subsystem<AssetLoader>()) sprite_ = loader->cachedSprite(spriteName_);
    return sprite_.get();
}

Vec2 SpriteRenderer::drawnSize() const {
    if (hasSize()) return size_;
    const Sprite* s = sprite();
    return s ? Vec2{s->width() / kPixelsPerUnit, s->height() / kPixelsPerUnit} : Vec2{};
}

SpriteRenderer::~SpriteRenderer() { alpha_.holderGone(this); }

float SpriteRenderer::getFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

void SpriteRenderer::draw(Painter& painter) {
    const Sprite* s = sprite();
    if (!s) return;
    Vec2 size = drawnSize();
    // The world matrix's columns give scale and turn; a mirrored one (negative determinant) is
    // drawn as a vertical flip of the turned sprite, which is the same picture.
    Affine2 m = object().transform().worldMatrix();
    float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    // With x scale -1 and no turn, a = -1 and d = 1: the determinant is -1 and the angle a half
    // turn, which with the vertical flip gives a left-right mirror.
    bool mirrored = m.a * m.d - m.b * m.c < 0.0f;
    float w = size.x * sx, h = size.y * sy;
    SpriteDraw d;
    d.sprite = s;
    const Color color = this->color();
    d.color = color;
    // A skeletal animation on the same object moves and tints the sprite it drives (bob, lunge,
    // the fading fall of a death) on top of the object's own placement.
    if (const auto* skeleton = object().getComponent<SkeletonAnimation>()) {
        // Going through the matrix, the offset turns and scales with the object; only the position
        // moves, not size or angle.
        const Vec2 shift = m.applyVector(skeleton->visualOffset());
        m.tx += shift.x;
        m.ty += shift.y;
        const Color tint = skeleton->tint();
        d.color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
    d.flipX = flipX_;
    // Two flips cancel: flipY_ on a mirrored object draws unflipped.
    d.flipY = flipY_ != mirrored;
    d.rotation = std::atan2(m.b, m.a) * kRadToDeg;
    if (!fillProperty_.empty()) {
        d.fill = fillMethod_;
        d.fillAmount = fillAmount();
    }
    painter.drawSprite({m.tx - w * 0.5f, m.ty - h * 0.5f, w, h}, d);
}

void SpriteRenderer::readFields(FieldReader& r) {
    std::string name;
    if (r.read("sprite", name)) setSprite(name);
    r.read("size", size_);
    if (r.read("color", color_)) alpha_.noteOwn();
    r.read("flipX", flipX_);
    r.read("flipY", flipY_);
    r.read("sortOrder", sortOrder_);
    r.read("fillProperty", fillProperty_);
    std::string method;
    if (r.read("fillMethod", method)) {
        // An unknown method is logged and the previous one stays.
        if (method == "horizontal") fillMethod_ = FillMethod::Horizontal;
        else if (method == "vertical") fillMethod_ = FillMethod::Vertical;
        else if (method == "radial") fillMethod_ = FillMethod::Radial;
        else Log::error(r.context() + ".fillMethod: '" + method + "' is not horizontal, vertical or radial");
    }
    if (const auto* material = r.raw("material")) {
        if (!material->is_object()) {
            Log::error(r.context() + ".material: expected an object of name to number");
        } else {
            for (const auto& [name, value] : material->items()) {
                // Entries merge into floats_: names not listed keep their values, and a bad entry
                // does not stop the rest.
                if (value.is_number()) floats_[name] = value.get<float>();
                else Log::error(r.context() + ".material." + name + ": expected a number");
            }
        }
    }
}

}  // namespace engine
