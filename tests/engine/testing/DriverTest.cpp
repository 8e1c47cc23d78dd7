/*
 * Drives a small screen as a player would, through a Driver that finds objects by path, clicks
 * them and steps time. The template names component types and method names as strings; these meet
 * the C++ side through the component registry and bindMethod, so both spellings must agree. One
 * click runs from the button's onClick to a bound method on Shop, which changes the text and shows
 * the panel. The second test covers the clock and the device calls that the driver records.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::testing::Driver;
using engine::testing::DriverOptions;

namespace {

// A tiny shop screen: the buy button counts up and shows the reward panel; the panel's opening
// animation tells the shop when it has finished; the panel's close button hides it again.
struct Shop : Component {
    Ref<Text> countText;
    Ref<Object> reward;
    int bought = 0;
    bool opened = false;
    Shop() {
        bindMethod("onBuy", [this](const MethodArg& arg) {
            // The amount comes from "arg" in the template, 10 for each click.
            bought += arg.get<int>();
            countText->setText(std::to_string(bought));
            reward->setActive(true);
            // Moves the panel behind Buy in the child order and so on top of it on screen; without
            // this, the later sibling Buy would stay above the panel.
            reward->setAsLastSibling();
        });
        bindMethod("onClose", [this] { reward->setActive(false); });
    }
    void readFields(FieldReader& r) override {
        // Ties the reference to the object that the template names under "countText".
        r.part("countText", countText);
        r.part("reward", reward);
    }
    std::string_view typeName() const override { return "Shop"; }
};

struct RewardPanel : Component {
    bool opened = false;
    // Runs when the "open" clip ends, as its onEnd names this method.
    RewardPanel() { bindMethod("openAni", [this] { opened = true; }); }
    std::string_view typeName() const override { return "RewardPanel"; }
};

// Positions matter here. Board, 500 x 500 around the centre, covers Buy, 200 x 80 at the same
// centre. Close spans about -230 to -170 in height, inside Board, but is the later sibling and so
// stays clickable. Reward is listed first and inactive, which lets the test see it move to the
// end.
constexpr const char* kTemplates = R"({"templates": {
  "ShopScreen": {"components": [{"type": "Canvas"}, {"type": "Shop", "countText": "Count", "reward": "Reward"}],
    "children": [
      {"name": "Reward", "active": false, "components": [{"type": "RewardPanel"},
          {"type": "Animation", "clips": [{"name": "open", "duration": 5, "onEnd": "openAni"}]}],
       "children": [{"name": "Board", "components": [{"type": "UiRect", "size": [500, 500]}, {"type": "Image"}]},
                    {"name": "Close", "position": [0, -200], "components": [{"type": "UiRect", "size": [120, 60]},
                      {"type": "Image"}, {"type": "Button", "onClick": {"method": "onClose", "target": "."}}]}]},
      {"name": "Count", "position": [0, 500], "components": [{"type": "Text", "text": "0"}]},
      {"name": "Buy", "components": [{"type": "UiRect", "size": [200, 80]}, {"type": "Image", "sprite": "btn_buy"},
                                     {"type": "Button", "onClick": {"method": "onBuy", "arg": 10, "target": "."}}]}
    ]}
}})";

}  // namespace

TEST(DriverTest, ClicksThroughATemplateAsAPlayerWould) {
    Log::setEcho(false);
    Log::clearEntries();
    // The names given here are the "type" strings of the template, and must be registered before
    // the screen is spawned.
    ComponentRegistry::global().add<Shop>("Shop");
    ComponentRegistry::global().add<RewardPanel>("RewardPanel");
    auto catalogue = std::make_shared<AssetCatalogue>();
    ASSERT_TRUE(catalogue->addFile(AssetKind::Template, kTemplates, "shop.json"));
    catalogue->addSprite("btn_buy", SpriteDesc{});
    Driver d(DriverOptions{catalogue});
    ASSERT_TRUE(d.spawn("ShopScreen"));
    d.step();
    EXPECT_EQ(d.sprite("ShopScreen/Buy"), "btn_buy");

    auto result = d.click("ShopScreen/Buy");
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(d.text("ShopScreen/Count"), "10");
    EXPECT_EQ(d.active("ShopScreen/Reward"), true);
    // Reward has gone from index 0 to index 2 through setAsLastSibling.
    EXPECT_EQ(d.childNames("ShopScreen"), (std::vector<std::string>{"Count", "Buy", "Reward"}));
    EXPECT_EQ(d.siblingIndex("ShopScreen/Reward"), 2);

    // The open panel's board lies over the buy button.
    auto covered = d.click("ShopScreen/Buy");
    EXPECT_FALSE(covered);
    EXPECT_NE(covered.error.find("covered by 'ShopScreen/Reward/Board'"), std::string::npos) << covered.error;
    // The refused click must not have reached onBuy, so the count stays at 10.
    EXPECT_EQ(d.text("ShopScreen/Count"), "10");

    auto* panel = d.find("ShopScreen/Reward")->getComponent<RewardPanel>();
    // The panel is already visible, but its clip has not ended, so the callback has not run.
    EXPECT_FALSE(panel->opened);
    // Brings the one playing clip to its end without stepping through its duration of 5, and
    // returns how many were finished.
    EXPECT_EQ(d.finishAnimations(), 1);
    EXPECT_TRUE(panel->opened);

    ASSERT_TRUE(d.click("ShopScreen/Reward/Close"));
    EXPECT_EQ(d.active("ShopScreen/Reward"), false);
    auto hidden = d.click("ShopScreen/Reward/Close");
    EXPECT_FALSE(hidden);
    // The path still resolves, since closing only deactivates the panel; the error must say
    // hidden, not missing.
    EXPECT_NE(hidden.error.find("hidden"), std::string::npos);
    EXPECT_FALSE(d.click("ShopScreen/Nowhere"));
    EXPECT_FALSE(d.text("ShopScreen/Nowhere"));
    ASSERT_TRUE(d.click("ShopScreen/Buy"));
    // With the panel gone Buy can be reached again: 10 + 10.
    EXPECT_EQ(d.text("ShopScreen/Count"), "20");
    EXPECT_EQ(Log::count(LogKind::Error), 0u);
}

TEST(DriverTest, StartsOnTheProjectAssetsAndStepsTheClock) {
    Log::setEcho(false);
    Driver d;
    double before = d.clock().real;
    d.steps(3, 0.5f);
    // Three steps of 0.5 make 1.5. The real clock is compared with its earlier reading, as it need
    // not start at zero, whereas the new engine's unscaled time does.
    EXPECT_DOUBLE_EQ(d.clock().real - before, 1.5);
    EXPECT_FLOAT_EQ(d.engine().time().unscaledTime(), 1.5f);
    EXPECT_EQ(d.device().platformTag(), "editor");
    EXPECT_TRUE(d.runUntil([&] { return d.engine().time().frameCount() >= 5; }, 10));
    d.device().setHapticsEnabled(true);
    d.device().impactMedium();
    ASSERT_TRUE(d.device().openUrl("https://example.com/store"));
    // The one impact is recorded by the driver, where the test can count it; haptics are switched
    // on first.
    EXPECT_EQ(d.haptics().size(), 1u);
    EXPECT_EQ(d.openedUrls(), (std::vector<std::string>{"https://example.com/store"}));
}
