// Every label of the game screen fits its box and no two labels of what is on top overlap,
// measured with the game's own font at 540x960, with and without a rehearsed notch: the title
// and its menu, the run's panel, every window in the states that show the longest texts and
// numbers (seven-digit balances, level 30, maxed and locked upgrades, every tutorial page).
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/TextCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMapping.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/Window.h"
#include "game/flow/WindowStack.h"
#include "game/screens/DailyRewardsController.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

namespace velmora::test {
namespace {

constexpr int kWidth = 540, kHeight = 960;

// The game's two faces, at any pixel size.
class Faces {
  public:
    Faces() {
        if (TTF_WasInit() == 0) TTF_Init();
        bool found = false;
        regular_ = TextCache::FindFont(false, found);
        bold_ = TextCache::FindFont(true, found);
    }
    ~Faces() {
        for (auto& [key, font] : open_) TTF_CloseFont(font);
    }
    TTF_Font* Get(bool bold, int px) {
        auto key = std::make_pair(bold, px);
        if (auto it = open_.find(key); it != open_.end()) return it->second;
        TTF_Font* f = TTF_OpenFont((bold ? bold_ : regular_).c_str(), px);
        if (!f) f = TTF_OpenFont(regular_.c_str(), px);
        return open_[key] = f;
    }

  private:
    std::string regular_, bold_;
    std::map<std::pair<bool, int>, TTF_Font*> open_;
};

struct Box {
    float x0, y0, x1, y1;  // pixels, y down
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
};

struct Shown {
    const Text* text;
    std::string path;
    Box box, ink;
};

std::string PathOf(const GameObject& go) {
    std::string out = go.name();
    for (Transform* t = go.transform()->parent(); t; t = t->parent())
        out = t->gameObject()->name() + "/" + out;
    return out;
}

// Where a widget's rectangle is on the screen.
Box OnScreen(const GameObject& go, float scale) {
    const Rect r = RectMapping::Of(go).WorldRect();
    return {r.x * scale, kHeight - (r.y + r.height) * scale, (r.x + r.width) * scale,
            kHeight - r.y * scale};
}

bool InScrollView(const GameObject& go) {
    for (Transform* t = go.transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<ScrollRect>()) return true;
    return false;
}

class Checker {
  public:
    explicit Checker(GameHarness& g) : game_(g) {}

    // Checks what is on screen now; `state` names it in the messages.
    void Check(const std::string& state) {
        SCOPED_TRACE(state);
        GameObject* canvasObject = game_.run().Find("Canvas");
        const float scale = canvasObject->GetComponent<Canvas>()->ScaleFactor();
        // With a window open only the top one is read; the rest is under its shade.
        Window* top = game_.gm().windows ? game_.gm().windows->Top() : nullptr;
        GameObject* layer = game_.run().Find("Canvas/Windows");
        std::vector<Shown> shown;
        for (Text* t : canvasObject->GetComponentsInChildren<Text>(false)) {
            const GameObject& go = *t->gameObject();
            if (!t->enabled() || t->text.empty() || t->color.a <= 0.01f) continue;
            if (go.name() == "FPS") continue;
            if (top ? !go.transform()->IsChildOf(top->transform())
                    : go.transform()->IsChildOf(layer->transform()))
                continue;
            Shown s{t, PathOf(go), OnScreen(go, scale), {}};
            if (s.box.x1 < 0 || s.box.x0 > kWidth || s.box.y1 < 0 || s.box.y0 > kHeight) continue;
            s.ink = Ink(*t, s.box, scale);
            if (s.ink.w() > s.box.w() + 1.5f || s.ink.h() > s.box.h() + 2.5f)
                ADD_FAILURE() << s.path << " \"" << t->text << "\" is " << s.ink.w() << "x"
                              << s.ink.h() << " px in a box of " << s.box.w() << "x" << s.box.h();
            shown.push_back(s);
        }
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Shown &a = shown[i], &b = shown[j];
                if (InScrollView(*a.text->gameObject()) || InScrollView(*b.text->gameObject()))
                    continue;
                const float ox = std::min(a.ink.x1, b.ink.x1) - std::max(a.ink.x0, b.ink.x0);
                const float oy = std::min(a.ink.y1, b.ink.y1) - std::max(a.ink.y0, b.ink.y0);
                if (ox > 2 && oy > 2)
                    ADD_FAILURE() << a.path << " \"" << a.text->text << "\" overlaps " << b.path
                                  << " \"" << b.text->text << "\"";
            }
        checked_ += static_cast<int>(shown.size());
    }
    int checked() const { return checked_; }

