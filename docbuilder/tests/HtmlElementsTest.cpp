/*
 * Checks the HTML and plain-text output of the list, bulleted list, text, link, script link,
 * panel, menu panel and horizontal rule elements, and what happens to objects handed to
 * containers. Each test builds elements directly, sets properties through setters and compares
 * GetHTML and GetTXT with exact strings, so any change to attribute order, quoting or separators
 * shows up here. Objects are passed as raw pointers and left to the containers to free, except
 * where UsunElement or UsunElementyListy detaches them; IsRegistered tells whether a detached
 * object is still alive.
 */
#include "docbuilder/html/CHTMLLista.h"
#include "docbuilder/html/CHTMLListaPunktowana.h"
#include "docbuilder/html/CHTMLOdnosnik.h"
#include "docbuilder/html/CHTMLOdnosnikJS.h"
#include "docbuilder/html/CHTMLPanel.h"
#include "docbuilder/html/CHTMLPanelMenu.h"
#include "docbuilder/html/CHTMLPoziomaLinia.h"
#include "docbuilder/html/CHTMLTekst.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// Builds a QString from a UTF-8 literal so that expected strings are decoded the same way as the
// element texts.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(CHTMLLista, ElementsOneAfterAnother)
{
    CHTMLLista list;
    list.DodajElement(new CHTMLObject(U("a")));
    list.DodajElement(nullptr);  // writes nothing
    list.DodajElement(new CHTMLTekst(U("t"), eWYROWNANIE::None, eSTYL_TEKSTU::Paragraph));
    // The null element is skipped entirely, so only two of the three calls count.
    EXPECT_EQ(list.GetIloscElementow(), 2);
    // Each element's HTML is followed by a newline, and a plain CHTMLObject writes its text
    // unchanged.
    EXPECT_EQ(list.GetHTML(), U("a\n<p>t</p>\n"));
    // A plain CHTMLObject has no text form, so only its newline remains before "t\n".
    EXPECT_EQ(list.GetTXT(), U("\nt\n"));
    // Index 2 is past the end of a two-element list and gives null instead of failing.
    EXPECT_EQ(list.GetElement(2), nullptr);
}

TEST(CHTMLLista, RemovedElementStaysAliveForItsNewOwner)
{
    auto* first = new CHTMLListaPunktowana(eTYP_LISTY::Numbered);
    auto* element = new CHTMLObject(U("moved"));
    first->DodajElement(new CHTMLObject(U("stays")));
    first->DodajElement(element);
    // UsunElement detaches the element at that index and returns it without deleting it; indexes
    // past the end or below zero return null.
    EXPECT_EQ(first->UsunElement(1), element);
    EXPECT_EQ(first->UsunElement(5), nullptr);
    EXPECT_EQ(first->UsunElement(-1), nullptr);
    // Deleting the list does not free the element that was removed from it.
    delete first;
    EXPECT_TRUE(CHTMLObject::IsRegistered(element));

    CHTMLLista second;
    second.DodajElement(element);
    EXPECT_EQ(second.GetHTML(), U("moved\n"));

    auto* a = new CHTMLObject(U("a"));
    auto* b = new CHTMLObject(U("b"));
    {
        CHTMLLista third;
        third.DodajElement(a);
        third.DodajElement(b);
        // UsunElementyListy empties the list without deleting the elements, so a and b must be
        // deleted here after the list is gone.
        third.UsunElementyListy();
        EXPECT_EQ(third.GetIloscElementow(), 0);
    }
    EXPECT_TRUE(CHTMLObject::IsRegistered(a));
    delete a;
    delete b;
}

