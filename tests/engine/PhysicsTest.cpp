// Trigger contacts: once on entering, once on leaving, and an exit when a collider goes away.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"

using namespace velmora;

namespace {
// Steps a small scene and compares the trigger events each side has logged. Pair builds a box and
// a circle well apart, each with a ContactLog that notes the other's tag; the tests move a
// transform, step a frame and read the events. Moves are picked up by the step, while switching a
// collider off tells the exit at once.
struct ContactLog : Component {
    std::vector<std::string> events;
    void OnTriggerEnter2D(Collider2D& other) override { events.push_back("enter " + other.gameObject()->tag); }
    void OnTriggerExit2D(Collider2D& other) override { events.push_back("exit " + other.gameObject()->tag); }
};

struct Pair {
    ContactLog* wafer = nullptr;
    ContactLog* chip = nullptr;
    // Must stay the last member: its constructor runs the builder, which sets wafer and chip.
    // Declared after it, their nullptr initialisers would wipe both pointers again.
    HeadlessRunner run;
    Pair()
        : run([this](Scene& s) {
              auto* w = s.CreateObject("Wafer");
              w->tag = "Wafer";
              w->AddComponent<BoxCollider2D>()->size = {1, 1};
              wafer = w->AddComponent<ContactLog>();
              auto* c = s.CreateObject("Chip");
              c->tag = "O_Chip";
              // The box reaches down to -0.5 and the circle up to -4.5, so the pair starts without
              // contact.
              c->transform()->localPosition = {0, -5, 0};
              c->AddComponent<CircleCollider2D>()->radius = 0.5f;
              chip = c->AddComponent<ContactLog>();
          }) {}
    Transform* chipTransform() { return chip->transform(); }
};
}  // namespace

TEST(Physics, ATriggerPairEntersOnceAndExitsWhenItParts) {
    Pair p;
    p.run.StepFrames(2);
    EXPECT_TRUE(p.wafer->events.empty());
    p.chipTransform()->localPosition = {0.2f, 0.3f, 0};
    p.run.StepFrames(1);
    EXPECT_EQ(p.wafer->events, std::vector<std::string>{"enter O_Chip"});
    EXPECT_EQ(p.chip->events, std::vector<std::string>{"enter Wafer"});
    p.run.StepFrames(10);
    EXPECT_EQ(p.wafer->events.size(), 1u) << "staying inside is not a new contact";
    p.chipTransform()->localPosition = {0, 5, 0};
    p.run.StepFrames(1);
    EXPECT_EQ(p.wafer->events, (std::vector<std::string>{"enter O_Chip", "exit O_Chip"}));
}

TEST(Physics, DisablingAColliderEndsItsContactsAndReenablingStartsThemAgain) {
    Pair p;
    p.chipTransform()->localPosition = {0, 0, 0};
    p.run.StepFrames(1);
    p.chip->GetComponent<CircleCollider2D>()->SetEnabled(false);
    // No frame is stepped between SetEnabled and this check, so the exit is told from within the
    // call.
    EXPECT_EQ(p.wafer->events, (std::vector<std::string>{"enter O_Chip", "exit O_Chip"}));
    p.run.StepFrames(3);
    EXPECT_EQ(p.wafer->events.size(), 2u);
    p.chip->GetComponent<CircleCollider2D>()->SetEnabled(true);
    p.run.StepFrames(1);
    EXPECT_EQ(p.wafer->events.back(), "enter O_Chip");
}

TEST(Physics, DestroyingAnObjectEndsItsContactsWithTheSurvivor) {
    Pair p;
    p.chipTransform()->localPosition = {0, 0, 0};
    p.run.StepFrames(1);
    p.run.scene().Destroy(p.chip->gameObject());
    p.run.StepFrames(1);
    EXPECT_EQ(p.wafer->events, (std::vector<std::string>{"enter O_Chip", "exit O_Chip"}));
    // Only the wafer's box remains; the chip's circle left the physics with its object.
    EXPECT_EQ(p.run.scene().physics().colliderCount(), 1u);
}

TEST(Physics, ChildCollidersFollowTheirParent) {
    Pair p;
    auto* set = p.run.scene().CreateObject("Set");
    set->transform()->localPosition = {0, -10, 0};
    p.chipTransform()->SetParent(set->transform(), false);
    p.chipTransform()->localPosition = {0, 0, 0};
    p.run.StepFrames(2);
    EXPECT_TRUE(p.wafer->events.empty());
    // Only the parent moves. The chip's local position stays zero, so its world place goes from 10
    // below the wafer to its centre.
    set->transform()->localPosition = {0, 0, 0};
    p.run.StepFrames(1);
    EXPECT_EQ(p.wafer->events, std::vector<std::string>{"enter O_Chip"});
}

TEST(Physics, BoxesMeetAtTheirSizeNotBefore) {
    // Wafer box 1x1 at the origin; a circle of radius 0.5 touches when centres are under 1 apart.
    for (auto [gap, touches] : std::vector<std::pair<float, bool>>{{1.05f, false}, {0.97f, true}}) {
        Pair p;
        // A gap of 1.05 leaves 0.05 between the edges, and 0.97 overlaps by 0.03.
        p.chipTransform()->localPosition = {gap, 0, 0};
        p.run.StepFrames(1);
        EXPECT_EQ(!p.wafer->events.empty(), touches) << "gap " << gap;
    }
}

TEST(Physics, OneStepsContactsAreToldInTheOrderTheCollidersWereEnabled) {
    Pair p;
    Scene& s = p.run.scene();
    // Two more chips whose colliders are added in the order 2, 1 but enabled 1, 2, all reaching
    // the wafer at once.
    GameObject* second = s.CreateObject("Chip2");
    second->tag = "O_Second";
    second->transform()->localPosition = {0, 5, 0};
    GameObject* first = s.CreateObject("Chip1");
    first->tag = "O_First";
    first->transform()->localPosition = {0, 5, 0};
    auto* secondCollider = second->AddComponent<CircleCollider2D>();
    auto* firstCollider = first->AddComponent<CircleCollider2D>();
    secondCollider->SetEnabled(false);
    firstCollider->SetEnabled(false);
    firstCollider->SetEnabled(true);
    secondCollider->SetEnabled(true);
    // A step with everything still apart, so that all three contacts begin together in the next
    // one.
    p.run.StepFrames(1);
    for (Transform* t : {first->transform(), second->transform(), p.chipTransform()}) t->localPosition = {0, 0, 0};
    p.run.StepFrames(1);
    // The chip's collider has been enabled since the build and comes first. Creation order would
    // put O_Second before O_First.
    EXPECT_EQ(p.wafer->events, (std::vector<std::string>{"enter O_Chip", "enter O_First", "enter O_Second"}));
}

TEST(Physics, ATurnedColliderTouchesWithItsTurnFromItsFirstStep) {
    // A long thin stick turned a quarter reaches up to the wafer; upright it would lie below it.
    Pair p;
    GameObject* stick = p.run.scene().CreateObject("Stick");
    stick->tag = "O_Stick";
    stick->transform()->localPosition = {0, -2, 0};
    stick->transform()->SetLocalEulerAngles({0, 0, 90});
    // Turned by 90 degrees, the width of 3.5 stands upright and reaches 1.75 up from y -2, to
    // -0.25, past the wafer's lower edge at -0.5. Without the turn the top would be at -1.9.
    stick->AddComponent<BoxCollider2D>()->size = {3.5f, 0.2f};
    p.run.StepFrames(1);
    EXPECT_EQ(p.wafer->events, std::vector<std::string>{"enter O_Stick"});
}
