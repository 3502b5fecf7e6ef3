/*
 * Answers the game's web requests from settings the test can change between calls. Each request is
 * counted, the right text is prepared, and the answer chosen for that kind of request decides
 * whether the text is sent, replaced or withheld.
 */
#include "tests/harness/TestServices.h"

#include <cstdio>

#include "platform/clock/Calendar.h"

namespace velmora::test {

namespace {

// A request that never finishes, as when the server holds the line.
class SilentRequest : public WebRequest {
  public:
    bool Done() override { return false; }
    const WebResponse& Response() const override { return response_; }

  private:
    WebResponse response_;
};

}  // namespace

std::shared_ptr<WebRequest> TestTimeServer::Get(const std::string& url, double) {
    // An address without the time path counts as a version request.
    const bool isTime = url.find("/ServerTimeET.php") != std::string::npos;
    (isTime ? timeRequests : versionRequests) += 1;
    std::string good = version;
    if (isTime) {
        CalendarTime c = ToCalendar(clock_->UtcNow() + offset);
        char text[48];
        // Month first, then day and year: the fifth of June 2026 at noon gives
        // 06-05-2026/12:00:00.
        std::snprintf(text, sizeof text, "%02d-%02d-%04d/%02d:%02d:%02d", c.month, c.day, c.year,
                      c.hour, c.minute, c.second);
        good = text;
    }
    WebResponse r;
    // Starts as a delivered 200, and the cases change only what differs, so Empty is a success
    // without a body.
    r.transferred = true;
    r.status = 200;
    switch (isTime ? timeAnswer : versionAnswer) {
        case Answer::Unreachable:
            r.transferred = false;
            r.status = 0;
            r.error = "Could not connect to server";
            break;
        case Answer::Time:
            r.body = good;
            break;
        case Answer::Status500:
            r.status = 500;
            r.body = "server error";
            break;
        case Answer::Empty:
            break;
        case Answer::Garbage:
            r.body = "<html>not a time</html>";
            break;
        case Answer::Body:
            r.body = timeBody;
            break;
        case Answer::NoAnswer:
            return std::make_shared<SilentRequest>();
    }
    return std::make_shared<FinishedWebRequest>(std::move(r));
}

}  // namespace velmora::test
