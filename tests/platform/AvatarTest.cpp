/*
 * Exercises the picture download of Game::netMgr against a loopback HTTP server and checks what
 * reaches the Image components. SetUp registers two routes and starts the server before it makes
 * the shell. A test then asks for pictures, calls settle() to let the requests end, and compares
 * the sprite, the number of requests served and the logged warnings.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

#include "data/player/UniversalUserData.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Image.h"
#include "platform/NetMgr.h"
#include "support/LoopbackServer.h"
#include "support/ShellHarness.h"
#include "support/TestPicture.h"

using engine::LogKind;

namespace {

// A 3x2 PNG of one colour.
std::string smallPng() {
    unsigned char pixels[3 * 2 * 4];
    // Pixel i starts at byte 4 * i, so the last of the six copies fills bytes 20 to 23 of the 24.
    for (int i = 0; i < 6; ++i) {
        const unsigned char colour[4] = {40, 90, 200, 255};
        std::memcpy(pixels + 4 * i, colour, 4);
    }
    return testsupport::pngOf(3, 2, pixels);
}

class AvatarTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.server().Get("/avatar.png", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.set_content(png, "image/png");
        });
        server.server().Get("/gone.png", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.status = 404;
            res.set_content("<html>not here</html>", "text/html");
        });
        // Closes a connection after one request, so a later download cannot ride on one left open
        // by an earlier download.
        server.server().set_keep_alive_max_count(1);
        server.start();
        shell.make(Game::netMgr);
    }

    engine::Ref<engine::Image> newImage(const std::string& name) {
        return engine::Object::create(name)->addComponent<engine::Image>();
    }
    // Frames until the picture requests in flight have finished and their completions ran.
    void settle() {
        // The condition already holds when nothing was sent, which lets the tests also use
        // settle() before checking that no request went out.
        testsupport::pollUntil(engine::http(), [] { return engine::http().pendingCount() == 0; });
        shell.driver().steps(2);
    }
    static std::size_t warnings(const std::string& text) {
        std::size_t n = 0;
        // The comparison adds 0 or 1, so an entry counts once even if it holds the text twice.
        for (const auto& w : logged(LogKind::Warning)) n += w.find(text) != std::string::npos;
        return n;
    }

    MiniShell shell;
    // What the server hands out outlives the server's thread.
    std::string png = smallPng();
    std::atomic<int> requests{0};
    // Declared last and so destroyed first: its handlers use the counter and the picture through
    // the captured fixture.
    testsupport::LoopbackServer server;
};

}  // namespace

TEST_F(AvatarTest, APictureIsDownloadedOnceAndThenShownFromTheCache) {
    auto first = newImage("first");
    auto second = newImage("second");
    const std::string url = server.url("/avatar.png");
    // Two screens ask while the download is under way: one request serves both.
    Game::netMgr->DonwloadImage(url, first);
    Game::netMgr->DonwloadImage(url, second);
    settle();
    EXPECT_EQ(requests, 1);
    for (auto* image : {first.get(), second.get()}) {
        ASSERT_TRUE(image->sprite());
        EXPECT_EQ(image->sprite()->pixelWidth, 3);
        EXPECT_EQ(image->sprite()->pixelHeight, 2);
    }

    auto later = newImage("later");
    Game::netMgr->DonwloadImage(url, later);
    ASSERT_TRUE(later->sprite()) << "shown at once, from the cache";
    settle();
    EXPECT_EQ(requests, 1);
}

TEST_F(AvatarTest, OnlyHttpAndHttpsAddressesAreFetchedAndAFailedPictureIsNotKept) {
    auto image = newImage("avatar");
    for (const std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/avatar.png", "javascript:alert(1)", "/avatar.png",
                                  "http://"}) {
        SCOPED_TRACE(url);
        Game::netMgr->DonwloadImage(url, image);
        settle();
        EXPECT_EQ(requests, 0);
        EXPECT_FALSE(image->sprite());
    }
    EXPECT_EQ(warnings("only http and https"), 5u);
    Game::netMgr->DonwloadImage("", image);
    EXPECT_EQ(warnings("only http and https"), 5u) << "an empty address is no address";

    // An error page is tried as a picture, fails, and the next request tries again.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        Game::netMgr->DonwloadImage(server.url("/gone.png"), image);
        settle();
        // The address is the same in both rounds, so a count of 2 after the second shows that the
        // failure was not remembered.
        EXPECT_EQ(requests, attempt);
    }
    EXPECT_FALSE(image->sprite());
    EXPECT_EQ(warnings("图片设置异常"), 2u);
}

TEST_F(AvatarTest, TheAccountShowsItsAvatarOnlyOnceItHasOne) {
    UniversalUserData account;
    auto image = newImage("head");
    Game::netMgr->SetAvatarSprite(account, image);
    settle();
    EXPECT_EQ(requests, 0);
    account.AvatarUrl = server.url("/avatar.png");
    Game::netMgr->SetAvatarSprite(account, image);
    settle();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(image->sprite());
}
