/*
 * Checks small helpers for angles, lists, parsing, random draws and tags, mainly by calling them
 * with fixed inputs. Where a result depends on the time zone or the scaled frame step, the test
 * sets up an engine on a manual clock first. The frame-rate display is painted into a recording
 * painter, whose stored texts are then compared.
 */
#include <gtest/gtest.h>

#include "app/tags/TAds.h"
#include "app/tags/TEnter.h"
#include "app/tags/TLayer.h"
#include "app/util/DataTool.h"
#include "app/util/FPSDisplay.h"
#include "app/util/StrTool.h"
#include "app/util/WeightedRandom.h"
#include "data/player/ItemData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

TEST(DataToolTest, AnglesSpreadsAndLimits) {
    struct AngleCase { engine::Vec2 dir; float angle; };
    // Angles are in degrees from the positive x axis, with up as positive. The zero vector has no
    // direction and gives 0.
    for (auto k : {AngleCase{{-1, 0}, 180}, AngleCase{{1, -1}, -45}, AngleCase{{0, 1}, 90}, AngleCase{{0, 0}, 0}})
        EXPECT_NEAR(DataTool::dirToAngle(k.dir), k.angle, 1e-3) << k.dir.x << "," << k.dir.y;
    EXPECT_EQ(DataTool::evenNum(0, 10, 1), (std::vector<float>{0}));
    // Values lie one gap apart around the centre, starting at centre - gap * (count - 1) / 2: here
    // 30 - 10 * 1 / 2 = 25, and for four around 0 it is -15.
    EXPECT_EQ(DataTool::evenNum(30, 10, 2), (std::vector<float>{25, 35}));
    EXPECT_EQ(DataTool::evenNum(0, 10, 4), (std::vector<float>{-15, -5, 5, 15}));
    EXPECT_TRUE(DataTool::evenNum(0, 10, 0).empty());
    // The sign of the second argument picks the side. Positive makes 10 an upper limit (12 becomes
    // 10), negative a lower one (12 stays, 8 becomes 10).
    EXPECT_FLOAT_EQ(DataTool::limitNum(12, 1, 10), 10);
    EXPECT_FLOAT_EQ(DataTool::limitNum(12, -1, 10), 12);
    EXPECT_FLOAT_EQ(DataTool::limitNum(8, -1, 10), 10);
    // |x| * sign: the size of the sign counts, not only its side.
    EXPECT_FLOAT_EQ(DataTool::setFilpX({-2, 1, 1}, 1).x, 2);
    // |-2| * 0.5 = 1: the old sign of x is dropped before scaling.
    EXPECT_FLOAT_EQ(DataTool::setFilpX({-2, 1, 1}, 0.5f).x, 1);
    EXPECT_FLOAT_EQ(DataTool::setFilpX({2, 3, 4}, -1).x, -2);
    EXPECT_FLOAT_EQ(DataTool::setFilpX({2, 3, 4}, -1).y, 3);
}

TEST(DataToolTest, ShuffleKeepsItsDrawAndTimeStampsUseTheLocalOffsetOfTheirDate) {
    std::vector<int> two{1, 2};
    // Two elements come out swapped, so this result can be compared exactly.
    EXPECT_EQ(DataTool::Shuffle(two), (std::vector<int>{2, 1}));
    std::vector<int> one{7};
    EXPECT_EQ(DataTool::Shuffle(one), (std::vector<int>{7}));
    std::vector<int> many{1, 2, 3, 4, 5, 6};
    DataTool::Shuffle(many);
    // The order of six is not fixed, so only the contents are compared: nothing lost and nothing
    // doubled.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    engine::ManualClock clock;
    clock.utcOffsetSeconds = 8 * 3600;
    engine::Engine engine{engine::Engine::Config{&clock, true}};
    // Timestamp 0 is midnight UTC on 1970-01-01, which is 08:00 at this offset. tm_year counts
    // from 1900, hence 70.
    std::tm epoch = DataTool::timeStampToDate(0);
    EXPECT_EQ(epoch.tm_year, 70);
    EXPECT_EQ(epoch.tm_hour, 8);
}

