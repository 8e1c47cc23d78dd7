/*
 * Checks the list of known setting names from three sides: the words on a command line, the keys
 * in a settings file, and the reads the program makes through Settings. The first two go through
 * functions that return complaint texts, and the tests compare the whole list, so wording, order
 * and number all count. The last test turns on read checking for one Settings object and counts
 * the errors in the shared Log, which is why it clears the Log before and after.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/settings/SettingKeys.h"
#include "engine/settings/Settings.h"

namespace engine {
namespace {

TEST(SettingKeys, CommandLines) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> problems;
    };
    // An empty problems list means the line is accepted. An unknown flag still takes the word
    // after it as its value, so "--fram 3" gives one problem, while the single-dash "-frames 3"
    // gives two because the 3 is then judged on its own.
    const Case cases[] = {
        {{"--saveDir", "/tmp/a", "--frames=3", "--headless", "--platform", "android", "-h"}, {}},
        {{"--simulateLogin", "--debugPanel", "false", "--settings=a.json", "--sdkAdShow", "now ok"}, {}},
        {{"--savedir", "/tmp/a"}, {"unknown flag --savedir; did you mean --saveDir?"}},
        {{"--saveDri=/tmp/a"}, {"unknown flag --saveDri; did you mean --saveDir?"}},  // a swap is one edit
        {{"--fram", "3"}, {"unknown flag --fram; did you mean --frames?"}},
        {{"--wibble"}, {"unknown flag --wibble"}},
        {{"--sdkAdLow"}, {"unknown flag --sdkAdLow"}},  // two edits from sdkAdLoad and from sdkAdShow: no guess
        {{"-frames", "3"},
         {"'-frames' is not a flag (flags begin with --); did you mean --frames?",
          "'3' is not a flag (flags begin with --)"}},
        {{"--headless", "600"}, {"'600' is not a flag (flags begin with --)"}},  // a switch takes no value
        {{"play", "--"}, {"'play' is not a flag (flags begin with --)", "'--' is not a flag (flags begin with --)"}},
        {{"--tapClientToken", "v4lue"},
         {"--tapClientToken is a secret and is never read from the command line (every user of the machine can "
          "see it): set the environment variable GH_TAP_CLIENT_TOKEN or put it in the settings file"}},
        {{"--tapclienttoken=v4lue"},
         {"unknown flag --tapclienttoken; did you mean tapClientToken? It is a secret: set the environment "
          "variable GH_TAP_CLIENT_TOKEN instead"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(commandLineProblems(c.args), c.problems);
    }
}

TEST(SettingKeys, SettingsFileKeysThatNothingReadsAreNamed) {
    // 'frames' is a listed key, but one for the command line only, so it gets its own message
    // instead of "no setting is called". 'SaveDir' differs from a real key by case alone and earns
    // a suggestion; 'zzzzzz' is near nothing and gets none.
    const std::vector<std::string> keys = {"saveDir", "tapClientToken", "SaveDir", "frames", "zzzzzz"};
    EXPECT_EQ(settingsFileProblems(keys, "mine.json"),
              (std::vector<std::string>{
                  "settings file 'mine.json': no setting is called 'SaveDir'; it is ignored; did you mean saveDir?",
                  "settings file 'mine.json': 'frames' is read only from the command line (--frames); it is "
                  "ignored here",
                  "settings file 'mine.json': no setting is called 'zzzzzz'; it is ignored",
              }));
}

TEST(SettingKeys, TheExampleFileHoldsOnlyListedKeysAndNoSecret) {
    std::ifstream in(GH_SOURCE_DIR "/assets/settings.example.json");
    ASSERT_TRUE(in);
    // With exceptions off, a syntax error yields a discarded value, which then fails the is_object
    // check below instead of throwing.
    auto example = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(example.is_object());
    for (auto& [name, value] : example.items()) {
        const SettingKey* key = findSettingKey(name);
        ASSERT_NE(key, nullptr) << name;
        // A secret or a command-line-only key has another source, so adding either to the example
        // file fails here.
        EXPECT_EQ(key->source, SettingSource::Anywhere) << name;
    }
}

TEST(SettingKeys, TheProcessSettingsReportAReadOfAnUnlistedKeyOnce) {
    Log::setEcho(false);
    Log::clearEntries();
    Settings checked([](const std::string&) { return std::nullopt; });
    checked.checkReads(true);
    checked.set("myOwnKey", "1");
    EXPECT_EQ(checked.getInt("myOwnKey"), 1);  // still read: the check reports, it does not refuse
    EXPECT_FALSE(checked.has("myOwnKey2"));
    (void)checked.getString("saveDir");
    (void)checked.getString("myOwnKey");
    (void)checked.getString("tapClientToken");  // a secret read past getSecret could come from a flag
    (void)checked.getSecret("tapClientToken");
    // myOwnKey is read twice but listed once, and has() counts as a read. saveDir is listed and
    // read normally, so it is absent; tapClientToken appears because of getString, not getSecret.
    EXPECT_EQ(checked.uncheckedReads(), (std::vector<std::string>{"myOwnKey", "myOwnKey2", "tapClientToken"}));
    EXPECT_EQ(Log::count(LogKind::Error), 3u);

    Settings unchecked;  // a test's own settings take any key
    unchecked.set("myOwnKey", "1");
    EXPECT_EQ(unchecked.getInt("myOwnKey"), 1);
    EXPECT_TRUE(unchecked.uncheckedReads().empty());
    EXPECT_EQ(Log::count(LogKind::Error), 3u);
    Log::clearEntries();
}

}  // namespace
}  // namespace engine
