#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mirrowen {

/// A real HTTP server on 127.0.0.1, which gives the answers that it has been told, and 404 otherwise.
class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string header;
        bool cutOff = false;  ///< promises a byte more than it sends
        bool held = false;    ///< not sent until another reply is put in its place
    };

    LoopbackServer();
    ~LoopbackServer();

    /// `target` is the path and the query, as they come over the wire.
    void serve(const std::string& target, const Reply& reply);
    std::vector<std::string> requests();

    std::string address;

private:
    void run(const std::stop_token& stop);
    bool answer(int connection, const std::string& target);

    int socket_;
    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::jthread thread_;
};

}  // namespace mirrowen
