/*
 * Implements the FTP session on one CCurlHandle that lives from Connect to Close, so each call
 * reuses the logged-on control connection. Operations that reach the server call PrepareHandle,
 * set the address and their own options, then call Run, which performs the transfer and records
 * the reply code and the error. The current folder is kept on the client as a normalised absolute
 * path and turned into addresses that start at the root. Uploads feed libcurl through one of two
 * read callbacks: one reads from a file, the other from memory.
 */
#include "framework/net/CFtpClient.h"

#include "framework/net/CCurlHandle.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {

// C0 controls and DEL are refused in names sent to the server; a CR or LF would end an FTP command
// line early.
bool HasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            return true;
        }
    }
    return false;
}

QByteArray EncodeSegment(const QString& segment)
{
    // For example, "my file" becomes "my%20file"; callers split on "/" first.
    return segment.toUtf8().toPercentEncoding();
}

struct SBytesSource
{
    const QByteArray* data;
    qint64 position = 0;
};

size_t ReadBytes(char* buffer, size_t size, size_t count, void* userData)
{
    auto* source = static_cast<SBytesSource*>(userData);
    const qint64 wanted = static_cast<qint64>(size * count);
    // Returning 0 once the data is used up ends the upload. For example, 10 bytes and a 16384-byte
    // request give 10, then 0.
    const qint64 n = qMin(wanted, source->data->size() - source->position);
    memcpy(buffer, source->data->constData() + source->position, static_cast<size_t>(n));
    source->position += n;
    return static_cast<size_t>(n);
}

size_t ReadFile(char* buffer, size_t size, size_t count, void* userData)
{
    auto* file = static_cast<QFile*>(userData);
    const qint64 n = file->read(buffer, static_cast<qint64>(size * count));
    // A read error (-1) aborts the transfer instead of being taken as the end of the file.
    return n < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(n);
}

} // namespace

CFtpClient::CFtpClient() = default;

CFtpClient::CFtpClient(const SNetOptions& options)
    : m_options(options)
{
}

CFtpClient::~CFtpClient() = default;

bool CFtpClient::Connect(const QString& host, const QString& user, const QString& password, int port)
{
    // The earlier session is closed first, so a failed Connect leaves the object disconnected.
    Close();
    QString name = host.trimmed();
    if (name.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive)) {
        name = name.mid(6);
    }
    while (name.endsWith(QLatin1Char('/'))) {
        name.chop(1);
    }
    static const QString kForbidden = QStringLiteral(" /\\@?#");
    const bool badName = name.isEmpty() || HasControlCharacter(name)
                         || std::any_of(name.begin(), name.end(), [](QChar c) { return kForbidden.contains(c); });
    if (badName) {
        return Fail(QStringLiteral("Not a valid server name: \"%1\"").arg(host));
    }
    if (port < 1 || port > 65535) {
        return Fail(QStringLiteral("Not a valid port: %1").arg(port));
    }
    if (HasControlCharacter(user) || HasControlCharacter(password)) {
        return Fail(QStringLiteral("The login or the password contains a control character"));
    }
    // Brackets keep an IPv6 address's colons apart from the port: "::1" with port 21 gives
    // "[::1]:21". A name already in brackets is kept as written.
    const bool ipv6 = name.contains(QLatin1Char(':')) && !name.startsWith(QLatin1Char('['));
    m_hostPart = (ipv6 ? "[" + name.toUtf8() + "]" : name.toUtf8()) + ':' + QByteArray::number(port);
    m_user = user.toUtf8();
    m_password = password.toUtf8();

    m_handle = std::make_unique<CCurlHandle>();
    if (!m_handle->IsValid()) {
        m_handle.reset();
        return Fail(QStringLiteral("The network library could not be initialised"));
    }
    PrepareHandle();
    const QByteArray url = "ftp://" + m_hostPart + "/";
    curl_easy_setopt(m_handle->Get(), CURLOPT_URL, url.constData());
    // With NOBODY the request only logs on, so a refused logon or an unreachable server fails
    // here.
    curl_easy_setopt(m_handle->Get(), CURLOPT_NOBODY, 1L);
    if (!Run()) {
        // Close zeroes the reply code, so the failed logon's code is saved and restored.
        const QString error = m_lastError;
        const int reply = m_lastReplyCode;
        Close();
        m_lastReplyCode = reply;
        return Fail(error);
    }
    // The folder the server starts in; servers that do not say are taken to start at the root.
    const char* entryPath = nullptr;
    curl_easy_getinfo(m_handle->Get(), CURLINFO_FTP_ENTRY_PATH, &entryPath);
    const QString entry = entryPath ? QString::fromUtf8(entryPath) : QString();
    m_currentDirectory = QStringLiteral("/");
    if (entry.startsWith(QLatin1Char('/')) && !HasControlCharacter(entry)) {
        m_currentDirectory = ResolveFolder(entry);
    }
    m_connected = true;
    return true;
}