TEST(CHTMLListaPunktowana, NumberedBulletedAndUnknownKinds)
{
    CHTMLListaPunktowana ol(eTYP_LISTY::Numbered);
    ol.DodajElement(new CHTMLObject(U("a")));
    ol.DodajElement(new CHTMLObject(U("b")));
    // A numbered list writes ol and wraps each element in li, one per line.
    EXPECT_EQ(ol.GetHTML(), U("\n<ol>\n<li>a</li>\n<li>b</li>\n</ol>"));
    // These elements have no text, so the plain form is one newline per element.
    EXPECT_EQ(ol.GetTXT(), U("\n\n"));

    CHTMLListaPunktowana ul(eTYP_LISTY::Bulleted);
    // A style class is written as a single-quoted class attribute on the list tag.
    ul.SetKlasaStyli(U("menu"));
    ul.DodajElement(new CHTMLObject(U("x")));
    EXPECT_EQ(ul.GetHTML(), U("\n<ul class='menu'>\n<li>x</li>\n</ul>"));

    // A kind that is neither numbered nor bulleted writes an empty string, even when the list has
    // elements.
    CHTMLListaPunktowana other(static_cast<eTYP_LISTY>(2));
    other.DodajElement(new CHTMLObject(U("x")));
    EXPECT_EQ(other.GetHTML(), QString());
    CHTMLListaPunktowana empty(eTYP_LISTY::Bulleted);
    // An empty list still writes its opening and closing tags.
    EXPECT_EQ(empty.GetHTML(), U("\n<ul>\n</ul>"));
}

