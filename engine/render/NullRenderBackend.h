#pragma once

#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// Draws nothing. It keeps what the last frame asked for, so headless tests can check placement
// and order without pixels.
class NullRenderBackend final : public RenderBackend {
public:
    struct Draw {
        enum class Kind { Triangles, Text } kind = Kind::Triangles;
        std::string sprite;  // sprite name; empty for plain colour and text
        std::string text;
        Color color;
        // Bounds of the triangles, or the text's layout box, in output pixels.
        float left = 0, top = 0, right = 0, bottom = 0;
        std::vector<Vertex> vertices;
        PixelRect clip;
        int pixelSize = 0;  // text only
    };

    explicit NullRenderBackend(int width = 720, int height = 1280) : width_(width), height_(height) {}

    void resize(int width, int height) { width_ = width; height_ = height; }

    int outputWidth() const override { return width_; }
    int outputHeight() const override { return height_; }
    void beginFrame(Color clear) override;
    void setClip(const PixelRect& clip) override { clip_ = clip; }
    void drawTriangles(const Sprite* sprite, std::span<const Vertex> vertices, Color color) override;
    void drawText(std::string_view utf8, const TextStyle& style, const PixelRect& box) override;
    void present() override { ++presented_; }
    PixelImage readPixels() override { return {}; }

    // Since the last beginFrame, in drawing order.
    const std::vector<Draw>& draws() const { return draws_; }
    int framesPresented() const { return presented_; }
    Color clearColor() const { return clear_; }

private:
    int width_;
    int height_;
    std::vector<Draw> draws_;
    PixelRect clip_;
    Color clear_;
    int presented_ = 0;
};

}  // namespace engine