void CFtpClient::Close()
{
    m_handle.reset(); // closes the control connection (QUIT, bounded by the response time-out)
    m_connected = false;
    m_currentDirectory.clear();
    // The password bytes are overwritten before the buffer is released. The user and the host part
    // stay until the next Connect.
    m_password.fill('\0');
    m_password.clear();
    m_lastReplyCode = 0;
}

bool CFtpClient::SetCurrentDirectory(const QString& folder)
{
    if (!CheckConnected()) {
        return false;
    }
    if (folder.trimmed().isEmpty()) {
        m_lastError.clear();
        return true;
    }
    const QString absolute = ResolveFolder(folder);
    if (absolute.isEmpty()) {
        return false;
    }
    PrepareHandle();
    const QByteArray url = FolderUrl(absolute);
    curl_easy_setopt(m_handle->Get(), CURLOPT_URL, url.constData());
    // The library only enters the folder with CWD. A folder the server lacks fails here and leaves
    // m_currentDirectory unchanged.
    curl_easy_setopt(m_handle->Get(), CURLOPT_NOBODY, 1L);
    if (!Run()) {
        return false;
    }
    m_currentDirectory = absolute;
    return true;
}

bool CFtpClient::CreateDirectory(const QString& folder)
{
    if (!CheckConnected()) {
        return false;
    }
    if (folder.trimmed().isEmpty()) {
        return Fail(QStringLiteral("No folder to create was given"));
    }
    const QString absolute = ResolveFolder(folder);
    if (absolute.isEmpty()) {
        return false;
    }
    // "..", "." or "/" at the root resolve to "/".
    if (absolute == QLatin1String("/")) {
        return Fail(QStringLiteral("The root folder cannot be created"));
    }
    PrepareHandle();
    // The absolute path keeps the command independent of the folder the server is in.
    const QByteArray command = "MKD " + absolute.toUtf8();
    curl_slist* commands = curl_slist_append(nullptr, command.constData());
    const QByteArray url = "ftp://" + m_hostPart + "/";
    curl_easy_setopt(m_handle->Get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(m_handle->Get(), CURLOPT_NOBODY, 1L);
    // The quoted MKD runs before the no-body request, and a refused MKD fails the call. The option
    // is cleared before the list is freed, so the handle keeps no pointer to it.
    curl_easy_setopt(m_handle->Get(), CURLOPT_QUOTE, commands);
    const bool ok = Run();
    curl_easy_setopt(m_handle->Get(), CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(commands);
    return ok;
}

bool CFtpClient::PutFile(const QString& localPath, const QString& remoteName)
{
    if (!CheckConnected()) {
        return false;
    }
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return Fail(QStringLiteral("Cannot read %1: %2").arg(localPath, file.errorString()));
    }
    return Upload(remoteName, file.size(), &file, &ReadFile);
}

bool CFtpClient::PutData(const QByteArray& data, const QString& remoteName)
{
    if (!CheckConnected()) {
        return false;
    }
    SBytesSource source{&data};
    return Upload(remoteName, data.size(), &source, &ReadBytes);
}

bool CFtpClient::Upload(const QString& remoteName, qint64 size, void* source,
                        size_t (*read)(char*, size_t, size_t, void*))
{
    // Only a bare name fits after the folder address; "." and ".." would name folders.
    const bool badName = remoteName.isEmpty() || remoteName == QLatin1String(".") || remoteName == QLatin1String("..")
                         || remoteName.contains(QLatin1Char('/')) || remoteName.contains(QLatin1Char('\\'))
                         || HasControlCharacter(remoteName);
    if (badName) {
        return Fail(QStringLiteral("Not a valid file name for the server: \"%1\"").arg(remoteName));
    }
    PrepareHandle();
    CURL* curl = m_handle->Get();
    const QByteArray url = FileUrl(m_currentDirectory, remoteName);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L); // binary: the bytes arrive unchanged
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, read);
    curl_easy_setopt(curl, CURLOPT_READDATA, source);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    return Run();
}

