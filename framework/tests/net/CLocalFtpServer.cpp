/*
 * Runs a throwaway FTP server for tests: a child Python process runs an embedded pyftpdlib script.
 * The server has one user and its root in a fresh temporary folder. Start first calls Stop, then
 * makes the folder, launches the interpreter and reads the port from the first line the script
 * prints. Stop kills the process and deletes the folder, and the destructor calls Stop. When Start
 * fails it leaves a message in m_error.
 */
#include "framework/tests/net/CLocalFtpServer.h"

namespace {

// argv: root user password. Prints the port, then serves until killed or until its standard
// input closes (the test process ended).
const char kScript[] = R"PY(
import logging, os, sys, threading
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

logging.basicConfig(level=logging.ERROR)
root, user, password = sys.argv[1:4]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmwMT")
handler = FTPHandler
handler.authorizer = authorizer
handler.auth_failed_timeout = 0
server = FTPServer(("127.0.0.1", 0), handler)

def watch_parent():
    sys.stdin.read()
    os._exit(0)

threading.Thread(target=watch_parent, daemon=True).start()
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
)PY";

} // namespace

CLocalFtpServer::CLocalFtpServer(const QString& user, const QString& password)
    : m_user(user)
    , m_password(password)
{
}

CLocalFtpServer::~CLocalFtpServer()
{
    Stop();
}

bool CLocalFtpServer::Start()
{
    // Stopping first lets a repeated Start replace the old process and folder.
    Stop();
    m_root = std::make_unique<QTemporaryDir>();
    if (!m_root->isValid()) {
        m_error = QStringLiteral("No temporary folder: ") + m_root->errorString();
        return false;
    }
    m_process = std::make_unique<QProcess>();
    // The server's stderr is discarded.
    m_process->setStandardErrorFile(QProcess::nullDevice());
    // The script's sys.argv[1:4] receives the root path, the user and the password, in that order.
    m_process->start(QString::fromLatin1(kPython),
                     {QStringLiteral("-c"), QString::fromLatin1(kScript), m_root->path(), m_user, m_password});
    if (!m_process->waitForStarted(10'000)) {
        m_error = QStringLiteral("Cannot start %1: %2").arg(QLatin1String(kPython), m_process->errorString());
        return false;
    }
    // Waits until a full line is ready, up to 20 seconds per wait. If no line arrives the script
    // never printed its port, and Stop cleans up.
    while (!m_process->canReadLine()) {
        if (!m_process->waitForReadyRead(20'000)) {
            m_error = QStringLiteral("The FTP server did not start (is python3-pyftpdlib installed?)");
            Stop();
            return false;
        }
    }
    bool ok = false;
    // The printed line is trimmed before parsing, so "40123\n" gives port 40123.
    m_port = QString::fromLatin1(m_process->readLine()).trimmed().toInt(&ok);
    if (!ok || m_port <= 0) {
        m_error = QStringLiteral("The FTP server gave no port");
        Stop();
        return false;
    }
    return true;
}

void CLocalFtpServer::Stop()
{
    if (m_process) {
        // The process is killed only while it still runs, then it is given up to 10 seconds to
        // finish.
        if (m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(10'000);
        }
        m_process.reset();
    }
    // Resetting the QTemporaryDir deletes the folder and everything the server wrote into it.
    m_root.reset();
    // -1 marks that no server is running.
    m_port = -1;
}

QString CLocalFtpServer::RootPath() const
{
    // Gives an empty path while no server has been started.
    return m_root ? m_root->path() : QString();
}
