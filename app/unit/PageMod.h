#pragma once

#include "app/unit/BaseMod.h"
#include "app/unit/EPageType.h"

// One page of the main screen: shown exactly while the selected page (changePage) is its own.
class PageMod : public BaseMod {
public:
    // The page's own type; set in the template ("pageType": "shop", "role", "adventure", ...;
    // "type" names the component itself).
    EPageType type = EPageType::shop;

    // Shows the adventure page's selection: onPageChange(createInt(adventure)).
    void onInit(const BaseDataPtr& data) override;
    // Registers and removes changePage -> onPageChange.
    void addListener() override;
    void removeListener() override;
    // The page's object is active exactly when data.iValue equals its type.
    virtual void onPageChange(const BaseDataPtr& data);

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "PageMod"; }
};
