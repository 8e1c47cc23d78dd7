#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/SpriteRasterizer.h"

using namespace engine;

namespace {

SpriteDesc desc(const std::string& shape) {
    SpriteDesc d;
    d.shape = shape;
    d.width = 64;
    d.height = 64;
    d.color = {0, 1, 0, 1};
    d.cornerRadius = 16;
    return d;
}

bool isMagenta(const std::uint8_t* p) { return p[0] == 255 && p[1] == 0 && p[2] == 255 && p[3] == 255; }
bool isBlack(const std::uint8_t* p) { return p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 255; }

}  // namespace

TEST(SpriteRasterizer, ShapesCoverWhatTheirNameSays) {
    struct Probe {
        const char* shape;
        int x, y;  // pixel, from the top-left of a 64 x 64 sprite
        bool covered;
    };
    const Probe probes[] = {
        {"rect", 1, 1, true},        {"rect", 32, 32, true},
        {"roundrect", 1, 1, false},  {"roundrect", 32, 1, true},
        {"circle", 2, 2, false},     {"circle", 32, 32, true},   {"circle", 32, 1, true},
        {"ring", 32, 32, false},     {"ring", 32, 3, true},
        {"triangle", 2, 2, false},   {"triangle", 32, 3, true},  {"triangle", 2, 62, true},
        {"diamond", 4, 4, false},    {"diamond", 32, 32, true},  {"diamond", 32, 2, true},
        {"star", 32, 32, true},      {"star", 32, 2, true},      {"star", 8, 60, false},
    };
    for (const Probe& p : probes) {
        PixelImage img = SpriteRasterizer::shape(desc(p.shape));
        ASSERT_EQ(img.width, 64);
        const std::uint8_t* px = img.at(p.x, p.y);
        EXPECT_EQ(px[3] > 200, p.covered) << p.shape << " at " << p.x << "," << p.y << " alpha " << int(px[3]);
        if (p.covered) {
            EXPECT_EQ(px[1], 255) << p.shape;
        }
    }
}

TEST(SpriteRasterizer, OutlineRunsAlongTheEdge) {
    SpriteDesc d = desc("rect");
    d.outline = {1, 0, 0, 1};
    d.outlineWidth = 4;
    PixelImage img = SpriteRasterizer::shape(d);
    EXPECT_EQ(img.at(1, 32)[0], 255);   // in the band: red
    EXPECT_EQ(img.at(1, 32)[1], 0);
    EXPECT_EQ(img.at(32, 32)[0], 0);    // inside: the fill
    EXPECT_EQ(img.at(32, 32)[1], 255);
}

TEST(SpriteRasterizer, UnusableSpritesBecomeTheChecker) {
    Log::setEcho(false);
    Log::clearEntries();
    SpriteDesc broken = desc("rect");
    broken.placeholder = true;  // what the catalogue makes of a malformed description
    Sprite badPixels;
    badPixels.name = "avatar";
    badPixels.pixelWidth = 4;
    badPixels.pixelHeight = 4;
    badPixels.rgba.assign(10, 255);  // not 4 x 4 x 4 bytes

    for (const PixelImage& img : {SpriteRasterizer::shape(broken), SpriteRasterizer::picture(badPixels)}) {
        ASSERT_GE(img.width, 16);
        EXPECT_TRUE(isMagenta(img.at(0, 0)));
        EXPECT_TRUE(isBlack(img.at(SpriteRasterizer::kCheckerCell, 0)));
        EXPECT_TRUE(isMagenta(img.at(SpriteRasterizer::kCheckerCell, SpriteRasterizer::kCheckerCell)));
    }
    EXPECT_EQ(Log::count(LogKind::Error), 1u);  // the pixel mismatch, naming the sprite

    Sprite picture;
    picture.pixelWidth = 1;
    picture.pixelHeight = 1;
    picture.rgba = {1, 2, 3, 4};
    EXPECT_EQ(SpriteRasterizer::picture(picture).rgba, picture.rgba);
}
