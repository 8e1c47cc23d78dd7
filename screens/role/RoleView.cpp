/*
 * Looks up quality rows and worn pieces to give role screens their colours, frames and
 * comparisons, keeping no state of its own.
 */
#include "screens/role/RoleView.h"

#include "app/Game.h"
#include "data/player/DataMgr.h"
#include "data/tables/TableData.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTool.h"

void RoleView::setCost(engine::Text* text, int have, int need) {
    if (!text) return;
    text->setText(TextFormat::format(ScreenTool::text(TextId::fraction), have, need));
    // Having exactly the needed amount counts as enough: 5/5 takes the kCostEnough colour.
    text->setColor(have >= need ? kCostEnough : kCostShort);
}

engine::Color RoleView::qualityColor(int quality) {
    const TQuality* row = TableData::getTQualityData(quality);
    if (!row || row->color.size() < 3) return {1, 1, 1, 1};
    // Table channels run from 0 to 255 and engine colours from 0 to 1, so 255 becomes 1.0.
    return {row->color[0] / 255.0f, row->color[1] / 255.0f, row->color[2] / 255.0f, 1.0f};
}

std::string RoleView::qualityImage(int quality) {
    const TQuality* row = TableData::getTQualityData(quality);
    return row ? row->image : std::string();
}

void RoleView::setQualityFrame(engine::Image* qualityImg, engine::Image* lightImg, int quality) {
    const bool top = quality == 7;
    // Both images are set on each call, so a reused unit going from quality 7 to 3 loses the light
    // frame.
    ScreenTool::setShown(lightImg, top);
    ScreenTool::setShown(qualityImg, !top);
    if (qualityImg && !top) qualityImg->setSprite(qualityImage(quality));
}

bool RoleView::improvesWorn(const ItemData& piece) {
    if (!piece.equipData) return false;
    const ItemDataPtr* worn = Game::dataMgr->modRoleData->equipDic.find(piece.equipData->part);
    // Equal quality is no improvement, and neither is an item without equipData.
    return !worn || !*worn || (*worn)->quality < piece.quality;
}
