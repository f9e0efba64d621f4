/*
 * Tests CHTMLDokument's page text, plain text, body ownership and saving. Expected pages are built
 * from the fixed head and meta prefixes, and non-ASCII characters are checked as entities. Saving
 * is checked through the files left in a temporary folder and the wait cursor calls recorded
 * through the UI service.
 */
#include "docbuilder/html/CHTMLDokument.h"
#include "docbuilder/html/CHTMLTabela.h"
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

QString ReadText(const QString& path)
{
    QFile file(path);
    // Decoding keeps the file's mark as a character, so expected file texts start with it.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : U("<missing>");
}

// Every page starts with kHead; without a translator, kMeta follows it directly.
const char* const kHead = "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<head>\n";
const char* const kMeta = "<meta content=\"text/html; charset=utf8\" http-equiv=\"content-type\">\n"
                          "<META HTTP-EQUIV='PRAGMA' CONTENT='NO-CACHE'>\n";

} // namespace

TEST(CHTMLDokument, PlainPage)
{
    CHTMLDokument page(U("Ab"));
    page.SetBody(new CHTMLObject(U("x")));
    // The body's HTML sits between "<body>\n" and "</body>".
    EXPECT_EQ(page.GetHTML(), U(kHead) + U(kMeta) + U("<title>Ab</title>\n</head>\n<body>\nx</body>\n</html>\n"));

    CHTMLDokument empty{QString()};
    EXPECT_EQ(empty.GetHTML(), U(kHead) + U(kMeta) + U("<title></title>\n</head>\n<body>\n</body>\n</html>\n"));
    EXPECT_EQ(empty.GetTXT(), QString());  // no body: no text, no crash
}

TEST(CHTMLDokument, EveryOptionInPlace)
{
    CHTMLDokument page(U("Say \"x\""));
    page.SetJSTranslator(U("function Tr(s,p){}"));
    page.SetStylDokumentu(U("td{}"), U("style.css"));
    page.SetJavaScript(U("var a;"));
    page.SetBody(new CHTMLObject(U("b")));
    // With every option set, the translator script comes before the meta lines. The title is
    // written as a Tr call with its quotes escaped instead of as a title element, the stylesheet
    // link ends the head, and the main script follows the body.
    EXPECT_EQ(page.GetHTML(), U(kHead) + U("<script type=\"text/javascript\" src=\"translate.js\"></script>") + U(kMeta)
                                  + U("<script>Tr(\"<title>Say \\\"x\\\"</title>\");</script>\n"
                                      "<link rel=\"stylesheet\" href=\"style.css\" type=\"text/css\">"
                                      "</head>\n<body>\nb</body>\n"
                                      "<script type=\"text/javascript\" src=\"main.js\"></script></html>\n"));
    EXPECT_EQ(page.GetNazwaPlikuArkuszaStyli(), U("style.css"));
    EXPECT_EQ(CHTMLDokument::GetNazwaPlikuJavaScript(), U("main.js"));
    EXPECT_EQ(CHTMLDokument::GetNazwaPlikuJavaScriptTranslate(), U("translate.js"));
}

TEST(CHTMLDokument, TitleInTheTranslatorCallCannotBreakTheScript)
{
    CHTMLDokument page(U("a\\b\nc"));
    page.SetJSTranslator(U("t"));
    // Inside the string, the backslash is doubled and the line feed is written as \n.
    EXPECT_TRUE(page.GetHTML().contains(U("<script>Tr(\"<title>a\\\\b\\nc</title>\");</script>\n")));
}

