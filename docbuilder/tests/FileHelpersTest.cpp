/*
 * Tests the text file helpers against the bytes on disk. It covers UTF-8 with a byte order mark
 * versus the system code page, CR LF line ends, overwriting versus appending, and reading back
 * into LF-ended lines. It also checks that failures are reported both by the result and by
 * messages recorded through a recording UI service, and it tests the path helpers GetFileFolder,
 * GetFileNameOnly and FileExist.
 */
#include "docbuilder/text/FileHelpers.h"

#include "framework/ui/CRecordingUiServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A file that cannot be opened yields "<missing>", which no expected content matches, so the
// comparison fails instead of passing on empty bytes.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// QFile's WriteOnly mode truncates, so a reused path holds only the new bytes.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(TextFiles, WriteCreatesUtf8WithMarkAndCrLfAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(U("a.txt"));
    // A third argument of true overwrites the file; on disk the mark comes first and each LF
    // becomes CR LF.
    ASSERT_TRUE(_ZapiszDoPliku(path, U("Łódź\nb\n"), true, false, false));
    EXPECT_EQ(ReadBytes(path), QByteArray("\xEF\xBB\xBF\xC5\x81\xC3\xB3" "d\xC5\xBA\r\nb\r\n"));

    QString text = U("old content");
    // Reading replaces the old content of text rather than adding to it, and the line ends come
    // back as LF.
    ASSERT_TRUE(_WczytajZPliku(path, text));
    EXPECT_EQ(text, U("Łódź\nb\n"));

    // Overwriting empties the file and starts it with the mark again.
    ASSERT_TRUE(_ZapiszDoPliku(path, U("c"), true, false, false));
    EXPECT_EQ(ReadBytes(path), QByteArray("\xEF\xBB\xBF" "c"));
}

TEST(TextFiles, AppendAddsNoSecondMark)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(U("log.txt"));
    ASSERT_TRUE(_ZapiszDoPliku(path, U("one\n"), false, false, false));  // appending to nothing creates
    // The mark comes only from the first write, which created the file; the second append adds
    // none.
    ASSERT_TRUE(_ZapiszDoPliku(path, U("two\n"), false, false, false));
    EXPECT_EQ(ReadBytes(path), QByteArray("\xEF\xBB\xBFone\r\ntwo\r\n"));
}

TEST(TextFiles, LineEndsOnDiskAreAlwaysCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(U("a.txt"));
    // A CR LF already in the text stays one line end rather than becoming CR CR LF.
    ASSERT_TRUE(_ZapiszDoPliku(path, U("a\r\nb\nc"), true, false, false));
    EXPECT_EQ(ReadBytes(path), QByteArray("\xEF\xBB\xBF" "a\r\nb\r\nc"));
}

TEST(TextFiles, PlainWritesSystemCodePageWithoutMark)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(U("plain.txt"));
    // A fifth argument of true writes no mark and uses the system code page, while line ends still
    // become CR LF.
    ASSERT_TRUE(_ZapiszDoPliku(path, U("Łódź\n"), true, false, true));
    EXPECT_EQ(ReadBytes(path), QByteArray("\xA3\xF3" "d\x9F\r\n"));
}

TEST(TextFiles, ReadingReturnsEveryLineFollowedByLineFeed)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        const char* text;
    };
    // Each case writes raw bytes and reads them back. The mark and CRs are removed, the last line
    // gets an LF even when the file lacks one, and an empty file or a file holding only the mark
    // gives an empty text.
    const Case cases[] = {
        {"mark and CR LF", QByteArray("\xEF\xBB\xBF" "a\r\nb\r\n"), "a\nb\n"},
        {"no mark, LF", QByteArray("a\nb"), "a\nb\n"},
        {"last line without end", QByteArray("a\r\nb"), "a\nb\n"},
        {"empty lines kept", QByteArray("a\r\n\r\nb\r\n"), "a\n\nb\n"},
        {"empty file", QByteArray(), ""},
        {"only the mark", QByteArray("\xEF\xBB\xBF"), ""},
        {"not UTF-8: system code page", QByteArray("\xA3\xF3" "d\x9F\r\n"), "Łódź\n"},
    };
    QTemporaryDir dir;
    // The same path is rewritten for each case; SCOPED_TRACE names the failing case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(U("in.txt"));
        WriteBytes(path, c.bytes);
        QString text;
        ASSERT_TRUE(_WczytajZPliku(path, text));
        EXPECT_EQ(text, U(c.text));
    }

    // The two lines of a file come back one by one.
    QString text;
    WriteBytes(dir.filePath(U("two.txt")), QByteArray("x\r\ny\r\n"));
    ASSERT_TRUE(_WczytajZPliku(dir.filePath(U("two.txt")), text));
    EXPECT_EQ(text, U("x\ny\n"));
}