TEST(CHTMLTekst, ElementAlignmentAndFlags)
{
    struct Case
    {
        const char* name;
        eWYROWNANIE align;
        eSTYL_TEKSTU style;
        std::function<void(CHTMLTekst&)> setup;
        const char* html;
    };
    const auto none = [](CHTMLTekst&) {};
    // Each case builds "x" with an alignment and a style, then applies setup; the tag comes from
    // the style, SetAkapit(false) drops it only when there is no alignment, and bold wraps outside
    // the paragraph tag.
    const Case cases[] = {
        {"paragraph", eWYROWNANIE::None, eSTYL_TEKSTU::Paragraph, none, "<p>x</p>"},
        {"h6", eWYROWNANIE::None, eSTYL_TEKSTU::H6, none, "<h6>x</h6>"},
        {"h6 without paragraph is bare", eWYROWNANIE::None, eSTYL_TEKSTU::H6,
         [](CHTMLTekst& t) { t.SetAkapit(false); }, "x"},
        {"h1 left", eWYROWNANIE::Left, eSTYL_TEKSTU::H1, none, "<h1 align=\"left\">x</h1>"},
        {"address right", eWYROWNANIE::Right, eSTYL_TEKSTU::Address, none, "<address align=\"right\">x</address>"},
        {"aligned without paragraph", eWYROWNANIE::Center, eSTYL_TEKSTU::Paragraph,
         [](CHTMLTekst& t) { t.SetAkapit(false); }, "<p align=\"center\">x</p>"},
        {"bold centred", eWYROWNANIE::Center, eSTYL_TEKSTU::Paragraph,
         [](CHTMLTekst& t) { t.SetPogrubienie(true); }, "<strong><p align=\"center\">x</p></strong>"},
        {"every flag in order", eWYROWNANIE::None, eSTYL_TEKSTU::Paragraph,
         [](CHTMLTekst& t) {
             // The flags wrap the text from the inside out as bold, italic, underline, subscript,
             // superscript; with no paragraph and no alignment, no block tag is written.
             t.SetPogrubienie(true);
             t.SetPodkreslenie(true);
             t.SetKursywa(true);
             t.SetIndexDolny(true);
             t.SetIndexGorny(true);
             t.SetAkapit(false);
         },
         "<sup><sub><u><em><strong>x</strong></em></u></sub></sup>"},
        {"flag cleared", eWYROWNANIE::None, eSTYL_TEKSTU::Paragraph,
         [](CHTMLTekst& t) {
             t.SetKursywa(true);
             t.SetKursywa(false);
         },
         "<p>x</p>"},
        {"style changed", eWYROWNANIE::None, eSTYL_TEKSTU::Paragraph,
         [](CHTMLTekst& t) { t.SetStyl(eSTYL_TEKSTU::H3); }, "<h3>x</h3>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHTMLTekst text(U("x"), c.align, c.style);
        c.setup(text);
        EXPECT_EQ(text.GetHTML(), U(c.html));
        // Whatever the style and flags, the plain text is the bare text.
        EXPECT_EQ(text.GetTXT(), U("x"));
    }
    CHTMLTekst empty;
    EXPECT_EQ(empty.GetHTML(), U("<p></p>"));
}

TEST(CHTMLOdnosnik, AttributesInOrder)
{
    // When the fourth constructor value is false, no target is written; SetBold puts b inside the
    // anchor around the text.
    CHTMLOdnosnik bold(U("x"), QString(), U("a.html"), false);
    bold.SetBold(true);
    EXPECT_EQ(bold.GetHTML(), U("<a href=\"a.html\"><b>x</b></a>"));
    EXPECT_EQ(bold.GetTXT(), U("x"));

    CHTMLOdnosnik full(U("x"), U("tip"), U("b.html"), true);
    full.SetWyrowanie(eWYROWNANIE::Right);
    full.SetKlasaStyli(U("k"));
    // Attributes follow a fixed order of href, title, align, class and target, with align and
    // class left unquoted.
    EXPECT_EQ(full.GetHTML(), U("<a href=\"b.html\" title=\"tip\" align=right class=k target=\"_blank\">x</a>"));

    CHTMLOdnosnik bare(U("x"), QString(), QString(), false);
    // An empty address and an empty title leave no attributes at all.
    EXPECT_EQ(bare.GetHTML(), U("<a>x</a>"));

    // An object given as content has its HTML written inside the anchor, and its plain text is
    // empty because a plain CHTMLObject has none.
    CHTMLOdnosnik withObject(new CHTMLObject(U("<img src=a.png>")), QString(), U("a.html"), false);
    EXPECT_EQ(withObject.GetHTML(), U("<a href=\"a.html\"><img src=a.png></a>"));
    EXPECT_EQ(withObject.GetTXT(), QString());
}

TEST(CHTMLOdnosnikJS, WrittenAsTranslatorScriptCall)
{
    CHTMLOdnosnikJS plain(U("Round {p}"), QString(), U("r1.html"), false, true, U("1"));
    // The link becomes a script call to ALink with the address, the text, the fifth and sixth
    // constructor values and a string of extra attributes, which is a single space when there are
    // none.
    EXPECT_EQ(plain.GetHTML(), U("<script>ALink(\"r1.html\", \"Round {p}\", true, \"1\", \" \");</script>"));
    EXPECT_EQ(plain.GetTXT(), U("Round {p}"));

    // Double quotes in the text are backslash-escaped inside the script string, but in the title
    // they become asterisks; the extra attributes use single quotes and start and end with a
    // space.
    CHTMLOdnosnikJS quoted(U("say \"hi\""), U("a \"b\" c"), U("x.html"), true, false, QString());
    quoted.SetWyrowanie(eWYROWNANIE::Center);
    quoted.SetKlasaStyli(U("k"));
    quoted.SetBold(true);
    EXPECT_EQ(quoted.GetHTML(), U("<script>ALink(\"x.html\", \"<b>say \\\"hi\\\"</b>\", false, \"\", "
                                  "\" title='a *b* c' align=center class=k target='_blank' \");</script>"));

    // The four-argument form passes false and an empty sixth value, and the object's HTML becomes
    // the text argument.
    CHTMLOdnosnikJS withObject(new CHTMLObject(U("<img>")), U("t"), U("y.html"), false);
    EXPECT_EQ(withObject.GetHTML(), U("<script>ALink(\"y.html\", \"<img>\", false, \"\", \" title='t' \");</script>"));
}

TEST(CHTMLOdnosnikJS, TextsCannotBreakThePageScript)
{
    // An apostrophe would end the title attribute; a backslash, a line feed or "</script>"
    // would end the script string or element early.
    CHTMLOdnosnikJS link(U("a\\b\nc</script>d"), U("Cote d'Ivoire"), U("p\"q.html"), false, false, U("x\"y"));
    // The backslash is doubled, the line feed becomes \n, the slash of the closing script tag is
    // escaped, quotes in the address and last value are backslash-escaped, and the apostrophe in
    // the title becomes &#39;.
    EXPECT_EQ(link.GetHTML(), U("<script>ALink(\"p\\\"q.html\", \"a\\\\b\\nc<\\/script>d\", false, \"x\\\"y\", "
                                "\" title='Cote d&#39;Ivoire' \");</script>"));

    // The list's multi-line HTML goes through the same escaping, so its newlines reach the script
    // as \n.
    auto* list = new CHTMLListaPunktowana(eTYP_LISTY::Bulleted);
    list->DodajElement(new CHTMLObject(U("i")));
    CHTMLOdnosnikJS listLink(list, QString(), U("z.html"), false);
    EXPECT_EQ(listLink.GetHTML(),
              U("<script>ALink(\"z.html\", \"\\n<ul>\\n<li>i</li>\\n</ul>\", false, \"\", \" \");</script>"));
}

TEST(CHTMLPanel, HeaderAndContentInATwoRowTable)
{
    CHTMLPanel panel;
    EXPECT_EQ(panel.GetHTML(), U("\n<table><thead>\n<tr>\n<th></th></tr>\n</thead>\n<tr>\n<td></td></tr>\n</table>\n"));

    panel.SetNaglowek(U("Menu"));
    panel.SetZawartosc(new CHTMLObject(U("body")));
    panel.SetNaglowekStyl(U("ph"));
    panel.SetZawartoscStyl(U("pc"));
    panel.SetKlasaStyli(U("panel"));
    // A width of 200 is written as width=220 on both the header and the content cell, while the
    // class from SetKlasaStyli goes on the table tag.
    panel.SetSzerokosc(200);
    EXPECT_EQ(panel.GetHTML(), U("\n<table class=panel><thead>\n<tr>\n<th class=ph width=220>Menu</th></tr>\n"
                                 "</thead>\n<tr>\n<td class=pc width=220>body</td></tr>\n</table>\n"));
    panel.SetNaglowek(new CHTMLObject(U("New")));  // the old header object goes
    EXPECT_TRUE(panel.GetHTML().contains(U("<th class=ph width=220>New</th>")));
}

TEST(CHTMLPanelMenu, ListOfLinksDestroyedOnce)
{
    auto* menu = new CHTMLPanelMenu;
    // DodajOdnosnik and DodajElement both add to the same list in the content cell, which is
    // written as a bulleted list inside the td.
    menu->DodajOdnosnik(new CHTMLOdnosnik(U("a"), QString(), U("a.html"), false));
    menu->DodajElement(new CHTMLOdnosnik(U("b"), QString(), U("b.html"), false));
    EXPECT_EQ(menu->GetHTML(), U("\n<table><thead>\n<tr>\n<th></th></tr>\n</thead>\n<tr>\n<td>\n<ul>\n"
                                 "<li><a href=\"a.html\">a</a></li>\n<li><a href=\"b.html\">b</a></li>\n"
                                 "</ul></td></tr>\n</table>\n"));
    delete menu;  // the list is reachable from the menu and its cell: freed once (sanitizer)
}

TEST(CHTMLPanelMenu, ReplacedContentLeavesNoDanglingList)
{
    auto* menu = new CHTMLPanelMenu;
    menu->DodajOdnosnik(new CHTMLObject(U("a")));
    menu->SetZawartosc(new CHTMLObject(U("other")));  // the cell deletes the menu's list
    // Once the content cell has deleted the list, GetLista reports null rather than a dangling
    // pointer.
    EXPECT_EQ(menu->GetLista(), nullptr);
    menu->DodajOdnosnik(new CHTMLObject(U("late")));  // no list left to take it: destroyed, not leaked
    EXPECT_TRUE(menu->GetHTML().contains(U("<td>other</td>")));
    delete menu;
}

TEST(CHTMLPoziomaLinia, RuleAttributes)
{
    EXPECT_EQ(CHTMLPoziomaLinia().GetHTML(), U("<hr>"));

    // The constructor values are width, height and no-shade; width 100 is written in pixels and a
    // height of 2 is not written.
    CHTMLPoziomaLinia left(100, 2, false);
    left.SetWyrowanie(eWYROWNANIE::Left);
    EXPECT_EQ(left.GetHTML(), U("<hr width='100px' align='left'>"));

    // A width of 0 is left out while height 5 is written; attributes come in the order class,
    // size, align, noshade.
    CHTMLPoziomaLinia full(0, 5, true);
    full.SetKlasaStyli(U("r"));
    full.SetWyrowanie(eWYROWNANIE::Right);
    EXPECT_EQ(full.GetHTML(), U("<hr class='r' height='5px' align='right' noshade='noshade'>"));
}
