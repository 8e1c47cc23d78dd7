/*
 * Lays a VideoOverlayView over a game with one button and checks when that button can be clicked.
 * The VideoOverlay holds the playing state and is passed to the view by reference, so it can serve
 * several games in turn. After a video begins or ends, the tests step the driver before they look
 * at the view or click.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/sdk/VideoOverlay.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VideoOverlayView.h"

// While a stand-in video plays, the overlay covers the game and takes its taps.
TEST(VideoOverlayViewTest, CoversTheGameWhileAVideoPlays) {
    engine::Log::setEcho(false);
    engine::VideoOverlay overlay;  // outlives the engine, as the process's does
    // Locals are destroyed in reverse order, so declaring the driver after the overlay makes the
    // engine and its view go first.
    engine::testing::Driver driver({.catalogue = std::make_shared<engine::AssetCatalogue>()});
    engine::Object* ui = engine::Object::create("UI");
    ui->addComponent<engine::Canvas>();
    engine::Object* ok = engine::Object::create("Ok", ui);
    ok->addComponent<engine::UiRect>()->size = {200, 100};
    ok->addComponent<engine::Image>();
    int clicks = 0;
    ok->addComponent<engine::Button>()->onClick().add([&] { ++clicks; });
    driver.step();

    auto& view = driver.engine().addSubsystem(std::make_unique<engine::VideoOverlayView>(overlay));
    auto id = overlay.begin(3.0);
    driver.step();
    EXPECT_TRUE(view.visible());
    EXPECT_FALSE(driver.click("UI/Ok").ok);
    EXPECT_EQ(clicks, 0);

    // The id from begin() names the video to end; the step after it lets the view catch up.
    overlay.end(id);
    driver.step();
    EXPECT_FALSE(view.visible());
    EXPECT_TRUE(driver.click("UI/Ok").ok);
    EXPECT_EQ(clicks, 1);
}

// A game closed while a stand-in video plays leaves nothing over the next game in the process.
TEST(VideoOverlayViewTest, AVideoCutOffByTheGamesEndCoversNothingAfterIt) {
    engine::Log::setEcho(false);
    engine::VideoOverlay overlay;
    // Builds one complete game on the shared overlay. Its button has no action because only the
    // result of the click is checked.
    auto game = [&overlay] {
        auto driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.catalogue = std::make_shared<engine::AssetCatalogue>()});
        engine::Object* ui = engine::Object::create("UI");
        ui->addComponent<engine::Canvas>();
        engine::Object* ok = engine::Object::create("Ok", ui);
        ok->addComponent<engine::UiRect>()->size = {200, 100};
        ok->addComponent<engine::Image>();
        ok->addComponent<engine::Button>();
        driver->engine().addSubsystem(std::make_unique<engine::VideoOverlayView>(overlay));
        driver->step();
        return driver;
    };
    auto first = game();
    (void)overlay.begin(30.0);
    // The id was dropped, so nothing in this test ends the video by hand.
    first->step();
    EXPECT_FALSE(first->click("UI/Ok").ok);
    // Destroying the driver alone must stop the video, and do so before the next game is built.
    first.reset();
    EXPECT_FALSE(overlay.showing());

    auto next = game();
    EXPECT_TRUE(next->click("UI/Ok").ok);
}
