/*
 * Follows templates from JSON text to live objects: a catalogue takes the file and resolves an
 * address together with what it extends, and instantiating the result builds objects whose
 * components read their fields and get their references and click methods wired. The fixture
 * registers two small component types, loads one file of good and bad templates and hands the
 * loader to an engine. The tests then check inheritance and wiring, the errors bad templates leave
 * in the log, and when the loader calls back in each of its modes.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// A stand-in for a panel with a label reference and a clickable part.
struct Panel : Component {
    int coins = 0;
    std::string title;
    Ref<Object> label;
    // -1 means not clicked yet, or clicked with an argument that is no number.
    int lastArg = -1;
    bool createdWithLabel = false;
    Panel() {
        // The lambda holds this one instance, so a click reaches only the panel it was bound to.
        // The name must match "method" in the JSON.
        bindMethod("onAddResClicked", [this](const MethodArg& arg) { lastArg = arg.is_number() ? arg.get<int>() : -1; });
    }
    void readFields(FieldReader& r) override {
        r.read("coins", coins);
        r.read("title", title);
        r.part("label", label);
    }
    // Records whether the label was already set when the hook ran; wiring it later would leave
    // this false even though label itself ends up valid.
    void onCreate() override { createdWithLabel = static_cast<bool>(label); }
};

struct Clicker : Component {
    // One click can call several methods; they run in the order they are stored.
    std::vector<MethodBinding> onClick;
    void readFields(FieldReader& r) override { r.methods("onClick", onClick); }
    void click() {
        for (const auto& b : onClick) b.invoke();
    }
};

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clearEntries();
        registry.add<Panel>("Panel");
        registry.add<Clicker>("Clicker");
        // Template keeps this pointer outside the fixture, so TearDown has to reset it before the
        // registry member is destroyed.
        Template::setRegistry(&registry);
        // The file is accepted as a whole although Broken and Loop are bad, since their faults
        // come out only on resolving or instantiating. The "." target on Add leads to the Panel on
        // the template's root, not to Add itself.
        ASSERT_TRUE(catalogue->addFile(AssetKind::Template, R"({"templates": {
          "BasePanel": {"components": [{"type": "Panel", "coins": 1, "title": "base", "label": "Top/Label"}],
                        "children": [{"name": "Top", "children": [{"name": "Label"}]},
                                     {"name": "Add", "components": [{"type": "Clicker",
                                        "onClick": {"method": "onAddResClicked", "arg": 3, "target": "."}}]}]},
          "GoldPanel": {"extends": "BasePanel", "position": [5, 0, 0],
                        "components": [{"type": "Panel", "coins": 7}],
                        "children": [{"name": "Top", "active": false}, {"name": "Extra"}]},
          "Broken": {"components": [{"type": "NoSuchType"}, {"type": "Panel", "colour": 3, "coins": "many"}]},
          "Loop": {"extends": "Loop"}
        }})", "test.json"));
        // The engine owns the loader and drives it from frame(); the fixture keeps only a plain
        // pointer, valid as long as the engine lives.
        loader = &engine.addSubsystem(std::make_unique<AssetLoader>(catalogue));
    }
    void TearDown() override { Template::setRegistry(nullptr); }

    ManualClock clock;
    Engine engine{Engine::Config{&clock, true}};
    ComponentRegistry registry;
    std::shared_ptr<AssetCatalogue> catalogue = std::make_shared<AssetCatalogue>();
    AssetLoader* loader = nullptr;
};

}  // namespace

TEST_F(TemplateTest, ExtendsPartsAndBoundMethodsGiveIndependentInstances) {
    auto tmpl = catalogue->resolveTemplate("GoldPanel");
    ASSERT_TRUE(tmpl);
    Object* a = tmpl->instantiate();
    Object* b = tmpl->instantiate();
    ASSERT_NE(a, b);
    auto* pa = a->getComponent<Panel>();
    auto* pb = b->getComponent<Panel>();
    EXPECT_EQ(a->name(), "GoldPanel");
    EXPECT_EQ(pa->coins, 7);          // overridden
    EXPECT_EQ(pa->title, "base");     // inherited
    EXPECT_TRUE(pa->createdWithLabel);  // wired before the creation hook
    // Each reference must lead into its own instance's tree; a label shared through the template
    // would fail one of these two checks.
    EXPECT_EQ(pa->label.get(), a->find("Top/Label"));
    EXPECT_EQ(pb->label.get(), b->find("Top/Label"));
    // GoldPanel's Top merges with the inherited child of that name: it turns inactive but keeps
    // its Label, which the lookup above still finds.
    EXPECT_FALSE(a->find("Top")->activeSelf());
    EXPECT_NE(a->find("Extra"), nullptr);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, 5);

    a->find("Add")->getComponent<Clicker>()->click();
    EXPECT_EQ(pa->lastArg, 3);
    // Still the starting value, so the click on a did not leak into b.
    EXPECT_EQ(pb->lastArg, -1);
    EXPECT_EQ(Log::count(LogKind::Error), 0u);
}

TEST_F(TemplateTest, BadTemplatesAreErrorsNotCrashes) {
    auto broken = catalogue->resolveTemplate("Broken");
    // An unknown type or a bad field costs only that part; the template still resolves and its
    // Panel is still built.
    ASSERT_TRUE(broken);
    Object* o = broken->instantiate();
    EXPECT_NE(o->getComponent<Panel>(), nullptr);
    // "many" is no number, so coins keeps the default from the struct.
    EXPECT_EQ(o->getComponent<Panel>()->coins, 0);
    std::string all;
    for (const auto& e : Log::entries()) all += e.message + "\n";
    EXPECT_NE(all.find("unknown component type 'NoSuchType'"), std::string::npos);
    EXPECT_NE(all.find("unknown field 'colour'"), std::string::npos);
    EXPECT_NE(all.find("coins: expected a whole number"), std::string::npos);

    // Loop extends itself, so resolving must notice the cycle and give null instead of following
    // it forever.
    EXPECT_EQ(catalogue->resolveTemplate("Loop"), nullptr);
    EXPECT_EQ(catalogue->resolveTemplate("Missing"), nullptr);
    EXPECT_FALSE(catalogue->addFile(AssetKind::Template, "{\n\"templates\": {,}}", "bad.json"));
    EXPECT_NE(Log::entries().back().message.find("bad.json line 2"), std::string::npos);
}

TEST_F(TemplateTest, LoaderCompletesPerMode) {
    int done = 0;
    std::shared_ptr<const Template> got;
    auto onDone = [&](std::shared_ptr<const Template> t) {
        ++done;
        got = std::move(t);
    };

    loader->loadTemplate("BasePanel", onDone);  // deferred: not inside the call
    EXPECT_EQ(done, 0);
    engine.frame(0.016f);
    EXPECT_EQ(done, 1);
    ASSERT_TRUE(got);
    loader->loadTemplate("BasePanel", onDone);  // cached: at once
    EXPECT_EQ(done, 2);

    loader->setMode(LoadMode::Immediate);
    loader->loadTemplate("GoldPanel", onDone);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(got->address(), "GoldPanel");

    loader->setMode(LoadMode::Manual);
    // In Manual mode even a missing template is not answered at once: the frame leaves done at 3,
    // and only completePending delivers the null that replaces the earlier template in got.
    loader->loadTemplate("Missing", onDone);
    engine.frame(0.016f);
    EXPECT_EQ(done, 3);
    loader->completePending();
    EXPECT_EQ(done, 4);
    EXPECT_FALSE(got);

    loader->setMode(LoadMode::Failing);
    // A null sprite adds 1 and a real one 100, so the final 5 proves both that the callback ran
    // once and that it got nothing. The failure also waits for the next frame.
    loader->loadSprite("anything", [&](std::shared_ptr<const Sprite> s) { done += s ? 100 : 1; });
    EXPECT_EQ(done, 4);
    engine.frame(0.016f);
    EXPECT_EQ(done, 5);
}
