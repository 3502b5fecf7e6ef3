// The component lifecycle and object ownership that game code leans on.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"

using namespace velmora;

namespace {

// Records every lifecycle call with its object's name.
struct Probe : Component {
    // Points at the test's own vector, shared by several probes, so calls on different objects
    // stand in one list in the order they came. Tests declare it before the runner so that it
    // outlives the components.
    std::vector<std::string>* log;
    explicit Probe(std::vector<std::string>* l) : log(l) {}
    void Awake() override { log->push_back(name() + ".Awake"); }
    void OnEnable() override { log->push_back(name() + ".OnEnable"); }
    void Start() override { log->push_back(name() + ".Start"); }
    void Update() override { log->push_back(name() + ".Update"); }
    void OnDisable() override { log->push_back(name() + ".OnDisable"); }
    void OnDestroy() override { log->push_back(name() + ".OnDestroy"); }
};

// A controller that lives for the whole app: the engine's single-instance rule in its Awake.
struct Single : Probe {
    using Probe::Probe;
    int value = 0;  // what the survivor holds; a copy must never reach it
    void Awake() override {
        // A copy leaves before Probe::Awake writes its entry, so being turned away adds no Awake
        // to the log.
        if (!scene().KeepSingle(*this)) return;
        Probe::Awake();
    }
};

}  // namespace

TEST(Lifecycle, KeepSingleKeepsTheFirstInstanceAndTurnsAwayEveryCopyUntouched) {
    std::vector<std::string> log;
    int builds = 0;
    HeadlessRunner run([&](Scene& s) {
        ++builds;
        // Under a parent, as a screen may place it: the whole root survives.
        auto* holder = s.CreateObject("Holder");
        auto* single = s.CreateObject("Single", holder->transform());
        single->AddComponent<Single>(&log);
        // A second component of the copy's object never wakes either.
        single->AddComponent<Probe>(&log);
        s.CreateObject("Screen")->AddComponent<Probe>(&log);
    });
    run.StepFrames(1);
    Single* first = run.scene().Find<Single>(true);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(run.scene().IsKeptSingle(*first));
    first->value = 42;
    // The Ref turns false once its component is destroyed, so it can be tested after a reload
    // where a raw pointer could not.
    Ref<Single> kept(first);

    for (int reload = 0; reload < 2; ++reload) {
        run.scene().Reload();
        log.clear();
        // Two frames, with two probes on the surviving object that both log under its name, make
        // the four Single.Update entries expected below.
        run.StepFrames(2);
        // The runner made the first build itself, so the count is 2 after the first reload and 3
        // after the second.
        EXPECT_EQ(builds, 2 + reload);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->value, 42);
        // Passing true counts inactive components too, so a copy that was merely hidden would show
        // up here.
        EXPECT_EQ(run.scene().FindAll<Single>(true), std::vector<Single*>{kept.Get()});
        for (const char* call : {"Awake", "OnEnable", "Start", "OnDisable", "OnDestroy"})
            EXPECT_EQ(std::count(log.begin(), log.end(), std::string("Single.") + call), 0)
                << "the copy must not be called: " << call;
        // The survivor goes on; the rest of the new screen starts as usual.
        EXPECT_EQ(std::count(log.begin(), log.end(), "Single.Update"), 4);
        EXPECT_EQ(std::count(log.begin(), log.end(), "Screen.Start"), 1);
    }
}

TEST(Lifecycle, ScreenBuildWakesEveryObjectBeforeAnyStart) {
    std::vector<std::string> log;
    HeadlessRunner run([&](Scene& s) {
        s.CreateObject("A")->AddComponent<Probe>(&log);
        auto* b = s.CreateObject("B");
        b->AddComponent<Probe>(&log);
        auto* hidden = s.CreateObject("Hidden");
        hidden->AddComponent<Probe>(&log);
        hidden->SetActive(false);
    });
    // No frame has been stepped yet: the runner's constructor builds and wakes the screen. Awake
    // and OnEnable come as a pair for each object, not as two passes, and Hidden, switched off
    // during the build, gets neither.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    log.clear();
    run.StepFrames(1);
    // Start and Update do go in two passes, so every Start is done before the first Update.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update"}));

    log.clear();
    run.Find("Hidden")->SetActive(true);
    // The calls come from within SetActive, without a frame. Awake was put off until the object
    // was first shown.
    EXPECT_EQ(log, (std::vector<std::string>{"Hidden.Awake", "Hidden.OnEnable"}));
    log.clear();
    run.Find("Hidden")->SetActive(false);
    run.Find("Hidden")->SetActive(true);
    // Awake is not repeated: from the second showing on, only OnDisable and OnEnable alternate.
    EXPECT_EQ(log, (std::vector<std::string>{"Hidden.OnDisable", "Hidden.OnEnable"}));
}

