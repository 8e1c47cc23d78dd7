/*
 * Fills one ability row from its EquipAblityData, dimming text and icon together through a shared
 * alpha.
 */
#include "screens/role/EquipAblityUnit.h"

#include "data/tables/TableData.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void EquipAblityUnit::readFields(engine::FieldReader& r) {
    r.part("ablityText", ablityText);
    r.part("qualityImg", qualityImg);
}

void EquipAblityUnit::onInit(const BaseDataPtr& theData) {
    ablityData = std::dynamic_pointer_cast<EquipAblityData>(theData);
    // Data of another type, or none, leaves the row's earlier text and icon in place.
    if (!ablityData) return;
    // For a piece of quality 3, the row of quality 3 gets alpha 1 and the row of quality 4 gets
    // 0.5.
    const float alpha = ablityData->isActive ? 1.0f : kInactiveAlpha;
    if (ablityText) {
        ablityText->setText(ablityData->ablityTData ? ablityData->ablityTData->describe : std::string());
        ablityText->setColor({kText.r, kText.g, kText.b, alpha});
    }
    if (qualityImg) {
        qualityImg->setSprite(ablityData->qualityTData ? ablityData->qualityTData->abilityIcon : std::string());
        qualityImg->setColor({1.0f, 1.0f, 1.0f, alpha});
    }
}
