/*
 * Pins down how TextFormat::format fills numbered placeholders and when it logs a warning. The
 * fixture silences and empties the shared engine log before a test, so the warning counts read at
 * the end come from that test's own calls. One test covers filled placeholders, one text that
 * passes through unchanged, and one missing arguments.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/tables/TextFormat.h"
#include "engine/core/Log.h"

namespace {

class TextFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clearEntries();
    }
    // Only the echo is restored; logged entries stay until the next SetUp clears them.
    void TearDown() override { engine::Log::setEcho(true); }
};

TEST_F(TextFormatTest, FillsEachPlaceholderForm) {
    struct Case {
        std::string got;
        std::string expected;
    };
    // Zeros after the colon set a minimum width: 7 with 000 gives 007, while 125 with 00 keeps its
    // three digits. The minus sign does not count towards the width, so -5 gives -05, and the text
    // x is left unpadded.
    const Case cases[] = {
        {TextFormat::format("第 {0} 章", 3), "第 3 章"},
        {TextFormat::format("今日次数：    {0}/{1}", 2, 10), "今日次数：    2/10"},
        {TextFormat::format("刷新时间：{0}天{1}时{2}分", 6, 23, 59), "刷新时间：6天23时59分"},
        {TextFormat::format("{1} before {0}, {0} again", 1, 2), "2 before 1, 1 again"},
        {TextFormat::format("{0:00}:{1:00}", 3, 7), "03:07"},
        {TextFormat::format("{0:00}:{1:00}", 125, 45), "125:45"},
        {TextFormat::format("{0:000}", 7), "007"},
        {TextFormat::format("{0:00}", -5), "-05"},
        {TextFormat::format("{0}", -2147483647 - 1), "-2147483648"},
        {TextFormat::format("{0}", 9000000000LL), "9000000000"},
        {TextFormat::format("版本号：{0}", "1.4.1"), "版本号：1.4.1"},
        {TextFormat::format("ID:{0}", std::string("A7Q")), "ID:A7Q"},
        {TextFormat::format("{0:00}", "x"), "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected);
    }
    EXPECT_EQ(engine::Log::count(engine::LogKind::Warning), 0u);
}

TEST_F(TextFormatTest, LeavesTextWithoutPlaceholdersAsItIs) {
    EXPECT_EQ(TextFormat::format("还没做好，不过快了"), "还没做好，不过快了");
    // Surplus arguments are ignored without a warning.
    EXPECT_EQ(TextFormat::format("还没做好，不过快了", 1, 2), "还没做好，不过快了");
    EXPECT_EQ(TextFormat::format(""), "");
    // Braces that do not form a placeholder are ordinary text.
    EXPECT_EQ(TextFormat::format("{ {a} {0 {0:} {:00} {-1} }", 5), "{ {a} {0 {0:} {:00} {-1} }");
    EXPECT_EQ(engine::Log::count(engine::LogKind::Warning), 0u);
}

TEST_F(TextFormatTest, KeepsAPlaceholderWithoutAnArgumentAndWarns) {
    EXPECT_EQ(TextFormat::format("{0}/{1}", 4), "4/{1}");
    EXPECT_EQ(TextFormat::format("{0:00}:{1:00}"), "{0:00}:{1:00}");
    // One warning comes from {1} in the first call and two from the second call, which passes no
    // arguments.
    EXPECT_EQ(engine::Log::count(engine::LogKind::Warning), 3u);
    const std::string last = engine::Log::entries().back().message;
    EXPECT_NE(last.find("{1:00}"), std::string::npos) << last;
}

}  // namespace
