/*
 * Builds the tutorial's pages as static pictures, each from a common frame and a drawing of its
 * own. The builder at the end calls Page for the heading, text and progress dots, then hands the
 * new page to one drawing function, which adds looks, shapes and labels to it. Pages start hidden,
 * and the caller gets them through an array to show them in turn. Only the last page holds a
 * button, and it runs the caller's `play`. The numbers in the drawings are fixed text and do not
 * follow the game's settings.
 */
#include "content/windows/TutorialPages.h"

#include <string>

#include "content/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

namespace {

// The dots are laid out for exactly this count, and the caller's array has the same size.
constexpr int kPages = 7;
// Lane centres, measured from the middle of the course. Steps of 140 split its width of 700 into
// five equal lanes, from -350 to 350.
constexpr float kLaneX[5] = {-280, -140, 0, 140, 280};

// Draws one of the game's looks in a square of `side`. An alpha below 1 makes a faint copy, as for
// the ghost wafer. Raycasts are off, so the picture takes no touches.
Image* Look(UiKit& ui, GameObject* parent, const std::string& name, const char* look, Vec2 pos,
            float side, float alpha = 1) {
    Image* img = ui.Panel(name, parent, pos, {side, side}, palette::White.WithAlpha(alpha));
    img->shape = Shape::Look;
    img->look = look;
    img->raycastTarget = false;
    return img;
}

Image* Shape_(UiKit& ui, GameObject* parent, const std::string& name, Shape shape, Vec2 pos,
              Vec2 size, Color color) {
    Image* img = ui.Panel(name, parent, pos, size, color);
    img->shape = shape;
    img->raycastTarget = false;
    return img;
}

// The night sky of the course with its five lanes, as the wafer sees it falling.
GameObject* Course(UiKit& ui, GameObject* page, Vec2 pos, Vec2 size) {
    // The returned object is the parent for what is drawn on the course, so those positions count
    // from its centre and not from the page's.
    Image* sky = ui.Panel("Course", page, pos, size, palette::Sky);
    sky->cornerRadius = 30;
    sky->outline = palette::Choco;
    sky->outlineWidth = 6;
    sky->raycastTarget = false;
    for (int i = 0; i < 5; ++i)
        Shape_(ui, sky->gameObject(), "Lane" + std::to_string(i), Shape::Rect, {kLaneX[i], 0},
               {4, size.y - 40}, palette::Cream.WithAlpha(0.18f));
    return sky->gameObject();
}

// Makes the frame shared by the pages. `index` sets both the object's name and the highlighted
// dot, so it must match the page's slot in the array.
GameObject* Page(UiKit& ui, GameObject* panel, int index, const char* heading, const char* text) {
    GameObject* page = ui.Node("Page" + std::to_string(index), panel, {0, 0}, {900, 1500});
    ui.Label("Heading", page, {0, 560}, {860, 100}, heading, 64, palette::Choco);
    // The text box spans -480 to -180 and the heading starts at 510, so a drawing has to stay
    // between -180 and 510.
    ui.Label("Text", page, {0, -330}, {860, 300}, text, 40);
    // Which page of the seven this is.
    for (int i = 0; i < kPages; ++i)
        Shape_(ui, page, "Dot" + std::to_string(i), Shape::Circle,
               {-150.0f + 50.0f * static_cast<float>(i), -520},
               {i == index ? 30.0f : 20.0f, i == index ? 30.0f : 20.0f},
               i == index ? palette::Berry : palette::ChocoLight);
    // Hidden from the start, or all seven would lie on top of each other; the caller switches on
    // the one to show.
    page->SetActive(false);
    return page;
}

// Shows one swipe: the wafer in the middle lane, a ghost at 35% in the far right lane where it
// could end up, and arrows in the lanes beside it.
void Steering(UiKit& ui, GameObject* page) {
    GameObject* sky = Course(ui, page, {0, 150}, {700, 560});
    Look(ui, sky, "Wafer", "waferwhole", {0, -120}, 110);
    Look(ui, sky, "Ghost", "waferwhole", {kLaneX[4], -120}, 110, 0.35f);
    Text* left =
        ui.Label("ArrowLeft", sky, {kLaneX[1], -120}, {120, 90}, "<<", 64, palette::Wapple);
    Text* right =
        ui.Label("ArrowRight", sky, {kLaneX[3], -120}, {120, 90}, ">>", 64, palette::Wapple);
    left->bold = right->bold = true;
    // A finger dragging to the right.
    Shape_(ui, sky, "Drag", Shape::Capsule, {60, 120}, {260, 26}, palette::Cream.WithAlpha(0.5f));
    // Placed at the right end of the trail: the capsule is centred on 60 and 260 long, so it ends
    // at 190.
    Shape_(ui, sky, "Finger", Shape::Circle, {190, 120}, {70, 70}, palette::Cupcake);
}

void Obstacles(UiKit& ui, GameObject* page) {
    GameObject* sky = Course(ui, page, {0, 150}, {700, 560});
    const char* looks[] = {"chip", "cookie", "donut", "stick", "watermelon"};
    const float ys[] = {160, 60, 180, 80, 170};
    for (int i = 0; i < 5; ++i)
        if (i != 2) Look(ui, sky, looks[i], looks[i], {kLaneX[i], ys[i]}, 100);
    Look(ui, sky, "Donut", "donut", {kLaneX[2], 190}, 100);
    // Wafer, wapple and stick share the fourth lane, at -170, -40 and 80: something to catch, with
    // something to dodge behind it.
    Look(ui, sky, "Wafer", "waferwhole", {kLaneX[3], -170}, 100);
    Look(ui, sky, "Wapple", "wapple", {kLaneX[3], -40}, 60);
}

// The wafer as the run shows its lives: whole with its chocolate top, bare after a crash, and
// whole again when the top grows back in a glow.
void Lives(UiKit& ui, GameObject* page) {
    // The three arrays go by the same index, one entry per stage from left to right.
    const float xs[] = {-280, 0, 280};
    const char* looks[] = {"waferwhole", "wafer", "waferwhole"};
    const char* captions[] = {"two lives", "one life", "grown back"};
    // Made before the wafers so it draws behind the third one. At 230 against the wafer's 150, it
    // shows as a rim of 40 all round.
    Shape_(ui, page, "Glow", Shape::Circle, {xs[2], 250}, {230, 230},
           palette::Wapple.WithAlpha(0.45f));
    for (int i = 0; i < 3; ++i) {
        Look(ui, page, std::string("Wafer") + std::to_string(i + 1), looks[i], {xs[i], 250}, 150);
        ui.Label(std::string("Caption") + std::to_string(i + 1), page, {xs[i], 120}, {260, 50},
                 captions[i], 40, palette::ChocoLight);
    }
    // The cookie sits above the first arrow as the cause of the crash; the waiting time sits above
    // the second.
    Look(ui, page, "Cookie", "cookie", {-140, 330}, 80);
    Text* crash = ui.Label("Crash", page, {-140, 220}, {120, 80}, ">", 64, palette::Berry);
    Text* later = ui.Label("Later", page, {140, 220}, {120, 80}, ">", 64, palette::Mint);
    crash->bold = later->bold = true;
    // The page's text names the same 45 seconds, so the two have to change together.
    ui.Label("Seconds", page, {140, 300}, {140, 50}, "45 s", 40, palette::ChocoLight);
}

void Pickups(UiKit& ui, GameObject* page) {
    Look(ui, page, "Wapple", "wapple", {-200, 380}, 120);
    ui.Label("WappleName", page, {-200, 290}, {260, 50}, "wapples", 40, palette::ChocoLight);
    Look(ui, page, "Cupcake", "cupcake", {200, 380}, 120);
    ui.Label("CupcakeName", page, {200, 290}, {260, 50}, "cupcakes", 40, palette::ChocoLight);
    const char* looks[] = {"magnet", "shield", "doubler", "lightspeed"};
    // Kept apart from the looks because a caption may be spelt differently from the key that finds
    // the picture, as with light-speed.
    const char* names[] = {"magnet", "shield", "doubler", "light-speed"};
    for (int i = 0; i < 4; ++i) {
        // Four columns 226 apart, centred on the page: -339, -113, 113 and 339.
        const float x = -339.0f + 226.0f * static_cast<float>(i);
        Look(ui, page, looks[i], looks[i], {x, 130}, 120);
        ui.Label(std::string(looks[i]) + "Name", page, {x, 40}, {228, 50}, names[i], 40,
                 palette::ChocoLight);
    }
}

void Chocos(UiKit& ui, GameObject* page) {
    Image* pill = ui.Panel("Counter", page, {0, 280}, {420, 150}, palette::Choco);
    // Half the height of 150, which makes the ends fully round.
    pill->cornerRadius = 75;
    pill->outline = palette::Cream;
    pill->outlineWidth = 4;
    pill->raycastTarget = false;
    Look(ui, pill->gameObject(), "Choco", "choco", {-130, 0}, 100);
    ui.Label("Value", pill->gameObject(), {50, 0}, {240, 120}, "9/10", 72, palette::Cream);
    Image* bar = ui.Panel("Refill", page, {0, 150}, {420, 36}, palette::Ink.WithAlpha(0.3f));
    bar->raycastTarget = false;
    // Two thirds full: 280 of 420. Its centre is moved left by 70 so that its left edge meets the
    // bar's at -210; a new width needs a new offset.
    Image* fill = ui.Panel("Fill", bar->gameObject(), {-70, 0}, {280, 36}, palette::Wapple);
    fill->raycastTarget = false;
    ui.Label("Minutes", page, {0, 70}, {600, 60}, "+1 every 5 minutes", 40, palette::ChocoLight);
}

// A picture of the revive prompt made of plain panels, not buttons, so touching its pay and video
// boxes does nothing.
void Revive(UiKit& ui, GameObject* page) {
    Image* card = ui.Panel("Prompt", page, {0, 200}, {640, 420}, palette::Choco.WithAlpha(0.9f));
    card->raycastTarget = false;
    GameObject* c = card->gameObject();
    ui.Label("Ask", c, {0, 150}, {600, 70}, "REVIVE?", 56, palette::Cream);
    Image* drain = ui.Panel("Timer", c, {0, 90}, {520, 26}, palette::Ink.WithAlpha(0.5f));
    drain->raycastTarget = false;
    // The time left, 320 of 520, shifted by -100 to line up with the bar's left edge at -260.
    ui.Panel("Left", drain->gameObject(), {-100, 0}, {320, 26}, palette::Berry)->raycastTarget =
        false;
    Image* pay = ui.Panel("Pay", c, {-150, -50}, {260, 150}, palette::Cupcake);
    pay->raycastTarget = false;
    Look(ui, pay->gameObject(), "Cupcake", "cupcake", {-60, 0}, 80);
    ui.Label("Price", pay->gameObject(), {50, 0}, {120, 100}, "x2", 56, palette::White);
    Image* video = ui.Panel("Video", c, {150, -50}, {260, 150}, palette::Mint);
    video->raycastTarget = false;
    ui.Label("Watch", video->gameObject(), {0, 0}, {240, 100}, "VIDEO", 48, palette::White)->bold =
        true;
}

void Menus(UiKit& ui, GameObject* page, std::function<void()> play) {
    const char* looks[] = {"lightspeed", "waferwhole", "heart", "cupcake", "shield", "wheel"};
    const char* names[] = {"upgrades", "wafers", "quests", "store", "scores", "wheel"};
    // Two rows of three. The remainder gives the column and the first three take the upper row, so
    // i = 4 lands at x = 0, y = 210.
    for (int i = 0; i < 6; ++i) {
        const float x = -260.0f + 260.0f * static_cast<float>(i % 3);
        const float y = i < 3 ? 400.0f : 210.0f;
        // The tiles only show what the menus offer; they do not open anything.
        Image* tile =
            ui.Panel(std::string("Tile") + names[i], page, {x, y}, {220, 160}, palette::ChocoLight);
        tile->raycastTarget = false;
        Look(ui, tile->gameObject(), "Icon", looks[i], {0, 20}, 80);
        ui.Label("Name", tile->gameObject(), {0, -50}, {210, 50}, names[i], 40, palette::White);
    }
    Button* go = ui.MakeButton("Play", page, {0, 0}, {520, 150}, "LET'S PLAY", palette::Mint,
                               std::move(play), 64);
    (void)go;
}

}  // namespace

