#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

/// A web server on this machine that gives every request the same reply. With an empty one it lets clients connect
/// and never answers. How one connection is spoken to can be replaced, as the TLS server does.
class LoopbackServer {
public:
    /// Reads one request from a connected client and sends it the reply.
    using Exchange = std::function<void(int client, const std::string& reply)>;

    explicit LoopbackServer(std::string reply, Exchange exchange = Plain) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
            getsockname(listener, generic, &size) != 0)
            throw std::runtime_error("cannot listen on loopback");
        port = ntohs(address.sin_port);
        // A proxy named in the environment could not reach this server.
        setenv("no_proxy", "127.0.0.1", 1);
        if (!reply.empty())
            worker = std::jthread([this, reply = std::move(reply), exchange = std::move(exchange)] {
                for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0; close(client))
                    exchange(client, reply);
            });
    }

    ~LoopbackServer() {
        shutdown(listener, SHUT_RDWR);
        worker = {};
        close(listener);
    }

    std::string Url(std::string_view scheme = "http") const { return fmt::format("{}://127.0.0.1:{}/", scheme, port); }

private:
    static void Plain(int client, const std::string& reply) {
        char request[4096];
        if (recv(client, request, sizeof request, 0) > 0)
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port = 0;
    std::jthread worker;
};
