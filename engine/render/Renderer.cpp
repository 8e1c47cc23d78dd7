/*
 * Turns the object tree into one picture per frame and can write that picture to a file. Each
 * drawScene walks the tree afresh, gathers raw pointers to what is drawn, then paints the world
 * and the canvases in two passes over the same backend. drawFrame shows the result, while capture
 * reads it back instead. The camera found on the walk is kept between frames, so coordinate
 * conversions seldom need to search the tree.
 */
#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ScreenPainter.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

RendererResult Renderer::create(const RenderConfig& config) {
    // The Null target returns before SdlRenderBackend is touched, so it needs neither SDL nor a
    // font.
    if (config.target == RenderTarget::Null)
        return {std::make_unique<Renderer>(std::make_unique<NullRenderBackend>(config.width, config.height)), {}};
    SdlBackendResult sdl = SdlRenderBackend::create(config);
    if (!sdl.backend) return {nullptr, sdl.error};
    return {std::make_unique<Renderer>(std::move(sdl.backend)), {}};
}

Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}

Renderer::~Renderer() = default;

NullRenderBackend* Renderer::nullBackend() const { return dynamic_cast<NullRenderBackend*>(backend_.get()); }
SdlRenderBackend* Renderer::sdlBackend() const { return dynamic_cast<SdlRenderBackend*>(backend_.get()); }

// Searches depth first, an object before its children, the same order in which collect meets
// cameras. An inactive object hides its whole subtree.
Camera* Renderer::findCamera(Object& object) const {
    if (!object.activeSelf()) return nullptr;
    if (auto* camera = object.getComponent<Camera>(); camera && camera->enabled()) return camera;
    for (int i = 0; i < object.childCount(); ++i)
        if (Camera* camera = findCamera(*object.child(i))) return camera;
    return nullptr;
}

Camera* Renderer::mainCamera() const {
    // The camera from the last walk is reused while it stays active and enabled; otherwise the
    // tree is searched again.
    if (Camera* c = camera_.get(); c && c->isActiveAndEnabled()) return c;
    camera_ = Ref<Camera>();
    // A renderer that was never attached to an engine falls back on the current one.
    Engine* engine = engine_ ? engine_ : Engine::current();
    if (!engine) return nullptr;
    for (Object* top : engine->topLevelObjects())
        if (Camera* camera = findCamera(*top)) {
            camera_ = Ref<Camera>(camera);
            return camera;
        }
    return nullptr;
}

CameraView Renderer::cameraView() const {
    Camera* camera = mainCamera();
    // Without a camera a default view is used, so conversions still give an answer.
    return camera ? camera->view() : CameraView{};
}

// Gathers one subtree in scene order, which the stable sorts in drawScene rely on to settle ties.
void Renderer::collect(Object& object, bool insideCanvas) {
    if (!object.activeSelf()) return;
    bool canvasHere = false;
    for (const auto& c : object.components()) {
        if (!c->alive() || !c->enabled()) continue;
        if (auto* w = dynamic_cast<WorldRenderer*>(c.get())) world_.push_back({w->sortOrder(), world_.size(), w});
        if (!frameCamera_)
            if (auto* camera = dynamic_cast<Camera*>(c.get())) frameCamera_ = camera;
        // A canvas below another canvas is not listed by itself, but world renderers and cameras
        // there still are. The flag changes for the children only, so two canvases on one object
        // are both listed.
        if (!insideCanvas)
            if (auto* canvas = dynamic_cast<CanvasDrawable*>(c.get())) {
                canvases_.push_back({canvas, c.get()});
                canvasHere = true;
            }
    }
    for (int i = 0; i < object.childCount(); ++i) collect(*object.child(i), insideCanvas || canvasHere);
}

void Renderer::drawScene() {
    world_.clear();
    canvases_.clear();
    frameCamera_ = nullptr;
    if (Engine* engine = engine_ ? engine_ : Engine::current())
        for (Object* top : engine->topLevelObjects()) collect(*top, false);
    // Storing the result, even when it is null, keeps mainCamera in step with the frame just
    // drawn.
    camera_ = Ref<Camera>(frameCamera_);
    CameraView view = frameCamera_ ? frameCamera_->view() : CameraView{};

    backend_->beginFrame({0, 0, 0, 1});
    const Letterbox box = letterbox();
    const PixelRect viewport = box.viewport();
    {
        // The painter's constructor sets the clip to the viewport, so it must exist before the
        // background is drawn. The block ends its life before the UI painter takes over the clip.
        ScreenPainter world(*backend_, view.worldMap(box), viewport);
        const ScreenMap canvas = box.canvasMap();
        // The background covers the viewport only; the bars stay black.
        Vec2 tl = canvas.toPixel({-kCanvasWidth / 2, kCanvasHeight / 2}), br = canvas.toPixel({kCanvasWidth / 2, -kCanvasHeight / 2});
        Vertex bg[6] = {{tl.x, tl.y}, {br.x, tl.y}, {br.x, br.y}, {tl.x, tl.y}, {br.x, br.y}, {tl.x, br.y}};
        backend_->drawTriangles(nullptr, bg, view.background);

        std::stable_sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
        for (const WorldItem& item : world_) guarded(item.renderer->typeName(), [&] { item.renderer->draw(world); });
    }
    {
        ScreenPainter ui(*backend_, box.canvasMap(), viewport);
        std::stable_sort(canvases_.begin(), canvases_.end(), [](const CanvasItem& a, const CanvasItem& b) {
            return a.canvas->drawOrder() < b.canvas->drawOrder();
        });
        for (const CanvasItem& item : canvases_) guarded(item.component->typeName(), [&] { item.canvas->paintCanvas(ui); });
    }
}

void Renderer::drawFrame() {
    drawScene();
    backend_->present();
}

PixelImage Renderer::capture() {
    drawScene();
    return backend_->readPixels();
}

ScreenshotResult Renderer::saveScreenshot(const std::string& path) {
    PixelImage img = capture();
    if (img.empty()) return {"render: nothing is drawn without a window or offscreen target, so there is no screenshot"};
    // The surface borrows the pixels of img rather than copying them, so img must outlive it. A
    // row is width * 4 bytes, with no padding.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.width, img.height, 32, img.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {std::string("render: ") + SDL_GetError()};
    IMG_Init(IMG_INIT_PNG);
    // The result is kept so that the surface is freed on both success and failure.
    int saved = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) return {"render: the screenshot '" + path + "' could not be written: " + IMG_GetError()};
    return {};
}

}  // namespace engine
