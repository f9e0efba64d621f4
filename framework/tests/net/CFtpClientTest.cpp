/*
 * Tests CFtpClient against a real FTP server that CLocalFtpServer runs as a child process. The
 * server has a fresh temporary root and is started once for the whole suite. Each test gets a
 * client connected in SetUp. It sends directory and upload commands, then checks reply codes,
 * error text and the files that appear under the server's root on the local disk. The last test
 * needs no server. It checks that an unused port, a listener that never answers and bad arguments
 * all make Connect return false.
 */
#include "framework/net/CFtpClient.h"

#include "framework/tests/net/CLocalFtpServer.h"
#include "framework/tests/net/CSilentTcpServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Bytes that an ASCII-mode transfer would change.
const QByteArray kBinary("line1\r\nline2\n\0\xFF\x80\r", 17);

// Returns a marker instead of empty data, so a missing file shows plainly in a failed comparison.
QByteArray ReadLocal(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class FtpClientTest : public ::testing::Test
{
protected:
    // All tests share one server and one root, so folders made by one test stay for the later
    // ones.
    static void SetUpTestSuite()
    {
        s_server = new CLocalFtpServer;
        ASSERT_TRUE(s_server->Start()) << s_server->ErrorText().toStdString();
    }

    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }

    void SetUp() override
    {
        // Connects with the host, user, password and port. On failure the client's last error text
        // is printed.
        ASSERT_TRUE(m_ftp.Connect(QStringLiteral("127.0.0.1"), s_server->User(), s_server->Password(),
                                  s_server->Port()))
            << m_ftp.GetLastError().toStdString();
    }

    static QString Root() { return s_server->RootPath(); }

    static CLocalFtpServer* s_server;
    CFtpClient m_ftp;
};

CLocalFtpServer* FtpClientTest::s_server = nullptr;

TEST_F(FtpClientTest, LogonChecksThePassword)
{
    EXPECT_TRUE(m_ftp.IsConnected());
    // A new logon starts in the server root.
    EXPECT_EQ(m_ftp.GetCurrentDirectory(), QStringLiteral("/"));

    CFtpClient other;
    // The server answers with 530, so the URL form of the host still reached it and only the
    // password was rejected.
    EXPECT_FALSE(other.Connect(QStringLiteral("ftp://127.0.0.1/"), s_server->User(), QStringLiteral("wrong"),
                               s_server->Port()));
    EXPECT_FALSE(other.IsConnected());
    EXPECT_EQ(other.GetLastReplyCode(), 530);
    EXPECT_FALSE(other.GetLastError().isEmpty());
    // A client whose logon failed refuses uploads.
    EXPECT_FALSE(other.PutData("x", QStringLiteral("x.txt")));
}

