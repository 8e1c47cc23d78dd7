#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/FontFinder.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderConfig.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlRenderBackend;

struct [[nodiscard]] SdlBackendResult {
    std::unique_ptr<SdlRenderBackend> backend;
    std::string error;  // why it could not start; empty on success
};

// Draws with SDL2's renderer into a window (whatever renderer SDL picks: OpenGL under X, the
// software one under the dummy video driver) or into an offscreen surface with the software
// renderer. Sprite pictures and rendered texts are cached as textures: sprites for the whole
// run, texts until they go unused for a while. Main thread only; one per process.
class SdlRenderBackend final : public RenderBackend {
public:
    // Why a windowed run stops when there is no display to open its window on.
    static constexpr const char* kNoDisplayMessage =
        "no display to open the game's window on: run with --headless to play without a picture, or with "
        "--screenshot <file> --frames N to draw offscreen";

    // Window or Offscreen targets only. Fails with a message naming what to fix: no font with
    // Chinese glyphs (the setting `font`), or SDL could not open the window.
    static SdlBackendResult create(const RenderConfig& config);
    ~SdlRenderBackend() override;

    int outputWidth() const override;
    int outputHeight() const override;
    void beginFrame(Color clear) override;
    void setClip(const PixelRect& clip) override;
    void drawTriangles(const Sprite* sprite, std::span<const Vertex> vertices, Color color) override;
    void drawText(std::string_view utf8, const TextStyle& style, const PixelRect& box) override;
    void present() override;
    bool showing() const override;
    PixelImage readPixels() override;

    SDL_Window* window() const { return window_; }
    const FontFace& font() const { return fontFace_; }
    std::size_t cachedTextCount() const { return texts_.size(); }
    std::size_t cachedSpriteCount() const { return sprites_.size(); }

private:
    struct TextEntry {
        SDL_Texture* texture = nullptr;  // null when the text could not be rendered
        int width = 0;
        int height = 0;
        std::uint64_t lastFrame = 0;
    };

    SdlRenderBackend() = default;
    // The picture of a sprite drawn at `steps` sixty-fourths of its natural size.
    SDL_Texture* spriteTexture(const Sprite& sprite, int steps);
    TTF_Font* fontOfSize(int pixelSize);
    void evictTexts();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoInit_ = false;
    bool ttfInit_ = false;
    bool clipEmpty_ = false;
    bool softwareTriangles_ = false;  // SDL's software renderer: large turned pictures overflow it
    FontFace fontFace_;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::unordered_map<std::uint64_t, SDL_Texture*> sprites_;
    std::unordered_map<std::string, TextEntry> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
