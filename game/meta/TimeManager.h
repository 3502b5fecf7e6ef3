#pragma once
// TimeManager: asks the game's time server for the time. One instance lives for the whole app:
// it survives returns to the title, and the copy a reloaded screen brings is turned away. When
// it starts it fetches the time once on its own; the start-up check and the hourly claim start
// further fetches and wait for `isCheckingDone`.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"

namespace velmora {

class SessionManager;
class WebClient;

class TimeManager : public Component {
  public:
    static constexpr double kTimeTimeoutSeconds = 5;
    static constexpr double kVersionTimeoutSeconds = 2;

    std::string _url;         // the time endpoint; empty: no server, the game plays offline
    std::string _versionUrl;  // the version endpoint on the same host
    std::string _timeData;
    std::string _currentDate, _currentTime;
    int32_t _currentMonth = 0, _currentDayofMonth = 0, _currentYear = 0;
    int32_t _currentHour = 0, _currentMinute = 0, _currentSecond = 0;
    DateTime currentServerTime;
    bool isNotConnected = false;
    bool isCheckingDone = false;

    // Where the time server is ("" for none) and what reaches it; set by the screen's set-up.
    void SetServer(const std::string& baseAddress, std::shared_ptr<WebClient> web);
    WebClient* web() const { return web_.get(); }

    // Step routine: fetches and reads the server time.
    Routine getTime();
    DateTime GetServerTime() const { return currentServerTime; }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void FetchFailed();

    Ref<SessionManager> sesMan;
    std::shared_ptr<WebClient> web_;
};

}  // namespace velmora
