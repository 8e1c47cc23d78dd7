// Outside data that used to stop the game, kept as regression cases (the first ones found by
// hand, the rest by the fuzz targets): none may throw, crash or take more than a moment, and
// each is refused with an error the way a malformed file is.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/ImageData.h"
#include "engine/settings/JsonParse.h"
#include "engine/settings/Settings.h"
#include "support/TestPicture.h"

using namespace engine;

namespace {

// Counts over the log that the whole process shares, so an exact figure means something only after
// Log::clearEntries(), which the fixture's SetUp calls before each test.
std::size_t errorsContaining(const std::string& text) {
    std::size_t n = 0;
    for (const auto& e : Log::entries())
        if (e.kind == LogKind::Error && e.message.find(text) != std::string::npos) ++n;
    return n;
}

// nested(2) gives "[[]]". The brackets always balance, so depth is the one thing the parser can
// object to.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(OutsideData, JsonNestedDeeperThan64LevelsIsRefusedWithoutRecursion) {
    EXPECT_TRUE(parseJson(nested(64)).ok);
    // 65 is the first depth past the limit. At 2,000,000 a parser that called itself once per
    // bracket before checking would run out of stack.
    for (int depth : {65, 100'000, 2'000'000}) {
        auto deep = parseJson(nested(depth));
        EXPECT_FALSE(deep.ok) << depth;
        // The message is the same for all three depths because parsing stops at the first bracket
        // too many: the 65th '[' sits in column 65.
        EXPECT_EQ(deep.error.describe(), "line 1, column 65: nested deeper than 64 levels");
    }
    // Brackets in texts (escaped quotes included) are no nesting.
    EXPECT_TRUE(parseJson(R"({"a": ")" + std::string(500, '[') + R"(\"{{{{"})").ok);
    // Objects and arrays count towards one limit: two objects around 63 arrays make 65 levels and
    // fail, while around 62 arrays they make 64 and pass.
    EXPECT_FALSE(parseJson(R"({"a":{"b":)" + nested(63) + "}}").ok);
    EXPECT_TRUE(parseJson(R"({"a":{"b":)" + nested(62) + "}}").ok);
}

TEST(OutsideData, ANumberOutOfRangeFailsLikeAnySyntaxError) {
    // 1e999 is well-formed JSON but lies beyond the largest double, about 1.8e308, so the refusal
    // comes from converting the number, not from its spelling.
    auto huge = parseJson(R"({"speed": 1e999})");
    EXPECT_FALSE(huge.ok);
    EXPECT_EQ(huge.error.line, 1);
    EXPECT_NE(huge.error.reason.find("1e999"), std::string::npos) << huge.error.reason;
    Settings settings;
    EXPECT_FALSE(settings.loadText(R"({"font": "x", "musicVolume": -1e999})", "settings.json").ok());
    EXPECT_FALSE(settings.loadText(nested(100'000), "settings.json").ok());
}

// Runs one template file through catalogue, loader and instantiation. The clock is declared before
// the engine, which is given its address, so it is built first and destroyed last.
class OutsideTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clearEntries();
        registerEngineComponents();
    }
    // The templates of one file, each loaded as a scene would load it.
    std::shared_ptr<const Template> load(const std::string& file, const std::string& address) {
        // A new catalogue and loader for each call, so a template from an earlier file can't
        // answer for this one.
        auto catalogue = std::make_shared<AssetCatalogue>();
        // A refused file doesn't end the load: the request still goes out, so callers can check
        // both the verdict on the file and the null template.
        fileOk = catalogue->addFile(AssetKind::Template, file, "templates/test.json");
        AssetLoader loader(catalogue);
        // Immediate mode runs the callback inside loadTemplate. No frame is run here, and the
        // callback writes to locals by reference, so it has to finish before load returns.
        loader.setMode(LoadMode::Immediate);
        std::shared_ptr<const Template> got;
        bool done = false;
        loader.loadTemplate(address, [&](std::shared_ptr<const Template> t) {
            got = std::move(t);
            done = true;
        });
        // Holds for failures too: the callback must come exactly as it does on success, only with
        // a null template.
        EXPECT_TRUE(done);
        // Some bad parts can show up only when objects are built, so a template that loads is also
        // instantiated and the result dropped.
        if (got) (void)got->instantiateDetached();
        return got;
    }
    bool fileOk = false;
    ManualClock clock;
    Engine engine{Engine::Config{&clock, true}};
};

TEST_F(OutsideTemplates, ANumberOutOfRangeMakesTheFileBadNotTheGame) {
    EXPECT_EQ(load(R"({"templates": {"Hud": {"position": [0, 1e999, 0]}}})", "Hud"), nullptr);
    EXPECT_FALSE(fileOk);
    // Exactly one error, naming file and line; a second message for the same fault would fail
    // this.
    EXPECT_EQ(errorsContaining("templates/test.json line 1: not valid JSON"), 1u);
}

TEST_F(OutsideTemplates, ATypeOrNameThatIsNoTextUnderExtendsIsABadPartNotAnAbort) {
    // The text is valid JSON, so addFile accepts it. The wrong kinds of value sit where parts are
    // matched with those of Base, by "type" for components and by "name" for children.
    const std::string file = R"({"templates": {
        "Base": {"components": [{"type": "Image"}], "children": [{"name": "Icon"}]},
        "TypeIsANumber": {"extends": "Base", "components": [{"type": 5}]},
        "NameIsAList": {"extends": "Base", "children": [{"name": ["Icon"]}], "name": {"x": 1}},
        "PartsAreNoObjects": {"extends": "Base", "components": [7, "Image"], "children": [null]}
    }})";
    for (const char* address : {"TypeIsANumber", "NameIsAList", "PartsAreNoObjects"}) {
        SCOPED_TRACE(address);
        // Without this, the error logged for the first address would satisfy the check for the
        // later ones.
        Log::clearEntries();
        auto tmpl = load(file, address);
        EXPECT_TRUE(fileOk);
        EXPECT_GT(Log::count(LogKind::Error), 0u);
    }
}

