#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/ui/Widget.h"

namespace engine {

// A sprite drawn over the object's rectangle, tinted by its colour, optionally cut by a fill
// amount (loading bars fill from the left, cooldowns radially). Without a sprite it draws a plain
// rectangle in its colour.
//
// The image keeps its sprite alive (shared ownership), so a sprite made at run time from a
// downloaded picture stays valid for as long as an image shows it.
class Image : public Widget {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    // The shown sprite's name; empty when there is none.
    const std::string& spriteName() const;
    void setSprite(std::shared_ptr<const Sprite> sprite);
    void clearSprite() { setSprite(std::shared_ptr<const Sprite>()); }
    // A sprite by address: taken from the asset loader's cache at once when it is there, otherwise
    // loaded and shown when the load completes (unless another sprite was set meanwhile). An empty
    // name clears the sprite.
    void setSprite(const std::string& name);
    // Shows a picture that came from elsewhere (a downloaded avatar): `rgba` holds width x height
    // pixels, 4 bytes each. Returns false (and keeps the old sprite) when the sizes do not match.
    bool setPixels(const std::string& name, int width, int height, std::vector<std::uint8_t> rgba);

    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void setFillAmount(float amount);

    void paint(Painter& painter, const UiNode& node) const override;
    void onCreate() override;
    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "Image"; }

private:
    std::shared_ptr<const Sprite> sprite_;
    std::string pendingName_;  // a sprite being loaded
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
