#pragma once

// An HTTP server inside the test process, on 127.0.0.1 and a port the system picks, serving on a
// thread of its own. Register the handlers on Server() before Start(); Stop() (or destruction)
// ends it. Stand-in for the outside web services in tests.

#include <QString>

#include <httplib.h>

#include <atomic>
#include <thread>

class CLocalHttpServer
{
public:
    CLocalHttpServer() = default;
    ~CLocalHttpServer();
    CLocalHttpServer(const CLocalHttpServer&) = delete;
    CLocalHttpServer& operator=(const CLocalHttpServer&) = delete;

    httplib::Server& Server() { return m_server; }
    bool Start();
    void Stop();

    int Port() const { return m_port; }
    // "http://127.0.0.1:<port>/"
    QString BaseUrl() const;

private:
    httplib::Server m_server;
    std::thread m_thread;
    std::atomic<bool> m_finished{false};
    int m_port = -1;
};
