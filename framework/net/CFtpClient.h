#pragma once

// An FTP session: logs on to a server, keeps a current folder, creates folders and uploads files
// in binary mode, passive by default. The control connection stays open between calls and is
// opened again by itself when the server dropped it. Every call is bounded by the options'
// time-outs and reports failure by its result and GetLastError(), never by an exception.
// One object serves one thread at a time; separate objects may work on separate threads.

#include "framework/net/NetTypes.h"

#include <QByteArray>
#include <QString>

#include <memory>

class CCurlHandle;

class CFtpClient
{
public:
    CFtpClient();
    explicit CFtpClient(const SNetOptions& options);
    ~CFtpClient();
    CFtpClient(const CFtpClient&) = delete;
    CFtpClient& operator=(const CFtpClient&) = delete;

    bool IsConnected() const { return m_connected; }
    // Absolute, "/"-separated, without a trailing "/" except for the root.
    QString GetCurrentDirectory() const { return m_currentDirectory; }
    // Why the last call failed; empty after a call that succeeded.
    QString GetLastError() const { return m_lastError; }
    // The server's last reply code (e.g. 530 for a refused logon, 550 for a missing folder); 0 when none.
    int GetLastReplyCode() const { return m_lastReplyCode; }
    const SNetOptions& GetOptions() const { return m_options; }
    bool IsPassive() const { return m_passive; }

    void SetOptions(const SNetOptions& options) { m_options = options; }
    // Passive mode (the default) has the client open the data connections.
    void SetPassive(bool passive) { m_passive = passive; }

    // Logs on (and checks the logon at once). `host` is a name or an address, optionally written
    // with "ftp://" before it. The current folder becomes the one the server starts in.
    bool Connect(const QString& host, const QString& user, const QString& password, int port = 21);
    void Close();

    // Makes `folder` the current folder when the server has it. A folder not starting with "/" is
    // taken below the current one; "." and ".." are resolved here; an empty folder changes nothing.
    bool SetCurrentDirectory(const QString& folder);
    // Creates one folder (its parent must exist); relative to the current folder as above.
    bool CreateDirectory(const QString& folder);
    // Uploads into the current folder under `remoteName` (a bare file name), replacing a file of
    // that name.
    bool PutFile(const QString& localPath, const QString& remoteName);
    bool PutData(const QByteArray& data, const QString& remoteName);

private:
    bool Fail(const QString& error);
    bool CheckConnected();
    // The absolute folder for `folder` as described at SetCurrentDirectory; empty when it is unusable.
    QString ResolveFolder(const QString& folder);
    QByteArray FolderUrl(const QString& absoluteFolder) const;
    QByteArray FileUrl(const QString& absoluteFolder, const QString& name) const;
    // Runs the prepared transfer; records the reply code and the error.
    bool Run();
    void PrepareHandle();
    bool Upload(const QString& remoteName, qint64 size, void* source, size_t (*read)(char*, size_t, size_t, void*));

    SNetOptions m_options;
    std::unique_ptr<CCurlHandle> m_handle;
    QByteArray m_hostPart; // "host:port" as it goes into an address
    QByteArray m_user;
    QByteArray m_password;
    QString m_currentDirectory;
    QString m_lastError;
    int m_lastReplyCode = 0;
    bool m_connected = false;
    bool m_passive = true;
};