TEST(TextFiles, FailuresGiveFalse)
{
    CRecordingUiServices ui;
    // Messages reach the recorder only while it is current, and it is cleared before the recorder
    // goes out of scope.
    IUiServices::SetCurrent(&ui);
    QTemporaryDir dir;
    QString text = U("stale");
    EXPECT_FALSE(_WczytajZPliku(dir.filePath(U("missing.txt")), text));
    // A failed read empties the text, so no stale content remains.
    EXPECT_EQ(text, QString());
    // A folder path also fails as a read.
    EXPECT_FALSE(_WczytajZPliku(dir.path(), text));

    // A file cannot be created inside a regular file (root ignores folder permissions).
    const QString blocker = dir.filePath(U("file"));
    WriteBytes(blocker, "x");
    EXPECT_FALSE(_ZapiszDoPliku(blocker + U("/a.txt"), U("a"), true, false, false));
    EXPECT_FALSE(_ZapiszDoPliku(blocker + U("/a.txt"), U("a"), false, false, false));
    // An empty path fails in the same way.
    EXPECT_FALSE(_ZapiszDoPliku(QString(), U("a"), true, false, false));

    // The device opens but every write fails: the write is reported, not taken for success.
    if (QFile::exists(U("/dev/full"))) {
        EXPECT_FALSE(_ZapiszDoPliku(U("/dev/full"), U("abc"), true, false, false));
        EXPECT_FALSE(_ZapiszDoPliku(U("/dev/full"), U("abc"), false, false, false));
    }
    IUiServices::SetCurrent(nullptr);

    // A file that cannot be opened for writing is reported by the result alone; reading
    // failures and failed writes are shown.
    QStringList shown;
    for (const SShownMessage& message : ui.Messages()) {
        shown << message.text;
    }
    // The expected messages come in this order: the two read failures, then one for each write to
    // /dev/full.
    QStringList expected{U("Unable to open file: ") + dir.filePath(U("missing.txt")), U("Unable to open file: ") + dir.path()};
    if (QFile::exists(U("/dev/full"))) {
        expected << U("Unable to save file: /dev/full") << U("Unable to save file: /dev/full");
    }
    EXPECT_EQ(shown, expected);
}

TEST(TextFiles, FailedOverwriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(U("keep.txt"));
    ASSERT_TRUE(_ZapiszDoPliku(path, U("old"), true, false, false));
    // Unwritable folder: only effective when not running as root.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool refused = !_ZapiszDoPliku(path, U("new"), true, false, false);
    // Write permission is restored before checking, so the temporary folder can still be removed.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // When the write was not refused, as happens for root, nothing is checked.
    if (refused) {
        EXPECT_EQ(ReadBytes(path), QByteArray("\xEF\xBB\xBF" "old"));
    }
}

TEST(PathHelpers, FolderAndNameOfAPath)
{
    struct Case
    {
        const char* path;
        const char* folder;
        const char* name;
    };
    // Backslashes separate like forward slashes. A root folder keeps its separator, as in "/" and
    // "C:\\", and a bare name has an empty folder. With a trailing slash, the expected results are
    // "/a/b" and "b/".
    const Case cases[] = {
        {"/a/b/c.txt", "/a/b", "c.txt"},
        {"/c.txt", "/", "c.txt"},
        {"c.txt", "", "c.txt"},
        {"a\\b\\c.txt", "a\\b", "c.txt"},
        {"C:\\c.txt", "C:\\", "c.txt"},
        {"/a/b/", "/a/b", "b/"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(GetFileFolder(U(c.path)), U(c.folder));
        EXPECT_EQ(GetFileNameOnly(U(c.path)), U(c.name));
    }
}

TEST(PathHelpers, FileExistIsFalseForFolders)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(U("f.txt"));
    // FileExist is false before the file is written and true after; it is false for a folder and
    // for an empty path.
    EXPECT_FALSE(FileExist(path));
    WriteBytes(path, "x");
    EXPECT_TRUE(FileExist(path));
    EXPECT_FALSE(FileExist(dir.path()));
    EXPECT_FALSE(FileExist(QString()));
}
