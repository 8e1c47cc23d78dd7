#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ScreenMap.h"

namespace engine {

// What an orthographic camera sees: the world around `position`, `size` world units from the
// centre to the top edge of the viewport (the letterboxed canvas area).
struct CameraView {
    static constexpr float kDefaultSize = 6.4f;  // 100 canvas units per world unit

    Vec2 position;
    float size = kDefaultSize;
    Color background{0.09f, 0.10f, 0.13f, 1.0f};

    float canvasUnitsPerWorldUnit() const { return kCanvasHeight * 0.5f / size; }
    Vec2 worldToCanvas(Vec3 world) const { return (world.xy() - position) * canvasUnitsPerWorldUnit(); }
    Vec2 canvasToWorld(Vec2 canvas) const { return position + canvas / canvasUnitsPerWorldUnit(); }
    // The map from world units to output pixels for a letterboxed output.
    ScreenMap worldMap(const Letterbox& box) const;
};

// The main camera: the renderer draws the world through the first active one in scene order
// (the battle camera object sits at z -10 in front of the battlefield; z plays no part in
// drawing). Without one, the world is seen from (0, 0) at the default size.
class Camera : public Component {
public:
    float size() const { return size_; }
    // Half the viewport height in world units; a smaller size zooms in.
    void setSize(float size);
    Color background() const { return background_; }
    void setBackground(Color c) { background_ = c; }

    CameraView view() const;

    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "Camera"; }

private:
    float size_ = CameraView::kDefaultSize;
    Color background_ = CameraView{}.background;
};

}  // namespace engine
