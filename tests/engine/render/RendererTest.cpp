#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/TweenSystem.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

using Draw = NullRenderBackend::Draw;

std::shared_ptr<const Sprite> sprite(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

// Paints one text so the UI pass shows up in the draw list.
struct TextCanvas : Component, CanvasDrawable {
    std::string text;
    int order = 0;
    explicit TextCanvas(std::string t = "ui", int drawOrder = 0) : text(std::move(t)), order(drawOrder) {}
    void paintCanvas(Painter& p) override { p.drawText({-100, -20, 200, 40}, text, TextDraw{}); }
    int drawOrder() const override { return order; }
};

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clearEntries();
    }
    Renderer& makeRenderer(int width = 720, int height = 1280) {
        return engine.addSubsystem(std::make_unique<Renderer>(std::make_unique<NullRenderBackend>(width, height)));
    }
    SpriteRenderer* spriteAt(const std::string& name, Vec3 at, Vec2 size = {1, 1}) {
        Object* o = Object::create(name);
        o->transform().localPosition() = at;
        auto* r = o->addComponent<SpriteRenderer>();
        r->setSprite(sprite(name));
        r->setSize(size);
        return r;
    }
    const std::vector<Draw>& drawn(Renderer& r) {
        r.drawScene();
        return r.nullBackend()->draws();
    }

    ManualClock clock;
    Engine engine{Engine::Config{&clock, true}};
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST(Letterbox, FitsThePortraitCanvasIntoAnyOutput) {
    struct Case {
        int w, h;
        float scale, x, y;
    };
    const Case cases[] = {
        {720, 1280, 1.0f, 0, 0},         // exact
        {450, 800, 0.625f, 0, 0},        // same shape, smaller
        {1280, 720, 0.5625f, 437.5f, 0}, // landscape: bars left and right
        {720, 2000, 1.0f, 0, 360},       // tall: bars above and below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Letterbox box = Letterbox::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_FLOAT_EQ(box.x, c.x);
        EXPECT_FLOAT_EQ(box.y, c.y);
        // The canvas centre is the output centre; its top-left corner the viewport's.
        expectNear(box.canvasToScreen({0, 0}), {c.w / 2.0f, c.h / 2.0f});
        expectNear(box.canvasToScreen({-360, 640}), {c.x, c.y});
        expectNear(box.screenToCanvas(box.canvasToScreen({123, -45})), {123, -45});
    }
}

TEST_F(RendererTest, WorldToScreenFollowsTheCameraAndItsSize) {
    Renderer& r = makeRenderer(1440, 1280);  // viewport 720 wide, 360 px bars on each side
    // No camera: the world is seen from the origin, 100 canvas units per world unit.
    expectNear(r.worldToScreen({1, 0, 0}), {820, 640});

    Object* camObject = Object::create("Main Camera");
    camObject->transform().localPosition() = {3, -2, -10};
    auto* camera = camObject->addComponent<Camera>();
    expectNear(r.worldToScreen({3, -2, 0}), {720, 640});
    expectNear(r.worldToScreen({4, -2, 0}), {820, 640});
    expectNear(r.worldToScreen({3, 0, 5}), {720, 440});  // y up in the world, down on screen; z ignored
    expectNear(r.worldToCanvas({4, -1, 0}), {100, 100});

    camera->setSize(3.2f);  // zoomed in twice
    expectNear(r.worldToScreen({4, -2, 0}), {920, 640});
    expectNear(r.screenToWorld(r.worldToScreen({-7.5f, 6.25f, 0})), {-7.5f, 6.25f});

    // What is drawn lands where the conversion says.
    spriteAt("s", {4, -2, 0}, {0.5f, 0.5f});
    const Draw& d = drawn(r).back();
    EXPECT_NEAR((d.left + d.right) / 2, 920, 1e-2);
    EXPECT_NEAR(d.right - d.left, 100, 1e-2);
}

