#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

struct TextCanvas : Component, CanvasDrawable {
    std::string text;
    float size = 120;
    void paintCanvas(Painter& p) override {
        TextDraw d;
        d.size = size;
        p.drawText({-360, -200, 720, 400}, text, d);
    }
};

// Covers the whole canvas in one colour.
struct FillCanvas : Component, CanvasDrawable {
    Color color;
    int order = 0;
    void paintCanvas(Painter& p) override {
        SpriteDraw d;
        d.color = color;
        p.drawSprite({-360, -640, 720, 1280}, d);
    }
    int drawOrder() const override { return order; }
};

// Pixels that differ clearly from the camera's background.
int inkPixels(const PixelImage& img) {
    const Color bg = CameraView{}.background;
    int count = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* p = img.at(x, y);
            if (std::abs(p[0] - bg.r * 255) + std::abs(p[1] - bg.g * 255) + std::abs(p[2] - bg.b * 255) > 60) ++count;
        }
    return count;
}

class SdlRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clearEntries();
        RenderConfig config;
        config.target = RenderTarget::Offscreen;
        config.width = 360;
        config.height = 640;
        RendererResult created = Renderer::create(config);
        ASSERT_TRUE(created.renderer) << created.error;
        renderer = &engine.addSubsystem(std::move(created.renderer));
    }
    int inkOf(const std::string& text) {
        canvas->text = text;
        return inkPixels(renderer->capture());
    }

    ManualClock clock;
    Engine engine{Engine::Config{&clock, false}};
    Renderer* renderer = nullptr;
    TextCanvas* canvas = Object::create("ui")->addComponent<TextCanvas>();
};

}  // namespace

TEST_F(SdlRenderTest, ChineseTextIsDrawnWithRealGlyphs) {
    EXPECT_EQ(inkOf(""), 0);
    int one = inkOf("一");     // a single stroke
    int many = inkOf("量");    // a dozen strokes
    int title = inkOf("微光要塞");
    EXPECT_GT(one, 50);
    // Missing glyphs would all draw the same empty box.
    EXPECT_GT(many, 2 * one);
    EXPECT_GT(title, 2 * many);
    // Text scales with the canvas: a quarter of the size gives far fewer pixels.
    canvas->size = 30;
    EXPECT_LT(inkOf("微光要塞"), title / 4);
}

TEST_F(SdlRenderTest, MalformedSpriteDrawsTheMagentaChecker) {
    canvas->text = "";
    auto broken = std::make_shared<Sprite>();
    broken->name = "broken";
    broken->desc.placeholder = true;
    auto* s = Object::create("thing")->addComponent<SpriteRenderer>();
    s->setSprite(broken);
    s->setSize({2, 2});  // 100 x 100 pixels at this output size

    PixelImage img = renderer->capture();
    int magenta = 0, black = 0;
    for (int y = 270; y < 370; ++y)
        for (int x = 130; x < 230; ++x) {
            const std::uint8_t* p = img.at(x, y);
            if (p[0] > 200 && p[1] < 50 && p[2] > 200) ++magenta;
            if (p[0] < 30 && p[1] < 30 && p[2] < 30) ++black;
        }
    EXPECT_GT(magenta, 3000);
    EXPECT_GT(black, 3000);
}

TEST_F(SdlRenderTest, ScreenshotIsAPngOfTheOutput) {
    canvas->text = "截图";
    auto path = std::filesystem::temp_directory_path() / "gh_render_screenshot.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(renderer->saveScreenshot(path.string()).ok());
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 360);
    EXPECT_EQ(loaded->h, 640);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);

    EXPECT_FALSE(renderer->saveScreenshot("/no/such/dir/shot.png").ok());
}

TEST(SdlRenderStart, AMissingFontIsAnErrorNamingTheSetting) {
    Log::setEcho(false);
    RenderConfig config;
    config.target = RenderTarget::Offscreen;
    config.font = "/no/such/font.ttc";
    RendererResult created = Renderer::create(config);
    EXPECT_FALSE(created.renderer);
    EXPECT_NE(created.error.find("'font'"), std::string::npos) << created.error;
    EXPECT_NE(created.error.find("/no/such/font.ttc"), std::string::npos) << created.error;

    // The null target needs no font at all.
    config.target = RenderTarget::Null;
    EXPECT_TRUE(Renderer::create(config).renderer);
}

