#pragma once
// The clips of the title and the opening. The boy's clips call the handlers of BoyDestroy and
// TitleSound by name; the camera's throw clip ends exactly at the run start position, and the
// player's wafer lands exactly on the centre lane, where its controls come alive.
#include "engine/core/Math.h"

namespace velmora {

class Animator;

namespace clips {

// When the events of the boy's throw clip fire, in seconds from the Play press, for a camera
// travel of `cameraSeconds`.
struct ThrowTimes {
    float throwSound, followCam, lightRay, heavenSound, stopLight, startEndless, end;
    static ThrowTimes For(float cameraSeconds);
};

// The camera: "Throw" travels from the title position to `runStart` in `seconds`.
void SetUpOpeningCamera(Animator& anim, Vec3 titlePosition, Vec3 runStart, float seconds);
// The boy: "Intro" as the title comes in, then "Idle"; "Eat" on a wafer tap; "Throw" on Play.
// The thrown wafer (his child "TitleWafer") falls with the camera and reaches `handOver` (a
// world position) at the hand-over.
void SetUpBoyClips(Animator& anim, Vec3 boyPosition, Vec3 waferInHand, Vec3 handOver,
                   Vec3 titleCamera, Vec3 runStart, float cameraSeconds);
// The player's wafer: when it is first shown it settles from `handOver` onto `landing`.
void SetUpWaferLanding(Animator& anim, Vec3 handOver, Vec3 landing);
// The title art scaling up as the screen opens.
void SetUpTitleEntry(Animator& anim);
// The menu bars wait out of sight until the title brings them in.
void StartAway(Animator& anim);

}  // namespace clips
}  // namespace velmora
