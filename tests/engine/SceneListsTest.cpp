// The scene's lists: components by type for Find and FindAll, and the components that start and
// update each frame. They must answer exactly as a walk over every component in creation order.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"

using namespace velmora;

namespace {

struct Shape2 : Component {};
struct Box2 : Shape2 {};
struct Round2 : Shape2 {};

// Logs its Start and Update; can show another object from its Start.
struct Starter : Component {
    std::vector<std::string>* log = nullptr;
    GameObject* showOnStart = nullptr;
    void Start() override {
        log->push_back(name() + ".Start");
        if (showOnStart) showOnStart->SetActive(true);
    }
    void Update() override { log->push_back(name() + ".Update"); }
};

}  // namespace

TEST(SceneLists, FindAndFindAllKeepUpWithComponentsMadeAndDestroyedAfterTheFirstQuestion) {
    HeadlessRunner run([](Scene& s) { s.CreateObject("Box1")->AddComponent<Box2>(); });
    Scene& s = run.scene();
    ASSERT_EQ(s.FindAll<Shape2>().size(), 1u);  // the first question about the base type
    EXPECT_EQ(s.Find<Round2>(), nullptr);
    s.CreateObject("Round1")->AddComponent<Round2>();
    s.CreateObject("Box2")->AddComponent<Box2>();
    GameObject* hidden = s.CreateObject("Round2");
    hidden->AddComponent<Round2>();
    hidden->SetActive(false);

    std::vector<std::string> names;
    for (Shape2* c : s.FindAll<Shape2>()) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Box1", "Round1", "Box2"})) << "in creation order";
    EXPECT_EQ(s.FindAll<Shape2>(true).size(), 4u);
    EXPECT_EQ(s.Find<Round2>()->name(), "Round1");
    EXPECT_EQ(s.FindAll<Box2>().size(), 2u);

    s.Destroy(s.FindByPath("Box1"));
    run.StepFrames(1);
    EXPECT_EQ(s.Find<Shape2>()->name(), "Round1");
    EXPECT_EQ(s.FindAll<Box2>().size(), 1u);
    s.Destroy(s.FindByPath("Round1"));
    run.StepFrames(1);
    EXPECT_EQ(s.Find<Round2>(), nullptr);
    EXPECT_EQ(s.Find<Round2>(true)->name(), "Round2");
}

TEST(SceneLists, StartComesInCreationOrderAndOnlyComponentsWithAnUpdateAreUpdated) {
    std::vector<std::string> log;
    HeadlessRunner run([&](Scene& s) {
        GameObject* early = s.CreateObject("Early");
        early->AddComponent<Starter>()->log = &log;
        early->SetActive(false);
        GameObject* middle = s.CreateObject("Middle");
        auto* m = middle->AddComponent<Starter>();
        m->log = &log;
        middle->AddComponent<Shape2>();  // no Update of its own
        GameObject* late = s.CreateObject("Late");
        late->AddComponent<Starter>()->log = &log;
        late->SetActive(false);
        // Middle's Start shows one made before it and one made after it: the pass, going in
        // creation order, has passed the first, which starts next frame; the second starts now.
        m->showOnStart = early;
        GameObject* shower = s.CreateObject("Shower");
        auto* sh = shower->AddComponent<Starter>();
        sh->log = &log;
        sh->showOnStart = late;
    });
    // Middle shows Early (behind the pass); Shower, made after Late, shows Late (also behind).
    run.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Middle.Start", "Shower.Start", "Middle.Update",
                                             "Shower.Update"}));
    log.clear();
    run.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Early.Start", "Late.Start", "Early.Update",
                                             "Middle.Update", "Late.Update", "Shower.Update"}));
}

TEST(SceneLists, AComponentShownAheadOfTheStartPassStartsInTheSameFrame) {
    std::vector<std::string> log;
    HeadlessRunner run([&](Scene& s) {
        GameObject* first = s.CreateObject("First");
        auto* f = first->AddComponent<Starter>();
        f->log = &log;
        GameObject* later = s.CreateObject("Later");
        later->AddComponent<Starter>()->log = &log;
        later->SetActive(false);
        f->showOnStart = later;
    });
    run.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"First.Start", "Later.Start", "First.Update",
                                             "Later.Update"}));
    log.clear();
    run.Find("Later")->SetActive(false);
    run.StepFrames(1);
    run.Find("Later")->SetActive(true);
    run.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"First.Update", "First.Update", "Later.Update"}))
        << "a component starts once; hidden it is not updated";
}
