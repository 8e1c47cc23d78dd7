#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

// The game's libraries form one graph, read bottom-up:
//   engine <- app <- data <- battle | platform <- screens <- start
// A folder may include its own headers and those of the folders below it, never one above or
// beside it: screens include platform but not battle, and data/tables include nothing of
// data/player. Where a lower layer must reach a higher one at run time, the higher one installs
// a hook or listens to an event; the start-up (start/) wires them.
namespace {

namespace fs = std::filesystem;

// What each folder's sources may include, by path prefix. The longest matching folder applies.
const std::map<std::string, std::vector<std::string>>& mayInclude() {
    static const std::map<std::string, std::vector<std::string>> rules = {
        {"engine", {"engine"}},
        {"app", {"engine", "app"}},
        {"data", {"engine", "app", "data"}},
        {"data/tables", {"engine", "app", "data/tables"}},
        {"battle", {"engine", "app", "data", "battle"}},
        {"platform", {"engine", "app", "data", "platform"}},
        {"screens", {"engine", "app", "data", "platform", "screens"}},
        {"start", {"engine", "app", "data", "battle", "platform", "screens", "start"}},
    };
    return rules;
}

// Top folders of the project a quoted include may name; anything else (a third-party header,
// a file beside the includer) is not the graph's business.
const std::set<std::string> kProjectFolders = {"engine", "app",   "data",  "battle", "platform",
                                               "screens", "start", "tools", "tests",  "bench"};

bool under(const std::string& path, const std::string& folder) {
    return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                              path[folder.size()] == '/');
}

// The rule of the folder a source path lies in, or null for a path outside every library.
const std::pair<const std::string, std::vector<std::string>>* ruleFor(const std::string& path) {
    const std::pair<const std::string, std::vector<std::string>>* best = nullptr;
    for (const auto& rule : mayInclude())
        if (under(path, rule.first) && (!best || rule.first.size() > best->first.size())) best = &rule;
    return best;
}

struct UpwardInclude {
    std::string file;  // relative to the tree's root
    int line = 0;
    std::string included;
    std::string where() const { return file + ":" + std::to_string(line); }
};

struct Scan {
    std::vector<std::string> files;
    std::vector<UpwardInclude> upward;
};

// Reads every #include "..." of the libraries' sources below `root`.
Scan scanTree(const fs::path& root) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    Scan scan;
    std::vector<fs::path> sources;
    for (const auto& rule : mayInclude()) {
        if (rule.first.find('/') != std::string::npos) continue;  // walked with its top folder
        const fs::path top = root / rule.first;
        if (!fs::is_directory(top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            const auto ext = entry.path().extension();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".hpp" || ext == ".cpp")) sources.push_back(entry.path());
        }
    }
    std::sort(sources.begin(), sources.end());
    for (const auto& source : sources) {
        const std::string file = fs::relative(source, root).generic_string();
        scan.files.push_back(file);
        const auto* rule = ruleFor(file);
        std::ifstream in(source);
        std::string text;
        int lineNo = 0;
        while (std::getline(in, text)) {
            ++lineNo;
            std::smatch m;
            if (!std::regex_search(text, m, include)) continue;
            const std::string included = m[1].str();
            const std::string top = included.substr(0, included.find('/'));
            if (top == included || !kProjectFolders.contains(top)) continue;
            const bool allowed = std::any_of(rule->second.begin(), rule->second.end(),
                                             [&](const std::string& folder) { return under(included, folder); });
            if (!allowed) scan.upward.push_back({file, lineNo, included});
        }
    }
    return scan;
}

std::string describe(const std::vector<UpwardInclude>& list) {
    std::string out;
    for (const auto& u : list) {
        const auto* rule = ruleFor(u.file);
        std::string may;
        for (const auto& folder : rule->second) may += (may.empty() ? "" : ", ") + folder;
        out += u.where() + ": includes \"" + u.included + "\"; " + rule->first + "/ may include only " + may + "\n";
    }
    return out;
}

// A throw-away tree of sources, removed again at the end of the test.
class FixtureTree {
public:
    FixtureTree() : root_(fs::temp_directory_path() / ("glimmerhold-includes-" + std::to_string(getpid()))) {
        fs::remove_all(root_);
    }
    ~FixtureTree() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    void write(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

}  // namespace

TEST(IncludeRuleTest, NoSourceOfTheGameIncludesAFolderAboveOrBesideItsOwn) {
    const Scan scan = scanTree(GH_SOURCE_DIR);
    // The scan saw the real tree, every library of it.
    for (const char* known : {"engine/core/Engine.h", "app/Root.cpp", "data/tables/TableData.cpp",
                              "data/player/DataMgr.cpp", "battle/BattleComponents.cpp", "platform/NetMgr.cpp",
                              "screens/ScreenComponents.cpp", "start/Game.cpp"})
        EXPECT_TRUE(std::find(scan.files.begin(), scan.files.end(), known) != scan.files.end()) << known;
    EXPECT_TRUE(scan.upward.empty()) << describe(scan.upward);
}

TEST(IncludeRuleTest, AnUpwardIncludeFailsNamingItsFileAndLine) {
    FixtureTree tree;
    tree.write("engine/core/Clock.h", "#pragma once\n#include <vector>\n#include \"engine/core/Time.h\"\n");
    tree.write("app/Root.cpp",
               "#include \"app/Root.h\"\n\n#include \"engine/core/Clock.h\"\n  #  include \"platform/LogMgr.h\"\n");
    tree.write("data/tables/TableData.cpp", "#include \"data/tables/TableData.h\"\n#include \"data/player/DataMgr.h\"\n");
    tree.write("data/player/DataMgr.cpp",
               "#include \"data/tables/TableData.h\"\n#include \"app/Game.h\"\n#include \"nlohmann/json.hpp\"\n"
               "#include \"Local.h\"\n#include \"screens/main/MainScene.h\"\n");
    tree.write("battle/Hero.cpp", "#include \"data/player/DataMgr.h\"\n#include \"platform/LogMgr.h\"\n");
    tree.write("platform/NetMgr.cpp", "#include \"data/player/DataMgr.h\"\n#include \"start/Game.h\"\n");
    tree.write("screens/Shop.cpp", "#include \"platform/NetMgr.h\"\n#include \"battle/Hero.h\"\n");
    tree.write("start/Game.cpp",
               "#include \"battle/Hero.h\"\n#include \"screens/Shop.h\"\n#include \"platform/NetMgr.h\"\n"
               "#include \"tests/support/ShellHarness.h\"\n");
    tree.write("tools/devserver/main.cpp", "#include \"start/Game.h\"\n");  // not a library of the game

    const Scan scan = scanTree(tree.root());
    std::vector<std::string> found;
    for (const auto& u : scan.upward) found.push_back(u.where() + " " + u.included);
    EXPECT_EQ(found, (std::vector<std::string>{
                         "app/Root.cpp:4 platform/LogMgr.h",
                         "battle/Hero.cpp:2 platform/LogMgr.h",
                         "data/player/DataMgr.cpp:5 screens/main/MainScene.h",
                         "data/tables/TableData.cpp:2 data/player/DataMgr.h",
                         "platform/NetMgr.cpp:2 start/Game.h",
                         "screens/Shop.cpp:2 battle/Hero.h",
                         "start/Game.cpp:4 tests/support/ShellHarness.h",
                     }));
    EXPECT_NE(describe(scan.upward).find("app/Root.cpp:4: includes \"platform/LogMgr.h\"; app/ may include only engine, app"),
              std::string::npos)
        << describe(scan.upward);
}
