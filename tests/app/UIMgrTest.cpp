#include <gtest/gtest.h>

#include <algorithm>

#include "support/ShellHarness.h"
#include "app/audio/AudioMgr.h"
#include "app/event/EventMgr.h"
#include "app/res/ResMgr.h"
#include "app/tags/TAudio.h"
#include "app/ui/UIMgr.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"

using engine::LogKind;

namespace {

// A layer that writes its hooks to a journal ("LayerA init", ...).
struct ProbeLayer : BaseLayer {
    static inline std::vector<std::string>* journal = nullptr;
    void note(const std::string& what) {
        if (journal) journal->push_back(object().name() + " " + what);
    }
    void onCreate() override { note("onCreate"); }
    void onDisable() override { note("hidden"); }
    void onOpenStart(const BaseDataPtr& data) override {
        note("onOpenStart");
        BaseLayer::onOpenStart(data);
    }
    void init(const BaseDataPtr& data) override {
        note("init " + (data ? data->sValue : std::string("-")));
        // As a layer does when its data is bad (a few times at most, so a loop shows as a failure).
        if (data && data->sValue == "bad" && ++selfCloses <= 5) Game::uiMgr->closeLayer(this);
    }
    int selfCloses = 0;
    void addListener() override { note("addListener"); }
    void removeListener() override { note("removeListener"); }
    void onRemove() override { note("onRemove"); }
    void updateLayer(const BaseDataPtr& data) override { note("updateLayer " + (data ? data->sValue : std::string("-"))); }
    std::string_view typeName() const override { return "ProbeLayer"; }
};

class UIMgrTest : public ::testing::Test {
protected:
    UIMgrTest() {
        engine::ComponentRegistry::global().add<ProbeLayer>("ProbeLayer");
        ProbeLayer::journal = &journal;
        auto& catalogue = shell.driver().catalogue();
        for (const char* tag : {"LayerA", "LayerB", "LayerC"})
            catalogue.addTemplate(tag, {{"name", tag}, {"components", {{{"type", "ProbeLayer"}}}}});
        // Two fixed children of the UI root take the first child positions, as a real UI root may.
        for (const char* fixed : {"Fixed0", "Fixed1"}) engine::Object::create(fixed, shell.root->UIRoot.get());
        shell.make(Game::evnetMgr);
        shell.make(Game::resMgr);
        shell.make(Game::audioMgr);
        ui = &shell.make(Game::uiMgr);
        shell.cache([] {
            for (const char* tag : {"LayerA", "LayerB", "LayerC", "Tip"}) Game::resMgr->loadPrefab(tag);
            for (const auto* clip : {&TAudio::ui_close, &TAudio::ui_tip}) Game::resMgr->loadAudioClip(*clip);
        });
        Game::evnetMgr->addListener(EEvent::closeLayer, this,
                                    [this](const BaseDataPtr& data) { journal.push_back("closeLayer event " + data->sValue); });
    }
    ~UIMgrTest() override { ProbeLayer::journal = nullptr; }

    std::vector<std::string> uiChildren() { return shell.driver().childNames("Root/UIRoot"); }
    void open(const char* tag, int z, const char* data = nullptr) {
        ui->openLayer(tag, z, data ? BaseData::createString(data) : nullptr);
    }

    MiniShell shell;
    UIMgr* ui = nullptr;
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(UIMgrTest, ALayerAtOrAboveTheRequestedPositionHoldsItBackUntilItClosesInTheExactOrder) {
    open("LayerA", 2, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"LayerA onCreate", "LayerA onOpenStart", "LayerA addListener",
                                                 "LayerA init a"}));
    EXPECT_EQ(uiChildren(), (std::vector<std::string>{"Fixed0", "Fixed1", "LayerA"}));
    EXPECT_EQ(ui->getTopLayer(), ui->getLayer("LayerA"));

    journal.clear();
    open("LayerB", 2, "b");
    EXPECT_TRUE(journal.empty());
    ASSERT_EQ(ui->popList.size(), 1u);

