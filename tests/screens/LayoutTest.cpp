#include "MainScreenFixture.h"

#include <SDL_keycode.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>

#include "app/tags/TLayer.h"
#include "app/tags/TScene.h"
#include "data/player/GameData.h"
#include "data/player/RewardData.h"
#include "data/player/UniversalUserData.h"
#include "data/tables/TextFormat.h"
#include "data/tables/combat/TSkill.h"
#include "data/tables/progress/TText.h"
#include "engine/render/ScreenPainter.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

using namespace screentest;

namespace {

// The largest numbers the screens show: gold and crystals to 9,999,999, counts to 99,999.
constexpr int kMaxMoney = 9'999'999;
constexpr int kMaxCount = 99'999;

class LayoutTest;

// One screen part to check: how a player gets it on screen, and where its texts hang.
struct LayoutCase {
    std::string name;
    std::function<void(LayoutTest&)> open;
    std::string root;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

constexpr float kSlack = 1.0f;  // rounding of pixel sizes

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack && inner.y + inner.height <= outer.y + outer.height + kSlack;
}
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width - kSlack && b.x < a.x + a.width - kSlack && a.y < b.y + b.height - kSlack &&
           b.y < a.y + a.height - kSlack;
}
engine::Rect positive(engine::Rect r) {
    if (r.width < 0) r.x += r.width, r.width = -r.width;
    if (r.height < 0) r.y += r.height, r.height = -r.height;
    return r;
}
std::string describe(const engine::Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return out.str();
}

// Where a text comes out inside its box: aligned horizontally, centred vertically.
engine::Rect drawnBox(const engine::Rect& box, engine::Vec2 size, engine::TextAlign align) {
    float x = box.x;
    if (align == engine::TextAlign::Center) x = box.x + (box.width - size.x) / 2;
    else if (align == engine::TextAlign::Right) x = box.x + box.width - size.x;
    return {x, box.y + (box.height - size.y) / 2, size.x, size.y};
}

void collect(engine::Object& o, const std::function<void(engine::Object&)>& visit) {
    if (!o.activeInHierarchy()) return;
    visit(o);
    for (int i = 0; i < o.childCount(); ++i) collect(*o.child(i), visit);
}

// A switch shows its state with a knob, on the left of its pill when off and on the right when
// on, and no text of the switch or beside it runs over the pill.
std::vector<std::string> switchProblems(engine::Object& o, const engine::Toggle& toggle) {
    std::vector<std::string> problems;
    std::vector<engine::Object*> knobs;
    collect(o, [&](engine::Object& x) {
        if (x.name() == "Knob") knobs.push_back(&x);
    });
    if (knobs.empty()) {
        problems.push_back(o.path() + ": a switch without a knob");
        return problems;
    }
    // The knob drawn last is the one seen: the on state's pill covers the off state's knob.
    engine::Object* pill = knobs.back()->parent();
    auto knob = engine::Canvas::nodeOf(*knobs.back());
    auto pillNode = engine::Canvas::nodeOf(*pill);
    if (!knob || !pillNode) return problems;
    const engine::Rect pillRect = positive(pillNode->rect);
    const float knobX = knob->rect.center().x, pillX = pillRect.center().x;
    if (toggle.isOn() ? knobX <= pillX : knobX >= pillX)
        problems.push_back(o.path() + ": the knob sits on the wrong side for a switch that is " + (toggle.isOn() ? "on" : "off"));
    auto checkText = [&](engine::Object& x) {
        auto* text = x.getComponent<engine::Text>();
        auto node = engine::Canvas::nodeOf(x);
        if (!text || text->text().empty() || !node) return;
        const engine::Rect box = positive(node->rect);
        auto measured = engine::TextMetrics::shared().measure(text->text(), static_cast<int>(std::lround(text->drawnSize({box.width, box.height}))));
        if (measured && overlaps(drawnBox(box, *measured, text->align()), pillRect))
            problems.push_back(x.path() + " \"" + text->text() + "\" runs over the switch " + pill->path());
    };
    collect(o, checkText);
    if (engine::Object* parent = o.parent())
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->child(i) != &o) collect(*parent->child(i), [&](engine::Object& x) {
                if (!x.getComponent<engine::Toggle>()) checkText(x);
            });
    return problems;
}