TEST_F(OutsideTemplates, NestingPastTheLimitIsABadFile) {
    // Three objects and the "children" list already make 4 levels, so with 70 more the limit is
    // passed at the 61st inner bracket.
    EXPECT_EQ(load(R"({"templates": {"Deep": {"children": [)" + std::string(70, '[') + std::string(70, ']') + "]}}}",
                   "Deep"),
              nullptr);
    EXPECT_EQ(errorsContaining("nested deeper than 64 levels"), 1u);
}

// --- pictures --------------------------------------------------------------------------------

std::string bytes(std::initializer_list<int> values) {
    // Built byte by byte so that zero bytes stay in the string; constructing it from a C string
    // would stop at the first one.
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

TEST(OutsidePictures, OnlyPngAndJpegOfAtMost1024SquareAreDecoded) {
    struct Case {
        const char* what;
        std::string data;
    };
    // 32 bytes of GIF that declare 23,341 x 16,731 pixels.
    std::string gif = "GIF89a" + bytes({0x2D, 0x5B, 0x5B, 0x41, 0xF7, 0, 0});
    // The 13 header bytes are padded with zeros, so the declared size has no picture data behind
    // it.
    gif.resize(32, '\0');
    std::string bigPng = testsupport::pngOf(1, 1, reinterpret_cast<const unsigned char*>("\1\2\3\4"));
    // A PNG keeps its width big-endian in bytes 16 to 19, after the signature and the header
    // chunk's length and type: 0x0401 is 1025, one past the limit.
    bigPng[16] = 0, bigPng[17] = 0, bigPng[18] = 0x04, bigPng[19] = 0x01;  // width 1025
    // The JPEG sizes are big-endian as well: after segment length 17 and precision 8, 0x07D0 twice
    // gives height and width 2000. The next JPEG goes straight to its scan (0xDA) without
    // declaring a size.
    const std::vector<Case> refused = {
        {"a GIF declaring 23341 x 16731", gif},
        {"an SVG reply", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="100000"><rect/></svg>)"},
        {"a page holding an SVG", "<!DOCTYPE html><html><body><svg width='99999' height='99999'></svg></body></html>"},
        {"a PNG declaring 1025 wide", bigPng},
        {"a JPEG declaring 2000 x 2000", bytes({0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8, 0x07, 0xD0, 0x07, 0xD0, 3})},
        {"a JPEG with no frame header", bytes({0xFF, 0xD8, 0xFF, 0xDA, 0, 2})},
        {"a PNG cut after its signature", bigPng.substr(0, 10)},
        {"a BMP", "BM" + std::string(60, '\0')},
        {"nothing", ""},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        // The steady clock doesn't jump when the system time is changed, so the measured span is
        // real elapsed time.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(ImageData::decode(c.data));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    }

    // Four RGBA pixels of four bytes each, all opaque: red, green, blue and a near black. The
    // first byte is therefore the 255 expected in rgba[0] below.
    const unsigned char pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 255};
    auto png = ImageData::decode(testsupport::pngOf(2, 2, pixels));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 2);
    EXPECT_EQ(png->rgba[0], 255);
    EXPECT_EQ(ImageData::readHeader(testsupport::pngOf(2, 2, pixels)).format, ImageData::Format::png);
}

TEST(OutsidePictures, AJpegIsReadFromItsFrameHeader) {
    // The path starts at the source tree, which the build must supply as GH_SOURCE_DIR, so the
    // test doesn't depend on the working directory.
    const auto path = std::filesystem::path(GH_SOURCE_DIR) / "fuzz" / "corpus" / "picture" / "avatar.jpg";
    std::ifstream in(path, std::ios::binary);
    // With parentheses instead of braces this line would declare a function.
    const std::string jpeg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that can't be opened throws nothing and just leaves the string empty, so this catches
    // it and prints the path.
    ASSERT_FALSE(jpeg.empty()) << path;
    const auto header = ImageData::readHeader(jpeg);
    EXPECT_EQ(header.format, ImageData::Format::jpeg);
    auto image = ImageData::decode(jpeg);
    ASSERT_TRUE(image);
    // Compared with the header rather than with fixed numbers, so the sample picture can be
    // swapped without editing the test.
    EXPECT_EQ(image->width, header.width);
    EXPECT_EQ(image->height, header.height);
}

}  // namespace
