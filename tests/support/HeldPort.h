#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A port on 127.0.0.1 that is taken but not listened on: a client is refused at once, as by a server
// that is down, and nothing else on the machine can take the port meanwhile (a port merely let go
// could be handed to any other program's socket). A LoopbackServer can still be started on it later,
// since both allow the port to be shared; connections then go to that server, the only listener.
class HeldPort {
public:
    HeldPort() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            return;
        int yes = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
    }
    ~HeldPort() {
        if (fd >= 0)
            close(fd);
    }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    int port = -1;

private:
    int fd = -1;
};
