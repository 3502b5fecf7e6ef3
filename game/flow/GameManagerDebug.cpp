// GameManager: the debug controls: the course's pace while playing, free chocos and cupcakes,
// and a try of the reminders.
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Scene.h"
#include "engine/ui/InputField.h"
#include "game/course/SpawnerBehaviour.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/services/OutsideServices.h"
#include "game/session/SessionManager.h"
#include "platform/notify/LocalNotifications.h"

namespace velmora {

namespace {

// The field's text as a decimal number, or nothing when it is not one.
std::optional<float> Typed(const InputField* field) {
    if (!field) return std::nullopt;
    // A view into the field's own text, so trimming copies nothing. Outer spaces and one leading
    // plus are dropped: " +12.5 " is read as 12.5, while a lone "+" becomes empty and gives
    // nothing.
    std::string_view s = field->text;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float v = 0;
    // The finite test keeps an infinity or a NaN out of the speed and the interval, where it would
    // spread through every later calculation.
    if (s.empty() || !velmora::ParseFloat(s, v) || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The device's reminders, as the screen was given them.
LocalNotifications* Reminders(Scene& scene) {
    auto* outside = scene.Find<OutsideServices>(true);
    // Hands out a bare pointer that OutsideServices still owns; callers use it at once and do not
    // keep it.
    return outside ? outside->notifications.get() : nullptr;
}

}  // namespace

void GameManager::SetObjectSpeed() {
    // This is the base speed only. GetObjectSpeed still multiplies it, so 20 typed at a multiplier
    // of 0.9 moves the course at 18.
    if (auto v = Typed(objectSpeedInput)) objectSpeed = *v;
}

void GameManager::SetSpawnerInterval() {
    if (auto v = Typed(spawnerIntervalInput); v && spawner) spawner->intervalInSeconds = *v;
}

void GameManager::RefillChocoOnClick() {
    if (!sesMan) return;
    sesMan->ChocoAdjust(20);
    sesMan->CupcakeAdjust(20);
}

void GameManager::NotificationTest() {
    LocalNotifications* reminders = Reminders(scene());
    ChocoTimeController* c = ctc.Get();
    // The choco timer is needed as well, because its clock supplies the fire time.
    if (!reminders || !c) return;
    // Registered before scheduling, since the reminder names this channel by its id.
    reminders->RegisterChannel({.id = "test",
                                .name = "Reward Reminder",
                                .importance = ChannelImportance::High,
                                .description = "None"});
    // Due 60 seconds from now by the device's local time, soon enough to watch it arrive.
    reminders->Schedule({.title = "Daily Reward is now available",
                         .text = "Claim now and get a great prize!",
                         .fireTime = c->DeviceLocalNow() + TimeSpan::FromSeconds(60),
                         .smallIcon = "small_icon",
                         .largeIcon = "large_icon",
                         .channel = "test"});
}

void GameManager::CancelAllNotifTest() {
    // Not limited to the test reminder: the call names no id or channel.
    if (LocalNotifications* reminders = Reminders(scene())) reminders->CancelAll();
}

void GameManager::OpenWheel() {
    Log::Info("Notification Request Sent!");
}

}  // namespace velmora