// WCAG's contrast ratio of two colours (1 to 21).
double contrastOf(engine::Color a, engine::Color b) {
    auto luminance = [](engine::Color c) {
        auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Every shown text under `root` must come out inside its own box and inside the nearest box
// around it, must not run into a button beside it, must start clear of the icon it stands
// beside, must keep within the border of the item frame it lies on, and must read on the
// picture it is drawn on without running over that picture's label; every sprite label must
// stay inside its shape's label area.
std::vector<std::string> layoutProblems(engine::Object& root) {
    std::vector<std::string> problems;
    auto& metrics = engine::TextMetrics::shared();
    std::function<void(engine::Object&)> walk = [&](engine::Object& o) {
        if (!o.activeInHierarchy()) return;
        auto node = engine::Canvas::nodeOf(o);
        if (auto* text = o.getComponent<engine::Text>(); text && text->isActiveAndEnabled() && !text->text().empty() && node) {
            const engine::Rect box = positive(node->rect);
            const float size = text->drawnSize({box.width, box.height});
            auto measured = metrics.measure(text->text(), static_cast<int>(std::lround(size)),
                                            text->wrap() ? std::max(1, static_cast<int>(box.width)) : 0);
            if (measured) {
                const engine::Rect drawn = drawnBox(box, *measured, text->align());
                const std::string what = o.path() + " \"" + text->text() + "\" " + describe(drawn);
                if (!inside(drawn, box)) problems.push_back(what + " runs past its own box " + describe(box));
                // The nearest box it is laid out in (a grouping object without one covers its parent).
                for (engine::Object* up = o.parent(); up; up = up->parent()) {
                    auto* rect = up->getComponent<engine::UiRect>();
                    if (!rect || rect->stretch) continue;
                    if (auto outer = engine::Canvas::nodeOf(*up); outer && !inside(drawn, positive(outer->rect)))
                        problems.push_back(what + " runs past " + up->path() + " " + describe(positive(outer->rect)));
                    break;
                }
                // A left-aligned text beside an icon (a price, a count) starts clear of it.
                if (text->align() == engine::TextAlign::Left)
                    if (engine::Object* parent = o.parent())
                        for (int i = 0; i < parent->childCount(); ++i) {
                            engine::Object* icon = parent->child(i);
                            if (icon == &o || icon->name() != "Icon" || !icon->activeInHierarchy()) continue;
                            auto iconNode = engine::Canvas::nodeOf(*icon);
                            const engine::Rect iconBox = iconNode ? positive(iconNode->rect) : engine::Rect{};
                            if (iconNode && iconBox.x < drawn.x && drawn.x < iconBox.x + iconBox.width - kSlack)
                                problems.push_back(what + " starts inside its icon " + icon->path() + " " +
                                                   describe(iconBox));
                        }
                // A count on an item's frame (a reward, a bag cell) lies within the frame's
                // border, or clear of the frame: never across its edge.
                if (engine::Object* parent = o.parent())
                    for (int i = 0; i < parent->childCount(); ++i) {
                        engine::Object* frame = parent->child(i);
                        if (frame == &o || frame->name() != "Quality" || !frame->activeInHierarchy()) continue;
                        auto* image = frame->getComponent<engine::Image>();
                        const engine::Sprite* sprite =
                            image && image->isActiveAndEnabled() ? image->sprite().get() : nullptr;
                        auto frameNode = engine::Canvas::nodeOf(*frame);
                        if (!sprite || !frameNode) continue;
                        const engine::Rect outer = positive(frameNode->rect);
                        const float border = sprite->rgba.empty() && sprite->desc.width > 0
                                                 ? sprite->desc.outlineWidth * outer.width / sprite->desc.width
                                                 : 0.0f;
                        const engine::Rect inner{outer.x + border, outer.y + border, outer.width - 2 * border,
                                                 outer.height - 2 * border};
                        if (overlaps(drawn, outer) && !inside(drawn, inner))
                            problems.push_back(what + " crosses the edge of its frame " + frame->path() + " " +
                                               describe(inner));
                    }
                // It reads on the picture it is drawn on (a button, a tab, a card): at 2.5:1 or more
                // against its plain colour.
                for (engine::Object* up = o.parent(); up; up = up->parent()) {
                    auto* image = up->getComponent<engine::Image>();
                    const engine::Sprite* sprite =
                        image && image->isActiveAndEnabled() ? image->sprite().get() : nullptr;
                    auto under = engine::Canvas::nodeOf(*up);
                    if (!sprite || !under || !inside(drawn, positive(under->rect))) continue;
                    if (!sprite->rgba.empty() || sprite->desc.shape == "ring" || sprite->desc.color.a < 0.5f) break;
                    if (const double c = contrastOf(text->color(), sprite->desc.color); c < 2.5) {
                        std::ostringstream ratio;
                        ratio.precision(2);
                        ratio << c;
                        problems.push_back(what + " reads poorly on " + up->path() + " (" + ratio.str() + ":1)");
                    }
                    break;
                }
                // Nor over the label of the picture it lies on (a card's big glyph under its caption).
                for (engine::Object* up = o.parent(); up; up = up->parent()) {
                    auto* image = up->getComponent<engine::Image>();
                    auto under = engine::Canvas::nodeOf(*up);
                    const engine::Sprite* sprite =
                        image && image->isActiveAndEnabled() ? image->sprite().get() : nullptr;
                    if (!sprite || !under) continue;
                    if (sprite->rgba.empty() && !sprite->desc.label.empty()) {
                        const auto layout = engine::spriteLabelLayout(sprite->desc, positive(under->rect));
                        const int labelSize = static_cast<int>(std::lround(layout.size));
                        if (auto glyphs = metrics.measure(sprite->desc.label, labelSize))
                            if (overlaps(drawn, drawnBox(layout.area, *glyphs, engine::TextAlign::Center)))
                                problems.push_back(what + " runs over the label \"" + sprite->desc.label + "\" of " +
                                                   up->path());
                    }
                    break;
                }
                if (engine::Object* parent = o.parent())
                    for (int i = 0; i < parent->childCount(); ++i) {
                        engine::Object* sibling = parent->child(i);
                        if (sibling == &o || !sibling->activeInHierarchy() || !sibling->getComponent<engine::Button>()) continue;
                        if (auto other = engine::Canvas::nodeOf(*sibling); other && overlaps(drawn, positive(other->rect)))
                            problems.push_back(what + " runs into the button " + sibling->path());
                    }
            }
        }
        if (auto* image = o.getComponent<engine::Image>(); image && image->isActiveAndEnabled() && node) {
            const engine::Sprite* sprite = image->sprite().get();
            if (sprite && sprite->rgba.empty() && !sprite->desc.label.empty()) {
                const auto layout = engine::spriteLabelLayout(sprite->desc, positive(node->rect));
                if (auto measured = metrics.measure(sprite->desc.label, static_cast<int>(std::lround(layout.size))))
                    if (measured->x > layout.area.width + kSlack)
                        problems.push_back(o.path() + ": the label \"" + sprite->desc.label + "\" of '" + sprite->name +
                                           "' is wider than its shape");
            }
        }
        if (auto* toggle = o.getComponent<engine::Toggle>(); toggle && toggle->isActiveAndEnabled())
            for (auto& problem : switchProblems(o, *toggle)) problems.push_back(std::move(problem));
        for (int i = 0; i < o.childCount(); ++i) walk(*o.child(i));
    };
    walk(root);
    return problems;
}

class LayoutTest : public MainScreenFixture, public ::testing::WithParamInterface<LayoutCase> {
public:
    LayoutTest() : MainScreenFixture({.realMainScene = true, .realBattleScene = true}) {}

    // A player at the top of every counter.
    void enterRich() {
        enterMain([](NativeData& r) {
            r.goldNum = kMaxMoney;
            r.crystalNum = kMaxMoney;
            r.powerNum = kMaxCount;
            reached(r, 24);
            r.towerFloor = 300;
        });
        for (const auto& row : TableData::TMaterialArr) Game::dataMgr->modRoleData->changeBagMaterial(row.id, kMaxCount);
        ModRoleData& role = *Game::dataMgr->modRoleData;
        for (int id : {11101, 12101, 13101, 24101, 25101, 26101}) {
            role.getItem(*ItemData::createEquip(id, 7));
            role.putOnEquip(role.equipBagList.back());
        }
        role.getItem(*ItemData::createEquip(25101, 6));
        NativeData& rec = *Game::dataMgr->nativeData;
        rec.partLevelList.assign(6, 70);
        for (auto& [id, level] : rec.heroDic) level = 70;
        role.initSaveData();
        Game::dataMgr->roleData->setHeroAttr();
        Game::evnetMgr->sendEvent(EEvent::changeEquip);
        Game::evnetMgr->sendEvent(EEvent::debugAddRes);
        // The bags show what they hold as a reward tells them.
        Game::evnetMgr->sendEvent(EEvent::getReward);
        d.step();
    }
    void press(const std::string& path) { tap(path); }
    void write(const std::string& path, const std::string& text) { EXPECT_TRUE(d.type(path, text)); }
    void page(const char* button) { openPage(button); }
    void key(engine::KeyCode k) { d.pressKey(k); }
    void unlockAt(int stage) { rec().unlockSkillStage = stage; }
    // Taps the first item of a list.
    void pressFirst(const std::string& list) {
        auto names = d.childNames(list, true);
        ASSERT_FALSE(names.empty()) << list << " is empty";
        tap(list + "/" + names.front());
    }
    void open(const std::string& tag, BaseDataPtr data = nullptr) { Game::uiMgr->openLayer(tag, 2, std::move(data)); }
    // A chapter-24 battle entered as the adventure page enters one, up to its control choice (the
    // rich player has never made it) with the curtain lifted.
    void battle() {
        rec().advCount = 5;  // the re-roll button shows from the second battle on
        Game::dataMgr->enterBattle(eGameType::stage);
        Game::sceneMgr->changeScene(TScene::GameScene);
        ASSERT_TRUE(d.runUntil([&] { return layerOpen(TLayer::CtrlLayer) && curtainLifted(); }, 600)) << "no control choice";
        d.finishAnimations();
    }
    // The battle past its control choice, at its first skill choice.
    void battleChoice() {
        battle();
        press(kUi + "CtrlLayer/Stop");
        ASSERT_TRUE(d.runUntil([&] { return layerOpen(TLayer::ChooseLayer); }, 600)) << "no skill choice";
    }
    // The battle fighting its first wave, with the first card taken.
    void battleFight() {
        battleChoice();
        d.finishAnimations();
        press(kUi + "ChooseLayer/Cards/ChooseSkillUnit_0");
        d.steps(30);
    }
    // The largest result: the last chapter passed with every kind of item at the largest count.
    static BaseDataPtr biggestResult() {
        auto result = std::dynamic_pointer_cast<RewardData>(biggestReward());
        result->title = TextFormat::format(TableData::getTTextData(TextId::passedChapter)->text, 24);
        result->bValue = true;
        return result;
    }
    // The largest reward: every kind of item, each at the largest count.
    static BaseDataPtr biggestReward() {
        std::vector<ItemDataPtr> items{ItemData::createRes(1, kMaxMoney), ItemData::createRes(2, kMaxMoney),
                                       ItemData::createRes(3, kMaxCount), ItemData::createMaterial(101, kMaxCount),
                                       ItemData::createMaterial(201, kMaxCount), ItemData::createEquip(11101, 6),
                                       ItemData::createServer(1, kMaxCount)};
        return RewardData::create("恭喜获得奖励！", std::move(items));
    }
};

// The chapter whose first clear unlocks the most skills at once (the first chapter's are there
// from the start).
int busiestUnlockStage() {
    std::map<int, int> unlocked;
    for (const TSkill& skill : TableData::TSkillArr)
        if (skill.type == 1 && skill.unLockStage > 1) ++unlocked[skill.unLockStage];
    return std::max_element(unlocked.begin(), unlocked.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

const std::string kAdv = kMain + "Pages/Adventure/";
const std::string kSkill = kMain + "Pages/Skill/";
const std::string kRole = kMain + "Pages/Role/";

// One line per screen part.
const std::vector<LayoutCase> kCases{
    {"TopBar", [](LayoutTest&) {}, kMain + "Top"},
    {"BottomBar", [](LayoutTest&) {}, kMain + "Bottom"},
    {"AdventurePage", [](LayoutTest&) {}, kMain + "Pages/Adventure"},
    {"ShopPage", [](LayoutTest& t) { t.page("Shop"); }, kMain + "Pages/Shop"},
    {"ChallengePage", [](LayoutTest& t) { t.page("Challenge"); }, kMain + "Pages/Challenge"},
    {"RewardLayer", [](LayoutTest& t) { t.open(TLayer::RewardLayer, LayoutTest::biggestReward()); }, kUi + "RewardLayer"},
    {"GoldTopUp", [](LayoutTest& t) { t.press(kMain + "Top/Gold/Add"); }, kUi + "AddResLayer"},
    {"CrystalTopUp", [](LayoutTest& t) { t.press(kMain + "Top/Crystal/Add"); }, kUi + "AddResLayer"},
    {"PowerTopUp", [](LayoutTest& t) { t.press(kMain + "Top/Power/Add"); }, kUi + "AddResLayer"},
    {"PlayerInfoLayer", [](LayoutTest& t) { t.press(kMain + "Top/Head"); }, kUi + "PlayerInfoLayer"},
    {"PlayerInfoLayerLongName", [](LayoutTest& t) {
         Game::dataMgr->universalUserData->Nickname = "一个非常非常长的冒险者昵称Adventurer";
         t.press(kMain + "Top/Head");
     }, kUi + "PlayerInfoLayer"},
    {"SignLayer", [](LayoutTest& t) { t.open(TLayer::SignLayer); }, kUi + "SignLayer"},
    {"SetLayer", [](LayoutTest& t) { t.press(kMain + "Top/Set"); }, kUi + "SetLayer"},
    {"QuickAdvLayer", [](LayoutTest& t) { t.press(kAdv + "Card/Left"), t.press(kAdv + "Quick/QuickBtn"); }, kUi + "QuickAdvLayer"},
    {"JumpGameLayer", [](LayoutTest& t) { t.press(kAdv + "GameIcon"); }, kUi + "JumpGameLayer"},
    {"ShopRefreshLayer", [](LayoutTest& t) { t.open(TLayer::ShopRefreshLayer); }, kUi + "ShopRefreshLayer"},
    {"DebugLayer", [](LayoutTest& t) { t.key(SDLK_p); }, kUi + "DebugLayer"},
    {"SkillPage", [](LayoutTest& t) { t.page("Skill"); }, kMain + "Pages/Skill"},
    {"SkillInfoLayer", [](LayoutTest& t) { t.page("Skill"), t.pressFirst(kSkill + "Skills/Scroll/Content"); }, kUi + "SkillInfoLayer"},
    {"RefreshSkillBoxLayer", [](LayoutTest& t) { t.page("Skill"), t.press(kSkill + "Refresh"); }, kUi + "RefreshSkillBoxLayer"},
    {"RolePage", [](LayoutTest& t) { t.page("Role"); }, kMain + "Pages/Role"},
    {"RoleMaterialBag", [](LayoutTest& t) { t.page("Role"), t.press(kRole + "Bags/Switch"); }, kMain + "Pages/Role"},
    {"HeroLayer", [](LayoutTest& t) { t.page("Role"), t.press(kRole + "Hero/HeroBtn"); }, kUi + "HeroLayer"},
    {"EquipLayer", [](LayoutTest& t) { t.page("Role"), t.press(kRole + "Bags/EquipBag/Scroll/Content/BagUnit_0"); }, kUi + "EquipLayer"},
    {"ShowEquipLayer", [](LayoutTest& t) { t.open(TLayer::ShowEquipLayer, ItemData::createEquip(11101, 7)); }, kUi + "ShowEquipLayer"},
    {"MaterialLayer", [](LayoutTest& t) { t.open(TLayer::MaterialLayer, ItemData::createMaterial(101, kMaxCount)); }, kUi + "MaterialLayer"},
    {"UnlockSkillLayer", [](LayoutTest& t) { t.unlockAt(busiestUnlockStage()), t.open(TLayer::UnlockSkillLayer); }, kUi + "UnlockSkillLayer"},
    {"NoticeLayer", [](LayoutTest& t) { t.open(TLayer::NoticeLayer); }, kUi + "NoticeLayer"},
    // The longest entries the fields take, of wide letters.
    {"GiftExchangeLayer", [](LayoutTest& t) {
         t.open(TLayer::GiftExchangeLayer);
         t.write(kUi + "GiftExchangeLayer/Board/CodeInput", std::string(32, 'W'));
     }, kUi + "GiftExchangeLayer"},
    {"RealNameLayer", [](LayoutTest& t) {
         t.open(TLayer::RealNameLayer);
         t.write(kUi + "RealNameLayer/Board/NameInput", "欧阳慕容司马上官诸葛东方皇甫尉迟公孙长孙");
         t.write(kUi + "RealNameLayer/Board/IdInput", "44010619901231002X");
     }, kUi + "RealNameLayer"},
    {"CtrlLayer", [](LayoutTest& t) { t.battle(); }, kUi + "CtrlLayer"},
    {"ChooseLayer", [](LayoutTest& t) { t.battleChoice(); }, kUi + "ChooseLayer"},
    {"BattleHud", [](LayoutTest& t) {
         t.battleFight();
         Game::dataMgr->gameData->battleGold = kMaxMoney;
         Game::evnetMgr->sendEvent(EEvent::updateGold);
     }, "Root/GameScene/HUD"},
    {"PauseLayer", [](LayoutTest& t) { t.battleFight(), t.press("Root/GameScene/HUD/Pause"); }, kUi + "PauseLayer"},
    {"RelifeLayer", [](LayoutTest& t) { t.battleFight(), t.open(TLayer::RelifeLayer); }, kUi + "RelifeLayer"},
    {"EndLayer", [](LayoutTest& t) { t.battleFight(), t.open(TLayer::EndLayer, LayoutTest::biggestResult()); }, kUi + "EndLayer"},
};

}  // namespace

TEST_P(LayoutTest, EveryTextFitsItsBoxAtTheLargestNumbers) {
    ASSERT_TRUE(engine::TextMetrics::shared().ready()) << "the layout is measured with the game's font";
    enterRich();
    GetParam().open(*this);
    settle();
    engine::Object* root = d.find(GetParam().root);
    ASSERT_NE(root, nullptr) << GetParam().root;
    ASSERT_TRUE(root->activeInHierarchy()) << GetParam().root << " is not on screen";
    for (const auto& problem : layoutProblems(*root)) ADD_FAILURE() << problem;
}

// Getting each part on screen, the battle's included, is quiet: no warning and no error line.
TEST_P(LayoutTest, OpeningItPrintsNoWarningAndNoError) {
    enterRich();
    engine::Log::clearEntries();
    GetParam().open(*this);
    settle();
    for (const auto& e : engine::Log::entries())
        if (e.kind == engine::LogKind::Warning || e.kind == engine::LogKind::Error || e.kind == engine::LogKind::Exception)
            ADD_FAILURE() << e.message;
}

// The switches of the developer panel and of the battle's pause, turned on: each knob moves to
// the right and stays clear of the switch's label.
TEST_F(LayoutTest, SwitchesShowTheirStateWithAKnobAndStayClearOfTheirLabels) {
    ASSERT_TRUE(engine::TextMetrics::shared().ready());
    enterRich();
    key(SDLK_p);
    settle();
    struct Panel {
        std::string layer;
        std::vector<std::string> switches;
    };
    auto check = [&](const Panel& panel) {
        SCOPED_TRACE(panel.layer);
        for (const auto& name : panel.switches) {
            auto on = d.setToggle(kUi + panel.layer + "/" + name, true);
            ASSERT_TRUE(on) << on.error;
        }
        d.step();
        for (const auto& problem : layoutProblems(*d.find(kUi + panel.layer))) ADD_FAILURE() << problem;
    };
    check({"DebugLayer", {"Ops/HeroSwitch", "Ops/MonsterSwitch", "Ops/SpeedSwitch"}});
    Game::uiMgr->closeLayer(TLayer::DebugLayer);
    battleFight();
    press("Root/GameScene/HUD/Pause");
    settle();
    check({"PauseLayer", {"TextToggle", "EffectToggle", "VibrationToggle"}});
}

// The skill icons of a run, in the battle's bottom row and on the result layer, stay on screen
// and apart from each other and from what lies around them, however many skills the run took:
// up to every skill there is and the hero's own.
TEST_F(LayoutTest, EverySkillTakenShowsWholeAndApartInTheHudAndTheResult) {
    enterRich();
    battleFight();
    GameData& run = *Game::dataMgr->gameData;
    ASSERT_FALSE(run.hasSkillList.empty()) << "the first card was taken";
    const SkillDataPtr taken = run.hasSkillList.front();
    const engine::Rect canvas{-engine::Canvas::kWidth / 2, -engine::Canvas::kHeight / 2, engine::Canvas::kWidth,
                              engine::Canvas::kHeight};
    // The drawn frame of each icon under `root`, by name.
    auto icons = [&](const std::string& root) {
        std::vector<std::pair<std::string, engine::Rect>> out;
        for (const auto& name : d.childNames(root, true))
            if (auto node = engine::Canvas::nodeOf(*d.find(root + "/" + name + "/Quality")))
                out.emplace_back(name, positive(node->rect));
        return out;
    };
    auto rectOf = [&](const std::string& path) {
        auto node = engine::Canvas::nodeOf(*d.find(path));
        return node ? positive(node->rect) : engine::Rect{};
    };
    auto checkApart = [&](const std::vector<std::pair<std::string, engine::Rect>>& shown, std::size_t count,
                          const engine::Rect& within, const std::vector<std::string>& clearOf) {
        ASSERT_EQ(shown.size(), count);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const auto& [name, rect] = shown[i];
            EXPECT_TRUE(inside(rect, within)) << name << " " << describe(rect) << " leaves " << describe(within);
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(overlaps(rect, shown[j].second)) << name << " covers " << shown[j].first;
            for (const auto& other : clearOf)
                EXPECT_FALSE(overlaps(rect, rectOf(other))) << name << " " << describe(rect) << " covers " << other;
        }
    };
    const std::string hud = "Root/GameScene/HUD/Skills";
    const std::string end = kUi + "EndLayer";
    for (std::size_t count : {3u, 8u, 12u, 16u, 17u, 37u}) {
        SCOPED_TRACE(std::to_string(count) + " skills");
        run.hasSkillList.assign(count, taken);
        Game::evnetMgr->sendEvent(EEvent::chooseSkill);
        d.step();
        checkApart(icons(hud), count, canvas, {});
        open(TLayer::EndLayer, biggestResult());
        settle();
        std::vector<std::string> around{end + "/SkillsLabel", end + "/RewardsLabel", end + "/Get", end + "/Double"};
        for (const auto& name : d.childNames(end + "/Rewards", true)) around.push_back(end + "/Rewards/" + name);
        checkApart(icons(end + "/Skills"), count, rectOf(end + "/Board"), around);
        Game::uiMgr->closeLayer(TLayer::EndLayer);
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// A ring is open in the middle: its label shows over whatever lies under the icon, the game's
// dark slots, cards and boards, and must stand out from them (a necklace's or a skill's icon
// must not read as an empty ring).
TEST(SpriteLabelTest, ARingsLabelStandsOutFromTheDarkGroundUnderIt) {
    engine::testing::Driver d;
    const engine::Color grounds[] = {{0x14 / 255.0f, 0x1b / 255.0f, 0x2d / 255.0f, 1},
                                     {0x1f / 255.0f, 0x29 / 255.0f, 0x42 / 255.0f, 1}};
    int rings = 0;
    for (const std::string& address : d.catalogue().addresses(engine::AssetKind::Sprite)) {
        const engine::SpriteDesc* desc = d.catalogue().sprite(address);
        if (!desc || desc->shape != "ring" || desc->label.empty()) continue;
        ++rings;
        for (const engine::Color& ground : grounds)
            EXPECT_GE(contrastOf(desc->labelColor, ground), 3.0) << address << "'s label \"" << desc->label << "\"";
    }
    EXPECT_GT(rings, 0);
}
