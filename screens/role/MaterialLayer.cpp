/*
 * Shows the card of one resource, material or tool. init uses the item's type to pick the table
 * and copies the row's texts into a Card, so that one stretch of code fills the parts whichever
 * table it was. The count and the quality frame come from the item itself.
 */
#include "screens/role/MaterialLayer.h"

#include <optional>

#include "app/Game.h"
#include "app/ui/UIMgr.h"
#include "data/tables/TableData.h"
#include "data/tables/progress/EItemType.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/role/RoleView.h"

void MaterialLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.part("nameText", nameText);
    r.part("numText", numText);
    r.part("desText", desText);
    r.part("qualityImg", qualityImg);
    r.part("iconImg", iconImg);
}

namespace {

struct Card {
    std::string name, describe, icon;
};

// Relies only on the field names the row types have in common; a null row gives no card.
template <class Row>
std::optional<Card> cardOf(const Row* row) {
    if (!row) return std::nullopt;
    return Card{row->name, row->describe, row->icon};
}

}  // namespace

void MaterialLayer::init(const BaseDataPtr& data) {
    itemData = std::dynamic_pointer_cast<ItemData>(data);
    std::optional<Card> card;
    if (itemData) switch (static_cast<EItemType>(itemData->type)) {
            case EItemType::res: card = cardOf(TableData::getTResData(itemData->id)); break;
            case EItemType::material: card = cardOf(TableData::getTMaterialData(itemData->id)); break;
            case EItemType::tool: card = cardOf(TableData::getTToolData(itemData->id)); break;
            default: break;
        }
    // Three failures meet here: data that is no ItemData, a type without a case above, and an id
    // without a table row.
    if (!card) {
        engine::Log::error("MaterialLayer: opened without a resource, material or tool");
        itemData = nullptr;
        Game::uiMgr->closeLayer(this);
        return;
    }
    if (numText) numText->setText(std::to_string(itemData->num));
    if (qualityImg) qualityImg->setSprite(RoleView::qualityImage(itemData->quality));
    if (nameText) nameText->setText(card->name);
    if (desText) desText->setText(card->describe);
    if (iconImg) iconImg->setSprite(card->icon);
}
