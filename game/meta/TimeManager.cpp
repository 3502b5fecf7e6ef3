#include "game/meta/TimeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/meta/ServerReplies.h"
#include "game/session/SessionManager.h"
#include "platform/clock/Calendar.h"
#include "platform/files/DataFiles.h"
#include "platform/web/WebClient.h"

namespace velmora {

void TimeManager::SetServer(const std::string& baseAddress, std::shared_ptr<WebClient> web) {
    std::string base = baseAddress;
    while (!base.empty() && base.back() == '/') base.pop_back();
    _url = base.empty() ? "" : base + "/ServerTimeET.php";
    _versionUrl = base.empty() ? "" : base + "/Version.php";
    web_ = std::move(web);
}

void TimeManager::Awake() {
    // The copy a reloaded screen brings is turned away: the one already living goes on.
    if (!scene().KeepSingle(*this)) return;
    if (_url.empty() || !web_) Log::Info("No time server is set: the game plays offline");
}

void TimeManager::Start() {
    sesMan = scene().Find<SessionManager>(true);
    StartRoutine(getTime());
}

void TimeManager::Update() {
    // Developer shortcut: fetch the server time again.
    if (application().developerAids && input().GetKeyDown(Key::LeftControl))
        StartRoutine(getTime());
}

void TimeManager::FetchFailed() {
    Log::Error("Error");
    isNotConnected = true;
    if (!sesMan) sesMan = scene().Find<SessionManager>(true);
    if (sesMan) sesMan->allowDailyReward = false;
    isCheckingDone = true;
}

Routine TimeManager::getTime() {
    isCheckingDone = false;
    Log::Info("connecting to php");
    if (_url.empty() || !web_) {
        FetchFailed();
        co_return;
    }
    std::shared_ptr<WebRequest> request = web_->Get(_url, kTimeTimeoutSeconds);
    // The wait holds a plain pointer: the request lives in this frame for the whole wait, and
    // g++ 12 mishandles awaiters whose captures have destructors.
    WebRequest* pending = request.get();
    co_await WaitUntil{[pending] { return pending->Done(); }};
    const WebResponse& reply = request->Response();
    // The reply is the server's, not ours: escaped and cut, so it cannot forge log lines.
    Log::Info(ForeignText(reply.transferred ? reply.body : reply.error));
    if (!reply.Succeeded()) {
        FetchFailed();
        co_return;
    }
    Log::Info("got the php information");
    isNotConnected = false;
    if (!sesMan) sesMan = scene().Find<SessionManager>(true);
    if (sesMan) sesMan->allowDailyReward = true;

    _timeData = reply.body;
    const size_t slash = _timeData.find('/');
    _currentDate = _timeData.substr(0, slash);
    _currentTime = slash == std::string::npos ? "" : _timeData.substr(slash + 1);
    // A reply that is not a time would leave the start-up check waiting for ever: it counts as
    // no answer instead.
    std::optional<CalendarTime> parsed = ParseServerTime(_timeData);
    if (!parsed) {
        Log::Error("The time server's answer is not a time: {}", ForeignText(_timeData));
        FetchFailed();
        co_return;
    }
    _currentMonth = parsed->month;
    _currentDayofMonth = parsed->day;
    _currentYear = parsed->year;
    _currentHour = parsed->hour;
    _currentMinute = parsed->minute;
    _currentSecond = parsed->second;
    currentServerTime = *FromCalendar(*parsed, DateTimeKind::Unspecified);
    Log::Info(FormatDateTime(currentServerTime));
    isCheckingDone = true;
}

}  // namespace velmora
