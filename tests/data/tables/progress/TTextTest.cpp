/*
 * Checks the text table for exact wording and for the number of arguments its texts expect. A text
 * and the code that formats it must agree on the placeholders, so adding one to a text fails here
 * until the expected counts are changed too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "TableTestHelpers.h"
#include "data/tables/progress/TText.h"

namespace {

// How many arguments a text takes: one more than its highest "{n}".
int argumentCount(std::string_view text) {
    int count = 0;
    // Adding 2 to i, rather than subtracting from the unsigned size, keeps texts shorter than
    // three characters from wrapping around.
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == '{' && text[i + 1] >= '0' && text[i + 1] <= '9' && text[i + 2] == '}') {
            // The highest index counts, not the number of placeholders: {1} alone gives 2. Forms
            // with a width, such as {0:00}, are not recognised.
            count = std::max(count, text[i + 1] - '0' + 1);
        }
    }
    return count;
}

TEST(TTextTest, KeepsTheSpacesOfTheSkillPageCounter) {
    const std::vector<TText> texts = TText::create();
    const TText* text = findRow(texts, 64);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "今日次数：    {0}/{1}");
    EXPECT_NE(text->text.find("：    {0}"), std::string::npos);
}

TEST(TTextTest, FormatTextsTakeTheirNumberOfArguments) {
    // Ids of the texts that use {1} as their highest placeholder.
    const std::set<int> twoArguments = {6, 12, 13, 17, 45, 61, 64};
    for (const TText& t : TText::create()) {
        int expected = t.text.find("{0}") == std::string::npos ? 0 : 1;
        if (twoArguments.contains(t.id)) {
            expected = 2;
        } else if (t.id == 46) {
            expected = 3;  // days, hours, minutes
        }
        EXPECT_EQ(argumentCount(t.text), expected) << "text " << t.id << " " << t.text;
    }
}

TEST(TTextTest, TextsTheFeaturesQuote) {
    struct Quote {
        int id;
        const char* text;
    };
    const Quote quotes[] = {
        {1, "拉风魔杖"},
        {20, "金币数量不足"},
        {23, "符石数量不足"},
        {25, "钻石数量不足"},
        {30, "通过第{0}章解锁"},
        {35, "恭喜获得奖励！"},
        {41, "还没做好，不过快了"},
        {46, "刷新时间：{0}天{1}时{2}分"},
        {54, "第{0}层"},
        {58, "请收下这些逆天技能"},
        {66, "版本号：{0}"},
        {82, "当前史诗装备概率：{0}%"},
    };
    const std::vector<TText> texts = TText::create();
    // Quoted word for word, so rewording one of these texts means changing it here too.
    for (const Quote& q : quotes) {
        const TText* row = findRow(texts, q.id);
        ASSERT_NE(row, nullptr) << "text " << q.id;
        EXPECT_EQ(row->text, q.text) << "text " << q.id;
    }
}

}  // namespace
