/*
 * Checks that cutting marked-up text to a number of visible characters leaves well-formed markup,
 * and that counting and stripping ignore the tags.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using engine::RichText;

TEST(RichTextTest, PrefixKeepsTagsWholeAndClosesWhatIsOpen) {
    struct Case {
        const char* text;
        std::size_t count;
        const char* expected;
    };
    // Open tags are closed innermost first: two characters of the nested case keep "a" and "b",
    // then add </size> before </b>.
    const Case cases[] = {
        {"<color=#ff0000>红色</color>字", 0, ""},
        {"<color=#ff0000>红色</color>字", 1, "<color=#ff0000>红</color>"},
        {"<color=#ff0000>红色</color>字", 2, "<color=#ff0000>红色</color>"},
        {"<color=#ff0000>红色</color>字", 3, "<color=#ff0000>红色</color>字"},
        {"<b>a<size=30>bc</size></b>d", 2, "<b>a<size=30>b</size></b>"},
        {"a < b > c", 3, "a <"},                     // not a tag: ordinary characters
        {"x<sprite=1>y", 1, "x"},                    // an unpaired tag is never closed
        {"x<sprite=1>y", 2, "x<sprite=1>y"},
        {"plain", 99, "plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.count));
        EXPECT_EQ(RichText::prefix(c.text, c.count), c.expected);
    }
    // Three characters, though they take nine bytes in UTF-8: the count is not in bytes.
    EXPECT_EQ(RichText::visibleLength("<color=#ff0000>红色</color>字"), 3u);
    EXPECT_EQ(RichText::plain("<b>金币</b> x<size=20>3</size>"), "金币 x3");
}
