#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One fixed item list of combo boxes: the same items for every listed control of the dialog.
struct SComboList
{
    int m_dialogId = 0;
    QList<int> m_controlIds;
    QStringList m_items;
};

// Readers of the resource library's text tables (string table and combo-box lists). Plain
// functions on the file contents, so a broken table is reported with its line, never half read.
class CResourceTables
{
public:
    // "id<TAB>"text"" lines; see data/strings.tsv. Returns false and sets error on a bad line
    // or a repeated id.
    static bool ParseStrings(const QString& content, QHash<int, QString>& strings, QString& error);

    // "[dialog: control ...]" followed by quoted items; "@countries" inserts countries.
    static bool ParseComboLists(const QString& content, const QStringList& countries, QList<SComboList>& lists,
                                QString& error);

    // Decodes \n, \t and \\ of a table text.
    static QString Unescape(QStringView text);
};
