#pragma once

// A socket on 127.0.0.1 that takes connections (the system completes them) and never answers:
// a stand-in for a server that hangs. Also finds a local port on which nothing listens.

class CSilentTcpServer
{
public:
    CSilentTcpServer();
    ~CSilentTcpServer();
    CSilentTcpServer(const CSilentTcpServer&) = delete;
    CSilentTcpServer& operator=(const CSilentTcpServer&) = delete;

    bool IsListening() const { return m_port > 0; }
    int Port() const { return m_port; }

    // A port of 127.0.0.1 that was free a moment ago; connecting to it is refused.
    static int UnusedPort();

private:
    int m_socket = -1;
    int m_port = -1;
};
