/*
 * Builds widgets as scene objects with a rectangle and, where needed, an image, text or button on
 * top. Node places a widget at an anchor and Fill stretches it over its parent; Panel and Label
 * add to Node, MakeButton builds on Panel and Label, and Window combines Fill, Shade, Panel and
 * Label. The kit keeps nothing but the scene reference, so callers hold on to the returned
 * pointers they need and may restyle them afterwards.
 */
#include "content/UiKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

namespace {

// The anchor point serves as pivot too, so `pos` runs from a point of the parent to the same point
// of the widget. With Anchor::Top and {0, -30}, the widget's top edge lies 30 units below the
// parent's.
void Place(RectTransform* rt, Vec2 pos, Vec2 size, Anchor anchor) {
    Vec2 a{0.5f, 0.5f};
    switch (anchor) {
        case Anchor::Center:
            break;
        case Anchor::Top:
            a = {0.5f, 1};
            break;
        case Anchor::Bottom:
            a = {0.5f, 0};
            break;
        case Anchor::TopLeft:
            a = {0, 1};
            break;
        case Anchor::TopRight:
            a = {1, 1};
            break;
        case Anchor::BottomLeft:
            a = {0, 0};
            break;
    }
    rt->anchorMin = rt->anchorMax = a;
    rt->pivot = a;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
}

}  // namespace

// A null parent is passed on as a null transform rather than dereferenced.
GameObject* UiKit::Node(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                        Anchor anchor) {
    GameObject* go = scene_.CreateObject(name, parent ? parent->transform() : nullptr);
    Place(go->AddComponent<RectTransform>(), pos, size, anchor);
    return go;
}

GameObject* UiKit::Fill(const std::string& name, GameObject* parent) {
    GameObject* go = scene_.CreateObject(name, parent ? parent->transform() : nullptr);
    go->AddComponent<RectTransform>()->Stretch();
    return go;
}

Image* UiKit::Panel(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Color color,
                    Anchor anchor) {
    GameObject* go = Node(name, parent, pos, size, anchor);
    auto* img = go->AddComponent<Image>();
    img->color = color;
    // A default look; MakeButton and Window overwrite it after the call.
    img->cornerRadius = 36;
    return img;
}

Text* UiKit::Label(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                   const std::string& text, int fontSize, Color color, Anchor anchor,
                   TextAlign align) {
    GameObject* go = Node(name, parent, pos, size, anchor);
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    // Weight follows size: a 72 title is bold, a 52 message is not.
    t->bold = fontSize >= 56;
    return t;
}

Button* UiKit::MakeButton(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                          const std::string& label, Color color, std::function<void()> onClick,
                          int fontSize, Anchor anchor) {
    Image* img = Panel(name, parent, pos, size, color, anchor);
    img->outline = palette::Choco;
    img->outlineWidth = 6;
    // The rounding grows with the height: a button 140 high gets a radius of 49.
    img->cornerRadius = size.y * 0.35f;
    GameObject* go = img->gameObject();
    auto* b = go->AddComponent<Button>();
    // An empty function is not registered, so a button may be made without an action.
    if (onClick) b->AddOnClick(std::move(onClick));
    if (!label.empty()) {
        Text* t = Label("Label", go, {0, 0}, size, label, fontSize, palette::White);
        // Button labels stay bold below the 56 limit in Label, such as one of size 50.
        t->bold = true;
    }
    return b;
}

GameObject* UiKit::Shade(const std::string& name, GameObject* parent) {
    GameObject* go = Fill(name, parent);
    auto* shade = go->AddComponent<Image>();
    shade->shape = Shape::Rect;
    shade->color = palette::Shade;
    return go;
}

// The names "Shade" and "Panel" are part of the contract: callers find the panel by its name. The
// shade is created before the panel, so that the panel comes over it.
GameObject* UiKit::Window(const std::string& name, GameObject* parent, const std::string& title,
                          Vec2 panelSize) {
    GameObject* window = Fill(name, parent);
    Shade("Shade", window);
    Image* panel = Panel("Panel", window, {0, 0}, panelSize, palette::Cream);
    panel->outline = palette::Choco;
    panel->outlineWidth = 10;
    panel->cornerRadius = 48;
    // Keeps 40 units free on each side: a panel 860 wide gets a band of 780.
    Image* band = Panel("TitleBand", panel->gameObject(), {0, -30}, {panelSize.x - 80, 130},
                        palette::ChocoLight, Anchor::Top);
    band->cornerRadius = 40;
    band->raycastTarget = false;
    Label("Title", band->gameObject(), {0, 0}, {panelSize.x - 100, 130}, title, 72, palette::Cream);
    // Hidden last, yet callers go on adding children to the hidden window.
    window->SetActive(false);
    return window;
}

}  // namespace velmora