TEST(Lifecycle, HidingAParentHidesItsChildren) {
    std::vector<std::string> log;
    HeadlessRunner run([&](Scene& s) {
        auto* window = s.CreateObject("Window");
        s.CreateObject("Button", window->transform())->AddComponent<Probe>(&log);
    });
    GameObject* window = run.Find("Window");
    GameObject* button = run.Find("Window/Button");
    window->SetActive(false);
    // activeSelf is the object's own switch, which hiding the parent leaves on; activeInHierarchy
    // takes the parents into account. That is why showing the window again brings the button back
    // without touching it.
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(button->activeInHierarchy());
    EXPECT_EQ(log.back(), "Button.OnDisable");
    log.clear();
    run.StepFrames(1);
    EXPECT_TRUE(log.empty()) << "a hidden object gets no Start or Update";
    window->SetActive(true);
    EXPECT_TRUE(button->activeInHierarchy());
}

TEST(Lifecycle, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame) {
    std::vector<std::string> log;
    // Its object is created first, so its Update runs ahead of those of A and B. An A.Update in
    // the log therefore comes after A was already given to Destroy.
    struct Killer : Component {
        std::vector<GameObject*> victims;
        void Update() override {
            for (auto* v : victims) scene().Destroy(v);
            // It goes in the same frame as its victims, so it never updates again with pointers to
            // objects that are gone.
            scene().Destroy(gameObject());
        }
    };
    Ref<GameObject> a, b;
    HeadlessRunner run([&](Scene& s) {
        auto* ka = s.CreateObject("K")->AddComponent<Killer>();
        auto* va = s.CreateObject("A");
        va->AddComponent<Probe>(&log);
        auto* vb = s.CreateObject("B");
        vb->AddComponent<Probe>(&log);
        s.CreateObject("Child", vb->transform())->AddComponent<Probe>(&log);
        ka->victims = {va, vb};
        a = va;
        b = vb;
    });
    log.clear();
    run.StepFrames(1);
    // A and B still update in the frame they are destroyed in, then go with their children.
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.Update"), 1);
    // Child was not among the victims; it goes because its parent B does.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Child.OnDestroy"), 1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(run.Find("B"), nullptr);
    EXPECT_EQ(run.scene().objects().size(), 0u);
}

TEST(Lifecycle, DelayedDestroyWaitsForGameTime) {
    Ref<GameObject> pickup;
    HeadlessRunner run([&](Scene& s) { pickup = s.CreateObject("Pickup"); }, {.stepSeconds = 0.1});
    // At 0.1 seconds a frame, four frames reach 0.4 and the pickup is still there; the fifth
    // reaches 0.5 and removes it.
    run.scene().Destroy(pickup.Get(), 0.5f);
    run.StepFrames(4);
    EXPECT_TRUE(pickup);
    run.StepFrames(1);
    EXPECT_FALSE(pickup);
}

