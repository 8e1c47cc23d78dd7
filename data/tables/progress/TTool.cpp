/*
 * Builds the random reward tools by crossing four qualities with the six equipment parts, then
 * appends the random rune stone.
 */
#include "data/tables/progress/TTool.h"

#include <array>
#include <string_view>

#include "data/tables/progress/EquipPartName.h"

namespace {

struct ToolQuality {
    int quality;
    std::string_view name;
};

// Random equipment comes in the qualities the game hands out as rewards.
constexpr std::array<ToolQuality, 4> kToolQualities = {{{2, "优秀"}, {3, "精良"}, {4, "史诗"}, {5, "传说"}}};

}  // namespace

std::vector<TTool> TTool::create() {
    std::vector<TTool> rows;
    rows.reserve(kToolQualities.size() * kEquipPartNames.size() + 1);
    // Quality is the outer loop so that ids ascend: quality 2 gives 1021 to 1026, quality 5 ends
    // at 1056. The part takes the last digit, so the scheme holds for at most nine parts.
    for (const ToolQuality& q : kToolQualities) {
        for (int p = 1; p <= static_cast<int>(kEquipPartNames.size()); ++p) {
            const std::string qualityName(q.name);
            const std::string partName(kEquipPartNames[p - 1]);
            rows.push_back({
                .id = 1000 + 10 * q.quality + p,
                .type = 1,
                .typeInfo = {q.quality, p},
                .name = "随机" + qualityName + partName,
                .quality = q.quality,
                .icon = "part_" + std::to_string(p),
                .describe = "随机获得一件" + qualityName + "品质" + partName,
            });
        }
    }
    // These ids must exist as rune stones in TMaterial, which builds them as 100 + part.
    rows.push_back({
        .id = 2001,
        .type = 2,
        .typeInfo = {101, 102, 103, 104, 105, 106},
        .name = "随机符石",
        .quality = 2,
        .icon = "tool_2001",
        .describe = "随机获得一个符石",
    });
    return rows;
}
