/*
 * Fills one ability row from its HeroAbilityData: the level and the description, each put into a
 * text template, in one colour chosen by isActive.
 */
#include "screens/role/HeroAbilityUnit.h"

#include "data/tables/TableData.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTool.h"

void HeroAbilityUnit::readFields(engine::FieldReader& r) {
    r.part("levelText", levelText);
    r.part("ablityText", ablityText);
}

void HeroAbilityUnit::onInit(const BaseDataPtr& theData) {
    data = std::dynamic_pointer_cast<HeroAbilityData>(theData);
    if (!data) return;
    // Set for both states, since a pooled row may still carry the colour of its last use.
    const engine::Color colour = data->isActive ? kUnlocked : kLocked;
    if (levelText) {
        levelText->setText(TextFormat::format(ScreenTool::text(TextId::levelSuffix), data->level));
        levelText->setColor(colour);
    }
    if (ablityText) {
        // Without a table row the sentence is still written, around an empty description.
        ablityText->setText(
            TextFormat::format(ScreenTool::text(TextId::allHeroes), data->ablityTData ? data->ablityTData->describe : std::string()));
        ablityText->setColor(colour);
    }
}