TEST_F(FtpClientTest, UploadIntoNewFolder)
{
    // The publishing pattern: enter the folder, create it when missing, enter again, upload.
    const QString folder = QStringLiteral("/tournaments/Open 2024 \u0141\u00f3d\u017a");
    // The parent folder is created on its own first, and the full nested path is created
    // afterwards in one call.
    ASSERT_TRUE(m_ftp.CreateDirectory(QStringLiteral("tournaments"))) << m_ftp.GetLastError().toStdString();
    // A failed directory change gives 550 and leaves the current directory where it was.
    EXPECT_FALSE(m_ftp.SetCurrentDirectory(folder));
    EXPECT_EQ(m_ftp.GetLastReplyCode(), 550);
    EXPECT_EQ(m_ftp.GetCurrentDirectory(), QStringLiteral("/"));
    // The folder name holds spaces and non-ASCII letters, and the test expects it back unchanged.
    ASSERT_TRUE(m_ftp.CreateDirectory(folder)) << m_ftp.GetLastError().toStdString();
    ASSERT_TRUE(m_ftp.SetCurrentDirectory(folder)) << m_ftp.GetLastError().toStdString();
    EXPECT_EQ(m_ftp.GetCurrentDirectory(), folder);

    QTemporaryDir local;
    const QString localPath = local.filePath(QStringLiteral("trn.zip"));
    QFile file(localPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An ASCII-mode transfer would change these bytes, so identical files on disk prove a binary
    // transfer.
    file.write(kBinary);
    file.close();
    ASSERT_TRUE(m_ftp.PutFile(localPath, QStringLiteral("trn.zip"))) << m_ftp.GetLastError().toStdString();
    ASSERT_TRUE(m_ftp.PutData("first", QStringLiteral("index page.html")));
    ASSERT_TRUE(m_ftp.PutData(kBinary, QStringLiteral("index page.html"))); // replaces

    // The server root on disk plus the FTP path gives the local location of the uploaded files.
    const QString onDisk = Root() + folder;
    EXPECT_EQ(ReadLocal(onDisk + QStringLiteral("/trn.zip")), kBinary);
    EXPECT_EQ(ReadLocal(onDisk + QStringLiteral("/index page.html")), kBinary);
}

TEST_F(FtpClientTest, RelativeFoldersAndFolderChangesBetweenUploads)
{
    ASSERT_TRUE(m_ftp.CreateDirectory(QStringLiteral("a")));
    ASSERT_TRUE(m_ftp.CreateDirectory(QStringLiteral("b")));
    ASSERT_TRUE(m_ftp.SetCurrentDirectory(QStringLiteral("a")));
    ASSERT_TRUE(m_ftp.CreateDirectory(QStringLiteral("inner")));
    ASSERT_TRUE(m_ftp.PutData("1", QStringLiteral("f.txt")));
    // "../b/." resolves against /a to /b.
    ASSERT_TRUE(m_ftp.SetCurrentDirectory(QStringLiteral("../b/.")));
    EXPECT_EQ(m_ftp.GetCurrentDirectory(), QStringLiteral("/b"));
    ASSERT_TRUE(m_ftp.PutData("2", QStringLiteral("f.txt")));
    // Backslashes count as separators, so this path leads to /a/inner.
    ASSERT_TRUE(m_ftp.SetCurrentDirectory(QStringLiteral("\\a\\inner")));
    ASSERT_TRUE(m_ftp.PutData("3", QStringLiteral("f.txt")));
    ASSERT_TRUE(m_ftp.SetCurrentDirectory(QStringLiteral("/a")));
    ASSERT_TRUE(m_ftp.PutData("4", QStringLiteral("g.txt")));

    EXPECT_EQ(ReadLocal(Root() + QStringLiteral("/a/f.txt")), "1");
    EXPECT_EQ(ReadLocal(Root() + QStringLiteral("/b/f.txt")), "2");
    EXPECT_EQ(ReadLocal(Root() + QStringLiteral("/a/inner/f.txt")), "3");
    EXPECT_EQ(ReadLocal(Root() + QStringLiteral("/a/g.txt")), "4");
    // Creating a folder that already exists fails.
    EXPECT_FALSE(m_ftp.CreateDirectory(QStringLiteral("/a"))); // exists already
}

TEST_F(FtpClientTest, UnsafeNamesAreRefusedBeforeReachingTheServer)
{
    // Lists the root's entries without "." and "..", so a before and after comparison shows any
    // stray creation.
    const auto entriesOnDisk = [] { return QDir(Root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); };
    const QStringList before = entriesOnDisk();
    // The names cover empty, dot names, path separators, and a line break that could carry a
    // second command. Each must fail with error text.
    for (const char* name : {"", ".", "..", "x/y", "x\\y", "x\r\nDELE y"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(m_ftp.PutData("x", QString::fromLatin1(name)));
        EXPECT_FALSE(m_ftp.GetLastError().isEmpty());
    }
    EXPECT_FALSE(m_ftp.CreateDirectory(QStringLiteral("x\r\nRMD a")));
    EXPECT_FALSE(m_ftp.CreateDirectory(QString()));
    EXPECT_FALSE(m_ftp.SetCurrentDirectory(QStringLiteral("x\nCWD /")));
    // A local file that does not exist fails the upload.
    EXPECT_FALSE(m_ftp.PutFile(QStringLiteral("/nonexistent/file"), QStringLiteral("f")));
    EXPECT_EQ(entriesOnDisk(), before);
    // After all the refusals the client is still connected and usable.
    EXPECT_TRUE(m_ftp.PutData("still fine", QStringLiteral("ok.txt")));
}

TEST(FtpClient, UnreachableServerFails)
{
    SNetOptions options;
    // A one-second timeout keeps the silent listener case short.
    options.transferTimeoutMs = 1000;
    CSilentTcpServer silent;
    ASSERT_TRUE(silent.IsListening());
    // The unused port refuses the connection. The silent port accepts it but never sends a
    // greeting. Both must fail.
    for (int port : {CSilentTcpServer::UnusedPort(), silent.Port()}) {
        CFtpClient ftp(options);
        EXPECT_FALSE(ftp.Connect(QStringLiteral("127.0.0.1"), QStringLiteral("u"), QStringLiteral("p"), port));
        EXPECT_FALSE(ftp.IsConnected());
    }
    CFtpClient ftp;
    // A host name with a space, a user name with a line break and port 0 are each refused.
    EXPECT_FALSE(ftp.Connect(QStringLiteral("bad host"), QStringLiteral("u"), QStringLiteral("p")));
    EXPECT_FALSE(ftp.Connect(QStringLiteral("127.0.0.1"), QStringLiteral("u\r\nDELE x"), QStringLiteral("p")));
    EXPECT_FALSE(ftp.Connect(QStringLiteral("127.0.0.1"), QStringLiteral("u"), QStringLiteral("p"), 0));
}

} // namespace