    ui->closeLayer("LayerA");
    EXPECT_EQ(journal, (std::vector<std::string>{"LayerA removeListener", "LayerA hidden", "LayerB onCreate",
                                                 "LayerB onOpenStart", "LayerB addListener", "LayerB init b",
                                                 "closeLayer event LayerA", "LayerA onRemove"}));
    EXPECT_EQ(shell.harness().oneShots(), (std::vector<std::string>{TAudio::ui_close}));
    EXPECT_TRUE(ui->popList.empty());
    EXPECT_EQ(shell.driver().siblingIndex("Root/UIRoot/LayerB"), 2);
    EXPECT_EQ(ui->getTopLayer(), ui->getLayer("LayerB"));

    // Above the open layer a request opens at once, on top of it.
    journal.clear();
    open("LayerC", 3);
    EXPECT_EQ(journal.back(), "LayerC init -");
    // The closed layer keeps its child position; the ones placed before it push it back.
    EXPECT_EQ(uiChildren(), (std::vector<std::string>{"Fixed0", "Fixed1", "LayerB", "LayerC", "LayerA"}));
}

TEST_F(UIMgrTest, EachCloseReplaysOneRequestAndOneStillHeldBackGoesToTheBack) {
    open("LayerA", 1);
    open("LayerC", 4);             // sits at position 3
    open("LayerB", 1, "first");    // held back by both
    open("LayerA", 2, "second");   // LayerA is open below, but the gate comes first
    ASSERT_EQ(ui->popList.size(), 2u);

    ui->closeLayer("LayerC");
    // LayerB's request is replayed, still held back by LayerA at 1, and moves behind the other.
    EXPECT_FALSE(ui->checkActiveLayer("LayerB"));
    ASSERT_EQ(ui->popList.size(), 2u);
    EXPECT_EQ(ui->popList[0]->layerData->sValue, "second");
    EXPECT_EQ(ui->popList[1]->layerData->sValue, "first");

    // LayerA's own close replays the request for LayerA: it opens again at once, before its
    // close event, and the closing showing gives back what it took before the new one begins.
    journal.clear();
    ui->closeLayer("LayerA");
    EXPECT_EQ(journal, (std::vector<std::string>{"LayerA removeListener", "LayerA hidden", "LayerA onRemove",
                                                 "LayerA onOpenStart", "LayerA addListener", "LayerA init second",
                                                 "closeLayer event LayerA"}));
    EXPECT_EQ(shell.driver().siblingIndex("Root/UIRoot/LayerA"), 2);

    ui->closeLayer("LayerA");
    EXPECT_TRUE(ui->checkActiveLayer("LayerB"));
    EXPECT_EQ(ui->getLayer("LayerB")->object().siblingIndex(), 1);
    EXPECT_TRUE(ui->popList.empty());
    EXPECT_EQ(ui->getActiveLayerCount(), 1);
}

TEST_F(UIMgrTest, TheTopLayerOnlyRefreshesAndAClosedLayerReopensWithoutBeingMadeAgain) {
    open("LayerA", 2, "one");
    journal.clear();
    open("LayerA", 2, "two");
    EXPECT_EQ(journal, (std::vector<std::string>{"LayerA updateLayer two"}));
    EXPECT_EQ(ui->getLayer("LayerA")->data->sValue, "two");
    EXPECT_TRUE(shell.harness().oneShots().empty());

    ui->closeLayer("LayerA");
    EXPECT_EQ(ui->getTopLayer(), nullptr);
    journal.clear();
    open("LayerA", 2, "three");
    EXPECT_EQ(journal, (std::vector<std::string>{"LayerA onOpenStart", "LayerA addListener", "LayerA init three"}));
    EXPECT_EQ(uiChildren().size(), 3u) << "made once, kept and reused";
}

TEST_F(UIMgrTest, AfterTheTopLayerClosesAnEarlierOpenLayerGoesThroughTheGate) {
    open("LayerA", 2);
    open("LayerB", 3);
    ui->closeLayer("LayerB");
    EXPECT_EQ(ui->getTopLayer(), nullptr);
    EXPECT_TRUE(ui->checkActiveLayer("LayerA"));
    journal.clear();
    open("LayerA", 2, "again");
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(ui->popList.size(), 1u);
}

