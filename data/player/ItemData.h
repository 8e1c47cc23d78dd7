#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/event/BaseData.h"

struct TRes;
struct TEquip;
struct TMaterial;
struct TTool;
struct TServer;

// The universal item: every reward, drop, purchase and bag entry. Its kind (EItemType) names
// the table its id belongs to; the factories bind that row. Rows point into the design tables
// and stay valid for the whole process; a row is null when the id has none.
class ItemData : public BaseData {
public:
    int type = 0;         // EItemType: res 1, equip 2, material 3, tool 4, server 5
    int id = 0;
    int num = 0;          // count; 0 for equipment (one piece per item)
    int quality = 0;      // 1..7: the piece's own for equipment, else the row's
    std::string icon;
    bool isBag = false;   // equipment lying in the bag (not while worn, nor for rewards)
    const TRes* resData = nullptr;
    const TEquip* equipData = nullptr;
    const TMaterial* matData = nullptr;
    const TTool* toolData = nullptr;
    const TServer* serverData = nullptr;
    std::vector<int> matTypeParam;  // a material's typeInfo: the part of a rune stone, the skill of an orb

    // A type outside 1..5 binds no row.
    static std::shared_ptr<ItemData> create(int type, int id, int num);
    static std::shared_ptr<ItemData> createRes(int id, int num);
    static std::shared_ptr<ItemData> createEquip(int id, int quality);
    static std::shared_ptr<ItemData> createMaterial(int id, int num);
    static std::shared_ptr<ItemData> createTool(int id, int num);
    static std::shared_ptr<ItemData> createServer(int id, int num);
    // The item lists of the design tables: "type,id,num;type,id,num" -> items, in order. Pieces
    // after the third of an item are ignored; an empty or malformed item is skipped.
    static std::vector<std::shared_ptr<ItemData>> splitStringToItemList(std::string_view text);

    // Binds the row of the item's kind and copies its icon (and its quality, except for equipment).
    void initData();
};

using ItemDataPtr = std::shared_ptr<ItemData>;