TEST_F(SdlRenderTest, CanvasesArePaintedByTheirDrawOrderBeforeSceneOrder) {
    canvas->text.clear();
    // The overlay comes first in the scene, the page after it: the order still puts the overlay on top.
    auto* overlay = Object::create("overlay")->addComponent<FillCanvas>();
    overlay->color = {1, 0, 0, 1};
    overlay->order = 10;
    auto* page = Object::create("page")->addComponent<FillCanvas>();
    page->color = {0, 0, 1, 1};
    PixelImage shot = renderer->capture();
    const std::uint8_t* centre = shot.at(shot.width / 2, shot.height / 2);
    EXPECT_GT(centre[0], 200);
    EXPECT_LT(centre[2], 50);
}

// The hero's body, a 72-pixel disc with a white rim, on a phone 1080 pixels wide: at the size
// the battle shows it (one and a half times its own) and four times that, as the role page
// shows its model. Along its outer edge each pixel is covered about as much as the disc covers
// it: a smooth edge, not the blocks of a small picture stretched.
TEST(SdlRenderEdges, AShapeShownLargerThanItsOwnSizeKeepsASmoothEdge) {
    Log::setEcho(false);
    RenderConfig config;
    config.target = RenderTarget::Offscreen;
    config.width = 1080;
    config.height = 1920;
    ManualClock clock;
    Engine engine{Engine::Config{&clock, false}};
    RendererResult created = Renderer::create(config);
    ASSERT_TRUE(created.renderer) << created.error;
    Renderer& renderer = engine.addSubsystem(std::move(created.renderer));
    auto body = std::make_shared<Sprite>();
    body->name = "hero_body";
    body->desc.shape = "circle";
    body->desc.width = body->desc.height = 72;
    body->desc.color = {0x3f / 255.0f, 0xa9 / 255.0f, 1, 1};
    body->desc.outline = {1, 1, 1, 1};
    body->desc.outlineWidth = 7;
    Object* hero = Object::create("hero");
    hero->addComponent<SpriteRenderer>()->setSprite(body);
    const Color bg = CameraView{}.background;
    for (float scale : {1.0f, 4.0f}) {
        SCOPED_TRACE("shown at " + std::to_string(scale) + " times the battle's size");
        hero->transform().localScale() = {scale, scale, 1};
        const PixelImage img = renderer.capture();
        const float radius = 36 * 1.5f * scale;
        // How far the drawn edge strays from the disc's, in pixels: a pixel drawn whole lies
        // inside it, an empty one outside it, a partly covered one where its share puts it.
        float worst = 0;
        int edge = 0;
        const float cx = 540, cy = 960;
        for (int y = static_cast<int>(cy - radius) - 4; y <= static_cast<int>(cy + radius) + 4; ++y)
            for (int x = static_cast<int>(cx - radius) - 4; x <= static_cast<int>(cx + radius) + 4; ++x) {
                const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - radius;
                if (std::fabs(d) > 3) continue;
                ++edge;
                // White over the background by the share of the pixel the disc covers.
                const float seen = (img.at(x, y)[0] - bg.r * 255) / (255 - bg.r * 255);
                float off = 0;
                if (seen >= 0.98f) off = std::max(0.0f, d + 0.5f);
                else if (seen <= 0.02f) off = std::max(0.0f, -0.5f - d);
                else off = std::fabs(d - (0.5f - seen));
                worst = std::max(worst, off);
            }
        EXPECT_GT(edge, 100);
        // A picture of the disc's own size, stretched, strays by its blocks (2.6 and 3.5 pixels
        // here); one drawn at the size shown, only by where the renderer rounds a pixel's place
        // in it (up to a pixel across and one down).
        EXPECT_LT(worst, 2.0f) << "the edge is blocky";
    }
}

