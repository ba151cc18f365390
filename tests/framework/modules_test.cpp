/*
 * Checks how modules and scene singletons are created, shared and destroyed. A module is made on
 * the first call to Instance() and becomes a child of the root module, so the children's names
 * show which modules exist and in what order they were made. Ref turns false when its object is
 * destroyed, which lets tests follow lifetimes without touching dead objects.
 */
#include <gmock/gmock.h>

#include "framework/modules/root_module.h"
#include "framework/modules/root_module_extern.h"
#include "framework/modules/singleton.h"
#include "framework/sdk/empty_modules.h"
#include "framework/sdk/other_sdks_module.h"
#include "support/test_world.h"

using testing::ElementsAre;

namespace {

struct Inner : Module<Inner> {
    void Init() override { ++inits; }
    int inits = 0;
};

struct Outer : Module<Outer> {
    // A module has to be registered before its Init runs; otherwise asking for its own instance
    // here would create another. It may also create further modules from here.
    void Init() override { sawItselfAndInner = &Instance() == this && Inner::Instance().inits == 1; }
    bool sawItselfAndInner = false;
};

struct Lonely : Singleton<Lonely> {};

struct ModulesTest : testing::Test, TestWorld {
    // Asking for the root creates it if there is none, so this also works after the root has been
    // destroyed.
    static std::vector<std::string> ModuleNames() {
        std::vector<std::string> names;
        for (const SceneObject* child : RootModule::Instance().Object().Children()) {
            names.push_back(child->name);
        }
        return names;
    }

    // The step after the request lets the load take place before the caller looks.
    void LoadScene(std::function<void(SceneObject&)> build) {
        world->AddScene({"next", std::move(build)});
        world->LoadScene("next");
        Step();
    }
};

TEST_F(ModulesTest, AModuleIsMadeOnceOnRequestAndSurvivesSceneLoads) {
    RVGame::RootModule_Extern::InitModules(RootModule::Instance());
    EXPECT_EQ(device.sleepTimeout, 180);
    // Initialising the registry sets up the device but makes no modules in advance.
    EXPECT_THAT(ModuleNames(), ElementsAre());

    EXPECT_TRUE(Outer::Instance().sawItselfAndInner);
    const Ref<Inner> first = Inner::Instance();
    LoadScene([](SceneObject&) {});
    EXPECT_TRUE(first == &Inner::Instance());
    EXPECT_EQ(first->inits, 1);
    // Outer comes first because its object exists before its Init asks for Inner.
    EXPECT_THAT(ModuleNames(), ElementsAre("Outer", "Inner"));
}

TEST_F(ModulesTest, TheRegistryReplacesANamesakeAndCanBeClearedOrDestroyed) {
    const Ref<SceneObject> namesake = NewObject("RootModule");
    const Ref<Inner> first = Inner::Instance();
    // The object with the registry's name is gone only after a step.
    Step();
    EXPECT_FALSE(namesake);

    RootModule::Instance().ClearAllModules();
    Inner::Instance();
    // Clearing forgets the modules but leaves their objects in place, so the new Inner stands
    // beside the old one.
    EXPECT_THAT(ModuleNames(), ElementsAre("Inner", "Inner"));

    RootModule::LoginData() = "someone";
    RootModule::DestroyInstance();
    // Destroying the root takes its modules along at once, without a step, and also resets the
    // login data.
    EXPECT_FALSE(first);
    EXPECT_EQ(RootModule::LoginData(), "");
    EXPECT_THAT(ModuleNames(), ElementsAre());
}

TEST_F(ModulesTest, ASecondSingletonRemovesItselfButTheNextScenesTakesOver) {
    const Ref<Lonely> first = NewObject("first").Add<Lonely>();
    const Ref<Lonely> second = NewObject("second").Add<Lonely>();
    Step();
    EXPECT_TRUE(first && Lonely::Instance() == first);
    EXPECT_FALSE(second);

    // The first singleton goes with its scene, so the third is not a duplicate and the log keeps a
    // single error.
    LoadScene([](SceneObject& root) { root.AddChild("third").Add<Lonely>(); });
    EXPECT_EQ(Lonely::Instance()->Object().name, "third");
    EXPECT_THAT(log.errors, ElementsAre("重复单例!"));
}

TEST_F(ModulesTest, TheStandInSdksLogAndReportSuccess) {
    using namespace RVFramework;
    // No listener is set yet, so this call logs and reports to nobody. The later one also reports
    // success.
    AdModuleEmpty::Instance().ShowReward();
    AdModuleEmpty::Instance().InitSDK([](AdEvent event, const std::string&) {
        if (event == AdEvent::onShowSuccess) Log::Info("rewarded");
    });
    AdModuleEmpty::Instance().ShowReward();
    AnalyticsModuleEmpty::Instance().OnReward(5, "x");
    AnalyticsModuleEmpty::Instance().EndStage(false);
    OtherSDKsModule::Instance().SetAccount("channel", "7");
    EXPECT_THAT(log.notes,
                ElementsAre("AdModuleEmpty Init", "AdModuleEmpty ShowReward", "AdModuleEmpty InitSDK",
                            "AdModuleEmpty ShowReward", "rewarded", "AnalyticsModuleEmpty Init",
                            "AnalyticsModuleEmpty OnReward 5 x", "AnalyticsModuleEmpty EndStage False",
                            "OtherSDKsModule SetAccount 7"));
}

}  // namespace