TEST_F(RendererTest, DrawsTheWorldBySortOrderThenSceneOrderThenTheCanvases) {
    Renderer& r = makeRenderer();
    Object::create("ui")->addComponent<TextCanvas>();
    spriteAt("late", {0, 0, 0})->setSortOrder(2);
    spriteAt("first", {0, 0, 0});
    spriteAt("second", {0, 0, 0});
    spriteAt("hidden", {0, 0, 0})->object().setActive(false);
    spriteAt("disabled", {0, 0, 0})->setEnabled(false);
    spriteAt("behind", {0, 0, 0})->setSortOrder(-1);
    // A canvas inside another canvas's tree belongs to that tree and is not painted again.
    Object* nested = Object::create("nested", engine.find("ui"));
    nested->addComponent<TextCanvas>("nested");

    std::vector<std::string> order;
    for (const Draw& d : drawn(r)) order.push_back(d.kind == Draw::Kind::Text ? "text:" + d.text : d.sprite);
    // The first draw is the viewport's background.
    EXPECT_EQ(order, (std::vector<std::string>{"", "behind", "first", "second", "late", "text:ui"}));
    EXPECT_EQ(r.nullBackend()->draws().front().color, CameraView{}.background);
}

TEST_F(RendererTest, CanvasesAreDrawnByTheirOrderWhereverTheySitInTheScene) {
    Renderer& r = makeRenderer();
    // A layer root early in the scene with a high order, a scene added later with order 0.
    Object::create("layers")->addComponent<TextCanvas>("layers", 10);
    Object::create("scene")->addComponent<TextCanvas>("scene", 0);
    Object::create("mask")->addComponent<TextCanvas>("mask", 200);
    Object::create("backdrop")->addComponent<TextCanvas>("backdrop", -10);
    Object::create("scene2")->addComponent<TextCanvas>("scene2", 0);
    std::vector<std::string> order;
    for (const Draw& d : drawn(r))
        if (d.kind == Draw::Kind::Text) order.push_back(d.text);
    EXPECT_EQ(order, (std::vector<std::string>{"backdrop", "scene", "scene2", "layers", "mask"}));
}

TEST_F(RendererTest, SpriteRendererPlacesMirrorsAndFillsItsSprite) {
    Renderer& r = makeRenderer();
    SpriteRenderer* s = spriteAt("s", {1, 1, 0}, {1.0f, 0.5f});
    s->object().transform().localScale() = {-2, 1, 1};  // facing left, twice as wide

    const Draw whole = drawn(r).back();
    EXPECT_NEAR(whole.left, 360 + 100 - 100, 1e-2);
    EXPECT_NEAR(whole.right, 360 + 100 + 100, 1e-2);
    EXPECT_NEAR(whole.top, 640 - 100 - 25, 1e-2);
    EXPECT_NEAR(whole.bottom, 640 - 100 + 25, 1e-2);
    // Mirrored: the left edge on screen shows the right edge of the picture.
    for (const Vertex& v : whole.vertices)
        EXPECT_NEAR(v.u, v.x < 400 ? 1.0f : 0.0f, 1e-4) << v.x;

    // The warning fill: a material float drives how much of the sprite shows.
    s->object().transform().localScale() = {1, 1, 1};
    s->setFill("_jindu", FillMethod::Horizontal);
    EXPECT_EQ(drawn(r).back().right - drawn(r).back().left, 100);  // unset: whole
    s->setFloat("_jindu", 0.25f);
    const Draw quarter = drawn(r).back();
    EXPECT_NEAR(quarter.left, 410, 1e-2);
    EXPECT_NEAR(quarter.right, 435, 1e-2);
    s->setFloat("_jindu", 0.0f);
    EXPECT_EQ(drawn(r).back().sprite, "");  // only the background is left

    s->setFill("_jindu", FillMethod::Radial);
    s->setFloat("_jindu", 0.25f);  // clockwise from the top: the top-right quarter
    const Draw radial = drawn(r).back();
    EXPECT_NEAR(radial.left, 460, 1e-2);
    EXPECT_NEAR(radial.right, 510, 1e-2);
    EXPECT_NEAR(radial.top, 515, 1e-2);
    EXPECT_NEAR(radial.bottom, 540, 1e-2);
}

