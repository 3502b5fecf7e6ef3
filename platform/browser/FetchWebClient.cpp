// The web client of a browser page: the browser's fetch, asked from the main loop. A request's
// state stays on the page's side until the game looks at it (Done() once a frame), so no callback
// ever calls into the game. The page may ask what the desktop may ask (https anywhere, plain http
// only to this machine), with no cookies, no cache and no redirect followed, so an answer cannot
// lead the game elsewhere; the browser itself also holds the request to its rules for pages
// (the server must allow the page's origin).
#include <emscripten.h>

#include <string>

#include "platform/web/SystemWebClient.h"

namespace velmora {

namespace {

// clang-format off
EM_JS(int, velmora_fetch_start, (const char* url, int timeoutMs), {
    const table = Module.velmoraFetches || (Module.velmoraFetches = {next: 1, live: new Map()});
    const id = table.next++;
    const entry = {done: false, transferred: false, status: 0, body: new Uint8Array(0), error: ""};
    table.live.set(id, entry);
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), timeoutMs);
    fetch(UTF8ToString(url),
          {signal: abort.signal, redirect: "error", cache: "no-store", credentials: "omit"})
        .then((reply) => reply.arrayBuffer().then((bytes) => {
            entry.status = reply.status;
            entry.body = new Uint8Array(bytes);
            entry.transferred = true;
        }))
        .catch((e) => { entry.error = abort.signal.aborted ? "timed out" : String(e); })
        .finally(() => {
            clearTimeout(timer);
            entry.done = true;
        });
    return id;
});

// 0 while under way; else 1 with an answer, 2 without one.
EM_JS(int, velmora_fetch_state, (int id), {
    const entry = Module.velmoraFetches.live.get(id);
    return !entry.done ? 0 : entry.transferred ? 1 : 2;
});
EM_JS(int, velmora_fetch_status, (int id), { return Module.velmoraFetches.live.get(id).status; });
EM_JS(int, velmora_fetch_size, (int id), {
    const entry = Module.velmoraFetches.live.get(id);
    return entry.transferred ? entry.body.length : lengthBytesUTF8(entry.error);
});
// Copies the answer (or the reason there is none) out and forgets the request.
EM_JS(void, velmora_fetch_take, (int id, char* out, int size), {
    const entry = Module.velmoraFetches.live.get(id);
    if (entry.transferred) HEAPU8.set(entry.body.subarray(0, size), out);
    else stringToUTF8(entry.error, out, size + 1);
    Module.velmoraFetches.live.delete(id);
});
EM_JS(void, velmora_fetch_forget, (int id), { Module.velmoraFetches.live.delete(id); });
// clang-format on

// Empty when the page may ask the address; else why not.
std::string Refusal(const std::string& url) {
    auto starts = [&](const char* prefix) { return url.rfind(prefix, 0) == 0; };
    if (starts("https://")) return "";
    if (starts("http://")) {
        const std::string rest = url.substr(7);
        const std::string host = rest.substr(0, rest.find_first_of(":/?#"));
        if (host == "localhost" || host.rfind("127.", 0) == 0 || rest.rfind("[::1]", 0) == 0)
            return "";
        return "plain http is asked only of this machine";
    }
    return "not a web address";
}

class FetchRequest : public WebRequest {
  public:
    explicit FetchRequest(int id) : id_(id) {}
    ~FetchRequest() override {
        if (id_) velmora_fetch_forget(id_);
    }
    bool Done() override {
        if (!id_) return true;
        const int state = velmora_fetch_state(id_);
        if (state == 0) return false;
        response_.transferred = state == 1;
        response_.status = velmora_fetch_status(id_);
        const int size = velmora_fetch_size(id_);
        std::string bytes(static_cast<size_t>(size) + 1, '\0');
        velmora_fetch_take(id_, bytes.data(), size);
        id_ = 0;
        bytes.resize(static_cast<size_t>(size));
        (response_.transferred ? response_.body : response_.error) = std::move(bytes);
        return true;
    }
    const WebResponse& Response() const override { return response_; }

  private:
    int id_;
    WebResponse response_;
};

class FetchWebClient : public WebClient {
  public:
    std::shared_ptr<WebRequest> Get(const std::string& url, double timeoutSeconds) override {
        if (std::string why = Refusal(url); !why.empty())
            return std::make_shared<FinishedWebRequest>(WebResponse{.error = why});
        const int ms = static_cast<int>(timeoutSeconds > 0 ? timeoutSeconds * 1000 : 1);
        return std::make_shared<FetchRequest>(velmora_fetch_start(url.c_str(), ms));
    }
};

}  // namespace

std::shared_ptr<WebClient> MakeSystemWebClient() {
    return std::make_shared<FetchWebClient>();
}

}  // namespace velmora
