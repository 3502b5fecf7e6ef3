/*
 * Runs one video at a time from Play to Finish. The stored callback doubles as the playing state,
 * so Play must be given a function that isn't empty. Update adds up unscaled time and ends the
 * video as watched or not; the close control and OnClose end it as unwatched.
 */
#include "game/screens/VideoAdWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/AdTrailer.h"

namespace velmora {

void VideoAdWindow::Play(const VideoShowing& showing, std::function<void(bool)> ended) {
    if (playing()) Finish(false);  // one video at a time
    showing_ = showing;
    ended_ = std::move(ended);
    elapsed_ = 0;
    // No real countdown is negative, so -1 makes the first Show write the label.
    shownSeconds_ = -1;
    if (networkName) networkName->text = showing.network;
    if (trailer) trailer->Restart();
    Show(0);
    Duck(true);
    Open();
}

void VideoAdWindow::Update() {
    if (!playing()) return;
    const float dt = time().unscaledDeltaTime;
    elapsed_ += dt;
    if (trailer) trailer->Advance(dt);
    Show(elapsed_);
    // Tested before the full length, so when both are reached in one frame the video counts as
    // unwatched. A negative value turns this off.
    if (showing_.closesItselfAfter >= 0 && elapsed_ >= showing_.closesItselfAfter)
        Finish(false);
    else if (elapsed_ >= showing_.seconds)
        Finish(true);
}

void VideoAdWindow::Show(double elapsed) {
    // The label changes once a second, not every frame.
    const int left = static_cast<int>(std::ceil(std::max(0.0, showing_.seconds - elapsed)));
    // Rounded up: with 15 seconds, 14.2 elapsed still shows 1, and 0 appears only at the end.
    if (countdown && left != shownSeconds_) {
        shownSeconds_ = left;
        countdown->text = "Reward in " + std::to_string(left);
    }
    if (progress)
        progress->fillAmount = showing_.seconds > 0
                                   ? static_cast<float>(std::min(1.0, elapsed / showing_.seconds))
                                   : 1;
}

void VideoAdWindow::OnClose() {
    // Taken off the screen some other way (a return to the title): the video was not watched.
    if (playing()) Finish(false);
}

void VideoAdWindow::Finish(bool watched) {
    // The callback is moved out and cleared before Close, so that OnClose sees nothing playing and
    // can't report a second time. It is called last, when it may start another video.
    std::function<void(bool)> ended = std::move(ended_);
    ended_ = nullptr;
    Duck(false);
    if (IsOpen()) Close();
    if (ended) ended(watched);
}

void VideoAdWindow::Duck(bool down) {
    AudioMixer& mixer = scene().audio().mixer;
    const float db = down ? kDuckDecibels : 0;
    mixer.SetFloat(kMusicDuck, db);
    mixer.SetFloat(kEffectsDuck, db);
}

}  // namespace velmora
