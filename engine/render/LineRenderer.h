#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

// A polyline through points given in the object's own space (a beam or a warning line from
// (0, 0, 0) to (length, 0, 0) turns and moves with its object). The width is in world units and
// does not scale with the object.
class LineRenderer : public WorldRenderer {
public:
    void setPositions(std::vector<Vec3> points) { points_ = std::move(points); }
    const std::vector<Vec3>& positions() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }

    float width() const { return width_; }
    void setWidth(float w) { width_ = w; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }

    void draw(Painter& painter) override;
    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "LineRenderer"; }

private:
    std::vector<Vec3> points_;
    float width_ = 0.1f;
    Color color_;
};

}  // namespace engine
