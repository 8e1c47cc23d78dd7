/*
 * Draws a polyline segment by segment and reads its fields from data. Points stay in object space
 * and go through the object's world matrix at each draw, so moving the object needs no change to
 * them.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"

namespace engine {

void LineRenderer::draw(Painter& painter) {
    if (points_.size() < 2) return;
    Affine2 m = object().transform().worldMatrix();
    Vec2 from = m.apply(points_[0]).xy();
    for (std::size_t i = 1; i < points_.size(); ++i) {
        Vec2 to = m.apply(points_[i]).xy();
        painter.drawLine(from, to, width_, color_);
        // Each point is transformed once: four points give three joined segments.
        from = to;
    }
}

void LineRenderer::readFields(FieldReader& r) {
    r.read("width", width_);
    r.read("color", color_);
    r.read("sortOrder", sortOrder_);
    if (const auto* points = r.raw("points")) {
        // Filled apart and moved in only when every entry passes, so one bad point keeps the old
        // line.
        std::vector<Vec3> out;
        bool ok = points->is_array();
        for (const auto& p : ok ? *points : nlohmann::json::array()) {
            if (!p.is_array() || p.size() < 2 || p.size() > 3 || !p[0].is_number() || !p[1].is_number() ||
                (p.size() == 3 && !p[2].is_number())) {
                ok = false;
                break;
            }
            out.push_back({p[0].get<float>(), p[1].get<float>(), p.size() == 3 ? p[2].get<float>() : 0.0f});
        }
        if (ok) points_ = std::move(out);
        else Log::error(r.context() + ".points: expected a list of [x, y] or [x, y, z]");
    }
}

}  // namespace engine
