#include "engine/render/SpriteRasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

float length(float x, float y) { return std::sqrt(x * x + y * y); }

// A closed polygon's edges, with what each pixel's distance reads of them worked out once.
struct Edge {
    Vec2 a, b, e;
    float ee;  // e's squared length
};
std::vector<Edge> edgesOf(const std::vector<Vec2>& poly) {
    std::vector<Edge> edges;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[j], b = poly[i], e = b - a;
        edges.push_back({a, b, e, e.x * e.x + e.y * e.y});
    }
    return edges;
}

// Signed distance (pixels, negative inside) to a closed polygon.
float polygonDistance(const std::vector<Edge>& edges, Vec2 p) {
    float best = 1e30f;
    bool inside = false;
    for (const Edge& edge : edges) {
        const Vec2 a = edge.a, b = edge.b, e = edge.e, w = p - a;
        float t = std::clamp((w.x * e.x + w.y * e.y) / edge.ee, 0.0f, 1.0f);
        best = std::min(best, length(w.x - e.x * t, w.y - e.y * t));
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    return inside ? -best : best;
}

std::vector<Vec2> starPoints(float hx, float hy) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        float r = (i % 2 == 0) ? 1.0f : 0.45f;
        float a = (90.0f + 36.0f * i) * kDegToRad;
        pts.push_back({std::cos(a) * r * hx, std::sin(a) * r * hy});
    }
    return pts;
}

// A colour channel's byte, rounded half away from zero as lround does: the float is at most 255,
// so the half added in double is exact, and the cast truncates what is never negative. It runs
// for every pixel of every shape drawn, where the library call cost a fifth of the whole.
std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(std::clamp(v, 0.0f, 1.0f) * 255.0f) + 0.5));
}

enum class Form { polygon, ellipse, ring, box };

}  // namespace

PixelImage SpriteRasterizer::placeholder(int width, int height) {
    PixelImage img{std::clamp(width, 16, kMaxSide), std::clamp(height, 16, kMaxSide), {}};
    img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            bool magenta = ((x / kCheckerCell) + (y / kCheckerCell)) % 2 == 0;
            std::uint8_t* p = img.at(x, y);
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    return img;
}

PixelImage SpriteRasterizer::picture(const Sprite& sprite, float scale) {
    if (!sprite.rgba.empty() || sprite.pixelWidth > 0) {
        std::size_t expected = static_cast<std::size_t>(std::max(sprite.pixelWidth, 0)) * std::max(sprite.pixelHeight, 0) * 4;
        if (expected == 0 || sprite.rgba.size() != expected) {
            Log::error("render: sprite '" + sprite.name + "' has " + std::to_string(sprite.rgba.size()) +
                       " bytes of pixels for " + std::to_string(sprite.pixelWidth) + "x" +
                       std::to_string(sprite.pixelHeight) + "; drawn as a placeholder");
            return placeholder(static_cast<int>(sprite.width()), static_cast<int>(sprite.height()));
        }
        return PixelImage{sprite.pixelWidth, sprite.pixelHeight, sprite.rgba};
    }
    return shape(sprite.desc, scale);
}

PixelImage SpriteRasterizer::shape(const SpriteDesc& desc, float scale) {
    if (desc.placeholder || !(desc.width > 0) || !(desc.height > 0))
        return placeholder(static_cast<int>(desc.width), static_cast<int>(desc.height));

    // Large sprites are drawn smaller and stretched: their detail is a flat colour anyway.
    float fit = std::min(scale > 0.0f ? scale : 1.0f, kMaxSide / std::max(desc.width, desc.height));
    PixelImage img{std::max(1, static_cast<int>(std::lround(desc.width * fit))),
              std::max(1, static_cast<int>(std::lround(desc.height * fit))), {}};
    img.rgba.assign(static_cast<std::size_t>(img.width) * img.height * 4, 0);
    const float hx = img.width * 0.5f, hy = img.height * 0.5f;
    const float outline = std::max(0.0f, desc.outlineWidth * fit);
    const float radius = std::clamp(desc.cornerRadius * fit, 0.0f, std::min(hx, hy));
    const float ringWidth = std::max(2.0f, std::min(hx, hy) * 0.3f);

    std::vector<Vec2> poly;
    if (desc.shape == "triangle") poly = {{-hx, -hy}, {hx, -hy}, {0, hy}};
    else if (desc.shape == "diamond") poly = {{0, -hy}, {hx, 0}, {0, hy}, {-hx, 0}};
    else if (desc.shape == "star") poly = starPoints(hx, hy);
    const std::vector<Edge> edges = edgesOf(poly);
    // The shape's name is read once, not for every pixel.
    const Form kind = !poly.empty() ? Form::polygon
                      : desc.shape == "circle" ? Form::ellipse
                      : desc.shape == "ring" ? Form::ring
                                             : Form::box;
    const float r = desc.shape == "roundrect" ? radius : 0.0f;
    const float m = std::min(hx, hy);

    auto distance = [&](Vec2 p) -> float {
        switch (kind) {
            case Form::polygon: return polygonDistance(edges, p);
            case Form::ellipse:
            case Form::ring: {
                // An ellipse through the box: a circle in the squeezed space, rescaled.
                float d = (length(p.x / hx, p.y / hy) - 1.0f) * m;
                return kind == Form::ring ? std::max(d, -d - ringWidth) : d;
            }
            case Form::box: break;
        }
        float qx = std::fabs(p.x) - (hx - r), qy = std::fabs(p.y) - (hy - r);
        return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    };

    // Most pixels of a shape lie wholly inside, away from the outline's band: their bytes are the
    // fill's, worked out once.
    const bool outlined = outline > 0.0f && desc.outline.a > 0.0f;
    const std::uint8_t fill[4] = {byte(desc.color.r), byte(desc.color.g), byte(desc.color.b), byte(desc.color.a)};
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Pixel centres, y up like the surfaces the sprite is drawn on.
            Vec2 p{x + 0.5f - hx, hy - (y + 0.5f)};
            float d = distance(p);
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            // Inside by more than the outline width: fill colour; the band along the edge blends
            // into the outline colour.
            float edge = outlined ? std::clamp(d + outline + 0.5f, 0.0f, 1.0f) : 0.0f;
            std::uint8_t* px = img.at(x, y);
            if (edge == 0.0f && coverage == 1.0f) {
                std::copy(fill, fill + 4, px);
                continue;
            }
            Color c{desc.color.r + (desc.outline.r - desc.color.r) * edge, desc.color.g + (desc.outline.g - desc.color.g) * edge,
                    desc.color.b + (desc.outline.b - desc.color.b) * edge,
                    desc.color.a + (desc.outline.a - desc.color.a) * edge};
            px[0] = byte(c.r);
            px[1] = byte(c.g);
            px[2] = byte(c.b);
            px[3] = byte(c.a * coverage);
        }
    return img;
}

}  // namespace engine
