// Window events become the game's fingers, keys, text, focus and quit, in game pixels.
#include "engine/backend/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/backend/sdl/KeyMap.h"
#include "engine/core/Scene.h"

using namespace velmora;

namespace {

// A 1280 x 960 window: the game's 540 x 960 area starts at x 370.
struct Feed {
    Scene scene;
    SdlInput input;
    Letterbox box = Letterbox::Fit(1280, 960, 540, 960);
    void Send(const SDL_Event& e) { input.Handle(e, scene, box, 1280, 960); }
    // A motion event gets no button state here, so a drag has to be recognised from the press sent
    // before it. SDL_Event is a union, so the position goes into the member that the type selects.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        Send(e);
    }
    // SDL gives finger positions as fractions of the whole window, 0 to 1 with y running down, so
    // the side bars count too: the game's left edge is at 370 / 1280, not at 0.
    void Finger(Uint32 type, SDL_FingerID id, float fx, float fy) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = fx;
        e.tfinger.y = fy;
        Send(e);
    }
    void Key(Uint32 type, SDL_Keycode k, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.repeat = repeat ? 1 : 0;
        Send(e);
    }
    // Each call is one game frame: events sent since the last call show in the list once
    // BeginFrame has run. The result is a reference into the scene, so tests that keep it across
    // further frames copy it with auto.
    const std::vector<Touch>& Frame() {
        scene.input().BeginFrame();
        return scene.input().touches();
    }
};

}  // namespace

TEST(SdlInput, TheLeftMouseButtonIsFingerZeroInGamePixels) {
    Feed f;
    // SDL counts y down from the top, so 760 there is 960 - 760 = 200 up from the bottom.
    f.Mouse(SDL_MOUSEBUTTONDOWN, 370 + 100, 960 - 200);
    auto t = f.Frame();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].fingerId, 0);
    EXPECT_EQ(t[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(t[0].position.x, 100);
    EXPECT_FLOAT_EQ(t[0].position.y, 200) << "origin bottom-left, y up";

    f.Mouse(SDL_MOUSEMOTION, 370 + 150, 960 - 260);
    t = f.Frame();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(t[0].deltaPosition.x, 50);
    EXPECT_FLOAT_EQ(t[0].deltaPosition.y, 60);

    f.Mouse(SDL_MOUSEBUTTONUP, 370 + 150, 960 - 260);
    t = f.Frame();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, TouchPhase::Ended);
    // An ended touch stays in the list for one frame and is gone in the next.
    EXPECT_TRUE(f.Frame().empty());

    // Moving without the button only moves the pointer.
    f.Mouse(SDL_MOUSEMOTION, 370 + 10, 960 - 20);
    EXPECT_TRUE(f.Frame().empty());
    EXPECT_TRUE(f.scene.input().mousePresent());
    EXPECT_FLOAT_EQ(f.scene.input().mousePosition().x, 10);
    EXPECT_FLOAT_EQ(f.scene.input().mousePosition().y, 20);
}

TEST(SdlInput, OtherButtonsAndTheMouseCopiesOfTouchesAreNotFingers) {
    Feed f;
    f.Mouse(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_RIGHT);
    // SDL can send a made-up mouse event for a touch, marked with SDL_TOUCH_MOUSEID. The touch
    // also comes as a finger event, so taking both would make two fingers of one.
    f.Mouse(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    EXPECT_TRUE(f.Frame().empty());
}

TEST(SdlInput, RealTouchesAreFingersOneAndUpUntilLifted) {
    Feed f;
    // SDL's ids are arbitrary, so 77 and 99 become 1 and 2 in order of arrival, 0 being the
    // mouse's. Half the window is 640 x 480, which gives x 640 - 370 = 270 and y 960 - 480 = 480.
    f.Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    // This is the bottom right corner of the game area: x is 910 - 370 = 540, and a fraction of 1
    // down the window is y 0.
    f.Finger(SDL_FINGERDOWN, 99, (370.0f + 540) / 1280, 1.0f);
    auto t = f.Frame();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].fingerId, 1);
    EXPECT_FLOAT_EQ(t[0].position.x, 270);
    EXPECT_FLOAT_EQ(t[0].position.y, 480);
    EXPECT_EQ(t[1].fingerId, 2);
    EXPECT_FLOAT_EQ(t[1].position.x, 540);
    EXPECT_FLOAT_EQ(t[1].position.y, 0);
    f.Finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    f.Frame();
    f.Finger(SDL_FINGERDOWN, 55, 0.5f, 0.5f);
    t = f.Frame();
    bool reused = false;
    for (const Touch& x : t) reused |= x.fingerId == 1 && x.phase == TouchPhase::Began;
    EXPECT_TRUE(reused) << "a lifted touch's finger is free again";
}

