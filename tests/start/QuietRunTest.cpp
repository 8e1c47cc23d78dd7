#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/res/ResMgr.h"
#include "app/tags/TScene.h"
#include "support/ShellHarness.h"

using engine::LogKind;

namespace {

// The one-line notices of a bare run: a server address or a secret that is not set.
bool configurationNotice(const std::string& line) {
    static const std::regex notice(
        "(.* is off: the secret '.*' is not set .*)"
        "|(requests to the \\w+ are off: the setting is empty)"
        "|(telemetry: no statistics endpoint or network manager; records are not sent)");
    return std::regex_match(line, notice);
}

// Every warning and error line of the run so far, except the configuration notices.
std::vector<std::string> complaints() {
    std::vector<std::string> out;
    for (const auto& e : engine::Log::entries()) {
        const bool counted = e.kind == LogKind::Warning || e.kind == LogKind::Error || e.kind == LogKind::Exception;
        if (counted && !configurationNotice(e.message)) out.push_back(e.message);
    }
    return out;
}

}  // namespace

// A new player's start, headless, from the root through the logo, the preload and the login
// straight into the first chapter's battle, and a minute of that battle: nothing in it may warn
// or fail. Until every template and sprite the preload names exists, the start names the
// missing ones, so the test waits for the battle and screen work to land.
TEST(QuietRunTest, AHeadlessStartAndAChapterOneBattlePrintNoWarningAndNoError) {
    GTEST_SKIP() << "waits for the battle and screen templates: until they exist the preload names each missing one";
    engine::Log::clearEntries();
    ShellHarness h(engine::testing::DriverOptions{}, {.realMainScene = true, .realBattleScene = true});
    Root& root = h.spawnRoot();
    root.pubChannel = EPubChannel::JiuYou;  // the login answers at once
    ASSERT_TRUE(h.driver.runUntil([&] { return h.currentScene() == TScene::GameScene && !Game::sceneMgr->switching(); },
                                  60 * 60));
    h.driver.steps(60 * 60);
    const auto lines = complaints();
    EXPECT_TRUE(lines.empty()) << lines.size() << " warning and error lines, the first: " << lines.front();
}
