// A set on the course: it leaves once nothing of it can be touched, the removal zone takes
// everything but the title clouds, the debug label follows the sets, and the gate rows each open
// exactly one gap.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Text.h"
#include "game/course/Set39GatesDecider.h"
#include "tests/game/course/CourseFixture.h"

namespace velmora::test {
namespace {

// Builds the template on the spot, places one copy and steps a frame so that its components have
// started before the test touches it. The template is gone on return; the returned set lives on in
// the scene until something destroys it, so tests watch it through a Ref.
GameObject* PlaceChips(CourseFixture& f, Vec3 at, int chips = 3) {
    Template t{"Chips", [chips](GameObject& root) { BuildChipRow(root, chips); }};
    GameObject* set = f.run.scene().Instantiate(t, at);
    f.run.StepFrames(1);
    return set;
}

TEST(CourseSet, TheRemovalZoneEmptiesASetWhichThenRemovesItself) {
    CourseFixture f;
    // Unpaused by hand rather than through StartRun, which would also set the spawner going and
    // bring further sets into the scene.
    f.gm->isGamePaused = false;
    // The chips are 1.2 high, so their tops start at -34.4, 5.4 units below the zone's edge. At 10
    // units a second they touch it after about 0.54 s, well inside the 1.5 s allowed below.
    GameObject* set = PlaceChips(f, {5.38f, -35, 0});
    Ref<GameObject> root(set);
    // 10 units a second: the chips reach the zone's lower edge (-29) within a second.
    ASSERT_TRUE(f.run.StepUntil([&] { return set->transform()->childCount() == 0 || !root; }, 1.5));
    EXPECT_TRUE(root) << "the chips go first";
    f.run.StepFrames(2);
    EXPECT_FALSE(root) << "and the empty set follows in its next frame";
}

TEST(CourseSet, ASetWithNothingLeftToTouchLeaves) {
    // However its contents went: destroyed, hidden, or their colliders switched off.
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below can't capture anything: whatever a case
        // needs it has to find from the set it is given.
        void (*empty)(GameObject& set);
    } cases[] = {
        {"children destroyed",
         [](GameObject& s) {
             for (Transform* c : s.transform()->children()) s.scene().Destroy(c->gameObject());
         }},
        {"children hidden",
         [](GameObject& s) {
             for (Transform* c : s.transform()->children()) c->gameObject()->SetActive(false);
         }},
        {"colliders off",
         [](GameObject& s) {
             for (auto* c : s.GetComponentsInChildren<BoxCollider2D>()) c->SetEnabled(false);
         }},
        {"the last chip taken out of the set",
         [](GameObject& s) {
             auto colliders = s.GetComponentsInChildren<BoxCollider2D>();
             // Starts at 1: the first collider stays enabled but leaves the set with its chip. The
             // set must go all the same, so what counts is what still hangs below it, not what it
             // held when it was placed.
             for (size_t i = 1; i < colliders.size(); ++i) colliders[i]->SetEnabled(false);
             colliders.front()->transform()->SetParent(nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CourseFixture f;
        // At -50 the chips' tops are 20.4 units below the removal zone, over 2 s of travel. The
        // case steps seven frames of 1/90 s, so the zone can't be what removes the set.
        GameObject* set = PlaceChips(f, {5.38f, -50, 0});
        Ref<GameObject> root(set);
        f.run.StepFrames(3);
        ASSERT_TRUE(root) << "a set with something to touch stays, paused or not";
        c.empty(*set);
        f.run.StepFrames(3);
        EXPECT_FALSE(root);
    }
    // One chip left is enough to stay.
    CourseFixture f;
    GameObject* set = PlaceChips(f, {5.38f, -50, 0});
    Ref<GameObject> root(set);
    // Takes one of the three chips away, which leaves the set with something to touch.
    f.run.scene().Destroy(set->transform()->GetChild(0)->gameObject());
    f.run.StepFrames(3);
    EXPECT_TRUE(root);
}

TEST(CourseSet, TheRemovalZoneTakesEverythingButClouds) {
    // An untagged object is taken as well, so the zone works by exception: a new kind of object is
    // removed unless its tag is among those spared.
    const std::pair<const char*, bool> cases[] = {
        {"O_Chip", true},    {"O_Stick", true},     {"C_Wapple", true},   {"Untagged", true},
        {"CloudMid", false}, {"CloudFront", false}, {"CloudBack", false},
    };
    for (const auto& [tag, removed] : cases) {
        SCOPED_TRACE(tag);
        CourseFixture f;
        GameObject* o = f.run.scene().CreateObject("Visitor");
        o->tag = tag;
        o->transform()->SetPosition({10, -35, 0});
        o->AddComponent<BoxCollider2D>();
        Ref<GameObject> ref(o);
        // The visitor first spends a frame below the zone and is then set down at its centre, so
        // the contact begins as an entry. It has no SetMover, so the test has to move it itself.
        f.run.StepFrames(1);
        o->transform()->SetPosition({10, -27, 0});
        f.run.StepFrames(2);
        EXPECT_EQ(!ref, removed);
    }
}

TEST(CourseSet, TheDebugLabelShowsTheLatestSet) {
    CourseFixture f;
    Text* label = f.run.scene().CreateObject("SetText")->AddComponent<Text>();
    label->text = "Set Type";
    f.gm->setText = label;
    // The template's name is the text the label is expected to show, so these names and the
    // expectations below must change together.
    Template a{"Set07", [](GameObject& r) { BuildChipRow(r, 1); }};
    Template b{"Set12", [](GameObject& r) { BuildChipRow(r, 1); }};
    GameObject* first = f.run.scene().Instantiate(a, {5.38f, -50, 0});
    f.run.StepFrames(1);
    EXPECT_EQ(label->text, "Set07") << "the first set shows at once";
    f.run.scene().Instantiate(b, {5.38f, -60, 0});
    f.run.StepFrames(1);
    EXPECT_EQ(label->text, "Set07") << "later ones show when a set leaves";
    // The newest set's name is kept here while the label still shows the older one. Destroying the
    // first set then brings this name to the label on the next frame.
    EXPECT_EQ(f.gm->setString, "Set12");
    f.run.scene().Destroy(first);
    f.run.StepFrames(1);
    EXPECT_EQ(label->text, "Set12");
}

// Four rows of five sticks, as the gate set's template has them.
void BuildGates(GameObject& root) {
    root.AddComponent<SetMover>();
    auto* gates = root.AddComponent<Set39GatesDecider>();
    // Pointers to the component's own four lists, so that the loop can pick one by row number and
    // fill it in place.
    std::vector<GameObject*>* rows[] = {&gates->sticks0, &gates->sticks1, &gates->sticks2,
                                        &gates->sticks3};
    for (int r = 0; r < 4; ++r)
        for (int lane = 0; lane < 5; ++lane) {
            GameObject* s = root.scene().CreateObject("Stick", root.transform());
            s->tag = "O_Stick";
            // Lanes are 2.3 apart and rows 9 apart going down: the last stick, row 3 and lane 4,
            // sits at (9.2, -27). The sticks are added in lane order, so an index in a row's list
            // is also its lane, which Gaps relies on.
            s->transform()->localPosition = {2.3f * lane, -9.0f * r, 0};
            s->AddComponent<BoxCollider2D>()->size = {2.2f, 0.5f};
            rows[r]->push_back(s);
        }
}

// Gives one number for each row: the lane of its hidden stick, or a negative number if the row
// does not have exactly one. No gap gives -1 and two gaps give -3, so a faulty row can't pass for
// lane 0 to 4.
std::vector<int> Gaps(const Set39GatesDecider& g) {
    std::vector<int> out;
    for (const auto* row : {&g.sticks0, &g.sticks1, &g.sticks2, &g.sticks3}) {
        int hidden = 0, at = -1;
        for (size_t i = 0; i < row->size(); ++i)
            if (!(*row)[i]->activeSelf()) ++hidden, at = static_cast<int>(i);
        out.push_back(hidden == 1 ? at : -1 - hidden);
    }
    return out;
}

TEST(CourseSet, EachGateRowOpensExactlyOneGap) {
    CourseFixture f;
    Template gates{"Set39", BuildGates};
    // The four scripted numbers are used up by the first copy, one for each row from the top. The
    // repeated 2 shows that two rows may open the same lane.
    f.run.scene().random().Script({0, 4, 2, 2});
    // No frame is stepped before the gaps are read: the rows have chosen by the time Instantiate
    // returns, after the template has filled the lists.
    auto* g = f.run.scene().Instantiate(gates, {5.38f, -62, 0})->GetComponent<Set39GatesDecider>();
    EXPECT_EQ(Gaps(*g), (std::vector<int>{0, 4, 2, 2})) << "rows choose on their own";
    EXPECT_EQ(g->randomNum, (std::array<int32_t, 4>{0, 4, 2, 2}));

    // Unscripted, every row opens one gap among its five sticks, and every lane comes up.
    std::set<int> seen;
    // Sixty copies of four rows make 240 choices. If the five lanes are equally likely, the chance
    // of one given lane never coming up is 0.8 to the power 240, too small to make the test fail
    // by luck.
    for (int n = 0; n < 60; ++n) {
        auto* d =
            f.run.scene().Instantiate(gates, {5.38f, -62, 0})->GetComponent<Set39GatesDecider>();
        for (int gap : Gaps(*d)) {
            ASSERT_GE(gap, 0);
            ASSERT_LE(gap, 4);
            seen.insert(gap);
        }
        f.run.scene().Destroy(d->gameObject());
    }
    EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
}  // namespace velmora::test
