/*
 * Lets a test play the server in one HTTP exchange on the loopback address, within its own thread.
 * Url tells the client the port, Poll accepts the connection and gathers the request, and Answer
 * sends a fixed kind of response. The sockets never block, so the caller polls repeatedly, and
 * must have accepted the client before answering.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gloomers {

/// An HTTP server for one connection, which works only when it is polled.
class LoopbackServer {
public:
    LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t length = sizeof address;
        // The port is still 0, so bind lets the system pick a free one; getsockname then writes it
        // back into address, where Url reads it.
        if (bind(listener, generic, length) != 0 || listen(listener, 1) != 0 ||
            getsockname(listener, generic, &length) != 0)
            throw std::runtime_error("the loopback server could not start");
    }

    ~LoopbackServer() {
        if (connection >= 0)
            close(connection);
        close(listener);
    }

    // A copy would close the same descriptors a second time.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}/path", scheme, ntohs(address.sin_port));
    }

    /// The client's socket; negative until it has connected.
    int Accept() {
        // While nobody is waiting, accept4 returns -1 and the next call tries again. After the
        // first client the same socket is returned.
        if (connection < 0)
            connection = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
        return connection;
    }

    /// Everything that the client has sent so far.
    const std::string& Poll() {
        std::array<char, 4096> bytes{};
        // Takes at most 4096 bytes a call. A count of 0 or -1, for a closed connection or no data
        // yet, leaves the text as it was.
        if (const ssize_t count = Accept() < 0 ? 0 : recv(connection, bytes.data(), bytes.size(), 0); count > 0)
            received.append(bytes.data(), count);
        return received;
    }

    void Answer(const std::string& status, const std::string& body) const {
        const std::string answer = fmt::format("HTTP/1.1 {}\r\nX-Access-Token: abc\r\nContent-Length: {}\r\n\r\n{}",
                                               status, body.size(), body);
        // With this flag a client that has hung up causes an error here instead of a SIGPIPE that
        // would end the test program.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    }

private:
    int listener;
    int connection = -1;
    sockaddr_in address{};
    std::string received;
};

} // namespace gloomers
