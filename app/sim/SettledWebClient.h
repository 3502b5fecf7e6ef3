#pragma once
// The simulation's web client: the real one, with every request settled the first time the game
// looks at it. In play a reply comes back some frames after the request, as the network takes;
// the simulation steps frames far faster than real time, so the frame a loopback reply lands on
// would depend on the machine's load, and the same seed would not play the same game. Here the
// first look at a request waits (in real time, within the request's own timeout) until it is done,
// so every reply arrives on the frame after its request, on every machine.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "platform/web/WebClient.h"

namespace velmora::sim {

class SettledWebClient : public WebClient {
  public:
    explicit SettledWebClient(std::shared_ptr<WebClient> inner) : inner_(std::move(inner)) {}

    std::shared_ptr<WebRequest> Get(const std::string& url, double timeoutSeconds) override {
        return std::make_shared<Settled>(inner_->Get(url, timeoutSeconds));
    }

  private:
    class Settled : public WebRequest {
      public:
        explicit Settled(std::shared_ptr<WebRequest> inner) : inner_(std::move(inner)) {}
        bool Done() override {
            while (!inner_->Done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
            return true;
        }
        const WebResponse& Response() const override { return inner_->Response(); }

      private:
        std::shared_ptr<WebRequest> inner_;
    };

    std::shared_ptr<WebClient> inner_;
};

}  // namespace velmora::sim
