/*
 * Picks a font face that opens and holds a Chinese test glyph. A configured font is tested alone,
 * and its failure is reported instead of falling back to another. Without a setting, the answers
 * of the fc-match program are tried and then a known path. Settings and answers share the
 * "file:index" form that parse() splits.
 */
#include "engine/render/FontFinder.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL_ttf.h>

#include <cstdlib>

extern char** environ;

namespace engine {

FontFace FontFinder::parse(const std::string& pathAndIndex) {
    FontFace face{pathAndIndex, 0};
    // Only a last colon followed by nothing but a non-negative number is split off, so paths may
    // hold colons: "/a/b.ttc:1" gives face 1, while "/a:b/c.ttf" stays whole with face 0.
    auto colon = pathAndIndex.rfind(':');
    if (colon != std::string::npos && colon + 1 < pathAndIndex.size()) {
        char* end = nullptr;
        long index = std::strtol(pathAndIndex.c_str() + colon + 1, &end, 10);
        if (end && *end == '\0' && index >= 0) face = {pathAndIndex.substr(0, colon), index};
    }
    return face;
}

std::string FontFinder::fcMatch(const std::string& pattern) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    std::string format = "%{file}:%{index}";
    const char* argv[] = {"fc-match", "-f", format.c_str(), pattern.c_str(), nullptr};
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, "fc-match", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Must be closed before reading: while the parent holds a write end, read() never reports end
    // of file and the loop would block.
    close(fds[1]);
    std::string out;
    if (spawned == 0) {
        char buffer[512];
        ssize_t n;
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0 && out.size() < 4096) out.append(buffer, static_cast<std::size_t>(n));
    }
    // Closed before waitpid: if reading stopped at the size limit, a child still writing fails
    // instead of blocking on a full pipe while it is waited for.
    close(fds[0]);
    if (spawned != 0) return {};
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

bool FontFinder::hasChinese(const FontFace& face) {
    if (face.path.empty()) return false;
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), 16, face.index);
    if (!font) return false;
    bool has = TTF_GlyphIsProvided32(font, U'中') != 0;
    TTF_CloseFont(font);
    return has;
}

FontSearch FontFinder::find(const std::string& fontSetting) {
    if (!fontSetting.empty()) {
        FontFace face = parse(fontSetting);
        if (hasChinese(face)) return {face, {}};
        return {{}, "the font '" + fontSetting +
                        "' named by the setting 'font' cannot be opened or has no Chinese glyphs; set 'font' "
                        "(--font PATH[:INDEX]) to a .ttf or .ttc file with Chinese glyphs, or leave it unset to use "
                        "fonts-wqy-microhei"};
    }
    // In order of preference, since the first face that passes is returned.
    std::vector<FontFace> candidates;
    for (const char* pattern : {"WenQuanYi Micro Hei", ":lang=zh-cn"})
        if (std::string match = fcMatch(pattern); !match.empty()) candidates.push_back(parse(match));
    // Needs no fc-match, so it still works where that program is missing.
    candidates.push_back({kKnownPath, 0});
    for (const FontFace& face : candidates)
        if (hasChinese(face)) return {face, {}};
    return {{}, "no font with Chinese glyphs was found (fontconfig and " + std::string(kKnownPath) +
                    "); install fonts-wqy-microhei (scripts/install-deps.sh) or set the setting 'font' "
                    "(--font PATH[:INDEX]) to a .ttf or .ttc file with Chinese glyphs"};
}

}  // namespace engine
