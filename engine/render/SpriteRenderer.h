#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/render/AlphaDriver.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

// A sprite in the world, centred on its object and placed, turned, scaled and mirrored by the
// object's transform (a negative x scale mirrors it, as flipX does).
//
// The drawn size is in world units; left unset it is the sprite's pixel size divided by
// kPixelsPerUnit. A SkeletonAnimation on the same object adds its visual offset and tint (the
// stand-in skeleton's bob, lunge and death fade). Material floats are per-instance values the sprite's look reads; the one
// named by `fillProperty` (a warning's "_jindu") shows the sprite filled to that fraction.
class SpriteRenderer : public WorldRenderer {
public:
    // By name: taken from the asset loader's cache when drawn, so a sprite that finishes loading
    // later appears by itself. A name that is not loaded draws nothing.
    void setSprite(const std::string& name);
    void setSprite(std::shared_ptr<const Sprite> sprite);
    // Null when there is none (yet).
    const Sprite* sprite() const;
    const std::string& spriteName() const { return spriteName_; }

    Vec2 drawnSize() const;
    void setSize(Vec2 size) { size_ = size; }
    bool hasSize() const { return size_.x != 0.0f || size_.y != 0.0f; }

    Color color() const {
        alpha_.catchUp(color_.a);
        return color_;
    }
    void setColor(Color c) {
        color_ = c;
        alpha_.noteOwn();
    }
    // Only the alpha (a fade): the rest of the colour is not read, so thousands of fading
    // effects a frame do not wait for their colours before writing.
    void setAlpha(float a) {
        color_.a = a;
        alpha_.noteOwn();
    }

    // Its alpha for a driver that fades it by reading (see DrivenAlpha): the sprite asks the
    // driver when its colour is read.
    DrivenAlpha::Holder drivenAlpha() { return {alpha_, color_.a}; }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }

    void setFloat(const std::string& name, float value) { floats_[name] = value; }
    float getFloat(const std::string& name, float fallback = 0.0f) const;
    bool hasFloat(const std::string& name) const { return floats_.contains(name); }

    // The material float that fills the sprite (1 = whole, 0 = nothing; 1 while unset), and how.
    void setFill(std::string property, FillMethod method) { fillProperty_ = std::move(property); fillMethod_ = method; }
    const std::string& fillProperty() const { return fillProperty_; }
    FillMethod fillMethod() const { return fillMethod_; }
    float fillAmount() const { return fillProperty_.empty() ? 1.0f : getFloat(fillProperty_, 1.0f); }

    void draw(Painter& painter) override;
    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "SpriteRenderer"; }

    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = delete;
    SpriteRenderer& operator=(const SpriteRenderer&) = delete;
    ~SpriteRenderer() override;

private:
    std::string spriteName_;
    mutable std::shared_ptr<const Sprite> sprite_;
    Vec2 size_;
    mutable Color color_;
    DrivenAlpha alpha_;
    bool flipX_ = false;
    bool flipY_ = false;
    std::map<std::string, float, std::less<>> floats_;
    std::string fillProperty_;
    FillMethod fillMethod_ = FillMethod::Horizontal;
};

}  // namespace engine
