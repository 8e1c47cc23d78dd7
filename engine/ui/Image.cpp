/*
 * Holds a sprite and paints it, whether it was given directly, found by name or built from raw
 * pixels. A name that is not cached is remembered as pending while the loader works, and the
 * finished load is used only if that name is still pending. Names read from a template wait in the
 * same field until onCreate resolves them.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/FieldChoice.h"

namespace engine {

const std::string& Image::spriteName() const {
    // The function returns a reference, so the empty name needs storage that outlives the call.
    static const std::string kNone;
    return sprite_ ? sprite_->name : kNone;
}

void Image::setSprite(std::shared_ptr<const Sprite> sprite) {
    // Dropping the pending name makes a load still under way discard its result instead of
    // replacing this sprite.
    pendingName_.clear();
    sprite_ = std::move(sprite);
}

void Image::setSprite(const std::string& name) {
    if (name.empty()) {
        clearSprite();
        return;
    }
    // An image that is not on an object yet has no engine of its own, so the current one is used.
    Engine* engine = objectPtr() ? &this->engine() : Engine::current();
    AssetLoader* loader = engine ? engine->subsystem<AssetLoader>() : nullptr;
    if (!loader) {
        Log::error("Image: no asset loader to find sprite '" + name + "'");
        return;
    }
    if (auto cached = loader->cachedSprite(name)) {
        setSprite(std::move(cached));
        return;
    }
    // Set before the load starts because the callback compares against it. The old sprite stays on
    // show until then.
    pendingName_ = name;
    // The load may outlast the image, so the callback holds a Ref and checks it rather than
    // capturing this.
    Ref<Image> self = refAs<Image>();
    loader->loadSprite(name, [self, name](std::shared_ptr<const Sprite> sprite) {
        Image* image = self.get();
        if (!image || image->pendingName_ != name) return;
        image->pendingName_.clear();
        // A failed load brings a null sprite and leaves the previous one in place.
        if (sprite) image->sprite_ = std::move(sprite);
    });
}

bool Image::setPixels(const std::string& name, int width, int height, std::vector<std::uint8_t> rgba) {
    // Widening before multiplying keeps large sizes from overflowing int. A 2 x 2 picture must
    // bring exactly 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::error("Image: picture '" + name + "' has a size that does not match its pixels");
        return false;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->pixelWidth = width;
    sprite->pixelHeight = height;
    sprite->desc.width = static_cast<float>(width);
    sprite->desc.height = static_cast<float>(height);
    sprite->rgba = std::move(rgba);
    setSprite(std::move(sprite));
    return true;
}

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::paint(Painter& painter, const UiNode& node) const {
    SpriteDraw draw;
    draw.sprite = sprite_.get();
    draw.color = drawColor(node);
    draw.fill = fillMethod_;
    draw.fillAmount = fillAmount_;
    draw.flipX = node.flipX;
    draw.rotation = node.rotation;
    painter.drawSprite(node.rect, draw);
}

void Image::onCreate() {
    // A template names its sprite; resolve it once the image belongs to the live scene.
    if (!pendingName_.empty()) setSprite(std::string(pendingName_));
}

void Image::readFields(FieldReader& reader) {
    readWidgetFields(reader);
    reader.read("sprite", pendingName_);
    float fill = fillAmount_;
    // Goes through the setter so that a template value such as 1.5 is clamped to 1.
    if (reader.read("fillAmount", fill)) setFillAmount(fill);
    readChoice(reader, "fillMethod",
               {{"none", FillMethod::None}, {"horizontal", FillMethod::Horizontal},
                {"vertical", FillMethod::Vertical}, {"radial", FillMethod::Radial}},
               fillMethod_);
}

}  // namespace engine
