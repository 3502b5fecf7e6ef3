// Presses go to the topmost widget; an open window blocks what is under it.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMapping.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace velmora;

namespace {
// Builds small canvases in a headless runner, sends them clicks, taps, drags and keys, and checks
// the counters and values that the widgets' callbacks write. Each widget gets a rectangle and an
// image, and tests add a button, slider or other control where one is needed. The fixtures
// assemble their scene during construction, after which tests reach widgets by their path from the
// canvas. Their callbacks keep a pointer or reference into the fixture, so a fixture must stay
// where it was built.
GameObject* Widget(Scene& s, const std::string& name, Transform* parent, Vec2 pos, Vec2 size) {
    auto* go = s.CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    go->AddComponent<Image>();
    return go;
}

// The results are declared before run, so their initial values are in place before the setup
// callback hands out `this`. The slider starts at -1, outside the 0 to 1 its test works in, so a
// missing callback cannot pass for a reading.
struct Menu {
    int play = 0, resume = 0;
    float slider = -1;
    std::string edited;
    HeadlessRunner run;
    explicit Menu(int w = 1080, int h = 1920)
        : run(
              [this](Scene& s) {
                  auto* canvasObj = s.CreateObject("Canvas");
                  canvasObj->AddComponent<Canvas>()->matchWidthOrHeight = 1;
                  Transform* root = canvasObj->transform();
                  Widget(s, "Play", root, {0, 0}, {400, 150})->AddComponent<Button>()->AddOnClick([this] { ++play; });
                  auto* sl = Widget(s, "Volume", root, {0, -400}, {800, 60})->AddComponent<Slider>();
                  sl->AddOnValueChanged([this](float v) { slider = v; });
                  auto* field = Widget(s, "Speed", root, {0, 400}, {400, 100})->AddComponent<InputField>();
                  field->AddOnEndEdit([this](const std::string& t) { edited = t; });
                  // The window is created after the other widgets and covers them once shown. It
                  // starts inactive so that Play can be pressed at first. Resume sits 300 above
                  // the centre, clear of Play, which reaches only 75 up.
                  auto* window = Widget(s, "PauseWindow", root, {0, 0}, {0, 0});
                  window->GetComponent<RectTransform>()->Stretch();
                  Widget(s, "Resume", window->transform(), {0, 300}, {300, 120})
                      ->AddComponent<Button>()
                      ->AddOnClick([this] { ++resume; });
                  window->SetActive(false);
              },
              {.width = w, .height = h}) {}
};
}  // namespace

TEST(Ui, AClickReachesTheButtonUnlessAWindowCoversIt) {
    Menu s;
    EXPECT_TRUE(s.run.Click("Canvas/Play"));
    EXPECT_EQ(s.play, 1);
    s.run.Find("Canvas/PauseWindow")->SetActive(true);
    // The result of the click is not checked, since the widget still exists under the window; what
    // matters is that Play's count does not move.
    s.run.Click("Canvas/Play");
    EXPECT_EQ(s.play, 1) << "the window's backdrop catches the press";
    EXPECT_TRUE(s.run.Click("Canvas/PauseWindow/Resume"));
    EXPECT_EQ(s.resume, 1);
    // A path that matches no widget makes Click return false.
    EXPECT_FALSE(s.run.Click("Canvas/Nowhere"));
}

TEST(Ui, APressThatLeavesTheButtonDoesNotClickAndNonInteractableButtonsIgnorePresses) {
    Menu s;
    Vec2 c;
    ASSERT_TRUE(s.run.WidgetCenter("Canvas/Play", c));
    // Down, move and up are each followed by a frame, so the button handles them as separate
    // events and its pressed state can be read in between.
    s.run.backend().FingerDown(0, c);
    s.run.StepFrames(1);
    EXPECT_TRUE(s.run.Find("Canvas/Play")->GetComponent<Button>()->pressed());
    // Play is 150 high, so 500 above its centre is well outside it, and the release there must not
    // count as a click.
    s.run.backend().FingerMove(0, {c.x, c.y + 500});
    s.run.StepFrames(1);
    s.run.backend().FingerUp(0, {c.x, c.y + 500});
    s.run.StepFrames(1);
    EXPECT_EQ(s.play, 0);
    s.run.Find("Canvas/Play")->GetComponent<Button>()->interactable = false;
    s.run.Click("Canvas/Play");
    EXPECT_EQ(s.play, 0);
}