TEST(Lifecycle, ReloadKeepsSurvivorsAndRebuildsTheRest) {
    int builds = 0;
    std::vector<std::string> log;
    HeadlessRunner run([&](Scene& s) {
        ++builds;
        s.CreateObject("Screen")->AddComponent<Probe>(&log);
        // The survivor is made in the first build only; otherwise each reload would put another
        // Keeper beside it.
        if (builds == 1) {
            auto* keeper = s.CreateObject("Keeper");
            keeper->AddComponent<Probe>(&log);
            s.DontDestroyOnLoad(keeper);
        }
    });
    Ref<GameObject> firstScreen = run.Find("Screen");
    Ref<GameObject> keeper = run.Find("Keeper");
    run.scene().Reload();
    // The Screen.OnDestroy counted below is logged after this line, so Reload only requests the
    // change and the next frame carries it out.
    log.clear();
    run.StepFrames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(firstScreen);
    EXPECT_TRUE(keeper);
    EXPECT_NE(run.Find("Screen"), nullptr);
    // Neither object was given a tag, and such objects answer to "Untagged": the new Screen and
    // the old Keeper make two.
    EXPECT_EQ(run.scene().FindAllWithTag("Untagged").size(), 2u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Screen.OnDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Keeper.OnDestroy"), 0);
}

TEST(Lifecycle, InstantiatePlacesATemplateUnderAParent) {
    Template coin{"C_Wapple", [](GameObject& go) {
                      go.tag = "C_Wapple";
                      go.transform()->localScale = {2, 2, 2};
                  }};
    HeadlessRunner run([](Scene& s) { s.CreateObject("Set")->transform()->localPosition = {10, 5, 0}; });
    GameObject* set = run.Find("Set");
    // The place given is in world space, so under a parent at (10, 5, 0) the local position
    // becomes (2, 1, 0).
    GameObject* coinObj = run.scene().Instantiate(coin, {12, 6, 0}, Quat::Identity(), set->transform());
    EXPECT_EQ(coinObj->transform()->parent(), set->transform());
    EXPECT_EQ(coinObj->transform()->position(), Vec3(12, 6, 0));
    EXPECT_EQ(coinObj->transform()->localPosition, Vec3(2, 1, 0));
    // The set goes from y 5 to 8, and the coin's local 1 on top of that gives 9.
    set->transform()->localPosition.y += 3;  // the set rises, the pickup with it
    EXPECT_EQ(coinObj->transform()->position(), Vec3(12, 9, 0));
    EXPECT_EQ(run.scene().FindWithTag("C_Wapple"), coinObj);
}

TEST(Lifecycle, FindByTypeAndTagSkipHiddenObjects) {
    struct Marker : Component {};
    HeadlessRunner run([](Scene& s) {
        auto* a = s.CreateObject("A");
        a->tag = "CloudMid";
        a->AddComponent<Marker>();
        a->SetActive(false);
        auto* b = s.CreateObject("B");
        b->tag = "CloudMid";
    });
    EXPECT_EQ(run.scene().Find<Marker>(), nullptr);
    EXPECT_NE(run.scene().Find<Marker>(true), nullptr);
    // Both objects carry the tag, but A is hidden and only B is counted.
    EXPECT_EQ(run.scene().FindAllWithTag("CloudMid").size(), 1u);
}

TEST(Lifecycle, TransformKeepsWorldPlacementWhenReparented) {
    HeadlessRunner run([](Scene& s) {
        auto* p = s.CreateObject("P");
        p->transform()->localPosition = {1, 2, 3};
        p->transform()->localScale = {2, 2, 2};
        s.CreateObject("C")->transform()->localPosition = {5, 5, 5};
    });
    Transform* c = run.Find("C")->transform();
    // By default SetParent keeps the world placement and works out new local values. World x 5
    // under a parent at x 1 with scale 2 gives (5 - 1) / 2 = 2, and the local scale is halved so
    // that the world scale stays 1.
    c->SetParent(run.Find("P")->transform());
    EXPECT_NEAR(c->position().x, 5, 1e-5);
    EXPECT_NEAR(c->localPosition.x, 2, 1e-5);
    EXPECT_NEAR(c->lossyScale().x, 1, 1e-5);
    // Angles must come back from the quaternion as they went in, within a small rounding error.
    Vec3 e = Quat::Euler(0, 90, 90).EulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3);
    EXPECT_NEAR(e.y, 90, 1e-3);
    EXPECT_NEAR(e.z, 90, 1e-3);
}

TEST(Lifecycle, FindRemembersItsAnswerUntilThatComponentGoes) {
    struct Controller : Component {};
    HeadlessRunner run([](Scene& s) { s.CreateObject("First")->AddComponent<Controller>(); });
    Controller* first = run.scene().Find<Controller>(true);
    ASSERT_NE(first, nullptr);
    run.scene().CreateObject("Second")->AddComponent<Controller>();
    EXPECT_EQ(run.scene().Find<Controller>(true), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(run.scene().Find<Controller>(true), first) << "inactive ones count when asked";
    // Without the flag the hidden first one is skipped, so the remembered answer to the other
    // question must not be given here.
    EXPECT_EQ(run.scene().Find<Controller>()->name(), "Second");
    run.scene().Destroy(first->gameObject());
    run.StepFrames(1);
    // The remembered component has been destroyed, so Find has to search again instead of
    // returning a pointer to it.
    ASSERT_NE(run.scene().Find<Controller>(true), nullptr);
    EXPECT_EQ(run.scene().Find<Controller>(true)->name(), "Second");
}
