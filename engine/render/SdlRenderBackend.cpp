#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/LineBreak.h"
#include "engine/render/SpriteRasterizer.h"

namespace engine {
namespace {

constexpr std::uint64_t kTextKeepFrames = 600;
constexpr std::size_t kTextCacheSoftLimit = 512;

struct Hasher {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void value(const T& v) { bytes(&v, sizeof v); }
    void text(const std::string& s) { value(s.size()); bytes(s.data(), s.size()); }
    void color(const Color& c) { value(c.r), value(c.g), value(c.b), value(c.a); }
};

// Sprites with the same look share one texture. Downloaded pictures are told apart by name,
// size and a sample of their pixels (hashing every pixel on every draw would cost too much).
std::uint64_t spriteKey(const Sprite& s) {
    Hasher h;
    if (!s.rgba.empty() || s.pixelWidth > 0) {
        h.value('p');
        h.text(s.name);
        h.value(s.pixelWidth), h.value(s.pixelHeight), h.value(s.rgba.size());
        std::size_t step = std::max<std::size_t>(1, s.rgba.size() / 256);
        for (std::size_t i = 0; i < s.rgba.size(); i += step) h.value(s.rgba[i]);
        return h.h;
    }
    const SpriteDesc& d = s.desc;
    h.value('d');
    h.value(d.placeholder);
    h.text(d.shape);
    h.value(d.width), h.value(d.height), h.value(d.outlineWidth), h.value(d.cornerRadius);
    h.color(d.color);
    h.color(d.outline);
    return h.h;
}

// SDL's software renderer copies an upright quad as a picture, but works out any other textured
// triangle (a turned sprite, a round fill's fan) with a 32-bit product of a picture coordinate
// and the triangle's doubled area in half pixels, which overflows once the picture's side times
// the triangle's size in pixels squared passes about 2^29: the picture is then read from
// anywhere, garbage or a crash. Such a draw gets a picture small enough to stay under half that.
constexpr float kTriangleBudget = 268435456.0f;  // 2^28: (pixels shown)^2 x picture side

// Whether these triangles make an upright rectangle (two corners' worth of x and of y).
bool uprightQuad(std::span<const Vertex> v) {
    if (v.size() != 6) return false;
    constexpr float kSame = 0.01f;
    auto twoValued = [&](auto coordinate) {
        const float a = coordinate(v[0]);
        float b = a;
        for (const Vertex& p : v) {
            const float c = coordinate(p);
            if (std::fabs(c - a) <= kSame) continue;
            if (b == a) b = c;
            else if (std::fabs(c - b) > kSame) return false;
        }
        return true;
    };
    return twoValued([](const Vertex& p) { return p.x; }) && twoValued([](const Vertex& p) { return p.y; });
}

// The size a described shape's picture is drawn at, in sixty-fourths of its natural size: the
// size it is shown at (output pixels per pixel of the shape along its more stretched side, from
// the first triangle's corners and picture coordinates), rounded to a quarter, from a quarter to
// eight times its size, so that a size that animates (a bob, a layer opening) reuses a few
// pictures. On the software renderer a turned draw gets no more than its budget allows, in finer
// steps when that is less than a quarter.
constexpr int kSteps = 64;
constexpr int kQuarter = kSteps / 4;
constexpr int kMostSteps = 8 * kSteps;

int pictureSteps(const Sprite& sprite, std::span<const Vertex> v, bool softwareTriangles) {
    if (!sprite.rgba.empty() || sprite.pixelWidth > 0 || sprite.desc.placeholder || v.size() < 3) return kSteps;
    const float du1 = v[1].u - v[0].u, dv1 = v[1].v - v[0].v, du2 = v[2].u - v[0].u, dv2 = v[2].v - v[0].v;
    const float dx1 = v[1].x - v[0].x, dy1 = v[1].y - v[0].y, dx2 = v[2].x - v[0].x, dy2 = v[2].y - v[0].y;
    const float det = du1 * dv2 - du2 * dv1;
    if (std::fabs(det) < 1e-9f || !(sprite.desc.width > 0.0f) || !(sprite.desc.height > 0.0f)) return kSteps;
    // The output pixels one whole picture width (u) and height (v) cover.
    const float alongU = std::hypot(dx1 * dv2 - dx2 * dv1, dy1 * dv2 - dy2 * dv1) / std::fabs(det);
    const float alongV = std::hypot(dx2 * du1 - dx1 * du2, dy2 * du1 - dy1 * du2) / std::fabs(det);
    const float scale = std::max(alongU / sprite.desc.width, alongV / sprite.desc.height);
    if (!std::isfinite(scale)) return kSteps;
    const float side = std::max(sprite.desc.width, sprite.desc.height);
    int steps = std::clamp(static_cast<int>(std::lround(std::min(scale, 8.0f) * 4.0f)), 1, kMostSteps / kQuarter) * kQuarter;
    // Past the size at which the picture reaches the rasteriser's largest side, every size
    // gives the same picture: they share one.
    steps = std::min(steps, static_cast<int>(std::ceil(kSteps * SpriteRasterizer::kMaxSide / side)));
    if (softwareTriangles && !uprightQuad(v)) {
        float minX = v[0].x, maxX = v[0].x, minY = v[0].y, maxY = v[0].y;
        for (const Vertex& p : v) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        const float shown = std::max({maxX - minX, maxY - minY, 1.0f});
        const float pictureSide = kTriangleBudget / (shown * shown);  // the largest safe side
        steps = std::min(steps, static_cast<int>(kSteps * pictureSide / side));
    }
    return std::max(steps, 1);
}

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// SDL falls back on a video driver that shows nothing when it finds no display ("offscreen"),
// and has another that is only ever asked for ("dummy"). A window on either is seen by no one:
// fine when the environment names the driver (the tests, scripted runs), a run gone invisible
// otherwise.
bool invisibleUnasked(const char* driver) {
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return !asked || std::string(asked).find(name) == std::string::npos;
}

}  // namespace

SdlBackendResult SdlRenderBackend::create(const RenderConfig& config) {
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
    if (TTF_Init() != 0) return {nullptr, std::string("render: the text library did not start: ") + TTF_GetError()};
    b->ttfInit_ = true;
    FontSearch font = FontFinder::find(config.font);
    if (!font.ok()) return {nullptr, "render: " + font.error};
    b->fontFace_ = font.face;

    const int width = std::max(1, config.width), height = std::max(1, config.height);
    if (config.target == RenderTarget::Window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return {nullptr, std::string(kNoDisplayMessage) + " (" + SDL_GetError() + ")"};
        b->videoInit_ = true;
        if (const char* driver = SDL_GetCurrentVideoDriver(); invisibleUnasked(driver))
            return {nullptr, std::string(kNoDisplayMessage) + " (SDL found no display, only its '" + driver + "' driver)"};

        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        b->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!b->window_) return {nullptr, std::string(kNoDisplayMessage) + " (" + SDL_GetError() + ")"};
        b->renderer_ = SDL_CreateRenderer(b->window_, -1, 0);
        if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
        b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!b->surface_) return {nullptr, std::string("render: no offscreen surface: ") + SDL_GetError()};
        b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
    }
    if (!b->renderer_) return {nullptr, std::string("render: no renderer: ") + SDL_GetError()};
    SDL_RendererInfo info;
    b->softwareTriangles_ = SDL_GetRendererInfo(b->renderer_, &info) == 0 && info.name && std::string(info.name) == "software";
    SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
    return {std::move(b), {}};
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [key, texture] : sprites_) SDL_DestroyTexture(texture);
    for (auto& [key, entry] : texts_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (ttfInit_) TTF_Quit();
}

