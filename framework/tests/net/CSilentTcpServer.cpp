/*
 * Opens a loopback socket on a port the system picks and listens without ever accepting, so the
 * system completes connections that then get no answer. UnusedPort() binds a second socket the
 * same way and closes it to learn a free port.
 */
#include "framework/tests/net/CSilentTcpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A socket bound to 127.0.0.1 on a port the system picks; returns the port or -1.
int BindLocal(int socket)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system to choose; getsockname then reads back the port it took.
    address.sin_port = 0;
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        return -1;
    }
    socklen_t length = sizeof(address);
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return -1;
    }
    return ntohs(address.sin_port);
}

} // namespace

CSilentTcpServer::CSilentTcpServer()
{
    m_socket = socket(AF_INET, SOCK_STREAM, 0);
    if (m_socket < 0) {
        return;
    }
    const int port = BindLocal(m_socket);
    // On any failure m_port stays -1, so IsListening() reports false.
    if (port > 0 && listen(m_socket, 16) == 0) {
        m_port = port;
    }
}

CSilentTcpServer::~CSilentTcpServer()
{
    if (m_socket >= 0) {
        close(m_socket);
    }
}

int CSilentTcpServer::UnusedPort()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) {
        return -1;
    }
    const int port = BindLocal(s);
    close(s); // bound but never listening: nothing takes connections there
    return port;
}