bool CFtpClient::Fail(const QString& error)
{
    m_lastError = error;
    return false;
}

bool CFtpClient::CheckConnected()
{
    if (!m_connected || !m_handle) {
        // A stale server code is dropped so that it is not reported with this local error.
        m_lastReplyCode = 0;
        return Fail(QStringLiteral("Not connected to an FTP server"));
    }
    return true;
}

QString CFtpClient::ResolveFolder(const QString& folder)
{
    QString path = folder.trimmed();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (HasControlCharacter(path)) {
        Fail(QStringLiteral("Not a valid folder name: \"%1\"").arg(folder));
        return {};
    }
    if (!path.startsWith(QLatin1Char('/'))) {
        path = m_currentDirectory + QLatin1Char('/') + path;
    }
    QStringList segments;
    // Empty segments are skipped, and ".." at the root stays at the root. For example, current
    // "/pub/data" with folder "../img/./x" gives "/pub/img/x", and "//a//" gives "/a".
    for (const QString& segment : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment == QLatin1String("..")) {
            if (!segments.isEmpty()) {
                segments.removeLast();
            }
        } else if (segment != QLatin1String(".")) {
            segments.append(segment);
        }
    }
    // The result always starts with "/", so callers can treat an empty string as failure.
    return QLatin1Char('/') + segments.join(QLatin1Char('/'));
}

// In an ftp address the path is taken relative to the folder the server starts in; a leading
// "%2F" makes it absolute. The library then enters the folder with one CWD.
QByteArray CFtpClient::FolderUrl(const QString& absoluteFolder) const
{
    QByteArray url = "ftp://" + m_hostPart + "/%2F";
    for (const QString& segment : absoluteFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        url += EncodeSegment(segment) + '/';
    }
    return url;
}

QByteArray CFtpClient::FileUrl(const QString& absoluteFolder, const QString& name) const
{
    return FolderUrl(absoluteFolder) + EncodeSegment(name);
}

bool CFtpClient::Run()
{
    const CURLcode code = m_handle->Perform();
    m_lastReplyCode = static_cast<int>(m_handle->ResponseCode());
    if (code != CURLE_OK) {
        return Fail(m_handle->ErrorText(code));
    }
    m_lastError.clear();
    return true;
}

void CFtpClient::PrepareHandle()
{
    CURL* curl = m_handle->Get();
    // Prepare resets every option, so the credentials and modes are set again on each call; the
    // open connection is kept.
    m_handle->Prepare(m_options, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, m_user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, m_password.constData());
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    // A null FTPPORT means passive; "-" lets the library choose its own address for active mode.
    curl_easy_setopt(curl, CURLOPT_FTPPORT, m_passive ? nullptr : "-");
    // Bounds each wait for a reply, also the goodbye when the connection is closed.
    const int transferMs =
        m_options.transferTimeoutMs > 0 ? m_options.transferTimeoutMs : SNetOptions().transferTimeoutMs;
    // Rounds up to whole seconds, so 2500 ms gives 3.
    const long responseSeconds = (transferMs + 999) / 1000;
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, responseSeconds);
}
