#pragma once

#include <vector>

#include "app/ui/BaseLayer.h"
#include "engine/core/Ref.h"
#include "screens/common/SignDayMod.h"

// The seven-day sign-in: the day cells and, while today's sign-in is open, the sign button.
// Signing grants the next day's reward and shows it at z index 3.
class SignLayer : public BaseLayer {
public:
    SignLayer();

    // The seven day cells of the template, in day order.
    std::vector<engine::Ref<SignDayMod>> modList;
    engine::Ref<engine::Object> signObj;
    engine::Ref<engine::Object> getObj;

    void init(const BaseDataPtr& data) override;
    void updateSignList();
    // The sign button while today's sign-in is open; the "signed" one once it is taken. Before
    // the first server time an open day shows neither, and shows up when that time arrives.
    void updateSignState();
    // Today's sign-in when it is open; otherwise the "signed already" tip.
    void onSignButtonClicked();
    void onRemove() override;
    void addListener() override;
    void removeListener() override;

    void onCreate() override;
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "SignLayer"; }

private:
    std::vector<engine::Ref<engine::Object>> dayObjs_;
    bool offered_ = false;  // whether the cells and buttons show the day as offered
};