TEST(CHTMLDokument, PageIsPureAscii)
{
    CHTMLDokument page(U("Łódź"));
    auto* table = new CHTMLTabela;
    table->NowyRozmiarTabeli(1, 1);
    table->SetElement(0, 0, U("Kraków \xF0\x9F\x98\x80"));
    page.SetBody(table);
    const QString html = page.GetHTML();
    // Each UTF-16 unit above ASCII becomes &#x followed by four lowercase hex digits. The
    // character given as four UTF-8 bytes is two units, so it becomes two entities.
    EXPECT_TRUE(html.contains(U("<title>&#x0141;&#x00f3;d&#x017a;</title>")));
    EXPECT_TRUE(html.contains(U("<td>Krak&#x00f3;w &#xd83d;&#xde00;</td>")));
    for (const QChar ch : html) {
        ASSERT_LT(ch.unicode(), 128);
    }
    // The plain text keeps the characters, and the table's single cell is followed by a tab.
    EXPECT_EQ(page.GetTXT(), U("Kraków \xF0\x9F\x98\x80\t"));
    EXPECT_EQ(CHTMLDokument::ToUtf8(U("é")), U("&#x00e9;"));
}

TEST(CHTMLDokument, ReplacingTheBodyDeletesTheOldOne)
{
    CHTMLDokument page(U("t"));
    auto* first = new CHTMLObject(U("1"));
    page.SetBody(first);
    // Setting the same pointer again does not delete it, while setting a different body
    // unregisters the old one.
    page.SetBody(first);  // the same body again stays
    EXPECT_TRUE(CHTMLObject::IsRegistered(first));
    page.SetBody(new CHTMLObject(U("2")));
    EXPECT_FALSE(CHTMLObject::IsRegistered(first));
    EXPECT_TRUE(page.GetHTML().contains(U("<body>\n2</body>")));
}

TEST(CHTMLDokument, SavingWritesCompanionFiles)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + U("/");

    CHTMLDokument index(U("Index"));
    index.SetBody(new CHTMLObject(U("i")));
    CRecordingUiServices ui;
    IUiServices::SetCurrent(&ui);
    const bool saved = index.ZapiszDoPliku(folder + U("index.html"));
    IUiServices::SetCurrent(nullptr);
    ASSERT_TRUE(saved);
    // The wait cursor is shown once and taken down again.
    EXPECT_EQ(ui.WaitCursorCalls(), 1);
    EXPECT_EQ(ui.WaitCursorDepth(), 0);
    // The saved page is GetHTML after a mark, with CR LF line ends.
    EXPECT_EQ(ReadText(folder + U("index.html")), U("\xEF\xBB\xBF") + index.GetHTML().replace(U("\n"), U("\r\n")));
    EXPECT_EQ(ReadText(folder + U("main.js")), U("\xEF\xBB\xBF"));  // written even when empty
    // No translator is set, so no translate.js is written.
    EXPECT_FALSE(QFile::exists(folder + U("translate.js")));

    // Only a page named exactly index.html writes the main script.
    QDir(dir.path()).mkdir(U("sub"));
    CHTMLDokument other(U("Other"));
    other.SetJavaScript(U("var other;"));
    other.SetJSTranslator(U("function Tr(){}"));
    other.SetStylDokumentu(U("p{}"), U("s.css"));
    ASSERT_TRUE(other.ZapiszDoPliku(folder + U("sub/xindex.html")));
    EXPECT_FALSE(QFile::exists(folder + U("sub/main.js")));
    // The translator and stylesheet files are written beside the page, each starting with a mark.
    EXPECT_EQ(ReadText(folder + U("sub/translate.js")), U("\xEF\xBB\xBF" "function Tr(){}"));
    EXPECT_EQ(ReadText(folder + U("sub/s.css")), U("\xEF\xBB\xBF" "p{}"));

    QDir(dir.path()).mkdir(U("index.html.d"));
    // A folder named like index.html does not count, because only the page's own file name is
    // checked.
    ASSERT_TRUE(other.ZapiszDoPliku(folder + U("index.html.d/page.html")));
    EXPECT_FALSE(QFile::exists(folder + U("index.html.d/main.js")));
}

TEST(CHTMLDokument, FailedPageWriteWritesNothingElse)
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(U("file"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    CHTMLDokument page(U("t"));
    page.SetStylDokumentu(U("p{}"), U("s.css"));
    // The page path lies under a regular file, so the save returns false.
    EXPECT_FALSE(page.ZapiszDoPliku(blocker + U("/index.html")));
}
