/*
 * Tests whether a host accepts a TCP connection, and closes the socket at once. A detached thread
 * looks the name up and tries the addresses in turn until one connects, while the caller waits on
 * a future.
 */
#include "platform/system/Tcp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <future>
#include <thread>

namespace mirrowen {
namespace {

bool connects(const addrinfo& address, Ms patience) {
    const int socketFd = socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socketFd < 0) return false;
    bool connected = connect(socketFd, address.ai_addr, address.ai_addrlen) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd waiting{socketFd, POLLOUT, 0};
        // A refused connection raises POLLERR as well, so only a bare POLLOUT means success. A
        // timeout makes poll return 0.
        connected = poll(&waiting, 1, static_cast<int>(patience.count())) == 1 && waiting.revents == POLLOUT;
    }
    close(socketFd);
    return connected;
}

bool resolveAndConnect(const std::string& host, int port, Ms patience) {
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return false;
    bool connected = false;
    for (const addrinfo* address = found; address && !connected; address = address->ai_next) {
        // Each address gets the full patience, so this loop may outlast it; the limit for the
        // caller is the wait in canConnect.
        connected = connects(*address, patience);
    }
    freeaddrinfo(found);
    return connected;
}

}  // namespace

bool canConnect(const std::string& host, int port, Ms patience) {
    // Looking a name up cannot be given a time limit, so a thread does it that we can walk away from.
    std::packaged_task<bool()> attempt([=] { return resolveAndConnect(host, port, patience); });
    std::future<bool> result = attempt.get_future();
    std::thread(std::move(attempt)).detach();
    // get is reached only once the result is ready, as it would block otherwise.
    return result.wait_for(patience) == std::future_status::ready && result.get();
}

}  // namespace mirrowen