TEST(Ui, CanvasScalesToTheScreenByItsMatchValue) {
    // 540x960 with match 1 (height): half the reference in both directions.
    Menu s(540, 960);
    auto* canvas = s.run.Find("Canvas")->GetComponent<Canvas>();
    EXPECT_NEAR(canvas->ScaleFactor(), 0.5f, 1e-6);
    // WorldRect is in canvas units, not screen pixels: on a screen 540 wide the button still
    // measures 400 and is centred at 540, half the reference width of 1080.
    Rect r = RectMapping::Of(*s.run.Find("Canvas/Play")).WorldRect();
    EXPECT_NEAR(r.width, 400, 1e-3);
    EXPECT_NEAR(r.Center().x, 540, 1e-3);
    EXPECT_TRUE(s.run.Click("Canvas/Play"));
    EXPECT_EQ(s.play, 1);
    // A wide screen matched by height keeps the reference height.
    Menu wide(1920, 1080);
    EXPECT_NEAR(wide.run.Find("Canvas")->GetComponent<Canvas>()->Size().y, 1920, 1e-2);
}

TEST(Ui, SliderFollowsTheFingerAndInputFieldEndsItsEditOnReturn) {
    Menu s;
    Rect r = RectMapping::Of(*s.run.Find("Canvas/Volume")).WorldRect();
    // The slider is 800 wide and centred at 540, so it begins at 140 and three quarters along it
    // is x = 740.
    s.run.Tap({r.x + r.width * 0.75f, r.Center().y});
    EXPECT_NEAR(s.slider, 0.75f, 1e-3);
    // The click gives the field the focus before any text is typed. The typed text gets a frame to
    // arrive, and Return then ends the edit and reports it.
    s.run.Click("Canvas/Speed");
    s.run.backend().Type("12.5");
    s.run.StepFrames(1);
    s.run.PressKey(Key::Return);
    EXPECT_EQ(s.edited, "12.5");
}

TEST(Ui, ScaledParentsScaleTheirChildren) {
    HeadlessRunner run([](Scene& s) {
        auto* c = s.CreateObject("Canvas");
        c->AddComponent<Canvas>();
        auto* panel = Widget(s, "Panel", c->transform(), {0, 0}, {400, 400});
        panel->transform()->localScale = {0.5f, 0.5f, 1};
        Widget(s, "Child", panel->transform(), {100, 0}, {100, 100});
    });
    // The parent's half scale applies to both size and offset: the child's 100 becomes 50, and its
    // place 100 to the right becomes 50 right of the centre.
    Rect r = RectMapping::Of(*run.Find("Canvas/Panel/Child")).WorldRect();
    EXPECT_NEAR(r.width, 50, 1e-3);
    EXPECT_NEAR(r.Center().x, 540 + 50, 1e-3);
}

namespace {
// A list of 400 x 400 over content 400 x 1200 (anchored at its top), with a button row at the top
// and one drawn below the viewport.
struct List {
    int top = 0, hidden = 0;
    HeadlessRunner run;
    List()
        : run(
              [this](Scene& s) {
                  auto* canvasObj = s.CreateObject("Canvas");
                  canvasObj->AddComponent<Canvas>()->matchWidthOrHeight = 1;
                  GameObject* view = Widget(s, "View", canvasObj->transform(), {0, 0}, {400, 400});
                  auto* scroll = view->AddComponent<ScrollRect>();
                  GameObject* content = Widget(s, "Content", view->transform(), {0, 0}, {400, 1200});
                  auto* rt = content->GetComponent<RectTransform>();
                  // Anchors and pivot at the top centre line the content's top edge up with the
                  // viewport's. The position is set again afterwards, because Widget placed the
                  // content under its default anchors.
                  rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 1};
                  rt->SetAnchoredPosition({0, 0});
                  scroll->content = Ref<RectTransform>(rt);
                  // `y` is measured from the content's top to the row's centre. Top spans 50 to
                  // 150 down, inside the 400 visible; Hidden spans 650 to 750, below them.
                  auto row = [&](const char* name, float y, int& count) {
                      GameObject* b = Widget(s, name, content->transform(), {0, y}, {300, 100});
                      auto* brt = b->GetComponent<RectTransform>();
                      brt->anchorMin = brt->anchorMax = {0.5f, 1};
                      brt->SetAnchoredPosition({0, y});
                      // Capturing `count` by reference binds to the fixture's own counter, so the
                      // callback stays valid after this helper has returned.
                      b->AddComponent<Button>()->AddOnClick([&count] { ++count; });
                  };
                  row("Top", -100, top);
                  row("Hidden", -700, hidden);
              },
              {.width = 1080, .height = 1920}) {}
    ScrollRect& scroll() { return *run.Find("Canvas/View")->GetComponent<ScrollRect>(); }
};
}  // namespace

