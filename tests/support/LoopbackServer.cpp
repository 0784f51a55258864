/*
 * Serves prepared replies over HTTP on the loopback address and remembers which targets were asked
 * for. A thread of its own accepts connections, reads their requests and answers them, while the
 * test sets replies and reads the list; one mutex guards both. A request whose reply is held stays
 * open until serve replaces that reply or the server is destroyed.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

namespace mirrowen {
namespace {

// Reads one byte at a time up to the blank line that ends the headers, or until the connection
// closes. From "GET /a HTTP/1.1" it returns "/a"; a request without a second word gives an empty
// target.
std::string readTarget(int connection) {
    std::string request;
    for (char letter; !request.ends_with("\r\n\r\n") && read(connection, &letter, 1) == 1;) request += letter;
    std::string method;
    std::string target;
    std::istringstream(request) >> method >> target;
    return target;
}

}  // namespace

LoopbackServer::LoopbackServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "*", 1);  // or the machine's proxy would get the requests
    // With the port left at zero the system picks a free one, which getsockname writes back into
    // place.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    if (bind(socket_, generic, size) != 0 || listen(socket_, 64) != 0 ||
        getsockname(socket_, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    address = "http://127.0.0.1:" + std::to_string(ntohs(place.sin_port));
    // Started last, because the thread uses the socket at once.
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

LoopbackServer::~LoopbackServer() {
    // Assigning an empty thread requests a stop and joins, so the socket is closed only after run
    // has finished with it.
    thread_ = {};
    close(socket_);
}

void LoopbackServer::serve(const std::string& target, const Reply& reply) {
    const std::lock_guard lock(mutex_);
    // Also applies to requests already waiting, which is how a held one is released.
    replies_[target] = reply;
}

std::vector<std::string> LoopbackServer::requests() {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::run(const std::stop_token& stop) {
    std::map<int, std::string> waiting;
    while (!stop.stop_requested()) {
        // Waits at most 2 ms for a connection, so held requests and the stop request are looked at
        // again soon.
        if (pollfd listening{socket_, POLLIN, 0}; poll(&listening, 1, 2) == 1) {
            const int connection = accept(socket_, nullptr, nullptr);
            waiting[connection] = readTarget(connection);
            // Released at the end of this block; answer takes the same mutex, which must not be
            // locked twice by one thread.
            const std::lock_guard lock(mutex_);
            requests_.push_back(waiting[connection]);
        }
        std::erase_if(waiting, [this](const auto& request) { return answer(request.first, request.second); });
    }
    // Requests still held at the end are closed without a reply.
    for (const auto& request : waiting) close(request.first);
}

// Returns true once the reply is sent and the connection closed, which lets run forget it.
bool LoopbackServer::answer(int connection, const std::string& target) {
    std::unique_lock lock(mutex_);
    const Reply reply = replies_.contains(target) ? replies_[target] : Reply{"Not found", 404};
    // Sending works on a copy, so a slow client does not block serve or requests.
    lock.unlock();
    if (reply.held) return false;
    // cutOff is added to the announced length: a body of 10 bytes with a cutOff of 5 announces 15,
    // and closing after 10 looks like a broken transfer.
    const std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\nConnection: close\r\n" +
                             (reply.header.empty() ? "" : reply.header + "\r\n") +
                             "Content-Length: " + std::to_string(reply.body.size() + reply.cutOff) +
                             "\r\n\r\n" + reply.body;
    // Without the flag, a client that has already gone would raise SIGPIPE and could end the whole
    // test program.
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    close(connection);
    return true;
}

}  // namespace mirrowen