// Two keycodes may share a name, as the back key does with Escape and the keypad's Enter with
// Return. Keys the game has no name for must give Unknown.
TEST(SdlInput, KeysMapToTheGamesNames) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    } cases[] = {
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_a, Key::A},
        {SDLK_m, Key::M},
        {SDLK_z, Key::Z},
        {SDLK_0, Key::Alpha0},
        {SDLK_9, Key::Alpha9},
        {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::Return},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_LCTRL, Key::LeftControl},
        {SDLK_F1, Key::Unknown},
        {SDLK_RCTRL, Key::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST(SdlInput, KeyEventsPressAndReleaseAndRepeatsAreIgnored) {
    Feed f;
    f.Key(SDL_KEYDOWN, SDLK_ESCAPE);
    f.Frame();
    EXPECT_TRUE(f.scene.input().GetKeyDown(Key::Escape));
    // Counted as a press, the repeat would make GetKeyDown true again in this second frame, while
    // GetKey stays true as long as the key is held.
    f.Key(SDL_KEYDOWN, SDLK_ESCAPE, true);
    f.Frame();
    EXPECT_FALSE(f.scene.input().GetKeyDown(Key::Escape))
        << "a held key's repeats are no new presses";
    EXPECT_TRUE(f.scene.input().GetKey(Key::Escape));
    f.Key(SDL_KEYUP, SDLK_ESCAPE);
    f.Frame();
    EXPECT_TRUE(f.scene.input().GetKeyUp(Key::Escape));
}

TEST(SdlInput, TextFocusAndClosingReachTheScene) {
    Feed f;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "h\xC3\xA9");
    f.Send(e);
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    f.Send(e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    f.Send(e);
    f.Frame();
    EXPECT_EQ(f.scene.input().inputString(), "h\xC3\xA9");
    // Both changes fell before a single frame, yet neither is lost and their order is kept: false
    // for the loss, then true for the return.
    EXPECT_EQ(f.scene.application().TakeFocusEvents(), (std::vector<bool>{false, true}));
    EXPECT_FALSE(f.scene.application().quitRequested());
    e = {};
    e.type = SDL_QUIT;
    f.Send(e);
    EXPECT_TRUE(f.scene.application().quitRequested());
}

TEST(SdlInput, LosingFocusMidPressCancelsTheFinger) {
    Feed f;
    f.Mouse(SDL_MOUSEBUTTONDOWN, 500, 500);
    f.Frame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    f.Send(e);
    auto t = f.Frame();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, TouchPhase::Canceled);
    f.Mouse(SDL_MOUSEBUTTONUP, 500, 500);
    f.Frame();
    EXPECT_TRUE(f.Frame().empty()) << "the release after coming back is not a second end";
}

TEST(SdlInput, AMinimisedOrHiddenWindowIsOutOfFocusOnce) {
    Feed f;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // Only changes of state are reported. The loss gives false, and minimising and hiding add
    // nothing to it; restoring and the two gains together give one true; the last minimise gives
    // false again, though no loss of focus comes with it.
    for (auto ev : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN,
                    SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED,
                    SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED}) {
        e.window.event = static_cast<Uint8>(ev);
        f.Send(e);
    }
    f.Frame();
    EXPECT_EQ(f.scene.application().TakeFocusEvents(), (std::vector<bool>{false, true, false}));
}
