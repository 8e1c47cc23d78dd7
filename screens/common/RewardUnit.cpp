/*
 * Shows one item as an icon and opens its detail card on a tap. onInit keeps the item in data, and
 * onButtonClicked hands that same pointer to the layer it opens, so the card describes the item
 * shown.
 */
#include "screens/common/RewardUnit.h"

#include "app/Game.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/ui/UIMgr.h"
#include "data/tables/TableData.h"
#include "data/tables/progress/EItemType.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTool.h"

RewardUnit::RewardUnit() { bindMethod("onButtonClicked", [this] { onButtonClicked(); }); }

void RewardUnit::readFields(engine::FieldReader& r) {
    r.part("qualityImg", qualityImg);
    r.part("iconImg", iconImg);
    r.part("numText", numText);
}

void RewardUnit::onInit(const BaseDataPtr& theData) {
    data = std::dynamic_pointer_cast<ItemData>(theData);
    // Anything but an ItemData leaves data null, which also makes later taps do nothing.
    if (!data) return;
    const TQuality* quality = TableData::getTQualityData(data->quality);
    // A quality without a table row passes an empty sprite name.
    if (qualityImg) qualityImg->setSprite(quality ? quality->image : std::string());
    if (iconImg) iconImg->setSprite(data->icon);
    if (numText) {
        numText->setText(std::to_string(data->num));
        // Set both ways, since a pooled icon that last showed equipment has its count hidden.
        ScreenTool::setShown(numText.get(), data->type != static_cast<int>(EItemType::equip));
    }
}

void RewardUnit::onButtonClicked() {
    if (!data) return;
    switch (static_cast<EItemType>(data->type)) {
        case EItemType::res:
        case EItemType::material:
        case EItemType::tool:
            ScreenTool::sound(TAudio::ui_button);
            Game::uiMgr->openLayer(TLayer::MaterialLayer, 5, data);
            break;
        case EItemType::equip:
            ScreenTool::sound(TAudio::ui_button);
            Game::uiMgr->openLayer(TLayer::ShowEquipLayer, 5, data);
            break;
        default:
            break;
    }
}
