/*
 * Exercises the widgets of a settings panel, the canvas that paints and hit-tests them, and the
 * fitting of text and sprite labels. The WidgetTest fixture spawns the panel from a template, and
 * its tests act either through widget setters, as game code would, or through Driver, as a player
 * would. What the widgets report arrives in listeners added by the test and in the call list of
 * the Panel component. Painting is checked with Painter subclasses that record instead of drawing.
 * The text and label tests at the end need no driver and use the shared TextMetrics or the label
 * layout function directly.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "engine/render/ScreenPainter.h"
#include "engine/render/TextMetrics.h"

using namespace engine;
using engine::testing::Driver;
using engine::testing::DriverOptions;

namespace {

// A settings panel's behaviour: counts what its widgets report through template bindings.
struct Panel : Component {
    std::vector<std::string> calls;
    Panel() {
        // Arguments are written with dump(), so strings keep their quotes, as in onItem:"A", while
        // a bool reads onText:true.
        for (const char* name : {"onMusic", "onText", "onSubmit", "onItem"})
            bindMethod(name, [this, name](const MethodArg& arg) { calls.push_back(std::string(name) + ":" + arg.dump()); });
    }
    std::string_view typeName() const override { return "Panel"; }
};

// The tests depend on this layout. Positions and sizes feed their expected numbers, Hide reports
// through onText, and List has to stay the last child for the clip check in the painting test.
// Paths such as "Music/Fill" start below the template's root.
constexpr const char* kTemplates = R"({"templates": {
  "Panel": {"components": [{"type": "Canvas"}, {"type": "Panel"}],
    "children": [
      {"name": "Music", "position": [0, 400], "components": [{"type": "UiRect", "size": [400, 40]}, {"type": "Image"},
        {"type": "Slider", "value": 0.5, "fill": "Music/Fill", "onValueChanged": {"method": "onMusic", "target": "."}}],
       "children": [{"name": "Fill", "components": [{"type": "UiRect", "stretch": true},
                                                     {"type": "Image", "fillMethod": "horizontal", "raycastTarget": false}]}]},
      {"name": "Hide", "position": [0, 300], "components": [{"type": "UiRect", "size": [80, 80]}, {"type": "Image"},
        {"type": "Toggle", "checkmark": "Hide/Mark", "onValueChanged": {"method": "onText", "target": "."}}],
       "children": [{"name": "Mark", "components": [{"type": "Image", "raycastTarget": false}]}]},
      {"name": "Code", "position": [0, 200], "components": [{"type": "UiRect", "size": [400, 60]}, {"type": "Image"},
        {"type": "InputField", "characterLimit": 6, "textComponent": "Code/Text", "placeholder": "Code/Hint",
         "onSubmit": {"method": "onSubmit", "target": "."}}],
       "children": [{"name": "Text", "components": [{"type": "Text"}]},
                    {"name": "Hint", "components": [{"type": "Text", "text": "enter a code"}]}]},
      {"name": "List", "position": [0, -300], "components": [{"type": "UiRect", "size": [300, 200]}, {"type": "Image"},
        {"type": "ScrollView", "content": "List/Content", "normalizedPosition": [0, 1]}],
       "children": [{"name": "Content", "components": [{"type": "UiRect", "size": [300, 600], "pivot": [0.5, 1]},
                                                        {"type": "GridLayout", "cellSize": [100, 100], "columns": 3}],
         "children": [
           {"name": "A", "components": [{"type": "UiRect"}, {"type": "Image"}, {"type": "Button", "onClick": {"method": "onItem", "arg": "A", "target": "."}}]},
           {"name": "B", "components": [{"type": "UiRect"}, {"type": "Image"}]},
           {"name": "Gone", "active": false, "components": [{"type": "UiRect"}]},
           {"name": "C", "components": [{"type": "UiRect"}, {"type": "Image"}]},
           {"name": "D", "components": [{"type": "UiRect"}, {"type": "Image"}]},
           {"name": "Last", "components": [{"type": "UiRect"}, {"type": "Image"}, {"type": "Button", "onClick": {"method": "onItem", "arg": "Last", "target": "."}}]}
         ]}]}
    ]}
}})";

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clearEntries();
        // Must precede the spawn below, since the template refers to the component type by this
        // name.
        ComponentRegistry::global().add<Panel>("Panel");
        auto catalogue = std::make_shared<AssetCatalogue>();
        ASSERT_TRUE(catalogue->addFile(AssetKind::Template, kTemplates, "test.json"));
        d = std::make_unique<Driver>(DriverOptions{catalogue});
        Object* root = d->spawn("Panel");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use panel
        // without checking it.
        ASSERT_TRUE(root);
        panel = root->getComponent<Panel>();
    }

    // Gives null both when the path finds no object and when the object lacks the component.
    template <class T>
    T* widget(const char* path) {
        Object* o = d->find(path);
        return o ? o->getComponent<T>() : nullptr;
    }

    std::unique_ptr<Driver> d;
    // Belongs to the object tree spawned in d, so it must not be used after d is gone.
    Panel* panel = nullptr;
};

}  // namespace

TEST_F(WidgetTest, ValuesSetFromCodeDoNotNotifyButThePlayersDo) {
    auto* music = widget<Slider>("Panel/Music");
    auto* hide = widget<Toggle>("Panel/Hide");
    std::vector<float> sliderCalls;
    std::vector<bool> toggleCalls;
    music->onValueChanged().add([&](float v) { sliderCalls.push_back(v); });
    hide->onValueChanged().add([&](bool on) { toggleCalls.push_back(on); });

    // What a layer's init does when it opens.
    music->setValue(0.8f);
    // Both kinds of setter are tried on each widget, and both have to stay silent. The last value
    // set is the one that must show, hence 0.2 in the fill and no check mark below.
    music->setValueWithoutNotify(0.2f);
    hide->setIsOn(true);
    hide->setValueWithoutNotify(false);
    // The step gives a notification that was merely put off the chance to turn up before the
    // checks.
    d->step();
    EXPECT_TRUE(sliderCalls.empty());
    EXPECT_TRUE(toggleCalls.empty());
    EXPECT_TRUE(panel->calls.empty());
    EXPECT_FLOAT_EQ(*d->fill("Panel/Music/Fill"), 0.2f);
    EXPECT_FALSE(*d->active("Panel/Hide/Mark"));

    // Driver's calls stand for the player's input, so unlike the setters above they notify the
    // listeners and the template bindings.
    ASSERT_TRUE(d->setSlider("Panel/Music", 0.75f));
    ASSERT_TRUE(d->setToggle("Panel/Hide", true));
    ASSERT_EQ(sliderCalls.size(), 1u);
    EXPECT_NEAR(sliderCalls[0], 0.75f, 1e-4f);
    EXPECT_EQ(toggleCalls, (std::vector<bool>{true}));
    EXPECT_TRUE(*d->active("Panel/Hide/Mark"));
    ASSERT_EQ(panel->calls.size(), 2u) << "template bindings get the new value";
    // The slider was moved first, so its call is at index 0 and the toggle's at index 1.
    EXPECT_EQ(panel->calls[1], "onText:true");
    // rfind with position 0 tests for a prefix. Stopping at 0.7 lets a value a hair under 0.75,
    // such as 0.7499, pass too.
    EXPECT_EQ(panel->calls[0].rfind("onMusic:0.7", 0), 0u) << panel->calls[0];

    // Dragging along the slider follows the pointer from the first move and stops at the ends.
    ASSERT_TRUE(d->drag("Panel/Music", {400, 0}, 2));
    // The slider is 400 wide, so a drag of 400 to the right ends at or beyond its right end from
    // any starting point on it, and the value is held at 1.
    EXPECT_FLOAT_EQ(music->value(), 1.0f);
    EXPECT_FLOAT_EQ(sliderCalls.back(), 1.0f);
}

TEST_F(WidgetTest, InputFieldTypesDeletesAndSubmitsWithinItsLimit) {
    auto* code = widget<InputField>("Panel/Code");
    std::vector<std::string> changes;
    code->onValueChanged().add([&](const std::string& t) { changes.push_back(t); });
    // Setting the text from code is silent here as well, so changes stays empty until the first
    // typing.
    code->setText("old");
    EXPECT_TRUE(changes.empty());
    // An empty field shows its placeholder again; the next typing hides it.
    code->setText("");
    EXPECT_TRUE(*d->active("Panel/Code/Hint"));

    ASSERT_TRUE(d->type("Panel/Code", "礼包\tAB"));  // the tab is dropped
    EXPECT_EQ(*d->text("Panel/Code/Text"), "礼包AB");
    EXPECT_FALSE(*d->active("Panel/Code/Hint"));
    d->pressKey(SDLK_BACKSPACE);
    EXPECT_EQ(code->text(), "礼包A") << "Backspace removes one whole character";
    // Three of the six places are taken by now, so only 1, 2 and 3 of the five digits fit.
    ASSERT_TRUE(d->type("Panel/Code", "12345"));
    EXPECT_EQ(code->text(), "礼包A123") << "cut at 6 characters";
    d->pressKey(SDLK_RETURN);
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"onSubmit:\"礼包A123\""}));
    // There is one entry for each input that changed the text, not one for each character. The two
    // setText calls and Return add none.
    EXPECT_EQ(changes, (std::vector<std::string>{"礼包AB", "礼包A", "礼包A123"}));

    // A tap elsewhere takes the focus: typing goes nowhere.
    d->pointerDown({0, 600});
    d->pointerUp({0, 600});
    // Pushed as raw input because d->type() is given a field to type into, whereas this text
    // should reach a field only if one still had the focus.
    d->input().pushText("x");
    d->step();
    EXPECT_EQ(code->text(), "礼包A123");
}

TEST_F(WidgetTest, GridPlacesActiveChildrenRowByRow) {
    // The list's viewport spans y -400..-200; its content hangs from the viewport's top, 300 wide,
    // in 3 columns of 100. The inactive cell takes no place.
    struct Cell {
        const char* name;
        Vec2 centre;
    };
    // The list starts scrolled to the top, so the first row's centre is 50 below -200, at y -250.
    // Gone is skipped, which makes C the third cell: its centre is at x -150 + 250 = 100. D then
    // opens the second row at y -350.
    for (const Cell& c : {Cell{"A", {-100, -250}}, Cell{"B", {0, -250}}, Cell{"C", {100, -250}},
                          Cell{"D", {-100, -350}}, Cell{"Last", {0, -350}}}) {
        SCOPED_TRACE(c.name);
        auto r = d->rect(std::string("Panel/List/Content/") + c.name);
        // Fatal, because the checks below read through r.
        ASSERT_TRUE(r);
        EXPECT_FLOAT_EQ(r->center().x, c.centre.x);
        EXPECT_FLOAT_EQ(r->center().y, c.centre.y);
        // The cells' UiRects give no size in the template; the 100 comes from the grid's cellSize.
        EXPECT_FLOAT_EQ(r->width, 100.0f);
    }
}

TEST_F(WidgetTest, ScrollViewClipsTapsAndScrollsByDrag) {
    auto* scroll = widget<ScrollView>("Panel/List");
    // In y, 1 is the top of the content and 0 the bottom.
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);
    ASSERT_TRUE(d->click("Panel/List/Content/A"));
    // The content is 600 high and the viewport 200, so there are 400 to scroll. Going to the
    // bottom lifts A's centre from y -250 to 150, far above the viewport's top at -200.
    scroll->setNormalizedPosition({0, 0});
    auto clipped = d->click("Panel/List/Content/A");
    EXPECT_FALSE(clipped) << "scrolled out of the viewport";
    EXPECT_NE(clipped.error.find("out of view"), std::string::npos) << clipped.error;
    scroll->setNormalizedPosition({0, 1});

    // Dragging on a button scrolls the list and is no tap.
    auto dragged = d->drag("Panel/List/Content/A", {0, 150}, 3);
    EXPECT_TRUE(dragged) << dragged.error;
    // Pulling the content up by 150 of the 400 that can be scrolled leaves 1 - 0.375 = 0.625.
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f - 150.0f / 400.0f, 1e-4f);
    // Only 250 are left to scroll, so a pull of 1000 has to stop at the end.
    ASSERT_TRUE(d->drag("Panel/List", {0, 1000}, 2));
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.0f) << "held within the content";
    // The one entry is from the first click; neither the clipped click nor a drag begun on the
    // button adds another.
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"onItem:\"A\""}));
}

TEST_F(WidgetTest, PointerHandlerGetsDownEveryDragAndUp) {
    // Pad ends up spanning x -150..150 and y -250..50, so the points at x 10, 12 and 60 are on it
    // and x 600 is off it.
    Object* pad = Object::create("Pad", d->find("Panel"));
    pad->addComponent<UiRect>()->size = {300, 300};
    pad->transform().localPosition() = {0, -100, 0};
    // A fully transparent image still takes the pointer, so a touch area can be invisible.
    pad->addComponent<Image>()->setAlpha(0.0f);
    auto* handler = pad->addComponent<PointerHandler>();
    std::vector<std::string> seen;
    // Each callback records a different field of the event: where the pointer is, how far it
    // moved, and where the press began.
    handler->onDown = [&](const PointerEventData& e) { seen.push_back("down " + std::to_string(int(e.position.x))); };
    handler->onDragged = [&](const PointerEventData& e) { seen.push_back("drag " + std::to_string(int(e.delta.x))); };
    handler->onUp = [&](const PointerEventData& e) { seen.push_back("up " + std::to_string(int(e.pressPosition.x))); };
    d->pointerDown({10, -100});
    d->pointerMove({12, -100});  // below any drag threshold
    d->pointerMove({60, -100});
    d->pointerMove({600, -100});  // off the pad: the press keeps its receiver
    d->pointerUp({600, -100});
    // Each delta counts from the previous event and not from the press: 12 - 10 = 2, 60 - 12 = 48,
    // 600 - 60 = 540. The release at 600 still reports the press position, 10.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 10", "drag 2", "drag 48", "drag 540", "up 10"}));
}

TEST_F(WidgetTest, CanvasDrawsInSiblingOrderClipsAndSkipsHidden) {
    // Writes each paint call down as text, in order: a sprite by its centre and its alpha in
    // percent, so alpha 0.5 becomes "a50".
    struct Recorder : Painter {
        std::vector<std::string> ops;
        void drawSprite(const Rect& r, const SpriteDraw& s) override {
            ops.push_back("sprite " + std::to_string(int(r.center().x)) + "," + std::to_string(int(r.center().y)) + " a" +
                          std::to_string(int(s.color.a * 100)));
        }
        void drawText(const Rect&, std::string_view t, const TextDraw&) override { ops.push_back("text " + std::string(t)); }
        void drawLine(Vec2, Vec2, float, Color) override {}
        void pushClip(const Rect&) override { ops.push_back("clip"); }
        void popClip() override { ops.push_back("unclip"); }
    } painter;
    // A separate root with its own canvas, so painting it records nothing from the fixture's
    // panel.
    Object* screen = Object::create("Screen");
    screen->addComponent<Canvas>();
    Object* back = Object::create("Back", screen);
    back->addComponent<UiRect>()->size = {10, 10};
    back->addComponent<Image>();
    Object* front = Object::create("Front", screen);
    front->transform().localPosition() = {100, 50, 0};
    front->addComponent<UiRect>()->size = {10, 10};
    front->addComponent<Image>()->setAlpha(0.5f);
    Object* label = Object::create("Label", front);
    label->addComponent<Text>()->setText("hi");
    Object* hidden = Object::create("Hidden", screen);
    hidden->addComponent<Image>();
    hidden->setActive(false);
    screen->getComponent<Canvas>()->paint(painter);
    // A child is drawn right after its parent's own image, so "hi" follows Front. Hidden leaves no
    // entry at all.
    EXPECT_EQ(painter.ops, (std::vector<std::string>{"sprite 0,0 a100", "sprite 100,50 a50", "text hi"}));

    painter.ops.clear();
    d->find("Panel")->getComponent<Canvas>()->paint(painter);
    auto clip = std::find(painter.ops.begin(), painter.ops.end(), "clip");
    ASSERT_NE(clip, painter.ops.end());
    // Counting starts at the first clip, so this shows that the list's clip is closed exactly
    // once.
    EXPECT_EQ(std::count(clip, painter.ops.end(), "unclip"), 1);
    EXPECT_EQ(painter.ops.back(), "unclip") << "the list is the last child and its cells draw inside the clip";
}

// A long list draws and hit-tests only the cells at or near its viewport; a badge that pokes
// out of a cell just outside it still shows where it overlaps.
TEST_F(WidgetTest, AScrolledListPaintsOnlyTheCellsNearItsViewport) {
    // Keeps only the sprite rectangles, which are enough to tell which cells and badges were
    // drawn.
    struct Recorder : Painter {
        std::vector<Rect> sprites;
        void drawSprite(const Rect& r, const SpriteDraw&) override { sprites.push_back(r); }
        void drawText(const Rect&, std::string_view, const TextDraw&) override {}
        void drawLine(Vec2, Vec2, float, Color) override {}
        void pushClip(const Rect&) override {}
        void popClip() override {}
    } painter;
    Object* content = d->find("Panel/List/Content");
    std::vector<Object*> shown;  // every cell and badge of the list
    for (int i = 0; i < 600; ++i) {
        Object* cell = Object::create("Cell" + std::to_string(i), content);
        cell->addComponent<UiRect>();
        cell->addComponent<Image>();
        Object* badge = Object::create("Badge", cell);
        badge->transform().localPosition() = {40, 60, 0};  // its top 25 above the cell's
        badge->addComponent<UiRect>()->size = {30, 30};
        badge->addComponent<Image>();
        shown.push_back(cell);
        shown.push_back(badge);
    }
    auto* scroll = widget<ScrollView>("Panel/List");
    // Five active cells from the template and 600 new ones make 605, which at three to a row need
    // 202 rows of 100, hence 20200.
    scroll->setContentSize({300, 20200});
    // Half of the 20000 that can be scrolled is 10000, exactly 100 rows. The viewport therefore
    // holds two whole rows, and the row below touches its lower edge with only the badges poking
    // in.
    scroll->setNormalizedPosition({0, 0.5f});
    const Rect view = Canvas::nodeOf(*d->find("Panel/List"))->rect;
    // Strict comparisons: rectangles that merely share an edge do not overlap. This matters
    // because the neighbouring rows end exactly at the viewport's edges.
    auto overlaps = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };

    d->find("Panel")->getComponent<Canvas>()->paint(painter);
    int inView = 0;
    for (Object* o : shown) {
        const Rect r = Canvas::nodeOf(*o)->rect;
        if (!overlaps(r, view)) continue;
        ++inView;
        // Looks for an equal rectangle, so the object has to be drawn at the very place its node
        // reports.
        EXPECT_NE(std::find(painter.sprites.begin(), painter.sprites.end(), r), painter.sprites.end()) << o->name();
    }
    EXPECT_GE(inView, 7) << "two rows of cells and badges, and a badge from the row below";
    // The list alone has over 1200 cells and badges. The recording covers the whole panel, so the
    // limit leaves room for the other widgets' images.
    EXPECT_LT(painter.sprites.size(), 60u) << "the cells far out of view are not drawn";

    // A cell in view takes its tap; its parts in view are hit however many cells lie around it.
    const Rect middle = Canvas::nodeOf(*d->find("Panel/List"))->rect;
    RaycastHit hit = d->find("Panel")->getComponent<Canvas>()->raycast(middle.center());
    ASSERT_TRUE(hit.object);
    // The viewport's centre falls on the line between two rows, so any cell or badge is accepted
    // instead of one particular name.
    EXPECT_EQ(hit.object->name().rfind("Cell", 0) == 0 || hit.object->name() == "Badge", true) << hit.object->name();
}

TEST_F(WidgetTest, ImageTakesSpritesByNameOrFromPixels) {
    d->catalogue().addSprite("icon_gold", SpriteDesc{});
    auto* image = widget<Image>("Panel/List");
    image->setSprite("icon_gold");  // not cached yet: it shows once the load completes
    // Until the step below completes the load, the image reports an empty sprite name.
    EXPECT_EQ(*d->sprite("Panel/List"), "");
    d->step();
    EXPECT_EQ(*d->sprite("Panel/List"), "icon_gold");
    image->setSprite("no_such_sprite");
    d->step();
    EXPECT_EQ(*d->sprite("Panel/List"), "icon_gold") << "a failed load keeps what was shown";
    EXPECT_GE(Log::count(LogKind::Error), 1u);

    // Pixels take four bytes each, so a 2 by 2 image needs exactly 16 bytes, and 15 are refused.
    EXPECT_FALSE(image->setPixels("avatar", 2, 2, std::vector<std::uint8_t>(15)));
    ASSERT_TRUE(image->setPixels("avatar", 2, 2, std::vector<std::uint8_t>(16, 255)));
    EXPECT_EQ(image->sprite()->width(), 2.0f);
    // A sprite made from pixels shows at once, with no step in between as a named one needs.
    EXPECT_EQ(*d->sprite("Panel/List"), "avatar");
}

TEST_F(WidgetTest, BadTemplateFieldsAreLoggedAndTheWidgetStillWorks) {
    // The JSON itself is well formed, so adding it succeeds; the bad values are reported when the
    // template is spawned.
    ASSERT_TRUE(d->catalogue().addFile(AssetKind::Template, R"({"templates": {"Bad": {
        "components": [{"type": "Canvas", "sortOrder": "high"}],
        "children": [{"name": "B", "components": [
          {"type": "UiRect", "size": [-5, 10], "colour": 1},
          {"type": "Image", "fillMethod": "diagonal", "fillAmount": 7, "color": "red"},
          {"type": "Text", "align": "justify", "size": 0},
          {"type": "GridLayout", "columns": -2, "align": "bottom"},
          {"type": "Button", "onClick": 12, "interactable": "yes"}]},
          {"name": "S", "components": [{"type": "Slider", "min": 1, "max": 0}]}]}}})", "bad.json"));
    // Leaves only the errors logged by the spawn to be counted.
    Log::clearEntries();
    Object* bad = d->spawn("Bad");
    ASSERT_TRUE(bad);
    EXPECT_GE(Log::count(LogKind::Error), 12u);
    // The template asks for 7, and the fill amount is held to at most 1.
    EXPECT_FLOAT_EQ(bad->find("B")->getComponent<Image>()->fillAmount(), 1.0f) << "clamped";
    EXPECT_TRUE(d->click("Bad/B")) << "interactable kept its default";
}

// A text that fits its box keeps its size; one that grew past it is drawn at the largest size
// that fits, measured with the game's font; without "fit" it keeps its size.
TEST(TextFitTest, ATextThatGrewPastItsBoxShrinksUntilItFits) {
    auto& metrics = engine::TextMetrics::shared();
    ASSERT_TRUE(metrics.ready());
    // A Text can be measured on its own, without an object, a canvas or a driver.
    engine::Text text;
    text.setWrap(false);
    text.setFit(true);
    text.setFontSize(26);
    text.setText("0");
    EXPECT_FLOAT_EQ(text.drawnSize({90, 40}), 26.0f);
    text.setText("9999999");
    const float fitted = text.drawnSize({90, 40});
    EXPECT_LT(fitted, 26.0f);
    EXPECT_LE(metrics.measure("9999999", static_cast<int>(fitted))->x, 90.0f);
    // Together with the line above this pins the result from both sides: the chosen size fits the
    // width of 90, and one size larger does not.
    EXPECT_GT(metrics.measure("9999999", static_cast<int>(fitted) + 1)->x, 90.0f) << "the largest size that fits";
    text.setFit(false);
    EXPECT_FLOAT_EQ(text.drawnSize({90, 40}), 26.0f);
}

// The window draws a text at its size times the window's scale, rounded to whole pixels, and a
// font's widths do not shrink in step: a fitted text must fit at the pixel size it is drawn at
// (the top bar's gold at the game's usual window sizes, and a large one).
TEST(TextFitTest, AFittedTextFitsAtThePixelSizeItIsDrawnAt) {
    auto& metrics = engine::TextMetrics::shared();
    ASSERT_TRUE(metrics.ready());
    for (const char* value : {"1234567890", "2147483647", "98765432", "1004/90"})
        for (const float scale : {0.5f, 0.625f, 1.0f, 1.5f}) {
            SCOPED_TRACE(std::string(value) + " at " + std::to_string(scale));
            engine::Text text;
            text.setWrap(false);
            text.setFit(true);
            text.setFontSize(26);
            text.setText(value);
            const engine::Vec2 box{90, 40};
            const float drawn = text.drawnSize(box, scale);
            // Repeats the window's rounding: size 26 at scale 0.625 is 16.25 and is drawn at 16
            // pixels.
            const auto pixels = [&](float size) { return static_cast<int>(std::lround(size * scale)); };
            const auto measured = metrics.measure(value, pixels(drawn));
            ASSERT_TRUE(measured);
            // The text was measured in pixels, so the box has to be scaled as well: 90 at 0.625 is
            // 56.25 wide.
            EXPECT_LE(measured->x, box.x * scale) << "drawn at " << drawn;
            EXPECT_LE(measured->y, box.y * scale);
            // At 26 the text already has its full font size, so there is no larger one to rule
            // out. Below that, rounding matters: at scale 0.5 both 21 and 22 come to 11 pixels, so
            // where 21 fits, 22 does too and is the one expected.
            if (drawn < 26.0f) {
                EXPECT_GT(metrics.measure(value, pixels(drawn + 1))->x, box.x * scale) << "the largest";
            }
        }
}

// A long session measures ever new values (the gold counter's); the sizes kept stay bounded,
// and a size measured again after the keep was emptied is the same.
TEST(TextFitTest, TheSizesKeptStayBoundedOverEverNewValues) {
    auto& metrics = engine::TextMetrics::shared();
    ASSERT_TRUE(metrics.ready());
    const auto first = metrics.measure("123", 26);
    // Twice as many values as can be kept, so the limit is certain to be reached.
    for (std::size_t i = 0; i < 2 * engine::TextMetrics::kKeptSizes; ++i) {
        // Starting at a million makes each string new and none of them equal to "123".
        metrics.measure(std::to_string(1'000'000 + i), 26);
        ASSERT_LE(metrics.keptSizes(), engine::TextMetrics::kKeptSizes);
    }
    EXPECT_EQ(metrics.measure("123", 26)->x, first->x);
}

// A label sits in the part of its shape that can hold it: a star's middle is half its width.
TEST(SpriteLabelTest, AStarsLabelStaysInItsMiddle) {
    engine::SpriteDesc star;
    star.shape = "star";
    star.label = "新游";
    const auto layout = engine::spriteLabelLayout(star, {-48, -48, 96, 96});
    // Half of the star's width of 96.
    EXPECT_FLOAT_EQ(layout.area.width, 48.0f);
    EXPECT_FLOAT_EQ(layout.size, 24.0f);
    engine::SpriteDesc box;
    box.label = "开始";
    // With no shape given, the label is laid out as on a rectangle and is not shrunk to a middle
    // part.
    EXPECT_FLOAT_EQ(engine::spriteLabelLayout(box, {0, 0, 200, 80}).size, 36.0f) << "a rectangle's label keeps its size";
}
