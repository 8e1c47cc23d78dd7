/*
 * Restarts the ability's clock at each init and ends the ability once the clock reaches its row's
 * duration.
 */
#include "battle/fighter/AbilityUnit.h"

#include "app/Game.h"
#include "app/unit/UnitMgr.h"
#include "battle/fighter/BattleUnit.h"
#include "data/tables/combat/TAbility.h"
#include "engine/core/Time.h"

void AbilityUnit::onInit(const BaseDataPtr& payload) {
    data = std::dynamic_pointer_cast<AbilityData>(payload);
    if (data) data->nowDuration = 0.0f;
}

void AbilityUnit::update() {
    if (!data || !data->tableData || data->tableData->duration <= 0.0f) return;
    data->nowDuration += time().deltaTime();
    if (data->nowDuration < data->tableData->duration) return;
    // The fighter reverses the ability first, while this unit still holds its data.
    if (BattleUnit* owner = ownUnit.get()) owner->removeBattleAbility(this);
    Game::unitMgr->removeUnit(this);
}