// A hit effect's clip steps its sprite's place, size and fade without writing them each frame:
// what is drawn is the clip's latest step all the same, however many frames went undrawn.
TEST_F(RendererTest, AClipDrivenSpriteIsDrawnAtItsClipsLatestStep) {
    Renderer& r = makeRenderer();
    engine.addSubsystem(std::make_unique<TweenSystem>());
    SpriteRenderer* s = spriteAt("spark", {0, 0, 0});
    s->setColor({1.0f, 0.5f, 0.25f, 1.0f});
    AnimationClip show;
    show.name = "show";
    show.duration = 10.0f;
    show.position = {{0.0f, {0, 0, 0}}, {10.0f, {10, 0, 0}}};
    show.scale = {{0.0f, {1, 1, 1}}, {10.0f, {3, 3, 1}}};
    show.alpha = {{0.0f, 1.0f}, {10.0f, 0.0f}};
    auto* anim = s->object().addComponent<Animation>();
    anim->addClip(show);
    ASSERT_TRUE(anim->play());
    for (int frame = 0; frame < 250; ++frame) engine.frame(0.02f);  // five seconds, none drawn

    const Draw d = drawn(r).back();
    EXPECT_NEAR((d.left + d.right) / 2, 360 + 5 * 100, 0.5) << "half way along";
    EXPECT_NEAR(d.right - d.left, 2 * 100, 0.5) << "twice its size";
    EXPECT_NEAR(d.color.a, 0.5f, 1e-3f) << "half faded";
    EXPECT_FLOAT_EQ(d.color.g, 0.5f);
}

TEST_F(RendererTest, LinePointsAreInTheObjectsOwnSpace) {
    Renderer& r = makeRenderer();
    Object* beam = Object::create("beam");
    beam->transform().localPosition() = {1, 0, 0};
    beam->transform().localRotation() = 90;
    auto* line = beam->addComponent<LineRenderer>();
    line->setPositions({{0, 0, 0}, {2, 0, 0}});
    line->setWidth(0.1f);

    const Draw& d = drawn(r).back();
    EXPECT_NEAR(d.left, 455, 1e-2);
    EXPECT_NEAR(d.right, 465, 1e-2);
    EXPECT_NEAR(d.top, 440, 1e-2);
    EXPECT_NEAR(d.bottom, 640, 1e-2);
}

TEST_F(RendererTest, SpriteByNameAppearsOnceItIsLoaded) {
    Renderer& r = makeRenderer();
    auto& loader = engine.addSubsystem(std::make_unique<AssetLoader>(std::make_shared<AssetCatalogue>()));
    Object* o = Object::create("map");
    auto* s = o->addComponent<SpriteRenderer>();
    s->setSprite("BackGround");
    EXPECT_EQ(s->sprite(), nullptr);
    EXPECT_EQ(drawn(r).size(), 1u);  // background only

    auto bg = std::make_shared<Sprite>();
    bg->name = "BackGround";
    bg->desc.width = 1504;
    bg->desc.height = 2048;
    loader.putSprite(bg);
    ASSERT_NE(s->sprite(), nullptr);
    // Without a drawn size it covers its pixels at 100 per world unit.
    EXPECT_FLOAT_EQ(s->drawnSize().x, 15.04f);
    EXPECT_FLOAT_EQ(s->drawnSize().y, 20.48f);
    EXPECT_EQ(drawn(r).back().sprite, "BackGround");
}

TEST_F(RendererTest, RenderComponentsReadTheirTemplateFields) {
    ComponentRegistry registry;
    registerEngineComponents(registry);
    Template::setRegistry(&registry);
    nlohmann::json tree = R"({
        "name": "Warn_3",
        "components": [{"type": "SpriteRenderer", "sprite": "warn", "size": [4, 1], "color": "#ff000080",
                        "flipX": true, "sortOrder": 3, "fillProperty": "_jindu", "fillMethod": "vertical",
                        "material": {"_jindu": 0.5}}],
        "children": [
            {"name": "Line", "components": [{"type": "LineRenderer", "points": [[0, 0], [4, 0, 0]], "width": 0.2}]},
            {"name": "Cam", "components": [{"type": "Camera", "size": 8}]}
        ]
    })"_json;
    Object* o = Template("Warn_3", tree).instantiate();
    Template::setRegistry(nullptr);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(Log::count(LogKind::Error), 0u);

    auto* s = o->getComponent<SpriteRenderer>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->spriteName(), "warn");
    EXPECT_EQ(s->drawnSize(), (Vec2{4, 1}));
    EXPECT_NEAR(s->color().a, 0.5f, 0.01f);
    EXPECT_TRUE(s->flipX());
    EXPECT_EQ(s->sortOrder(), 3);
    EXPECT_EQ(s->fillMethod(), FillMethod::Vertical);
    EXPECT_FLOAT_EQ(s->fillAmount(), 0.5f);
    auto* line = o->find("Line")->getComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->positions(), (std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}}));
    EXPECT_FLOAT_EQ(line->width(), 0.2f);
    EXPECT_FLOAT_EQ(o->find("Cam")->getComponent<Camera>()->size(), 8.0f);
}
