#pragma once

#include <vector>

#include "app/unit/BaseMod.h"
#include "app/unit/EPageType.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// The main screen's page bar: one button per page (by EPageType), the highlight of the shown
// page, and the red points of the role, skill and shop tabs. The selected page is not saved:
// each main scene starts from the page the last battle suggests.
class BottomMod : public BaseMod {
public:
    static inline const std::string kPageSprite = "page_0";
    static inline const std::string kSelectedPageSprite = "page_1";

    BottomMod();

    // The five page buttons' images, in EPageType order.
    std::vector<engine::Ref<engine::Image>> pageImageArr;
    engine::Ref<engine::Object> roleUpImg;
    engine::Ref<engine::Object> skillUpImg;
    engine::Ref<engine::Object> shopRedImg;
    EPageType nowPageType = EPageType::adventure;

    // After a tower battle the challenge page, after an endless run no selection (the adventure
    // page shows with the template's button sprites), else the adventure page; then the tabs'
    // red points.
    void onInit(const BaseDataPtr& data) override;
    void changePage(int type);
    // Sends changePage with the selected page.
    void updatePage();
    void onPageButtonClicked(int type);
    void checkRoleUp(const BaseDataPtr& data = nullptr);
    void checkSkillUp(const BaseDataPtr& data = nullptr);
    // Nothing while no main scene is alive; else the first claimable crystal pile or today's
    // unused free draw lights the shop tab.
    void checkShopRedPoint(const BaseDataPtr& data = nullptr);
    void addListener() override;
    void removeListener() override;

    void onCreate() override;
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "BottomMod"; }

private:
    std::vector<engine::Ref<engine::Object>> pageButtons_;
};
