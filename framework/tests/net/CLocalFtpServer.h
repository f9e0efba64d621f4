#pragma once

// An FTP server for tests: pyftpdlib run by Debian's own /usr/bin/python3 on 127.0.0.1, a port
// the system picks, one user with full rights over a fresh temporary root folder. Start() waits
// until the server listens; Stop() (or destruction) ends the process and removes the folder.
// The server also ends by itself when the test process goes away.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class CLocalFtpServer
{
public:
    CLocalFtpServer(const QString& user = QStringLiteral("arbiter"),
                    const QString& password = QStringLiteral("s3cret"));
    ~CLocalFtpServer();
    CLocalFtpServer(const CLocalFtpServer&) = delete;
    CLocalFtpServer& operator=(const CLocalFtpServer&) = delete;

    bool Start();
    void Stop();

    int Port() const { return m_port; }
    QString User() const { return m_user; }
    QString Password() const { return m_password; }
    // The local folder the server shows as "/"; no trailing "/".
    QString RootPath() const;
    // Why Start() failed.
    QString ErrorText() const { return m_error; }

    static constexpr const char* kPython = "/usr/bin/python3";

private:
    QString m_user;
    QString m_password;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<QProcess> m_process;
    QString m_error;
    int m_port = -1;
};
