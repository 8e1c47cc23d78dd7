/*
 * Exercises how Settings layers its sources: values from a JSON file, flags that override them,
 * and secrets that come from the environment or the file. The fixture replaces the real
 * environment with a map that is looked up at the time of each read, so a test can change a
 * variable between two calls. Warnings are checked through the shared Log, which is emptied before
 * each fixture test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/settings/JsonParse.h"
#include "engine/settings/Settings.h"

namespace engine {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clearEntries();
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ignored;
        for (const auto& path : written_) std::filesystem::remove(path, ignored);
    }

    // Declared before settings, whose lookup refers to it, so the map is built first and destroyed
    // last.
    std::map<std::string, std::string> env;
    Settings settings{[this](const std::string& name) -> std::optional<std::string> {
        auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
    }};

    // A file in the temporary folder for this test, removed after it.
    std::string writeFile(const std::string& name, const std::string& text) {
        auto path = std::filesystem::path(::testing::TempDir()) / name;
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before a caller opens the path.
        std::ofstream(path) << text;
        written_.push_back(path);
        return path.string();
    }

    // Counts log entries, not occurrences: each message containing the text adds one, however
    // often it appears there.
    static std::size_t logged(const std::string& needle) {
        std::size_t n = 0;
        for (const auto& e : Log::entries()) n += e.message.find(needle) != std::string::npos;
        return n;
    }

private:
    std::vector<std::filesystem::path> written_;
};

TEST_F(SettingsTest, FlagsOverrideTheFileInEveryForm) {
    // platform, httpTimeoutSeconds, simulateLogin and frames are also given as flags and must
    // change; saveDir appears only here and must survive.
    std::string path = writeFile("layers.json", R"({"platform": "editor", "httpTimeoutSeconds": 5,
        "simulateLogin": false, "saveDir": "/from/file", "frames": 10})");
    // The first element is the program name. The flags cover "--name value", "--name=value" and a
    // bare switch, and the stray word must neither stop init nor become a setting.
    const char* argv[] = {"game", "stray-word", "--settings", path.c_str(), "--platform", "android",
                          "--simulateLogin", "--frames=600", "--httpTimeoutSeconds", "2.5", "--headless"};
    ASSERT_TRUE(settings.init(std::size(argv), argv));

    EXPECT_EQ(settings.getString("platform"), "android");
    EXPECT_TRUE(settings.getBool("simulateLogin"));  // bare flag followed by another flag
    EXPECT_EQ(settings.getInt("frames"), 600);
    EXPECT_TRUE(settings.getBool("headless"));       // bare flag at the end
    EXPECT_FLOAT_EQ(settings.getFloat("httpTimeoutSeconds"), 2.5f);
    EXPECT_EQ(settings.getString("saveDir"), "/from/file");
    EXPECT_EQ(settings.getString("missing", "fallback"), "fallback");
    EXPECT_FALSE(settings.has("stray-word"));
}

TEST_F(SettingsTest, WrongKindsGiveTheDefaultWithOneWarning) {
    ASSERT_TRUE(settings.loadText(R"({"frames": "many", "big": 9999999999, "flag": "maybe", "n": "42"})", "t"));
    EXPECT_EQ(settings.getInt("frames", 7), 7);
    EXPECT_EQ(settings.getInt("frames", 7), 7);
    // 9999999999 is above the largest 32-bit int, 2147483647, so getInt falls back to 1 while
    // getInt64 returns the number itself.
    EXPECT_EQ(settings.getInt("big", 1), 1);
    EXPECT_EQ(settings.getInt64("big"), 9999999999LL);
    EXPECT_TRUE(settings.getBool("flag", true));
    // Text that holds a whole number is accepted as one, unlike "many" above.
    EXPECT_EQ(settings.getInt("n"), 42);
    // Two failed reads of the same key leave a single warning.
    EXPECT_EQ(logged("'frames'"), 1u);
}

TEST_F(SettingsTest, AFileThatDoesNotParseNamesTheFileAndLine) {
    std::string path = writeFile("broken.json", "{\n  \"platform\": \"editor\",\n  \"frames\": 10\n  \"x\": 1\n}\n");
    auto result = settings.loadFile(path);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error.find(path), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("line 4"), std::string::npos) << result.error;
    EXPECT_FALSE(settings.has("platform"));  // nothing of a bad file is kept

    // This is valid JSON, yet the top level must be an object.
    EXPECT_FALSE(settings.loadText("[1, 2]", "list.json").ok());
    EXPECT_NE(settings.loadFile("/no/such/settings.json").error.find("/no/such/settings.json"), std::string::npos);
}

TEST_F(SettingsTest, ParseErrorsPointAtTheOffendingCharacter) {
    struct Case { std::string text; int line, column; };
    const Case cases[] = {
        {"{\"a\": }", 1, 7},
        {"{\n\"a\": 1,\n\"b\" 2}", 3, 5},
        {"", 1, 1},
        {"{\"a\": 1} trailing", 1, 12},  // "tr" reads as the start of true
    };
    for (const auto& c : cases) {
        auto parsed = parseJson(c.text);
        ASSERT_FALSE(parsed.ok) << c.text;
        EXPECT_EQ(parsed.error.line, c.line) << c.text;
        EXPECT_EQ(parsed.error.column, c.column) << c.text;
        EXPECT_FALSE(parsed.error.reason.empty());
    }
}

TEST_F(SettingsTest, SecretsComeFromTheEnvironmentThenTheFileButNeverFlags) {
    // The second secret is a JSON number, to show that getSecret hands it back as text.
    ASSERT_TRUE(settings.loadText(R"({"tapClientToken": "from-file", "realNameSignKey": 12345678})", "s.json"));
    const char* argv[] = {"game", "--tapAdMediaKey", "from-flag"};
    settings.applyArgs(std::size(argv), argv);

    EXPECT_EQ(settings.getSecret("tapClientToken"), "from-file");
    EXPECT_EQ(settings.getSecret("realNameSignKey"), "12345678");
    // The variable is set after the file was loaded and still wins, since the environment is asked
    // on each call.
    env["GH_TAP_CLIENT_TOKEN"] = "from-env";
    EXPECT_EQ(settings.getSecret("tapClientToken"), "from-env");
    env["GH_TAP_CLIENT_TOKEN"] = "";  // an empty variable does not hide the file
    EXPECT_EQ(settings.getSecret("tapClientToken"), "from-file");
    // The flag was this key's only source, so nothing is found.
    EXPECT_FALSE(settings.getSecret("tapAdMediaKey"));
}

TEST_F(SettingsTest, AMissingSecretTurnsOffOnlyItsFeatureWithOneLine) {
    env["GH_REAL_NAME_HEADER_KEY"] = "s3cr3t-value";
    // Asked twice on purpose: the line about the feature being off must be logged once, and it
    // must name the variable to set.
    EXPECT_FALSE(settings.secretFor("tapAdMediaKey", "publisher ads"));
    EXPECT_FALSE(settings.secretFor("tapAdMediaKey", "publisher ads"));
    EXPECT_EQ(settings.secretFor("realNameHeaderKey", "real-name check"), "s3cr3t-value");

    EXPECT_EQ(logged("publisher ads is off"), 1u);
    EXPECT_EQ(logged("GH_TAP_AD_MEDIA_KEY"), 1u);
    EXPECT_EQ(logged("real-name"), 0u);
    // A secret's value must not reach the log, even when it is found.
    EXPECT_EQ(logged("s3cr3t"), 0u);
}

TEST(SettingsNames, SecretEnvironmentNames) {
    // The name is GH_ plus the key in capitals, with an underscore before each inner capital:
    // tapClientToken splits into tap, Client, Token and gives GH_TAP_CLIENT_TOKEN.
    EXPECT_EQ(Settings::secretEnvName("tapClientToken"), "GH_TAP_CLIENT_TOKEN");
    EXPECT_EQ(Settings::secretEnvName("realNameSignKey"), "GH_REAL_NAME_SIGN_KEY");
    EXPECT_EQ(Settings::secretEnvName("token"), "GH_TOKEN");
}

}  // namespace
}  // namespace engine
