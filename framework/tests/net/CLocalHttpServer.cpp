/*
 * Runs the httplib server on a thread of its own. Start() binds first so the port is known, then
 * serves on the thread and waits until the server runs. Stop() stops the server and joins the
 * thread.
 */
#include "framework/tests/net/CLocalHttpServer.h"

#include <chrono>

CLocalHttpServer::~CLocalHttpServer()
{
    Stop();
}

bool CLocalHttpServer::Start()
{
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        return false;
    }
    m_finished = false;
    m_thread = std::thread([this] {
        m_server.listen_after_bind();
        m_finished = true;
    });
    // stop() only takes effect on a running server, so wait until it runs (a few milliseconds).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!m_server.is_running() && !m_finished && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    return m_server.is_running();
}

void CLocalHttpServer::Stop()
{
    if (m_thread.joinable()) {
        // Start() may return before the server runs. Calling stop() then would have no effect, and
        // join would wait forever.
        while (!m_server.is_running() && !m_finished) {
            std::this_thread::yield();
        }
        m_server.stop();
        m_thread.join();
    }
}

QString CLocalHttpServer::BaseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}