// An upright quad of `side` pixels at the output's corner, its picture's corners on its own, as
// the painter draws a sprite: two triangles around the first corner.
std::vector<Vertex> uprightQuad(float side) {
    const Vertex a{0, 0, 0, 0}, b{side, 0, 1, 0}, c{side, side, 1, 1}, d{0, side, 0, 1};
    return {a, b, c, a, c, d};
}

// The software renderer drawing into a square offscreen surface.
SdlBackendResult offscreenSquare(int side) {
    Log::setEcho(false);
    RenderConfig config;
    config.target = RenderTarget::Offscreen;
    config.width = config.height = side;
    return SdlRenderBackend::create(config);
}

// A shape keeps one picture per size it is shown at, in quarter steps; a large one past the
// size at which its picture reaches the largest side the rasteriser draws keeps just one.
TEST(SdlRenderEdges, AShapeShownAtManySizesKeepsAFewPicturesAndALargeOneOne) {
    SdlBackendResult made = offscreenSquare(64);
    ASSERT_TRUE(made.backend) << made.error;
    SdlRenderBackend& backend = *made.backend;
    struct Case {
        float side;
        std::size_t pictures;  // for the shown sizes below
    };
    for (const Case c : {Case{64, 4}, Case{2048, 1}}) {
        SCOPED_TRACE("a shape " + std::to_string(c.side) + " wide");
        Sprite shape;
        shape.name = "ground";
        shape.desc.shape = "rect";
        shape.desc.width = shape.desc.height = c.side;
        const std::size_t before = backend.cachedSpriteCount();
        backend.beginFrame({0, 0, 0, 1});
        // Shown at 1, 1.1, 1.5, 2 and 3 times its size: 1 and 1.1 round to the same quarter.
        for (float scale : {1.0f, 1.1f, 1.5f, 2.0f, 3.0f}) backend.drawTriangles(&shape, uprightQuad(c.side * scale), {1, 1, 1, 1});
        EXPECT_EQ(backend.cachedSpriteCount() - before, c.pictures);
    }
}

// A large square turned a little, over most of a 1080-pixel output: the software renderer draws
// it in its own colour. (With its picture as large as it is shown, the renderer's sums
// overflowed and read its picture from elsewhere: garbage, or a crash.)
TEST(SdlRenderEdges, ALargeTurnedShapeOnTheSoftwareRendererIsDrawnInItsColour) {
    SdlBackendResult made = offscreenSquare(1080);
    ASSERT_TRUE(made.backend) << made.error;
    SdlRenderBackend& backend = *made.backend;
    for (float side : {512.0f, 1400.0f}) {
        SCOPED_TRACE("a square " + std::to_string(side) + " wide shown 1400 pixels wide");
        Sprite shape;
        shape.name = "slab";
        shape.desc.shape = "rect";
        shape.desc.width = shape.desc.height = side;
        shape.desc.cornerRadius = 0;
        shape.desc.color = {1, 0, 0, 1};
        const float half = 700, c = std::cos(0.3f), s = std::sin(0.3f);
        auto corner = [&](float x, float y, float u, float v) {
            return Vertex{540 + x * c - y * s, 540 + x * s + y * c, u, v};
        };
        const Vertex a = corner(-half, -half, 0, 0), b = corner(half, -half, 1, 0), d = corner(half, half, 1, 1),
                     e = corner(-half, half, 0, 1);
        const Vertex turned[] = {a, b, d, a, d, e};
        backend.beginFrame({0, 0, 1, 1});
        backend.drawTriangles(&shape, turned, {1, 1, 1, 1});
        const PixelImage img = backend.readPixels();
        // Every pixel of the output that the square covers well inside its edges.
        int wrong = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const float lx = (x + 0.5f - 540) * c + (y + 0.5f - 540) * s;
                const float ly = -(x + 0.5f - 540) * s + (y + 0.5f - 540) * c;
                if (std::fabs(lx) > half - 4 || std::fabs(ly) > half - 4) continue;
                const auto* p = img.at(x, y);
                wrong += !(p[0] > 240 && p[1] < 15 && p[2] < 15);
            }
        EXPECT_EQ(wrong, 0);
    }
}
