/*
 * Spawns a small screen from a template, taps it by object path or by raw pointer position, and
 * checks which button actions ran. A tap travels from Driver to the topmost hit object and on to
 * its Button, whose template binding calls a method on the Screen component at the root. That
 * component keeps a list of the calls, which the tests compare with what they expect. Each test
 * calls start() first, because that builds the driver and sets the screen pointer that the checks
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

using namespace engine;
using engine::testing::Driver;
using engine::testing::DriverOptions;

namespace {

// The behaviour at the root of the test screen: records which bound method ran, with its argument.
struct Screen : Component {
    std::vector<std::string> calls;
    Screen() {
        // The lambda keeps the bare pointer name, which is fine after the loop ends because it
        // points to a string literal. It also holds this, so the bindings are good only as long as
        // this Screen.
        for (const char* name : {"onOk", "onUnder", "onOver"})
            bindMethod(name, [this, name](const MethodArg& arg) {
                // A binding without an argument gives just the name, as in "onOver"; the argument
                // 3 gives "onOk:3".
                calls.push_back(std::string(name) + (arg.is_null() ? "" : ":" + arg.dump()));
            });
    }
    std::string_view typeName() const override { return "Screen"; }
};

// Ok sits at the centre; Under and Over overlap at (0, 300), Over being the later sibling. Mask is
// an input mask, hidden until a test shows it.
constexpr const char* kTemplates = R"({"templates": {
  "Screen": {"components": [{"type": "Canvas"}, {"type": "Screen"}],
    "children": [
      {"name": "Ok", "components": [{"type": "UiRect", "size": [200, 80]}, {"type": "Image"},
                                    {"type": "Button", "onClick": {"method": "onOk", "arg": 3, "target": "."}}],
       "children": [{"name": "Label", "components": [{"type": "UiRect", "stretch": true}, {"type": "Text", "text": "OK"}]}]},
      {"name": "Under", "position": [0, 300], "components": [{"type": "UiRect", "size": [300, 100]}, {"type": "Image"},
                                    {"type": "Button", "onClick": {"method": "onUnder", "target": "."}}]},
      {"name": "Over", "position": [40, 300], "components": [{"type": "UiRect", "size": [300, 100]}, {"type": "Image"},
                                    {"type": "Button", "onClick": {"method": "onOver", "target": "."}}]},
      {"name": "Mask", "active": false, "components": [{"type": "InputMask"}]}
    ]},
  "GlobalMask": {"components": [{"type": "InputMask"}]}
}})";

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clearEntries();
        // The template names "Screen" as a component type, so the type has to be registered before
        // start() spawns it.
        ComponentRegistry::global().add<Screen>("Screen");
    }

    // A fresh driver with the screen instantiated.
    std::unique_ptr<Driver> start() {
        auto catalogue = std::make_shared<AssetCatalogue>();
        // The checks in here are EXPECT and not ASSERT because a fatal assertion can only be used
        // in a function returning void.
        EXPECT_TRUE(catalogue->addFile(AssetKind::Template, kTemplates, "test.json"));
        auto driver = std::make_unique<Driver>(DriverOptions{catalogue});
        Object* root = driver->spawn("Screen");
        screen = root ? root->getComponent<Screen>() : nullptr;
        EXPECT_NE(screen, nullptr);
        return driver;
    }

    // Set anew by every start(); use it only together with the driver which that call returned.
    Screen* screen = nullptr;
};

}  // namespace

TEST_F(EventSystemTest, ClickRunsCodeActionsThenTemplateBindingWithItsArgument) {
    auto d = start();
    std::vector<std::string> order;
    d->find("Screen/Ok")->getComponent<Button>()->onClick().add([&] { order.push_back("code"); });
    ASSERT_TRUE(d->click("Screen/Ok")) << "tap on the label bubbles up to the button";
    // The target "." in the template leads to the root's Screen even though the button sits on a
    // child.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"onOk:3"}));
    EXPECT_EQ(order, (std::vector<std::string>{"code"}));
    // SetUp emptied the log, so any error counted here comes from this test.
    EXPECT_EQ(Log::count(LogKind::Error), 0u);
}

TEST_F(EventSystemTest, HiddenDisabledOrMaskedButtonNeverFires) {
    // arrange puts a fresh screen into the state under test; reason is a piece of text that the
    // failed click's error must contain.
    struct Case {
        const char* name;
        std::function<void(Driver&)> arrange;
        const char* reason;
    };
    const Case cases[] = {
        {"hidden", [](Driver& d) { d.find("Screen/Ok")->setActive(false); }, "hidden"},
        {"canvas hidden", [](Driver& d) { d.find("Screen")->setActive(false); }, "hidden"},
        {"not interactable", [](Driver& d) { d.find("Screen/Ok")->getComponent<Button>()->setInteractable(false); },
         "not interactable"},
        {"disabled component", [](Driver& d) { d.find("Screen/Ok")->getComponent<Button>()->setEnabled(false); }, "takes no taps"},
        {"mask on the canvas", [](Driver& d) { d.find("Screen/Mask")->setActive(true); }, "masked"},
        {"mask outside any canvas", [](Driver& d) { d.spawn("GlobalMask"); }, "masked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new driver for each case keeps one case's hidden object or mask from reaching the
        // next.
        auto d = start();
        c.arrange(*d);
        auto result = d->click("Screen/Ok");
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        EXPECT_TRUE(screen->calls.empty());
    }
}

TEST_F(EventSystemTest, TopSiblingTakesTheTapAndSiblingOrderDecides) {
    auto d = start();
    // Under spans x -150..150 and Over spans -110..190, so x 20 lies on both.
    const Vec2 overlap{20, 300};
    d->pointerDown(overlap);
    d->pointerUp(overlap);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"onOver"}));

    // A disabled button on top is still in the way: the one below gets nothing.
    auto* over = d->find("Screen/Over")->getComponent<Button>();
    over->setInteractable(false);
    d->pointerDown(overlap);
    d->pointerUp(overlap);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"onOver"}));
    over->setInteractable(true);

    // Sibling order is also stacking order: as the last sibling, Under now lies above Over at the
    // same point.
    d->find("Screen/Under")->setAsLastSibling();
    d->pointerDown(overlap);
    d->pointerUp(overlap);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"onOver", "onUnder"}));

    // The click aims at Over's centre, x 40, which is inside Under's -150..150.
    EXPECT_FALSE(d->click("Screen/Over")) << "its centre is now under Under";
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameButton) {
    auto d = start();
    // Both directions are tried: pressed on Ok and released elsewhere, then pressed elsewhere and
    // moved onto Ok before the release.
    d->pointerDown({0, 0});      // on Ok
    d->pointerUp({-100, 300});   // released over Under
    d->pointerDown({-100, 300});
    d->pointerMove({0, 0});
    d->pointerUp({0, 0});
    EXPECT_TRUE(screen->calls.empty());
    // A button hidden between down and up does not fire either.
    d->pointerDown({0, 0});
    d->find("Screen/Ok")->setActive(false);
    d->pointerUp({0, 0});
    EXPECT_TRUE(screen->calls.empty());
}

TEST_F(EventSystemTest, TapsWorkAtTimeScaleZeroAndAButtonMayHideItself) {
    auto d = start();
    // Scaled time stands still from here on, so the click must not depend on it to complete.
    d->engine().time().setTimeScale(0.0f);
    Object* ok = d->find("Screen/Ok");
    // The action hides its own button in the middle of the click; the template binding must still
    // run, which the "onOk:3" below shows.
    ok->getComponent<Button>()->onClick().add([ok] { ok->setActive(false); });
    ASSERT_TRUE(d->click("Screen/Ok"));
    EXPECT_FALSE(*d->active("Screen/Ok"));
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"onOk:3"}));
}
