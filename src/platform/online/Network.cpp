/*
 * Runs HTTP transfers on libcurl's multi interface, so that they advance inside the frame loop
 * without holding it up. Each request becomes a Transfer that joins the one Session. In each
 * frame, poll moves them all on, notes the results that curl reports, and hands the answers of
 * those that are over to their callbacks. A Transfer lives until the end of the poll that answers
 * it.
 */
#include "platform/online/Network.h"

#include <curl/curl.h>

#include <algorithm>

#include "platform/system/Files.h"

namespace mirrowen {

class Network::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        // Further requests wait their turn, so that a long list cannot use up the process's files.
        curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, 32L);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
};

class Network::Transfer {
public:
    Transfer(Session& session, const std::string& url, const Limits& limits, Done done)
        : multi_(session.multi), room_(limits.bytes), done_(std::move(done)) {
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
        // A request that starts with https: stays on https through its redirects.
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                         url.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Or giving up would wait, inside a frame, for a name lookup that hangs.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        // Curl sends no message for a handle that never joined, so the failure is noted here and
        // the next poll answers it.
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) result = CURLE_FAILED_INIT;
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    bool runsOn(const CURL* easy) const { return easy == easy_; }

    void finish() {
        constexpr long partialContent = 206;
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // A 206 carries just a part of the content, so it counts as failed. Without a response the
        // status stays 0, which is no 2xx either.
        done_({.status = static_cast<int>(status),
               .ok = result == CURLE_OK && status / 100 == 2 && status != partialContent,
               .body = std::move(body_)});
    }

    std::optional<CURLcode> result;  ///< once it is over

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // With room for 100 bytes and 90 stored, a piece of 10 still fits, and one of 11 ends the
        // transfer with an error.
        if (self.body_.size() + count > self.room_) return CURL_WRITEFUNC_ERROR;
        self.body_.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    std::size_t room_;
    Done done_;
    std::string body_;
};

Network::Network(Listeners<>& frames) {
    frames.add(*this, [this] {
        poll();
        return false;
    });
}

// Defined where Session and Transfer are complete types. The transfers are declared after the
// session, so they are destroyed first, while the multi handle that they leave still exists.
Network::~Network() = default;

void Network::get(const Owner& owner, const std::string& url, Done done) {
    if (!session_) session_ = std::make_unique<Session>();
    transfers_.push_back(std::make_unique<Transfer>(*session_, url, limits, owner.guard(std::move(done))));
}

void Network::download(const Owner& owner, const std::string& url, const std::filesystem::path& file,
                       Done done) {
    get(owner, url, [file, done = std::move(done)](const HttpAnswer& answer) {
        // The answer passed on leaves the body out, whether or not it was written.
        done({.status = answer.status, .ok = answer.ok && writeFile(file, answer.body)});
    });
}

void Network::poll() {
    if (!isBusy()) return;
    int unused = 0;
    curl_multi_perform(session_->multi, &unused);
    while (const CURLMsg* message = curl_multi_info_read(session_->multi, &unused)) {
        for (const auto& transfer : transfers_) {
            if (transfer->runsOn(message->easy_handle)) transfer->result = message->data.result;
        }
    }

    // Taken out first, since whoever is answered may make new requests.
    std::vector<std::unique_ptr<Transfer>> over;
    // Moving leaves null pointers behind, which must be gone before a callback runs: a poll from
    // there would call through them.
    for (auto& transfer : transfers_) {
        if (transfer->result) over.push_back(std::move(transfer));
    }
    std::erase(transfers_, nullptr);
    for (const auto& transfer : over) transfer->finish();
}

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char letter : text) {
        // Unsigned, since a negative char would give negative indexes. In UTF-8, é is the bytes
        // 195 and 169, and becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(letter);
        if (plain.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
        }
    }
    return encoded;
}

}  // namespace mirrowen