TEST(StrToolTest, ParsersSkipEmptyAndMalformedPieces) {
    EXPECT_TRUE(StrTool::splitStringToIntList("").empty());
    // The space before -1 is accepted, while "x" and the empty piece are skipped without ending
    // the parse.
    EXPECT_EQ(StrTool::splitStringToIntList("3, -1,x,,2"), (std::vector<int>{3, -1, 2}));
    EXPECT_EQ(StrTool::mergeIntListToString({3, 1, 2}), "3,1,2");
    // Empty input gives no value here, not an empty list as in the int and nested versions, so
    // callers must check before they dereference.
    EXPECT_FALSE(StrTool::splitStringToFloatList("").has_value());
    EXPECT_EQ(*StrTool::splitStringToFloatList("1.5,2e1"), (std::vector<float>{1.5f, 20.0f}));
    // The empty group between the semicolons adds no inner list.
    EXPECT_EQ(StrTool::splitStringToFloatListList("1,2;;3"), (std::vector<std::vector<float>>{{1, 2}, {3}}));
    EXPECT_TRUE(StrTool::splitStringToFloatListList("").empty());

    engine::Log::setEcho(false);
    // Two items survive. Skipped are the empty groups, "2,11101" with only two fields, and
    // "bad,1,1" with a type that is not a number.
    auto items = ItemData::splitStringToItemList("1,1,500;3,101,2;;2,11101;bad,1,1;");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->type, 1);
    EXPECT_EQ(items[0]->num, 500);
    EXPECT_EQ(items[1]->id, 101);
    EXPECT_EQ(StrTool::sedMinTime(307), "05:07");
    // Minutes do not roll over into hours.
    EXPECT_EQ(StrTool::sedMinTime(3600), "60:00");
    EXPECT_EQ(StrTool::createRandomStr(24).size(), 24u);
    EXPECT_NE(StrTool::GenerateRandomString(16), StrTool::GenerateRandomString(16));
}

TEST(WeightedRandomTest, WeightZeroIsNeverDrawnAndEmptyGivesTheDefault) {
    WeightedRandom<int> picker(5);
    picker.AddEntry(1, 0);
    picker.AddEntry(2, 5);
    // Only 2 has any weight, so each draw must give it, whatever the random numbers are.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(picker.GetRandom(), 2);
    WeightedRandom<int> empty;
    EXPECT_EQ(empty.GetRandom(), 0);
}

TEST(TagsTest, WireValuesAreExact) {
    EXPECT_EQ(TEnter::loginFinish, TEnter::identifiFinish);
    EXPECT_EQ(TAds::battleRelife, "战斗复活");
    // Adding or removing a layer tag means changing this count.
    EXPECT_EQ(TLayer::all().size(), 27u);
    EXPECT_EQ(TLayer::all().front(), "RealNameLayer");
}

namespace {

// Keeps what a component paints.
struct TextPainter : engine::Painter {
    struct Drawn {
        engine::Rect rect;
        std::string text;
        engine::TextDraw draw;
    };
    std::vector<Drawn> texts;
    void drawSprite(const engine::Rect&, const engine::SpriteDraw&) override {}
    void drawText(const engine::Rect& rect, std::string_view utf8, const engine::TextDraw& draw) override {
        // The text arrives as a view, so it is copied to outlive the call.
        texts.push_back({rect, std::string(utf8), draw});
    }
    void drawLine(engine::Vec2, engine::Vec2, float, engine::Color) override {}
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}
};

}  // namespace

TEST(FPSDisplayTest, DrawsTheRateOfTheScaledStepInTheTopLeftCornerOnceItsStyleIsMade) {
    engine::ManualClock clock;
    engine::Engine engine{engine::Engine::Config{&clock, true}};
    auto* fps = engine::Object::create("Scene")->addComponent<FPSDisplay>();
    TextPainter painter;
    fps->paintCanvas(painter);
    EXPECT_TRUE(painter.texts.empty()) << "no style before its first frame";

    // Makes the style and sets the step: 1 / 0.02 = 50.
    engine.frame(0.02f);
    ASSERT_TRUE(fps->style);
    fps->paintCanvas(painter);
    ASSERT_EQ(painter.texts.size(), 1u);
    const auto& drawn = painter.texts[0];
    EXPECT_EQ(drawn.text, "FPS: 50.0");
    EXPECT_FLOAT_EQ(drawn.draw.size, 20.0f);
    EXPECT_EQ(drawn.draw.align, engine::TextAlign::Left);
    EXPECT_EQ(drawn.draw.color, (engine::Color{1, 1, 1, 1}));
    // The 10 x 10 rectangle at the top-left corner, moved by the content offset (100, 20).
    EXPECT_EQ(drawn.rect, (engine::Rect{-260.0f, 610.0f, 10.0f, 10.0f}));

    // The rate follows the time scale: a doubled scale halves it, a scale of 0 makes it infinite.
    engine.time().setTimeScale(2.0f);
    // The scaled step is 0.02 * 2 = 0.04 s, and 1 / 0.04 = 25.
    engine.frame(0.02f);
    EXPECT_EQ(FPSDisplay::label(engine.time().deltaTime()), "FPS: 25.0");
    engine.time().setTimeScale(0.0f);
    engine.frame(0.02f);
    // The painter keeps adding to its list, so the earlier text must go before the count is
    // checked again.
    painter.texts.clear();
    fps->paintCanvas(painter);
    ASSERT_EQ(painter.texts.size(), 1u);
    // The word is spelled out, where C++ number formatting would print "inf".
    EXPECT_EQ(painter.texts[0].text, "FPS: Infinity");
    EXPECT_EQ(FPSDisplay::label(1.0f / 3.0f), "FPS: 3.0");
}