TEST(UiList, ARowOutsideTheViewportTakesNoPressAndADragFromARowScrollsWithoutClicking) {
    List l;
    l.run.StepFrames(1);
    l.run.Click("Canvas/View/Content/Hidden");
    EXPECT_EQ(l.hidden, 0) << "drawn below the list, clipped away";
    EXPECT_TRUE(l.run.Click("Canvas/View/Content/Top"));
    EXPECT_EQ(l.top, 1);

    Vec2 c;
    ASSERT_TRUE(l.run.WidgetCenter("Canvas/View/Content/Top", c));
    // A normalized y of 1 is the top of the list. Dragging upwards pulls the content up, through a
    // range of 1200 - 400 = 800, so the value falls below 1.
    l.run.Swipe(c, {c.x, c.y + 120}, 4);
    EXPECT_EQ(l.top, 1) << "a drag is not a press";
    EXPECT_LT(l.scroll().normalizedPosition().y, 1);
    // The flick glides on, slows and stops.
    const float released = l.scroll().normalizedPosition().y;
    l.run.StepFrames(5);
    EXPECT_LT(l.scroll().normalizedPosition().y, released);
    l.run.StepSeconds(4);
    // The comparison is exact: the glide has to settle at zero speed, not merely become very slow.
    EXPECT_EQ(l.scroll().velocity().y, 0);
    // Back at the top, a short wobble under the threshold still presses the row it began on.
    l.scroll().SetNormalizedPosition({0, 1});
    // The row's centre is looked up again because the scrolling moved it since the first lookup.
    ASSERT_TRUE(l.run.WidgetCenter("Canvas/View/Content/Top", c));
    l.run.Swipe(c, {c.x, c.y + 10}, 2);
    EXPECT_EQ(l.top, 2);
}

// A turned widget carries its children round with it: each keeps its place on the turned parent,
// upright in size, and presses find it where it has gone.
TEST(Ui, ChildrenOfATurnedWidgetTurnWithIt) {
    int pressed = 0;
    HeadlessRunner run([&pressed](Scene& s) {
        auto* canvasObj = s.CreateObject("Canvas");
        canvasObj->AddComponent<Canvas>();
        GameObject* wheel = Widget(s, "Wheel", canvasObj->transform(), {0, 200}, {600, 600});
        GameObject* spoke = Widget(s, "Spoke", wheel->transform(), {0, 250}, {80, 40});
        spoke->AddComponent<Button>()->AddOnClick([&pressed] { ++pressed; });
        // The spoke's offset (0, 250) turns into (-250, 0), although it was placed before the
        // wheel was turned.
        wheel->transform()->SetLocalEulerAngles({0, 0, 90});  // a quarter turn to the left
    });
    run.StepFrames(1);
    const RectMapping m = RectMapping::Of(*run.Find("Canvas/Wheel/Spoke"));
    EXPECT_NEAR(m.angle, 90, 1e-3);
    // The wheel's centre is (540, 1160); the spoke, 250 above it, is now 250 to its left.
    EXPECT_NEAR(m.Center().x, 290, 1e-2);
    EXPECT_NEAR(m.Center().y, 1160, 1e-2);
    // The width stays 80, the widget's own size. A box drawn round the turned spoke would be 40
    // wide.
    EXPECT_NEAR(m.WorldRect().width, 80, 1e-3);
    run.Tap({290, 1160});
    EXPECT_EQ(pressed, 1);
    // This point still lies on the wheel, which reaches 300 from its centre but has no button, so
    // the count stays as it was.
    run.Tap({540, 1410});  // where it was before the turn
    EXPECT_EQ(pressed, 1);
}
