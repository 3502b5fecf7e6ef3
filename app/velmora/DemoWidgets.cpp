// The demo's interface: a top bar with icons and a two-line title, a button that counts its
// clicks, a disabled one, a volume slider, a filling bar, a scroll view, an input field, and
// labels in every alignment inside a faded group.
#include <cmath>
#include <memory>
#include <string>

#include "app/velmora/DemoScreen.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace velmora {

namespace {

// A widget placed by its centre, in canvas units from the parent's lower-left corner.
GameObject* Widget(Scene& s, const std::string& name, Transform* parent, Vec2 centre, Vec2 size) {
    GameObject* go = s.CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(centre);
    return go;
}

Image* AddImage(GameObject* go, Color color, Shape shape = Shape::RoundedRect) {
    auto* img = go->AddComponent<Image>();
    img->color = color;
    img->shape = shape;
    return img;
}

Text* Label(Scene& s, const std::string& name, Transform* parent, Vec2 centre, Vec2 size,
            const std::string& text, int fontSize, Color color = Color::Hex(0x3A2A20),
            TextAlign align = TextAlign::MiddleCenter) {
    auto* t = Widget(s, name, parent, centre, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    return t;
}

Text* ButtonWith(Scene& s, const std::string& name, Transform* parent, Vec2 centre, Vec2 size,
                 const std::string& text, Button*& button) {
    GameObject* go = Widget(s, name, parent, centre, size);
    AddImage(go, Color::Hex(0xFF8F3F))->outline = Color::Hex(0xB3541E);
    go->GetComponent<Image>()->outlineWidth = 6;
    button = go->AddComponent<Button>();
    Text* t = Label(s, "Label", go->transform(), size * 0.5f, size, text, 46, Color::White());
    t->bold = true;
    return t;
}

// Small moving parts of the interface: the filling bar, the counters.
class DemoWidgetMotion : public Component {
  public:
    Image* bar = nullptr;
    Text* barLabel = nullptr;
    void Update() override {
        float f = 0.5f + 0.5f * std::sin(static_cast<float>(time().time) * 0.8f);
        bar->fillAmount = f;
        int pct = static_cast<int>(std::lround(f * 100));
        if (pct != shown_) {
            shown_ = pct;
            barLabel->text = "Loading " + std::to_string(pct) + "%";
        }
    }

  private:
    int shown_ = -1;
};

}  // namespace

void BuildDemoWidgets(Scene& s) {
    GameObject* canvasObj = s.CreateObject("Canvas");
    canvasObj->AddComponent<Canvas>()->matchWidthOrHeight = 0.5f;
    Transform* root = canvasObj->transform();
    auto* motion = canvasObj->AddComponent<DemoWidgetMotion>();

    s.audio().AddClip({"Click", 0.12f, {SynthRecipe::Kind::Tone, {880}, 0.15f, 0.5f}});
    s.audio().AddClip({"Denied", 0.25f, {SynthRecipe::Kind::Sweep, {400, 180}, 0.15f, 0.4f}});
    s.audio().AddClip(
        {"Typed", 0.4f, {SynthRecipe::Kind::Chord, {523.3f, 659.3f, 784.0f}, 0.15f, 0.4f}});
    s.audio().AddClip({"Whoosh", 0.3f, {SynthRecipe::Kind::Noise, {}, 0.15f, 0.3f}});
    auto* sfx = canvasObj->AddComponent<AudioSource>();

    // Top bar: icons with counts either side of a two-line title.
    GameObject* bar = Widget(s, "TopBar", root, {540, 1840}, {1040, 150});
    AddImage(bar, Color::Hex(0x3A2A20, 0.85f))->cornerRadius = 40;
    Text* title = Label(s, "Title", bar->transform(), {520, 75}, {560, 140},
                        "Velmora demo\nshapes, looks, widgets", 44, Color::White());
    title->bold = true;
    const char* icons[] = {"heart", "choco", "wapple", "cupcake"};
    const char* counts[] = {"2", "10", "1250", "35"};
    for (int i = 0; i < 4; ++i) {
        float x = i < 2 ? 60.0f + 110.0f * i : 870.0f + 110.0f * (i - 2);
        GameObject* icon =
            Widget(s, std::string("Icon") + icons[i], bar->transform(), {x, 90}, {70, 70});
        Image* img = AddImage(icon, Color::White(), Shape::Look);
        img->look = icons[i];
        Label(s, "Count", icon->transform(), {35, -22}, {120, 40}, counts[i], 30, Color::White());
    }

    // A button that counts its clicks (with a rising pitch), and one that cannot be pressed.
    Button* tap = nullptr;
    Text* tapLabel = ButtonWith(s, "TapButton", root, {280, 635}, {440, 110}, "Tap me", tap);
    // The count lives outside the handler: the button calls copies of its handlers.
    auto taps = std::make_shared<int>(0);
    tap->AddOnClick([tapLabel, sfx, taps] {
        int n = ++*taps;
        tapLabel->text = "Tapped " + std::to_string(n) + (n == 1 ? " time" : " times");
        sfx->pitch = 1.0f + 0.1f * static_cast<float>(n % 6);
        sfx->PlayOneShot(sfx->audio().GetClip("Click"));
    });
    Button* off = nullptr;
    ButtonWith(s, "DisabledButton", root, {800, 635}, {440, 110}, "Disabled", off);
    off->interactable = false;

    // The music volume, as decibels on the mixer.
    Text* volumeLabel =
        Label(s, "VolumeLabel", root, {540, 545}, {800, 50}, "Music volume 50%", 36);
    GameObject* sliderObj = Widget(s, "Volume", root, {540, 485}, {800, 56});
    auto* slider = sliderObj->AddComponent<Slider>();
    AddImage(sliderObj, Color::Clear());  // catches presses over the whole slider
    slider->SetValueWithoutNotify(0.5f);
    slider->AddOnValueChanged([volumeLabel, &s](float v) {
        volumeLabel->text =
            "Music volume " + std::to_string(static_cast<int>(std::lround(v * 100))) + "%";
        s.audio().mixer.SetFloat("MusicVolume", 20.0f * std::log10(std::max(v, 0.0001f)));
    });

    // A bar that fills and empties, with an outline.
    GameObject* barObj = Widget(s, "Progress", root, {540, 410}, {800, 46});
    motion->bar = AddImage(barObj, Color::Hex(0x58C25A));
    motion->bar->outline = Color::Hex(0x2E6B30);
    motion->bar->outlineWidth = 5;
    motion->bar->cornerRadius = 25;
    motion->barLabel = Label(s, "ProgressLabel", barObj->transform(), {400, 23}, {800, 46}, "", 28,
                             Color::White());

    // A scroll view of rows, each with an icon.
    GameObject* view = Widget(s, "ScrollView", root, {280, 200}, {480, 340});
    AddImage(view, Color::Hex(0xFFF3D6))->outline = Color::Hex(0xB3541E);
    view->GetComponent<Image>()->outlineWidth = 4;
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = s.CreateObject("Content", view->transform());
    auto* crt = content->AddComponent<RectTransform>();
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {0, 15 * 80.0f};
    scroll->content = Ref<RectTransform>(crt);
    const char* rowLooks[] = {"wafer",  "wapple",  "cupcake",    "magnet",
                              "shield", "doubler", "lightspeed", "cookie"};
    for (int i = 0; i < 15; ++i) {
        GameObject* row = Widget(s, "Row" + std::to_string(i), content->transform(),
                                 {240, 1200 - 40 - 80.0f * i}, {450, 70});
        AddImage(row, Color::Hex(i % 2 ? 0xFFE0B2 : 0xFFCC80))->cornerRadius = 16;
        Image* icon = AddImage(Widget(s, "Icon", row->transform(), {45, 35}, {56, 56}),
                               Color::White(), Shape::Look);
        icon->look = rowLooks[i % 8];
        icon->raycastTarget = false;
        Label(s, "Text", row->transform(), {250, 35}, {300, 70},
              "Row " + std::to_string(i + 1) + ": " + rowLooks[i % 8], 32, Color::Hex(0x3A2A20),
              TextAlign::MiddleLeft);
    }

    // An input field and what it answers.
    GameObject* fieldObj = Widget(s, "NameField", root, {800, 320}, {460, 90});
    Image* fieldBack = AddImage(fieldObj, Color::White());  // what the press lands on
    fieldBack->outline = Color::Hex(0x8D8D8D);
    fieldBack->outlineWidth = 4;
    fieldBack->cornerRadius = 18;
    auto* field = fieldObj->AddComponent<InputField>();
    field->placeholder = "Type your name";
    field->characterLimit = 16;
    Text* hello = Label(s, "Hello", root, {800, 245}, {460, 50}, "Hello, stranger", 34);
    field->AddOnEndEdit([hello, sfx](const std::string& name) {
        hello->text = "Hello, " + (name.empty() ? std::string("stranger") : name);
        sfx->PlayOneShot(sfx->audio().GetClip(name.empty() ? "Denied" : "Typed"));
    });

    // Labels in every corner of a box, in a group faded to two thirds.
    GameObject* box = Widget(s, "Alignments", root, {800, 115}, {460, 170});
    box->AddComponent<CanvasGroup>()->alpha = 0.66f;
    AddImage(box, Color::Hex(0x1E88E5))->cornerRadius = 20;
    const TextAlign aligns[] = {TextAlign::UpperLeft, TextAlign::MiddleCenter,
                                TextAlign::LowerRight};
    const char* words[] = {"upper\nleft", "middle\ncentre", "lower\nright"};
    for (int i = 0; i < 3; ++i)
        Label(s, std::string("Align") + std::to_string(i), box->transform(), {230, 85}, {430, 150},
              words[i], 28, Color::White(), aligns[i]);
}

}  // namespace velmora
