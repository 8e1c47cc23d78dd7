#pragma once

#include <memory>

#include "data/player/ActionData.h"

class BattleUnit;

// One action of a fighter's list, made from a TAction row. The fighter's scheduler asks the
// actions in priority order whether they would begin (checkActionBegin) or go on
// (checkActionKeep), switches with onActionBreak / onActionBegin, runs onActionKeep on the
// current one and update on every one, every frame on scaled time.
//
// The action belongs to its fighter's list; `unit` outlives it.
class BaseAction {
public:
    BattleUnit* unit = nullptr;
    std::shared_ptr<ActionData> data;

    virtual ~BaseAction() = default;

    // By TAction type (and, for attacks, miniType); null when the row is missing or of no kind.
    static std::unique_ptr<BaseAction> create(int id, BattleUnit* unit);

    virtual void onCreate() {}
    virtual bool checkActionBegin() { return true; }
    virtual void onActionBegin() {}
    virtual bool checkActionKeep() { return true; }
    // Once per frame while the action is current.
    virtual void onActionKeep() {}
    // The action has run its course (called by the action itself); tells the fighter.
    virtual void onActionFinish();
    // The scheduler switched away from it.
    virtual void onActionBreak() {}
    // Every frame, current or not.
    virtual void update() {}

    int type() const;  // the row's EAction type, 0 without a row
    // The frame's scaled delta.
    float deltaTime() const;
};
