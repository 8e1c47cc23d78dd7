/*
 * Builds actions from table rows and holds the defaults they share. The row's type picks the
 * class, attacks are passed on by miniType, and the fighter and record are attached last.
 */
#include "battle/action/BaseAction.h"

#include "battle/action/AttackAction.h"
#include "battle/action/DieAction.h"
#include "battle/action/EAction.h"
#include "battle/action/EscapeAction.h"
#include "battle/action/IdleAction.h"
#include "battle/action/RunAction.h"
#include "battle/fighter/BattleUnit.h"
#include "data/tables/combat/TAction.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

std::unique_ptr<BaseAction> BaseAction::create(int id, BattleUnit* unit) {
    auto data = ActionData::create(id);
    std::unique_ptr<BaseAction> action;
    if (data->tableData) {
        switch (static_cast<EAction>(data->tableData->type)) {
            case EAction::idle: action = std::make_unique<IdleAction>(); break;
            case EAction::attack: action = AttackAction::create(data->tableData->miniType); break;
            case EAction::run: action = std::make_unique<RunAction>(); break;
            case EAction::die: action = std::make_unique<DieAction>(); break;
            case EAction::escape: action = std::make_unique<EscapeAction>(); break;
        }
    }
    // Reached by a missing row, an unlisted type or a null from AttackAction::create; callers must
    // handle the null returned here.
    if (!action) {
        engine::Log::error("BaseAction: no action of kind for TAction " + std::to_string(id));
        return nullptr;
    }
    // Set only after construction, so no constructor can read either. The row is known to exist
    // here, which lets EscapeAction read tableData unchecked.
    action->unit = unit;
    action->data = std::move(data);
    return action;
}

void BaseAction::onActionFinish() { unit->onActionFinish(); }

int BaseAction::type() const { return data && data->tableData ? data->tableData->type : 0; }

float BaseAction::deltaTime() const { return unit->time().deltaTime(); }
