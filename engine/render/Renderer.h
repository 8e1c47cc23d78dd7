#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawable.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderConfig.h"
#include "engine/render/ScreenMap.h"

namespace engine {

class Renderer;
class NullRenderBackend;
class SdlRenderBackend;
class WorldRenderer;
class Object;

struct [[nodiscard]] RendererResult {
    std::unique_ptr<Renderer> renderer;
    std::string error;  // why it could not start (names the setting to fix); empty on success
};

struct [[nodiscard]] ScreenshotResult {
    std::string error;
    bool ok() const { return error.empty(); }
};

// Draws each frame in the render phase: the letterboxed viewport is cleared to the camera's
// background, then every WorldRenderer through the main camera (by sort order, then scene
// order), then every UI canvas (CanvasDrawable) in canvas units, by draw order, then scene order. Outside the viewport the
// output shows black bars.
//
// Conversions between world, canvas and output pixels are available at any time, also headless
// (the null backend keeps an output size). Main thread only.
class Renderer : public Subsystem {
public:
    // A Null target always succeeds; Window and Offscreen need SDL and a Chinese font.
    static RendererResult create(const RenderConfig& config);
    explicit Renderer(std::unique_ptr<RenderBackend> backend);
    ~Renderer() override;

    void attached(Engine& engine) override { engine_ = &engine; }
    // Nothing is drawn while the output cannot be seen (a minimised or hidden window).
    void render() override {
        if (backend_->showing()) drawFrame();
    }

    // Draws the scene as it stands and shows it.
    void drawFrame();
    // Draws the scene as it stands without showing it (for reading it back).
    void drawScene();
    // Draws the scene and writes it as a PNG file.
    ScreenshotResult saveScreenshot(const std::string& path);
    // Draws the scene and returns its pixels (empty for the null backend).
    PixelImage capture();

    RenderBackend& backend() { return *backend_; }
    // The backend as its kind; null when it is the other kind.
    NullRenderBackend* nullBackend() const;
    SdlRenderBackend* sdlBackend() const;

    int outputWidth() const { return backend_->outputWidth(); }
    int outputHeight() const { return backend_->outputHeight(); }
    Letterbox letterbox() const { return Letterbox::fit(outputWidth(), outputHeight()); }

    // The first active, enabled camera in scene order (null when there is none).
    Camera* mainCamera() const;
    CameraView cameraView() const;

    Vec2 canvasToScreen(Vec2 canvas) const { return letterbox().canvasToScreen(canvas); }
    Vec2 screenToCanvas(Vec2 pixel) const { return letterbox().screenToCanvas(pixel); }
    Vec2 worldToCanvas(Vec3 world) const { return cameraView().worldToCanvas(world); }
    Vec2 worldToScreen(Vec3 world) const { return canvasToScreen(worldToCanvas(world)); }
    Vec2 screenToWorld(Vec2 pixel) const { return cameraView().canvasToWorld(screenToCanvas(pixel)); }

private:
    struct WorldItem {
        int order;
        std::size_t sequence;
        WorldRenderer* renderer;
    };
    struct CanvasItem {
        CanvasDrawable* canvas;
        Component* component;
    };

    void collect(Object& object, bool insideCanvas);
    Camera* findCamera(Object& object) const;

    std::unique_ptr<RenderBackend> backend_;
    Engine* engine_ = nullptr;
    mutable Ref<Camera> camera_;
    std::vector<WorldItem> world_;
    std::vector<CanvasItem> canvases_;
    Camera* frameCamera_ = nullptr;
};

}  // namespace engine
