// The scene's lists: components by type for Find and FindAll, and the components that start and
// update each frame. They must answer exactly as a walk over every component in creation order.
#include <gtest/gtest.h>

#include <algorithm>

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

namespace {

// On its OnDestroy, gives its own (departing) object one more component and has another object
// destroyed too: the end of the frame must let go of both as well.
struct Parting : Component {
    GameObject* alsoDestroy = nullptr;
    void OnDestroy() override {
        gameObject()->AddComponent<Box2>();
        if (alsoDestroy) scene().Destroy(alsoDestroy);
    }
};

std::vector<std::string> Names(const std::vector<Shape2*>& shapes) {
    std::vector<std::string> out;
    for (Shape2* s : shapes) out.push_back(s->name());
    return out;
}

}  // namespace

TEST(SceneLists, TheEndOfTheFrameDropsExactlyTheDestroyedAndKeepsTheRestInCreationOrder) {
    // Objects A..F in creation order, each with an updating Starter and a Shape2; C has a child
    // C1 (made after F) with its own pair; E departs with a Parting that takes B along.
    struct Case {
        std::vector<std::string> destroy;
        std::vector<std::string> survivors;  // in creation order
    } cases[] = {
        {{}, {"A", "B", "C", "D", "E", "F", "C1"}},
        {{"A"}, {"B", "C", "D", "E", "F", "C1"}},
        {{"F"}, {"A", "B", "C", "D", "E", "C1"}},
        {{"C1"}, {"A", "B", "C", "D", "E", "F"}},
        {{"C"}, {"A", "B", "D", "E", "F"}},  // a parent takes its child
        {{"A", "D", "C1"}, {"B", "C", "E", "F"}},
        {{"E"}, {"A", "C", "D", "F", "C1"}},  // E's OnDestroy destroys B as well
        {{"A", "B", "C", "D", "E", "F"}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        HeadlessRunner run([&](Scene& s) {
            auto add = [&](const char* name, Transform* parent) {
                GameObject* o = s.CreateObject(name, parent);
                o->AddComponent<Starter>()->log = &log;
                o->AddComponent<Shape2>();
                return o;
            };
            for (const char* name : {"A", "B", "C", "D", "E", "F"}) add(name, nullptr);
            add("C1", s.FindByPath("C")->transform());
            s.FindByPath("E")->AddComponent<Parting>()->alsoDestroy = s.FindByPath("B");
        });
        Scene& s = run.scene();
        ASSERT_EQ(s.FindAll<Shape2>().size(), 7u);  // the index of Shape2 is made before
        run.StepFrames(1);
        std::vector<GameObject*> doomed;
        for (const std::string& name : c.destroy) doomed.push_back(s.FindByPath(name == "C1" ? "C/C1" : name));
        const size_t before = s.componentCount();
        const uint64_t removals = s.objectRemovals();
        for (GameObject* o : doomed) s.Destroy(o);
        run.StepFrames(1);
        std::string label;
        for (const std::string& n : c.destroy) label += n + " ";

        EXPECT_EQ(Names(s.FindAll<Shape2>(true)), c.survivors) << label;
        std::vector<std::string> objects;
        for (auto& o : s.objects()) objects.push_back(o->name());
        EXPECT_EQ(objects, c.survivors) << label;
        const size_t gone = 7 - c.survivors.size();
        const bool partingWent = std::find(c.survivors.begin(), c.survivors.end(), "E") == c.survivors.end();
        EXPECT_EQ(s.componentCount(), before - 2 * gone - (partingWent ? 1 : 0)) << label;
        for (GameObject* o : doomed) EXPECT_FALSE(s.Contains(o)) << label;
        if (gone > 0) {
            EXPECT_NE(s.objectRemovals(), removals) << "a kept selection is made again";
        }

        log.clear();
        run.StepFrames(1);
        std::vector<std::string> updates;
        for (const std::string& n : c.survivors) updates.push_back(n + ".Update");
        EXPECT_EQ(log, updates) << label;
        const bool childStays = std::find(c.survivors.begin(), c.survivors.end(), "C1") != c.survivors.end();
        if (GameObject* parent = s.FindByPath("C")) {
            EXPECT_EQ(parent->transform()->childCount(), childStays ? 1 : 0) << label;
        }
    }
}
