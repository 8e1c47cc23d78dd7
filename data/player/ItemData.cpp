/*
 * Makes items from typed factories or from table text, all through one helper that ends in
 * initData. The item's type picks the table there, and the row found supplies icon and, except for
 * equipment, quality.
 */
#include "data/player/ItemData.h"

#include "app/util/StrTool.h"
#include "data/tables/TableData.h"
#include "data/tables/progress/EItemType.h"
#include "engine/core/Log.h"

namespace {

// Type and id must be set before initData, which uses them to find the row. Quality is set before
// it too: equipment keeps this value, while a row found for another kind overwrites it.
ItemDataPtr make(EItemType type, int id, int num, int quality = 0) {
    auto item = std::make_shared<ItemData>();
    item->type = static_cast<int>(type);
    item->id = id;
    item->num = num;
    item->quality = quality;
    item->initData();
    return item;
}

}  // namespace

std::vector<ItemDataPtr> ItemData::splitStringToItemList(std::string_view text) {
    engine::Log::info("splitStringToItemList===" + std::string(text));
    std::vector<ItemDataPtr> out;
    for (auto entry : StrTool::split(text, ';')) {
        auto pieces = StrTool::split(entry, ',');
        // In "1,2,50;3,7" the second entry has only two pieces, so the list holds one item.
        if (pieces.size() < 3) continue;
        auto type = StrTool::parseInt(pieces[0]);
        auto id = StrTool::parseInt(pieces[1]);
        auto num = StrTool::parseInt(pieces[2]);
        // This tests whether each number could be parsed, not its value, so an entry with a count
        // of 0 is kept.
        if (!type || !id || !num) continue;
        out.push_back(ItemData::create(*type, *id, *num));
    }
    return out;
}

std::shared_ptr<ItemData> ItemData::create(int type, int id, int num) {
    return make(static_cast<EItemType>(type), id, num);
}
std::shared_ptr<ItemData> ItemData::createRes(int id, int num) { return make(EItemType::res, id, num); }
// The count stays 0, so code that adds up num must treat equipment separately.
std::shared_ptr<ItemData> ItemData::createEquip(int id, int quality) { return make(EItemType::equip, id, 0, quality); }
std::shared_ptr<ItemData> ItemData::createMaterial(int id, int num) { return make(EItemType::material, id, num); }
std::shared_ptr<ItemData> ItemData::createTool(int id, int num) { return make(EItemType::tool, id, num); }
std::shared_ptr<ItemData> ItemData::createServer(int id, int num) { return make(EItemType::server, id, num); }

void ItemData::initData() {
    switch (static_cast<EItemType>(type)) {
        case EItemType::res:
            // The assignment inside the condition binds the row and tests it at once; for an
            // unknown id the item still exists, with an empty icon and quality 0 when fresh from a
            // factory.
            if ((resData = TableData::getTResData(id))) {
                quality = resData->quality;
                icon = resData->icon;
            }
            break;
        case EItemType::equip:
            // The row's quality is not copied, because each piece carries its own.
            if ((equipData = TableData::getTEquipData(id))) icon = equipData->icon;
            break;
        case EItemType::material:
            if ((matData = TableData::getTMaterialData(id))) {
                quality = matData->quality;
                icon = matData->icon;
                matTypeParam = StrTool::splitStringToIntList(matData->typeInfo);
            }
            break;
        case EItemType::tool:
            if ((toolData = TableData::getTToolData(id))) {
                quality = toolData->quality;
                icon = toolData->icon;
            }
            break;
        case EItemType::server:
            if ((serverData = TableData::getTServerData(id))) {
                quality = serverData->quality;
                icon = serverData->icon;
            }
            break;
    }
}
