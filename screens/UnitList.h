#pragma once

#include <string>
#include <vector>

#include "app/Game.h"
#include "app/unit/BaseUnit.h"
#include "app/unit/UnitMgr.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// The pooled list items one screen shows under one list root: each taken from UnitMgr with its
// data, placed last under the root at scale 1 and named by its place, and all given back
// together. A unit the pool could not
// make (its template is missing) is skipped. Handles read null for a unit destroyed meanwhile.
template <class T>
class UnitList {
public:
    // Takes a unit of `unitTag` with `data` and places it last under `root`; null when the pool
    // had none or it is not a T.
    T* add(const std::string& unitTag, const BaseDataPtr& data, engine::Object* root) {
        BaseUnit* unit = Game::unitMgr->getUnit(unitTag, data);
        T* item = dynamic_cast<T*>(unit);
        if (!item) {
            if (unit) Game::unitMgr->removeUnit(unit);
            return nullptr;
        }
        engine::Object& object = item->object();
        // Named by its place, so each item of the list is found by path ("RewardUnit_2").
        object.setName(unitTag + "_" + std::to_string(items_.size()));
        if (root) object.setParent(root, false);
        object.transform().localPosition() = {0.0f, 0.0f, 0.0f};
        object.transform().localScale() = {1.0f, 1.0f, 1.0f};
        items_.emplace_back(item);
        return item;
    }

    // Gives every unit back to its pool and empties the list.
    void clear() {
        auto taken = std::move(items_);
        items_.clear();
        for (auto& item : taken)
            if (T* unit = item.get(); unit) Game::unitMgr->removeUnit(unit);
    }

    const std::vector<engine::Ref<T>>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }

private:
    std::vector<engine::Ref<T>> items_;
};
