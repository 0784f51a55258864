#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Listeners.h"
#include "platform/base/Time.h"

namespace mirrowen {

struct HttpAnswer {
    int status = 0;   ///< 0 if no server answered
    bool ok = false;  ///< a 2xx answer, and all of it has come
    std::string body;
};

/// HTTP and HTTPS beside the frame loop. A request returns at once, and is answered in a later frame.
class Network : public Owner {
public:
    using Done = std::function<void(const HttpAnswer&)>;

    /// A request that goes beyond either has failed.
    struct Limits {
        Ms time = 30s;  ///< real time, not the game's
        std::size_t bytes = std::size_t{4} << 20;
    };

    explicit Network(Listeners<>& frames);
    ~Network() override;

    void get(const Owner& owner, const std::string& url, Done done);
    /// Unless the answer is ok, the file is left as it was. A failed write makes it not ok.
    void download(const Owner& owner, const std::string& url, const std::filesystem::path& file, Done done);

    bool isBusy() const { return !transfers_.empty(); }
    /// Does what can be done without waiting. Every frame calls it.
    void poll();

    Limits limits;

private:
    class Session;
    class Transfer;

    std::unique_ptr<Session> session_;  // made by the first request
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

/// Makes any text fit to stand as one step of a URL's path, or as a value in its query.
std::string percentEncoded(std::string_view text);

}  // namespace mirrowen
