/*
 * Builds a scene purely in code: each sprite is described by a shape, a colour and an optional
 * label, then hung on a new object. After that the scene runs by itself, as Spin and FillLoop
 * change their own object in update and DemoCanvas paints text and the pointer's dot over the
 * world in the UI pass.
 */
#include "engine/render/DemoScene.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawable.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

std::shared_ptr<const Sprite> shape(const std::string& name, const std::string& kind, Color color, std::string label = {}) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->desc.shape = kind;
    s->desc.width = s->desc.height = 128;
    s->desc.color = color;
    s->desc.outline = {1, 1, 1, 1};
    s->desc.outlineWidth = 6;
    s->desc.cornerRadius = 24;
    s->desc.label = std::move(label);
    return s;
}

// Returns the renderer, not the object, so that a caller can go on to set its fill or sort order,
// or reach the object through it.
SpriteRenderer* addSprite(const std::string& name, std::shared_ptr<const Sprite> sprite, Vec3 at, float size) {
    Object* o = Object::create(name);
    o->transform().localPosition() = at;
    auto* r = o->addComponent<SpriteRenderer>();
    r->setSprite(std::move(sprite));
    r->setSize({size, size});
    return r;
}

struct Spin : Component {
    // Scaling by the frame's time keeps the speed the same at any frame rate: 45 degrees a second,
    // a full turn in 8 seconds.
    void update() override { object().transform().localRotation() += 45.0f * time().deltaTime(); }
};

// Fills its sprite over two seconds, again and again, the way an attack warning does.
struct FillLoop : Component {
    void update() override {
        auto* r = object().getComponent<SpriteRenderer>();
        // Half the time minus its whole part runs from 0 up to 1 every two seconds: at 3 s, t is
        // 1.5 and the fill is 0.5.
        float t = time().time() * 0.5f;
        r->setFloat("_jindu", t - static_cast<float>(static_cast<int>(t)));
    }
};

class DemoCanvas : public Component, public CanvasDrawable {
public:
    void paintCanvas(Painter& p) override {
        TextDraw title;
        title.size = 56;
        title.color = {1.0f, 0.86f, 0.45f, 1};
        p.drawText({-360, 480, 720, 120}, "微光要塞", title);
        TextDraw hint;
        hint.size = 30;
        p.drawText({-360, -600, 720, 80}, "引擎演示：点按屏幕，关闭窗口即可退出", hint);
        // Without an Input subsystem the text is still painted and only the dot is left out.
        if (auto* input = engine().subsystem<Input>(); input && input->pointerHeld()) {
            Vec2 at = input->pointerPosition();
            SpriteDraw dot;
            dot.sprite = dot_.get();
            // Starting 30 units before the pointer on both axes, half of the 60 unit side, centres
            // the dot on it.
            p.drawSprite({at.x - 30, at.y - 30, 60, 60}, dot);
        }
    }

private:
    // Made once with the component and kept by it, so the bare pointer given to each SpriteDraw
    // stays valid while painting.
    std::shared_ptr<const Sprite> dot_ = shape("demo_dot", "circle", {1.0f, 0.35f, 0.3f, 0.9f});
};

}  // namespace

void buildDemoScene(Engine& engine) {
    (void)engine;
    // At the default size the view reaches 6.4 units up and down and 3.6 to each side (360 canvas
    // units at 100 per unit), which the positions below stay within.
    Object* camera = Object::create("Main Camera");
    camera->transform().localPosition() = {0, 0, -10};
    camera->addComponent<Camera>();

    addSprite("Circle", shape("demo_circle", "circle", {0.25f, 0.55f, 0.95f, 1}), {-2, 2.5f}, 1.6f);
    addSprite("Sword", shape("demo_card", "roundrect", {0.55f, 0.3f, 0.75f, 1}, "剑"), {0, 2.5f}, 1.6f);
    addSprite("Diamond", shape("demo_diamond", "diamond", {0.3f, 0.8f, 0.5f, 1}), {2, 2.5f}, 1.6f);
    addSprite("Star", shape("demo_star", "star", {1.0f, 0.8f, 0.2f, 1}), {-1.5f, 0}, 2.2f)->object().addComponent<Spin>();
    auto* warn = addSprite("Warning", shape("demo_warn", "circle", {0.9f, 0.2f, 0.2f, 0.8f}), {1.5f, 0}, 2.2f);
    // The name has to be the one FillLoop writes each frame, or the fill would not move.
    warn->setFill("_jindu", FillMethod::Radial);
    warn->object().addComponent<FillLoop>();
    // Shares the warning's centre and is 0.2 units larger, so the two overlap and the ring gets a
    // sort order of its own.
    addSprite("Ring", shape("demo_ring", "ring", {0.95f, 0.95f, 0.95f, 1}), {1.5f, 0}, 2.4f)->setSortOrder(1);
    // A negative x scale mirrors the sprite left to right and leaves its size alone.
    addSprite("Hero", shape("demo_triangle", "triangle", {0.95f, 0.5f, 0.2f, 1}), {0, -2.5f}, 1.4f)->object().transform().localScale().x = -1;

    Object* beam = Object::create("Beam");
    beam->transform().localPosition() = {-2.5f, -4};
    beam->transform().localRotation() = 15;
    auto* line = beam->addComponent<LineRenderer>();
    line->setPositions({{0, 0, 0}, {5, 0, 0}});
    line->setWidth(0.12f);
    line->setColor({0.4f, 0.9f, 1.0f, 1});

    Object::create("UI")->addComponent<DemoCanvas>();
}

}  // namespace engine
