#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/render/FontFinder.h"
#include "engine/render/LineBreak.h"

using namespace engine;

namespace {

// The game's font at 24 px, for the life of the fixture.
class LineBreakTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        const FontSearch found = FontFinder::find("");
        ASSERT_TRUE(found.ok()) << found.error;
        font = TTF_OpenFontIndex(found.face.path.c_str(), 24, found.face.index);
        ASSERT_NE(font, nullptr) << TTF_GetError();
    }
    void TearDown() override {
        if (font) TTF_CloseFont(font);
        TTF_Quit();
    }
    int widthOf(const std::string& text) const {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, text.c_str(), &w, &h);
        return w;
    }
    TTF_Font* font = nullptr;
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// Each case's box is as wide as the text's first `fits` would be: the lines break there, save
// that punctuation keeps to its word.
TEST_F(LineBreakTest, LinesBreakWhereTheyFitAndPunctuationKeepsToItsWord) {
    struct Case {
        std::string text, fits, expected;
    };
    const Case cases[] = {
        // A closing mark never starts a line: the character before it goes down with it.
        {"随机落下多道闪电。", "随机落下多道闪电", "随机落下多道闪\n电。"},
        {"移动中也能攻击（移动速度降低）", "移动中也能攻击（移动速度降低", "移动中也能攻击（移动速度降\n低）"},
        // Nor does an opening one end a line.
        {"前方（扇形）发射", "前方（", "前方\n（扇\n形）发\n射"},
        // A space that fits is where a line of words breaks.
        {"Hello world", "Hello wor", "Hello\nworld"},
        // What fits stays whole; line feeds stay.
        {"一二三", "一二三", "一二三"},
        {"一\n\n二三", "一二三", "一\n\n二三"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const int width = widthOf(c.fits);
        const std::string broken = breakLines(font, c.text, width);
        EXPECT_EQ(broken, c.expected);
        for (const std::string& line : linesOf(broken)) {
            EXPECT_LE(widthOf(line), width) << line;
            for (const char* mark : {"。", "，", "）"})
                EXPECT_NE(line.rfind(mark, 0), 0u) << "\"" << line << "\" starts with " << mark;
        }
    }
}
