/*
 * Calls SpriteRasterizer directly and checks the pixels it returns, with no renderer or window
 * involved. Single pixels are probed to see which parts of a shape are filled and where its
 * outline lies, and descriptions or pixel data that can't be used must come back as the magenta
 * and black checker. The last test pins whole images through a hash, so a change too small for the
 * probes still shows. Most tests start from one 64 x 64 green description and alter just the
 * fields they are about.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/SpriteRasterizer.h"

using namespace engine;

namespace {

// The radius of 16 is set for every shape, but "rect" has to ignore it: pixel (1, 1) is filled
// there and empty in "roundrect". Its centre lies about 20.5 from the corner arc's centre at (16,
// 16), so outside the arc.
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
        // Above 200 counts as covered, so an edge pixel need not be fully opaque to pass; at 200
        // or below it counts as empty.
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
    // The band is 4 wide, so x = 1 falls inside it, while x = 32 is far from every edge and keeps
    // the green fill.
    EXPECT_EQ(img.at(1, 32)[0], 255);   // in the band: red
    EXPECT_EQ(img.at(1, 32)[1], 0);
    EXPECT_EQ(img.at(32, 32)[0], 0);    // inside: the fill
    EXPECT_EQ(img.at(32, 32)[1], 255);
}

TEST(SpriteRasterizer, UnusableSpritesBecomeTheChecker) {
    Log::setEcho(false);
    // The count below takes in the whole log, so entries left by earlier tests must go first.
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
        // One cell to the right the colour flips, and one cell right and down it flips back.
        EXPECT_TRUE(isBlack(img.at(SpriteRasterizer::kCheckerCell, 0)));
        EXPECT_TRUE(isMagenta(img.at(SpriteRasterizer::kCheckerCell, SpriteRasterizer::kCheckerCell)));
    }
    EXPECT_EQ(Log::count(LogKind::Error), 1u);  // the pixel mismatch, naming the sprite

    Sprite picture;
    picture.pixelWidth = 1;
    picture.pixelHeight = 1;
    // One pixel of 4 bytes matches 1 x 1 x 4, so the data passes through unchanged.
    picture.rgba = {1, 2, 3, 4};
    EXPECT_EQ(SpriteRasterizer::picture(picture).rgba, picture.rgba);
}

// A shape's picture is what the game shows: a faster rasteriser must give every shape, with and
// without an outline, at an odd size and a shown scale, byte for byte what it always has (through
// a hash of the bytes).
TEST(SpriteRasterizer, EachShapeGivesTheSameBytesAsItAlwaysHas) {
    auto hash = [](const PixelImage& img) {
        std::uint64_t h = 1469598103934665603ull;  // FNV-1a
        for (std::uint8_t b : img.rgba) h = (h ^ b) * 1099511628211ull;
        return h;
    };
    struct Case {
        const char* shape;
        bool outlined;
        std::uint64_t expected;
    };
    const Case cases[] = {
        {"rect", false, 12466480859290061955ull},
        {"rect", true, 4587885882478196331ull},
        {"roundrect", false, 4397412833438682563ull},
        {"roundrect", true, 6214414841445893963ull},
        {"circle", false, 4983377774453117323ull},
        {"circle", true, 6394093692784368643ull},
        {"ring", false, 13531523051993939979ull},
        {"ring", true, 8572613278300007719ull},
        {"triangle", false, 14241352068239211923ull},
        {"triangle", true, 11049745196342622559ull},
        {"diamond", false, 4807615922128925203ull},
        {"diamond", true, 1182842536094472435ull},
        {"star", false, 2905895510284004042ull},
        {"star", true, 14702966529571605763ull},
    };
    for (const Case& c : cases) {
        SpriteDesc d = desc(c.shape);
        d.width = 37;
        d.height = 23;
        d.color = {0.9f, 0.35f, 0.1f, 0.8f};
        if (c.outlined) {
            d.outline = {0.1f, 0.2f, 0.6f, 1.0f};
            d.outlineWidth = 3;
        }
        // 37 x 23 at 1.5 comes to 55.5 x 34.5, so neither side falls on a whole pixel and the
        // rounding is part of what the hash pins.
        PixelImage img = SpriteRasterizer::shape(d, 1.5f);
        EXPECT_EQ(hash(img), c.expected) << c.shape << (c.outlined ? " outlined" : "");
    }
}
