/*
 * Fills the main value and ability rows from an item, holding no state: the caller passes in its
 * own widgets and row list.
 */
#include "screens/role/EquipCard.h"

#include "app/Game.h"
#include "app/tags/TUnit.h"
#include "data/player/DataMgr.h"
#include "data/tables/TableData.h"
#include "data/tables/progress/EEquipType.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTool.h"

void EquipCard::showMainValue(const ItemData& item, engine::Text* attackText, engine::Text* hpText,
                              engine::Object* attackObj, engine::Object* hpObj) {
    const int value = Game::dataMgr ? Game::dataMgr->modRoleData->getEquipMainAttr(item) : 0;
    // A piece without its table row counts as not attack and lands on the hp line.
    const bool attack = item.equipData && item.equipData->type == static_cast<int>(EEquipType::attack);
    engine::Text* line = attack ? attackText : hpText;
    if (line) line->setText(std::to_string(value));
    ScreenTool::setShown(attackObj, attack);
    ScreenTool::setShown(hpObj, !attack);
}

void EquipCard::showAbilities(const ItemData& item, UnitList<EquipAblityUnit>& rows, engine::Object* root) {
    // Clearing comes before the early return, so a piece without a table row does not keep the
    // last one's abilities.
    rows.clear();
    if (!item.equipData) return;
    const auto& abilities = item.equipData->abilityArr;
    for (std::size_t k = 0; k < abilities.size(); ++k) {
        // With three abilities and a piece of quality 3, the rows get qualities 2, 3 and 4, and
        // the first two are active.
        const int quality = static_cast<int>(k) + 2;
        rows.add(TUnit::EquipAblityUnit, EquipAblityData::create(abilities[k], quality, item.quality >= quality), root);
    }
}