    // The shown labels under `root`, each with where its glyphs go.
    std::vector<Shown> LabelsUnder(const GameObject& root) {
        const float scale = game_.run().Find("Canvas")->GetComponent<Canvas>()->ScaleFactor();
        std::vector<Shown> out;
        for (Text* t : root.GetComponentsInChildren<Text>(false)) {
            if (!t->enabled() || t->text.empty() || t->color.a <= 0.01f) continue;
            Shown s{t, PathOf(*t->gameObject()), OnScreen(*t->gameObject(), scale), {}};
            s.ink = Ink(*t, s.box, scale);
            out.push_back(s);
        }
        return out;
    }

  private:
    // Where the glyphs go in the box, as the backend lays a label out.
    Box Ink(const Text& t, const Box& box, float scale) {
        const int px = static_cast<int>(std::lround(static_cast<float>(t.fontSize) * scale));
        TTF_Font* f = faces_.Get(t.bold, px);
        int w = 0, lines = 0;
        std::istringstream in(t.text);
        for (std::string line; std::getline(in, line); ++lines) {
            int lw = 0, lh = 0;
            if (!line.empty() && f) TTF_SizeUTF8(f, line.c_str(), &lw, &lh);
            w = std::max(w, lw);
        }
        const float h = f ? static_cast<float>(TTF_FontHeight(f) +
                                               (std::max(lines, 1) - 1) * TTF_FontLineSkip(f))
                          : 0;
        const float fw = static_cast<float>(w);
        float x = (box.x0 + box.x1 - fw) * 0.5f, y = (box.y0 + box.y1 - h) * 0.5f;
        switch (t.alignment) {
            case TextAlign::UpperLeft:
            case TextAlign::MiddleLeft:
            case TextAlign::LowerLeft:
                x = box.x0;
                break;
            case TextAlign::UpperRight:
            case TextAlign::MiddleRight:
            case TextAlign::LowerRight:
                x = box.x1 - fw;
                break;
            default:
                break;
        }
        switch (t.alignment) {
            case TextAlign::UpperLeft:
            case TextAlign::UpperCenter:
            case TextAlign::UpperRight:
                y = box.y0;
                break;
            case TextAlign::LowerLeft:
            case TextAlign::LowerCenter:
            case TextAlign::LowerRight:
                y = box.y1 - h;
                break;
            default:
                break;
        }
        return {x, y, x + fw, y + h};
    }

