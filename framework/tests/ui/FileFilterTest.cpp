/*
 * Table-driven tests of two helpers. One turns the program's pipe-separated file filters into Qt
 * name-filter syntax. The other appends a default extension to a chosen file name. Each row runs
 * under SCOPED_TRACE with its input, so a failing row names itself.
 */
#include "framework/ui/FileFilter.h"

#include <gtest/gtest.h>

TEST(FileFilter, ConvertsTheProgramsFiltersToQtFilters)
{
    struct Case
    {
        const char* filter;
        const char* expected;
    };
    // Each name|patterns pair becomes "name (patterns)", with ';' separators turned into spaces
    // and "*.*" into "*". Pairs are joined by ";;". A name already ending in the bracketed
    // wildcard list is kept, with a space added before the bracket if missing. Reading stops at
    // "||", at an empty name or at the end of the text.
    const Case kCases[] = {
        {"XML files (*.xml)|*.xml||", "XML files (*.xml)"},
        {"Korvex (*.vaz;*.swwx)|*.vaz;*.swwx|All files (*.*)|*.*||", "Korvex (*.vaz *.swwx);;All files (*)"},
        {"image file |*.bmp; *.jpg; *.gif|All files (*.*)|*.*||", "image file (*.bmp *.jpg *.gif);;All files (*)"},
        {"JPEG files |*.jpg||", "JPEG files (*.jpg)"},
        {"Icon Files(*.ico)|*.ico|All Files(*.*)|*.*||", "Icon Files (*.ico);;All Files (*)"},
        {"(*.sst)|*.sst||", "(*.sst)"},
        {"|*.*||", ""},                                                   // an empty name ends the list
        {"Files .dra (*.DRA)|*.DRA||", "Files .dra (*.DRA)"},
        {"Korvex (tournament)|*.vaz||", "Korvex (tournament) (*.vaz)"},   // a group without wildcards is name
        {"PDN (*.pdn)|*.pdn", "PDN (*.pdn)"},                             // the closing "||" missing
        {"A|*.a||B|*.b||", "A (*.a)"},                                     // nothing after the end
        {"No patterns||", ""},
        {"Odd|", ""},
        {"", ""},
    };
    // Each row converts its input and compares the result with the expected Qt filter text.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(FileFilter::ToQtFilter(QString::fromUtf8(c.filter)), QString::fromUtf8(c.expected));
    }
}

TEST(FileFilter, AppendsTheDefaultExtensionOnlyToNamesWithoutOne)
{
    struct Case
    {
        const char* path;
        const char* ext;
        const char* expected;
    };
    // An extension is added only when the last path component has no dot, whatever its case. A
    // leading dot in the extension is not doubled. Empty paths, empty extensions and paths ending
    // in a slash come back unchanged.
    const Case kCases[] = {
        {"/tmp/report", "txt", "/tmp/report.txt"},
        {"/tmp/report", ".txt", "/tmp/report.txt"},
        {"/tmp/report.TXT", "txt", "/tmp/report.TXT"},
        {"/tmp/report.csv", "txt", "/tmp/report.csv"},
        {"/tmp/my.folder/report", "sst", "/tmp/my.folder/report.sst"},  // a dot in the folder does not count
        {"/tmp/report", "", "/tmp/report"},
        {"", "txt", ""},
        {"/tmp/", "txt", "/tmp/"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileFilter::AppendDefaultExtension(QString::fromUtf8(c.path), QString::fromUtf8(c.ext)),
                  QString::fromUtf8(c.expected));
    }
}
