/*
 * Runs HTTP requests side by side on one curl multi handle, without threads of its own. send()
 * wraps a request in a Transfer, which joins its easy handle to the multi handle, and starts it.
 * poll() then moves the bytes along, finds the Transfer of each finished handle through the map
 * keyed by that handle, takes its answer and destroys it. Listeners run last, when the map is
 * settled.
 */
#include "engine/Http.h"

#include <curl/curl.h>

#include <stdexcept>
#include <vector>

namespace torvane {

namespace {

constexpr size_t largestAnswer = 16 << 20;

/// One request under way.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, Http::Listener listener)
        : listener(std::move(listener)), multi_(multi), easy_(curl_easy_init()) {
        if (!easy_) {
            throw std::runtime_error("Cannot start an HTTP request");
        }
        for (const auto& [name, value] : request.headers) {
            headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        }
        // A header without a value makes curl leave it out, so a larger POST does not wait for the
        // server's consent before sending its body.
        headers_ = curl_slist_append(headers_, "Expect:");
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &body_);
        if (request.method == "POST") {
            // The size must be set before the body: COPYPOSTFIELDS copies that many bytes at once,
            // and without it would stop at the first zero byte.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        curl_multi_add_handle(multi_, easy_);
    }

    ~Transfer() {
        // The easy handle leaves the multi handle before it is freed, and the header list outlives
        // the easy handle that refers to it.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* easy() const { return easy_; }

    // May be called once, since it moves the body out. A status such as 404 is still an answer and
    // does not set `isError`.
    HttpResponse response(CURLcode result) {
        if (result != CURLE_OK) {
            return {.isError = true, .body = curl_easy_strerror(result)};
        }
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(body_)};
    }

    Http::Listener listener;

private:
    static size_t receive(char* bytes, size_t /*one*/, size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        body.append(bytes, count);
        // Returning fewer bytes than were given makes curl abort, so an answer that grows past 16
        // MiB ends as an error.
        return body.size() <= largestAnswer ? count : 0;
    }

    CURLM* multi_;
    CURL* easy_;
    curl_slist* headers_ = nullptr;
    std::string body_;
};

class NetworkHttp final : public Http {
public:
    NetworkHttp() : multi_(curl_multi_init()) {}

    ~NetworkHttp() override {
        // Each Transfer's destructor still uses the multi handle, so they go first.
        transfers_.clear();
        curl_multi_cleanup(multi_);
    }

    void send(HttpRequest request, Listener listener) override {
        auto transfer = std::make_unique<Transfer>(multi_, request, std::move(listener));
        CURL* const easy = transfer->easy();
        transfers_.emplace(easy, std::move(transfer));
        perform();
    }

    void poll() override {
        if (transfers_.empty()) {
            return;
        }
        perform();
        // Answers are gathered before any listener runs, because a listener may call send() and so
        // change the map. The message's result is read before the erase, which removes the handle
        // and invalidates the message.
        std::vector<std::pair<Listener, HttpResponse>> finished;
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            const auto transfer = transfers_.find(message->easy_handle);
            finished.emplace_back(std::move(transfer->second->listener),
                                  transfer->second->response(message->data.result));
            transfers_.erase(transfer);
        }
        for (const auto& [listener, response] : finished) {
            if (listener) {
                listener(response);
            }
        }
    }

    size_t pending() const override { return transfers_.size(); }

private:
    void perform() {
        int running = 0;
        curl_multi_perform(multi_, &running);
    }

    CURLM* multi_;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

} // namespace

std::unique_ptr<Http> makeNetworkHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<NetworkHttp>();
}

std::string percentEncode(std::string_view text) {
    // curl takes a length of 0 to mean that it should measure the text itself, which an empty view
    // does not allow.
    if (text.empty()) {
        return {};
    }
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped.get();
}

} // namespace torvane