    GameHarness& game_;
    Faces faces_;
    int checked_ = 0;
};

// The longest numbers a player can hold.
void RichestPlayer(SessionManager& s) {
    s.WappleAdjust(9999999 - s.totalWapples);
    s.CupcakeAdjust(9999999 - s.cupcake);
}

struct Notch {
    const char* name;
    std::optional<Rect> safe;  // pixels from the lower left
};
const Notch kNotches[] = {
    {"no notch", std::nullopt},
    {"notch", Rect(0, 0, 540, 880)},
    {"notch and gesture bar", Rect(0, 60, 540, 840)},
    {"small notch", Rect(0, 24, 540, 904)},
    {"phone's notch and home bar", Rect(0, 39, 540, 868)},
};

bool Overlap(const Box& a, const Box& b) {
    return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 2 &&
           std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 2;
}

bool Inside(const Box& in, const Box& out) {
    return in.x0 >= out.x0 - 1 && in.y0 >= out.y0 - 1 && in.x1 <= out.x1 + 1 && in.y1 <= out.y1 + 1;
}

std::string Describe(const Box& b) {
    std::ostringstream o;
    o << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1 << ")";
    return o.str();
}

// The safe area in pixels, y down.
Box SafeBox(const Notch& n) {
    const Rect r = n.safe.value_or(Rect(0, 0, kWidth, kHeight));
    return {r.x, kHeight - (r.y + r.height), r.x + r.width, kHeight - r.y};
}

// Where the sprites of a world object and its children are drawn, in pixels (y down).
Box Drawn(const GameObject& root, const Camera& cam) {
    Box out{1e9f, 1e9f, -1e9f, -1e9f};
    const float upp = kHeight / (2.0f * cam.orthographicSize);
    for (const SpriteRenderer* s : root.GetComponentsInChildren<SpriteRenderer>(false)) {
        const Vec3 scale = s->transform()->lossyScale();
        const Vec2 c = cam.WorldToScreen(s->transform()->position(), kWidth, kHeight);
        const float hw = std::fabs(s->size.x * scale.x) * upp / 2;
        const float hh = std::fabs(s->size.y * scale.y) * upp / 2;
        out = {std::min(out.x0, c.x - hw), std::min(out.y0, kHeight - c.y - hh),
               std::max(out.x1, c.x + hw), std::max(out.y1, kHeight - c.y + hh)};
    }
    return out;
}

GameHarness::Options Small() {
    GameHarness::Options o;
    o.width = kWidth;
    o.height = kHeight;
    o.developerAids = false;
    return o;
}

TEST(LabelsFit, TheTitleAndItsMenuAtEveryNotch) {
    for (const Notch& n : kNotches) {
        GameHarness game(Small());
        game.scene().screen().SetFixedSafeArea(n.safe);
        game.CompleteTutorial();
        game.Settle();
        RichestPlayer(game.ses());
        // With the daily reward and any other prompt of the first menu closed: the title itself.
        game.StepSeconds(4.5);
        for (int i = 0; i < 4 && game.gm().windows->Top(); ++i) {
            game.Press(Key::Escape);
            game.StepSeconds(0.5);
        }
        ASSERT_EQ(game.gm().windows->Top(), nullptr);
        Checker c(game);
        c.Check(std::string("title, ") + n.name);
        EXPECT_GT(c.checked(), 8);
    }
}

TEST(LabelsFit, TheRunsPanelAtEveryNotch) {
    for (const Notch& n : kNotches) {
        GameHarness game(Small());
        game.scene().screen().SetFixedSafeArea(n.safe);
        ASSERT_TRUE(game.StartRunOnClearCourse());
        SessionManager& s = game.ses();
        s.currentScore = 9999999;
        s.wapplesEarned = 9999999;
        s.MagnetOn(true);
        s.DoubleMultiplier(true, 2);
        s.SuperSpeedModeOn(true);
        game.StepSeconds(0.2);
        s.currentScoreText->text = "9999999";
        s.wapplesEarnedText->text = "9999999";
        s.multiplierText->text = "60";
        Checker c(game);
        c.Check(std::string("run, ") + n.name);
        // The revive's countdown over the run.
        game.gm().countdownText->text = "GRAVITY RESUMES IN\n3";
        game.gm().countdown->SetActive(true);
        c.Check(std::string("countdown, ") + n.name);
    }
}

TEST(LabelsFit, EveryWindowWithTheLongestTexts) {
    for (int level : {1, 30}) {
        GameHarness game(Small());
        game.CompleteTutorial();
        game.Settle();
        RichestPlayer(game.ses());
        game.ses().gameMultiplier = level;
        game.StepFrames(1);
        Checker c(game);
        GameObject* layer = game.run().Find("Canvas/Windows");
        std::vector<Window*> windows;
        for (Transform* t : layer->transform()->children())
            if (auto* w = t->gameObject()->GetComponent<Window>()) windows.push_back(w);
        for (Window* w : windows) {
            w->Open();
            game.StepSeconds(0.6);
            if (w->IsOpen())
                c.Check(w->gameObject()->name() + " at level " + std::to_string(level));
            w->Close();
            game.StepSeconds(0.4);
        }
        // The daily rewards, inside their container: the ladder with the server's time (first
        // round), the note without it (second).
        game.ses().allowDailyReward = level == 1;
        game.ses().dailyRewardDate = 9;
        game.ses().isTodayRewardEarned = false;
        GameObject* daily = game.gm().dailyRewardWindow.Get();
        ASSERT_NE(daily, nullptr);
        daily->SetActive(true);
        daily->GetComponent<DailyRewardsController>()->OpenMainWindow();
        game.StepSeconds(0.6);
        c.Check(std::string("daily rewards at level ") + std::to_string(level));
        EXPECT_GT(c.checked(), 40);
    }
}

// The scenery comes down with a notch as the widgets over it do: the game's name and the daily
// reward's note keep clear of the boy, the note of Play, and in a run the score and the pause
// button stay in the safe area, clear of the wafer.
TEST(LabelsFit, TheWorldKeepsClearOfTheTitleAndTheRunsPanelAtEveryNotch) {
    for (const Notch& n : kNotches) {
        SCOPED_TRACE(n.name);
        GameHarness game(Small());
        game.scene().screen().SetFixedSafeArea(n.safe);
        game.CompleteTutorial();
        game.Settle();
        game.StepSeconds(4.5);
        for (int i = 0; i < 4 && game.gm().windows->Top(); ++i) {
            game.Press(Key::Escape);
            game.StepSeconds(0.5);
        }
        const Camera& cam = *game.gm().mainCamera->GetComponent<Camera>();
        const Box boy = Drawn(*game.run().Find("Boy"), cam);
        Checker c(game);
        for (const char* over : {"Canvas/Title", "Canvas/TopBar"})
            for (const Shown& s : c.LabelsUnder(*game.run().Find(over)))
                EXPECT_FALSE(Overlap(s.ink, boy))
                    << s.path << " " << Describe(s.ink) << " over the boy " << Describe(boy);

        const float scale = game.run().Find("Canvas")->GetComponent<Canvas>()->ScaleFactor();
        ASSERT_TRUE(game.StartRunOnClearCourse());
        game.StepSeconds(0.2);
        const Box wafer = Drawn(*game.run().Find("Wafer"), cam);
        const Box safe = SafeBox(n);
        for (const Shown& s : c.LabelsUnder(*game.run().Find("Canvas/ScorePanel"))) {
            EXPECT_TRUE(Inside(s.ink, safe)) << s.path << " " << Describe(s.ink);
            EXPECT_FALSE(Overlap(s.ink, wafer))
                << s.path << " " << Describe(s.ink) << " over the wafer " << Describe(wafer);
        }
        const Box pause = OnScreen(*game.run().Find("Canvas/PauseButton"), scale);
        EXPECT_TRUE(Inside(pause, safe)) << "pause " << Describe(pause);
    }
}

// Every page of the how-to-play, at every notch.
TEST(LabelsFit, EveryPageOfTheTutorial) {
    for (const Notch& n : kNotches) {
        GameHarness game(Small());
        game.scene().screen().SetFixedSafeArea(n.safe);
        game.Settle();
        Checker c(game);
        ASSERT_TRUE(game.Click(paths::Play));  // a new player is shown how to play first
        game.StepSeconds(0.6);
        ASSERT_TRUE(game.Shown(paths::Tutorial));
        for (int page = 0; page < 7; ++page) {
            c.Check("tutorial page " + std::to_string(page + 1) + ", " + n.name);
            if (page < 6) {
                ASSERT_TRUE(game.Click("Canvas/Windows/TutorialWindow/Panel/Next"));
            }
            game.StepSeconds(0.4);
        }
        EXPECT_GT(c.checked(), 30);
    }
}

// The quests window at every level with its quests open and done, and the upgrades window with
// every power-up locked and fully upgraded.
TEST(LabelsFit, TheQuestsOfEveryLevelAndTheUpgradesAtBothEnds) {
    GameHarness game(Small());
    game.CompleteTutorial();
    game.Settle();
    RichestPlayer(game.ses());
    Checker c(game);
    SessionManager& s = game.ses();
    GameManager& gm = game.gm();
    for (int level = 1; level <= 30; ++level)
        for (bool done : {false, true}) {
            s.gameMultiplier = level;
            s.isCompleted.assign(3, done);
            gm.QuestButtonClick();
            game.StepSeconds(0.8);
            c.Check("quests of level " + std::to_string(level) + (done ? ", done" : ", open"));
            game.Press(Key::Escape);
            game.StepSeconds(0.5);
        }
    for (int32_t level : {0, 5}) {
        s.shieldLevel = s.magnetLevel = s.doubleLevel = s.superspeedLevel = s.rareWapplesLevel =
            level;
        gm.UpgradesButtonClick();
        game.StepSeconds(0.6);
        c.Check("upgrades at level " + std::to_string(level));
        game.Press(Key::Escape);
        game.StepSeconds(0.5);
    }
    EXPECT_GT(c.checked(), 300);
}

}  // namespace
}  // namespace velmora::test