// `pages` is really a pointer, so its length is not checked: the caller must supply seven slots,
// and all are overwritten. The panel becomes the parent of each page.
void BuildTutorialPages(UiKit& ui, GameObject* panel, GameObject* pages[7],
                        std::function<void()> play) {
    // Lines are broken by hand to fit the 860 wide box, here and on the pages below.
    pages[0] = Page(ui, panel, 0, "STEER THE WAFER",
                    "Swipe left or right to change lanes,\nand the wafer slides over.\n"
                    "On a keyboard: the arrow keys.");
    Steering(ui, pages[0]);
    pages[1] = Page(ui, panel, 1, "MIND THE SWEETS",
                    "The wafer falls down five lanes.\nChips, cookies, donuts, sticks\n"
                    "and watermelons are in the way:\ndodge them, catch the rest.");
    Obstacles(ui, pages[1]);
    pages[2] = Page(ui, panel, 2, "TWO LIVES",
                    "A crash breaks off the chocolate top:\none of two lives. It grows back\n"
                    "after 45 seconds of play.\nLose both and the run ends.");
    Lives(ui, pages[2]);
    pages[3] = Page(ui, panel, 3, "CATCH THEM ALL",
                    "Wapples buy upgrades, cupcakes\nbuy revives. The magnet pulls,\n"
                    "the shield takes a hit, the doubler\ndoubles, light-speed rushes on.");
    Pickups(ui, pages[3]);
    pages[4] = Page(ui, panel, 4, "CHOCOS",
                    "Every run costs one choco.\nOne comes back every 5 minutes,\n"
                    "up to ten. Out of chocos? Buy one\nwith a cupcake or a video.");
    Chocos(ui, pages[4]);
    pages[5] = Page(ui, panel, 5, "ONE MORE TRY",
                    "Lost your last life? Revive with\ncupcakes (the price doubles each\n"
                    "time) or a video. Be quick:\nthe bar runs out!");
    Revive(ui, pages[5]);
    pages[6] = Page(ui, panel, 6, "AND THERE IS MORE",
                    "Finish your level's three quests\nto level up. Upgrade power-ups,\n"
                    "collect wafers, claim the hourly\nreward and spin the wheel.");
    // `play` is moved on to the button, so it must not be used after this call.
    Menus(ui, pages[6], std::move(play));
}

}  // namespace velmora