int SdlRenderBackend::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderBackend::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderBackend::beginFrame(Color clear) {
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipEmpty_ = false;
    SDL_SetRenderDrawColor(renderer_, channel(clear.r), channel(clear.g), channel(clear.b), 255);
    SDL_RenderClear(renderer_);
    if (texts_.size() > kTextCacheSoftLimit && frame_ % 60 == 0) evictTexts();
}

void SdlRenderBackend::setClip(const PixelRect& clip) {
    clipEmpty_ = clip.empty();
    SDL_Rect r{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Texture* SdlRenderBackend::spriteTexture(const Sprite& sprite, int steps) {
    Hasher h;
    h.value(spriteKey(sprite));
    h.value(steps);
    const std::uint64_t key = h.h;
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    // A shape is drawn at about the size it is shown: stretching a small picture far shows its
    // pixels as blocks along every edge.
    PixelImage img = SpriteRasterizer::picture(sprite, static_cast<float>(steps) / kSteps);
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, img.rgba.data(), img.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // The placeholder's squares stay sharp; shapes are smoothed when stretched.
        SDL_SetTextureScaleMode(texture, sprite.desc.placeholder ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    } else {
        Log::warning("render: no texture for sprite '" + sprite.name + "': " + SDL_GetError());
    }
    sprites_[key] = texture;
    return texture;
}

void SdlRenderBackend::drawTriangles(const Sprite* sprite, std::span<const Vertex> vertices, Color color) {
    if (clipEmpty_ || vertices.size() < 3) return;
    SDL_Texture* texture = sprite ? spriteTexture(*sprite, pictureSteps(*sprite, vertices, softwareTriangles_)) : nullptr;
    if (sprite && !texture) return;
    SDL_Color c{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    for (const Vertex& v : vertices) out.push_back({{v.x, v.y}, c, {v.u, v.v}});
    SDL_RenderGeometry(renderer_, texture, out.data(), static_cast<int>(out.size() / 3 * 3), nullptr, 0);
}

TTF_Font* SdlRenderBackend::fontOfSize(int pixelSize) {
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(fontFace_.path.c_str(), pixelSize, fontFace_.index);
    if (!font) Log::warning("render: the font could not be opened at size " + std::to_string(pixelSize) + ": " + TTF_GetError());
    fonts_[pixelSize] = font;
    return font;
}

void SdlRenderBackend::drawText(std::string_view utf8, const TextStyle& style, const PixelRect& box) {
    if (clipEmpty_ || utf8.empty()) return;
    const int wrapWidth = style.wrap ? std::max(box.width, 1) : 0;
    std::string key = std::to_string(style.pixelSize) + '|' + std::to_string(wrapWidth) + '|' +
                      std::to_string(static_cast<int>(style.align)) + '|';
    key.append(utf8);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextEntry entry;
        if (TTF_Font* font = fontOfSize(style.pixelSize)) {
            TTF_SetFontWrappedAlign(font, style.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                          : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                            : TTF_WRAPPED_ALIGN_CENTER);
            // Broken into lines here (see breakLines); wrapping at width 0 breaks at line feeds only.
            const std::string text = breakLines(font, utf8, wrapWidth);
            SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
            if (surface) {
                entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                entry.width = surface->w;
                entry.height = surface->h;
                SDL_FreeSurface(surface);
                if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            }
        }
        it = texts_.emplace(std::move(key), entry).first;
    }
    TextEntry& entry = it->second;
    entry.lastFrame = frame_;
    if (!entry.texture) return;
    int x = box.x;
    if (style.align == TextAlign::Center) x = box.x + (box.width - entry.width) / 2;
    else if (style.align == TextAlign::Right) x = box.x + box.width - entry.width;
    SDL_Rect dst{x, box.y + (box.height - entry.height) / 2, entry.width, entry.height};
    SDL_SetTextureColorMod(entry.texture, channel(style.color.r), channel(style.color.g), channel(style.color.b));
    SDL_SetTextureAlphaMod(entry.texture, channel(style.color.a));
    SDL_RenderCopy(renderer_, entry.texture, nullptr, &dst);
}

void SdlRenderBackend::evictTexts() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastFrame > kTextKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderBackend::present() { SDL_RenderPresent(renderer_); }

bool SdlRenderBackend::showing() const {
    if (!window_) return true;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    return (flags & SDL_WINDOW_SHOWN) != 0 && (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

PixelImage SdlRenderBackend::readPixels() {
    PixelImage img{outputWidth(), outputHeight(), {}};
    if (img.empty()) return {};
    img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4) != 0) {
        Log::warning(std::string("render: the frame could not be read back: ") + SDL_GetError());
        return {};
    }
    return img;
}

}  // namespace engine
