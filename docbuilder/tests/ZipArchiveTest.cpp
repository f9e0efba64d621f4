/*
 * Tests CZipArchive around the 7za archiver. The fixture builds a real zip with an installed 7za
 * and skips when none is on the PATH. The plain tests instead put an executable shell script named
 * 7za in the program folder. It appends its arguments to "runs" and prints a prepared listing, so
 * archiver lookup, listing parsing and the refusal of unsafe entry paths can be checked without a
 * real archive. Entries are addressed by the index order of GetFileName, and folders are reported
 * apart by GetFolderNames.
 */
#include "docbuilder/zip/CZipArchive.h"

#include "framework/core/CException.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Creates the parent folders first. An ASSERT failure inside this void helper returns only from
// the helper, not from the test.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as "<missing>", so an absent file never compares equal to
    // empty expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// An archiver stand-in in folder: it notes each run in "runs" and prints the given listing.
void MakeFakeArchiver(const QString& folder, const QByteArray& listing)
{
    const QString path = folder + U("/7za");
    WriteFile(folder + U("/listing"), listing);
    // The script writes the archiver's arguments, one run per line, into "runs" beside itself,
    // then prints "listing" from the same folder.
    WriteFile(path, "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/runs\"\ncat \"$(dirname \"$0\")/listing\"\n");
    // Owner-only read, write and execute, so the script can be run directly.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The real archiver, as the program finds it when its own folder has none.
class ZipWithArchiver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipped rather than failed when 7za cannot be found on the PATH.
        if (QStandardPaths::findExecutable(U("7za")).isEmpty()) {
            GTEST_SKIP() << "7za is not installed";
        }
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path() + U("/");
        // a.txt, then folder d, then d/b.txt, in that order in the archive.
        WriteFile(m_root + U("src/a.txt"), "A");
        WriteFile(m_root + U("src/d/b.txt"), "B");
        QProcess zip;
        zip.setWorkingDirectory(m_root + U("src"));
        // Run from inside src so that entries are stored relative to it: a.txt, d and d/b.txt.
        zip.start(U("7za"), {U("a"), U("-tzip"), m_root + U("t.zip"), U("a.txt"), U("d")});
        // Allows up to 60 seconds, then requires a zero exit code.
        ASSERT_TRUE(zip.waitForFinished(60000));
        ASSERT_EQ(zip.exitCode(), 0);
    }

    QTemporaryDir m_dir;
    QString m_root;
};

} // namespace

TEST_F(ZipWithArchiver, ListsFileEntriesLastFirst)
{
    CZipArchive zip(m_root + U("no-archiver-here"));
    ASSERT_TRUE(zip.Open(m_root + U("t.zip"), CZipArchive::Odczyt));
    // Only the two files count, not folder d. Index 0 is the last file in the archive, so entries
    // come last first. Indexes 2 and -1 both give an empty name.
    ASSERT_EQ(zip.GetNoEntries(), 2);
    EXPECT_EQ(zip.GetFileName(0), U("d/b.txt"));
    EXPECT_EQ(zip.GetFileName(1), U("a.txt"));
    EXPECT_EQ(zip.GetFileName(2), QString());
    EXPECT_EQ(zip.GetFileName(-1), QString());
    EXPECT_EQ(zip.GetFolderNames(), QStringList{U("d")});
    EXPECT_TRUE(zip.CloseFile());
}

TEST_F(ZipWithArchiver, ExtractsWithAndWithoutFoldersAndRenames)
{
    CZipArchive zip{QString()};
    ASSERT_TRUE(zip.Open(m_root + U("t.zip"), CZipArchive::Odczyt));

    // With the third argument true the entry keeps its folder (x/d/b.txt); with false, as below,
    // only the bare name lands in the target.
    ASSERT_TRUE(zip.ExtractFile(0, m_root + U("x"), true));
    EXPECT_EQ(ReadFile(m_root + U("x/d/b.txt")), QByteArray("B"));

    ASSERT_TRUE(zip.ExtractFile(0, m_root + U("e/"), false));
    EXPECT_EQ(ReadFile(m_root + U("e/b.txt")), QByteArray("B"));

    // A new name replaces an existing file of that name.
    WriteFile(m_root + U("n/list.txt"), "old");
    // The fourth argument renames the entry on extraction: the existing list.txt is replaced and
    // no a.txt is left behind.
    ASSERT_TRUE(zip.ExtractFile(1, m_root + U("n/"), true, U("list.txt")));
    EXPECT_EQ(ReadFile(m_root + U("n/list.txt")), QByteArray("A"));
    EXPECT_FALSE(QFile::exists(m_root + U("n/a.txt")));
    ASSERT_TRUE(zip.ExtractFile(1, m_root + U("n/"), true, U("a.txt")));  // same name: nothing to move
    EXPECT_EQ(ReadFile(m_root + U("n/a.txt")), QByteArray("A"));

    // Without a folder the entry lands beside the archive.
    ASSERT_TRUE(zip.ExtractFile(1, QString(), false, U("beside.txt")));
    EXPECT_EQ(ReadFile(m_root + U("beside.txt")), QByteArray("A"));

    // Out of range, the two ends behave differently: an index past the end returns false, while -1
    // throws.
    EXPECT_FALSE(zip.ExtractFile(2, m_root + U("x"), true));
    EXPECT_THROW(zip.ExtractFile(-1, m_root + U("x"), true), CInvalidArgumentException);
}

