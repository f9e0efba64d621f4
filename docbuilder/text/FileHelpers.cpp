/*
 * Implements the file helpers. Writing runs text through Encode (CR LF line ends, then UTF-8 or
 * the system code page) and then Overwrite or Append, with the byte-order mark added according to
 * the mode. Reading decodes with a fallback to the system code page and rebuilds the lines with LF
 * ends. Write and read failures after a successful open are reported through ReportError; a failed
 * open for writing returns false silently. Path queries split at whichever of "/" or "\" comes
 * last.
 */
#include "docbuilder/text/FileHelpers.h"

#include "docbuilder/text/ErrorReport.h"
#include "framework/text/CodePage.h"
#include "framework/text/Format.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

bool IsSeparator(QChar ch)
{
    return ch == QLatin1Char('/') || ch == QLatin1Char('\\');
}

qsizetype LastSeparator(const QString& path)
{
    // The larger of the two positions, or -1 when neither separator occurs: "a\b/c" gives 3.
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

// The text as it goes to disk: every line end CR LF, in UTF-8 or the system code page.
QByteArray Encode(const QString& text, bool plain)
{
    QString crlf = text;
    // Existing CR LF pairs are first collapsed to LF so they do not become CR CR LF. For example,
    // "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    crlf.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    crlf.replace(QLatin1Char('\n'), QLatin1StringView("\r\n"));
    return plain ? CodePage::ToSystem(crlf) : CodePage::ToUtf8(crlf);
}

bool WriteAll(QFileDevice& file, const QByteArray& bytes)
{
    // A short write and a failed flush both count as failure.
    return file.write(bytes) == bytes.size() && file.flush();
}

// Overwriting: a regular file (or a new one) is written beside and renamed over the old
// one, so a failed write never destroys it; anything else (a device) is written directly.
bool Overwrite(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return false;
        }
        const bool ok = WriteAll(file, bytes);
        file.close();
        // The error state is checked after close, because close still flushes and can fail there.
        if (!ok || file.error() != QFileDevice::NoError) {
            Pindrel::Detail::ReportError(Text::Format(QStringLiteral("Unable to save file: %s"), path));
            return false;
        }
        return true;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (!WriteAll(file, bytes) || !file.commit()) {
        // Drops the temporary file; the file at path keeps its old content.
        file.cancelWriting();
        Pindrel::Detail::ReportError(Text::Format(QStringLiteral("Unable to save file: %s"), path));
        return false;
    }
    return true;
}

bool Append(const QString& path, const QByteArray& bytes, bool withBomWhenEmpty)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return false;
    }
    QByteArray data = bytes;
    // The size is checked after opening, so the mark goes only into a file that is empty at that
    // moment. A file holding only a mark already has content and gets none.
    if (withBomWhenEmpty && file.size() == 0) {
        data.prepend(kUtf8Bom);
    }
    const bool ok = WriteAll(file, data);
    file.close();
    if (!ok || file.error() != QFileDevice::NoError) {
        Pindrel::Detail::ReportError(Text::Format(QStringLiteral("Unable to save file: %s"), path));
        return false;
    }
    return true;
}

QString Decode(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith(kUtf8Bom)) {
        // The mark is skipped before decoding, so it never appears in the text.
        view = view.sliced(kUtf8Bom.size());
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    // One invalid sequence anywhere makes the whole file be re-read in the system code page, not
    // just the bad bytes.
    if (utf8.hasError()) {
        // Files from other programs are often in the 8-bit code page of the region.
        text = CodePage::FromSystem(view.constData(), view.size());
    }
    return text;
}

} // namespace

// An empty path returns false without a message.
bool _ZapiszDoPliku(const QString& path, const QString& text, bool overwrite, bool unused, bool plain)
{
    Q_UNUSED(unused);
    if (path.isEmpty()) {
        return false;
    }
    QByteArray bytes = Encode(text, plain);
    if (overwrite) {
        // The mark is prepended only in overwrite mode with UTF-8; in append mode Append decides
        // from the file's size.
        if (!plain) {
            bytes.prepend(kUtf8Bom);
        }
        return Overwrite(path, bytes);
    }
    return Append(path, bytes, !plain);
}

bool _WczytajZPliku(const QString& path, QString& text, bool unused)
{
    Q_UNUSED(unused);
    // Emptied first, so text is empty after every failure.
    text.clear();
    QFile file(path);
    // A folder is refused before any open is attempted.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        Pindrel::Detail::ReportError(Text::Format(QStringLiteral("Unable to open file: %s"), path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        Pindrel::Detail::ReportError(Text::Format(QStringLiteral("Unable to open file: %s"), path));
        return false;
    }
    const QString content = Decode(bytes);
    // The +1 covers the line feed added after a last line that has none.
    text.reserve(content.size() + 1);
    qsizetype start = 0;
    // Each pass takes one line, drops one trailing CR and appends LF: "a\r\nb" gives "a\nb\n". A
    // CR in mid-line stays, and empty content gives empty text.
    while (start < content.size()) {
        qsizetype end = content.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = end < 0 ? content.size() : end + 1;
        if (end < 0) {
            end = content.size();
        }
        qsizetype lineEnd = end;
        if (lineEnd > start && content.at(lineEnd - 1) == QLatin1Char('\r')) {
            --lineEnd;
        }
        text.append(QStringView(content).sliced(start, lineEnd - start));
        text.append(QLatin1Char('\n'));
        start = next;
    }
    return true;
}

bool FileExist(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString GetFileFolder(const QString& path)
{
    const qsizetype pos = LastSeparator(path);
    if (pos < 0) {
        return QString();
    }
    // A separator with nothing before it but a drive or nothing at all is the root.
    const bool isRoot = pos == 0 || (pos == 2 && path.at(1) == QLatin1Char(':'));
    if (isRoot) {
        return path.left(pos + 1);
    }
    return path.left(pos);
}

QString GetFileNameOnly(const QString& path)
{
    qsizetype end = path.size();
    // A trailing separator belongs to the last element, as in "a/b/" -> "b/".
    if (end > 1 && IsSeparator(path.at(end - 1))) {
        --end;
    }
    const qsizetype pos = LastSeparator(path.left(end));
    return path.mid(pos + 1);
}