TEST_F(UIMgrTest, ClosingAgainRunsTheWholeSequenceClosingAllIsSilentAndUnknownTagsDoNothing) {
    ui->closeLayer("LayerA");
    EXPECT_TRUE(journal.empty());

    open("LayerA", 2);
    ui->closeLayer("LayerA");
    journal.clear();
    shell.driver().clock().advance(1.0);  // past the sound's replay window
    ui->closeLayer("LayerA");
    EXPECT_EQ(journal, (std::vector<std::string>{"LayerA removeListener", "closeLayer event LayerA", "LayerA onRemove"}));
    EXPECT_EQ(shell.harness().oneShots().size(), 2u);

    open("LayerB", 3);
    open("LayerC", 3);  // held back
    journal.clear();
    ui->closeAllLayer();
    EXPECT_EQ(ui->getActiveLayerCount(), 0);
    EXPECT_EQ(ui->popList.size(), 1u);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](auto& j) { return j.starts_with("closeLayer"); }), 0);
    EXPECT_EQ(shell.harness().oneShots().size(), 2u);
}

TEST_F(UIMgrTest, AMissingTemplateIsAnErrorAndNothingOpens) {
    open("NoSuchLayer", 1);
    EXPECT_EQ(ui->getLayer("NoSuchLayer"), nullptr);
    ASSERT_EQ(engine::Log::count(LogKind::Error), 1u);
    EXPECT_NE(logged(LogKind::Error).front().find("NoSuchLayer"), std::string::npos);
    ui->showDialog("hello", {0, 0, 0});  // the dialog is not preloaded
    EXPECT_FALSE(ui->isDialogActive());
    EXPECT_EQ(engine::Log::count(LogKind::Error), 2u);
    open("LayerA", 1);
    EXPECT_TRUE(ui->checkActiveLayer("LayerA"));
}

TEST_F(UIMgrTest, ATipIsMadeOnceAboveTheLayersAndASecondTipRestartsIt) {
    open("LayerA", 2);
    ui->showTip("体力不足");
    EXPECT_EQ(shell.driver().text("Root/UIRoot/Tip/Text"), "体力不足");
    EXPECT_EQ(uiChildren().back(), "Tip");
    shell.driver().steps(30);
    Tip* tip = ui->tip.get();
    ASSERT_NE(tip, nullptr);
    EXPECT_GT(tip->ani->time(), 0.0f);
    ui->showTip("还没做好，不过快了");
    EXPECT_EQ(shell.driver().text("Root/UIRoot/Tip/Text"), "还没做好，不过快了");
    EXPECT_TRUE(tip->ani->isPlaying());
    EXPECT_FLOAT_EQ(tip->ani->time(), 0.0f);
    EXPECT_EQ(uiChildren().size(), 4u);
    // A third tip at once: its sound falls inside the replay window and is skipped.
    ui->showTip("again");
    EXPECT_EQ(shell.harness().oneShots(), (std::vector<std::string>{TAudio::ui_tip, TAudio::ui_tip}));
    ui->hideTip();
    EXPECT_EQ(shell.driver().active("Root/UIRoot/Tip"), false);
}

// A waiting request for a layer that closes itself as it opens (bad data) is replayed once; its
// close replays the next one, which then is the top layer.
TEST_F(UIMgrTest, AReplayedLayerThatClosesItselfAsItOpensIsReplayedOnceAndTheNextOneOpens) {
    open("LayerA", 3);
    open("LayerB", 2, "bad");
    open("LayerC", 2, "c");
    ASSERT_EQ(ui->popList.size(), 2u);
    journal.clear();
    ui->closeLayer("LayerA");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "LayerB init bad"), 1);
    EXPECT_FALSE(ui->checkActiveLayer("LayerB"));
    EXPECT_TRUE(ui->checkActiveLayer("LayerC"));
    EXPECT_TRUE(ui->popList.empty());
    EXPECT_EQ(ui->getTopLayer(), ui->getLayer("LayerC"));
    // As the top layer, a second request for it only refreshes it.
    journal.clear();
    open("LayerC", 2, "again");
    EXPECT_EQ(journal, (std::vector<std::string>{"LayerC updateLayer again"}));
}