TEST_F(ZipWithArchiver, EntryMissingFromTheArchiveIsNotExtracted)
{
    CZipArchive zip{QString()};
    ASSERT_TRUE(zip.Open(m_root + U("t.zip"), CZipArchive::Odczyt));
    // The archive changes under the listing: the archiver says "Everything is Ok" for nothing.
    QProcess remove;
    // 7za deletes d/b.txt after the listing was read, so index 0 still names it. Extraction must
    // then report false, both with and without a new name, and must create no renamed file.
    remove.start(U("7za"), {U("d"), U("-tzip"), m_root + U("t.zip"), U("d/b.txt")});
    ASSERT_TRUE(remove.waitForFinished(60000));
    EXPECT_FALSE(zip.ExtractFile(0, m_root + U("y"), true));
    EXPECT_FALSE(zip.ExtractFile(0, m_root + U("y"), true, U("renamed.txt")));
    EXPECT_FALSE(QFile::exists(m_root + U("y/renamed.txt")));
}

TEST_F(ZipWithArchiver, NewArchiveFromFilesWithAwkwardNames)
{
    const QString archive = m_root + U("new/trn.zip");
    QDir().mkpath(m_root + U("new"));
    CZipArchive zip{QString()};
    EXPECT_FALSE(zip.Open(archive, CZipArchive::Nowe));  // no file yet, yet the path serves
    // The "$" and blanks in this name, and the leading dash of the next one, check that file names
    // reach the archiver as plain arguments.
    const QString awkward = m_root + U("src/cardf_z$12 a b.html");
    WriteFile(awkward, "card");
    WriteFile(m_root + U("src/-dash.txt"), "dash");
    ASSERT_TRUE(zip.AddNewFile(awkward));
    ASSERT_TRUE(zip.AddNewFile(m_root + U("src/a.txt")));
    ASSERT_TRUE(zip.AddNewFile(m_root + U("src/-dash.txt")));
    // A file that does not exist cannot be added.
    EXPECT_FALSE(zip.AddNewFile(m_root + U("src/missing.txt")));

    CZipArchive reader{QString()};
    ASSERT_TRUE(reader.Open(archive, CZipArchive::Odczyt));
    EXPECT_EQ(reader.GetNoEntries(), 3);
    QStringList names;
    for (int i = 0; i < reader.GetNoEntries(); ++i) {
        names << reader.GetFileName(i);
    }
    EXPECT_TRUE(names.contains(U("cardf_z$12 a b.html")));  // stored under its bare name
    ASSERT_TRUE(reader.ExtractFile(names.indexOf(U("cardf_z$12 a b.html")), m_root + U("out/"), false));
    EXPECT_EQ(ReadFile(m_root + U("out/cardf_z$12 a b.html")), QByteArray("card"));

    // Starting again deletes the old archive.
    CZipArchive again{QString()};
    // Opening with Nowe over an existing archive returns true and deletes the file.
    EXPECT_TRUE(again.Open(archive, CZipArchive::Nowe));
    EXPECT_FALSE(QFile::exists(archive));
}

TEST(CZipArchive, OpenOfMissingOrUnknownKind)
{
    QTemporaryDir dir;
    CZipArchive zip(dir.path());
    EXPECT_FALSE(zip.Open(dir.filePath(U("none.zip")), CZipArchive::Odczyt));
    EXPECT_FALSE(zip.Open(dir.filePath(U("none.zip")), CZipArchive::Nowe));
    WriteFile(dir.filePath(U("some.zip")), "x");
    // A kind cast from 2 is not one of the two kinds used above; Open refuses it and leaves the
    // file in place.
    EXPECT_FALSE(zip.Open(dir.filePath(U("some.zip")), static_cast<CZipArchive::eTYP_ARCHIWUM>(2)));
    EXPECT_TRUE(QFile::exists(dir.filePath(U("some.zip"))));
}

TEST(CZipArchive, ArchiverInTheProgramFolderComesFirst)
{
    QTemporaryDir dir;
    MakeFakeArchiver(dir.path(), "");
    CZipArchive zip(dir.path());
    // The archiver path is the same whether or not the folder is given with a trailing separator.
    EXPECT_EQ(zip.GetArchiverPath(), dir.path() + U("/7za"));
    CZipArchive withSeparator(dir.path() + U("/"));
    EXPECT_EQ(withSeparator.GetArchiverPath(), dir.path() + U("/7za"));

    // Starting a new archive over an existing file deletes it without running the archiver.
    WriteFile(dir.filePath(U("old.zip")), "x");
    EXPECT_TRUE(zip.Open(dir.filePath(U("old.zip")), CZipArchive::Nowe));
    EXPECT_FALSE(QFile::exists(dir.filePath(U("old.zip"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(U("runs"))));
}

TEST(CZipArchive, ListingWithCrLfAndBackslashes)
{
    QTemporaryDir dir;
    // The listing has CR LF line ends, a backslash path and a "Folder = +" entry. Its header block
    // also has its own Path line, which must not be counted as an entry.
    MakeFakeArchiver(dir.path(), "\r\n7-Zip\r\n--\r\nPath = x.zip\r\nType = zip\r\n\r\n----------\r\n"
                                 "Path = a.txt\r\nFolder = -\r\nSize = 1\r\n\r\n"
                                 "Path = d\r\nFolder = +\r\n\r\n"
                                 "Path = d\\b.txt\r\nFolder = -");  // the last line has no end
    WriteFile(dir.filePath(U("x.zip")), "zip");
    CZipArchive zip(dir.path());
    ASSERT_TRUE(zip.Open(dir.filePath(U("x.zip")), CZipArchive::Odczyt));
    ASSERT_EQ(zip.GetNoEntries(), 2);
    EXPECT_EQ(zip.GetFileName(0), U("d\\b.txt"));
    EXPECT_EQ(zip.GetFileName(1), U("a.txt"));
    EXPECT_EQ(zip.GetFolderNames(), QStringList{U("d")});
    // The log shows the exact listing call; "--" ends the options before the archive path.
    EXPECT_EQ(ReadFile(dir.filePath(U("runs"))), ("l -tzip -slt -y -- " + dir.filePath(U("x.zip")) + U("\n")).toUtf8());

    // The listing of an archive without files.
    MakeFakeArchiver(dir.path(), "Path = x.zip\nType = zip\n\nPath = d\nFolder = +\n");
    // A listing with a folder but no file makes Open fail.
    EXPECT_FALSE(zip.Open(dir.filePath(U("x.zip")), CZipArchive::Odczyt));
}

TEST(CZipArchive, EntriesThatWouldLandOutsideTheFolderAreRefused)
{
    QTemporaryDir dir;
    // Entries 1 to 3 would escape the target folder: through "..", as an absolute path, or through
    // backslash-separated "..". The last entry in the listing comes out as index 0.
    MakeFakeArchiver(dir.path(), "Path = x.zip\n----------\n"
                                 "Path = ../evil.txt\nFolder = -\n"
                                 "Path = /etc/evil\nFolder = -\n"
                                 "Path = d\\..\\..\\evil\nFolder = -\n"
                                 "Path = ok..txt\nFolder = -\n");
    WriteFile(dir.filePath(U("x.zip")), "zip");
    CZipArchive zip(dir.path());
    ASSERT_TRUE(zip.Open(dir.filePath(U("x.zip")), CZipArchive::Odczyt));
    ASSERT_EQ(zip.GetNoEntries(), 4);
    // The log is removed after Open, so its reappearance shows whether the archiver was run again.
    QFile::remove(dir.filePath(U("runs")));
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(zip.GetFileName(i).toStdString());
        EXPECT_FALSE(zip.ExtractFile(i, dir.filePath(U("out/")), true, U("x")));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(U("runs"))));  // refused before the archiver runs
    // A name merely containing two dots is fine; this stand-in extracts nothing, so it fails later.
    EXPECT_FALSE(zip.ExtractFile(0, dir.filePath(U("out/")), true));
    // The log exists again, so the archiver did run for the acceptable name.
    EXPECT_TRUE(QFile::exists(dir.filePath(U("runs"))));
}
