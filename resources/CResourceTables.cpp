/*
 * Parses the two text tables of the resource library from their whole contents. Both readers split
 * on newline, drop a trailing carriage return, skip blank lines and lines starting with "#", and
 * stop at the first bad line with an error that names its 1-based number. A quoted text runs from
 * the first to the last double quote of its part of the line, so inner quotes need no escape.
 * Unescape then turns \n and \t into control characters and any other backslash pair into its
 * second character.
 */
#include "resources/CResourceTables.h"

namespace
{

bool IsCommentOrEmpty(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(u'#');
}

// The text between the first and the last double quote of the line part; false when unquoted.
bool TakeQuoted(QStringView part, QStringView& text)
{
    const qsizetype first = part.indexOf(u'"');
    const qsizetype last = part.lastIndexOf(u'"');
    // last <= first rejects a line with a single quote, where both indexes are equal.
    if (first < 0 || last <= first) {
        return false;
    }
    text = part.mid(first + 1, last - first - 1);
    return true;
}

QString LineError(int lineNo, const QString& what)
{
    return QStringLiteral("line %1: %2").arg(lineNo).arg(what);
}

} // namespace

QString CResourceTables::Unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash that is the last character has nothing to escape and is kept as it is.
        if (c != u'\\' || i + 1 == text.size()) {
            out.append(c);
            continue;
        }
        const QChar next = text[++i];
        if (next == u'n') {
            out.append(u'\n');
        } else if (next == u't') {
            out.append(u'\t');
        } else {
            out.append(next);
        }
    }
    return out;
}

bool CResourceTables::ParseStrings(const QString& content, QHash<int, QString>& strings, QString& error)
{
    const QList<QStringView> lines = QStringView(content).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QStringView line = lines[i];
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (IsCommentOrEmpty(line)) {
            continue;
        }
        const qsizetype tab = line.indexOf(u'\t');
        bool ok = false;
        // tab > 0 requires a non-empty id before the tab. With no tab, or with the tab first, ok
        // stays false and the line is rejected.
        const int id = tab > 0 ? line.left(tab).toInt(&ok) : 0;
        QStringView text;
        // Ids must lie in 0..65535. For example, 40483<TAB>"+" gives id 40483 with text "+";
        // anything after the last quote is ignored.
        if (!ok || id < 0 || id > 0xFFFF || !TakeQuoted(line.mid(tab + 1), text)) {
            error = LineError(i + 1, QStringLiteral("expected id, tab and a quoted text"));
            return false;
        }
        // A repeated id is an error rather than an overwrite, so one id never holds two texts.
        if (strings.contains(id)) {
            error = LineError(i + 1, QStringLiteral("string %1 given twice").arg(id));
            return false;
        }
        strings.insert(id, Unescape(text));
    }
    return true;
}

bool CResourceTables::ParseComboLists(const QString& content, const QStringList& countries,
                                      QList<SComboList>& lists, QString& error)
{
    const QList<QStringView> lines = QStringView(content).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QStringView line = lines[i];
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (IsCommentOrEmpty(line)) {
            continue;
        }
        // A header such as "[105: 5018]" opens a new list. The dialog id lies between "[" and the
        // colon; the space-separated control ids lie between the colon and the closing bracket.
        if (line.startsWith(u'[')) {
            const qsizetype colon = line.indexOf(u':');
            if (colon < 0 || !line.endsWith(u']')) {
                error = LineError(i + 1, QStringLiteral("expected [dialog: controls]"));
                return false;
            }
            SComboList list;
            bool ok = false;
            list.m_dialogId = line.mid(1, colon - 1).trimmed().toInt(&ok);
            const QStringView controls = line.mid(colon + 1, line.size() - colon - 2);
            for (QStringView control : controls.split(u' ', Qt::SkipEmptyParts)) {
                bool controlOk = false;
                list.m_controlIds.append(control.toInt(&controlOk));
                // One bad control id spoils the whole header, and a header with no controls is
                // refused as well.
                ok = ok && controlOk;
            }
            if (!ok || list.m_controlIds.isEmpty()) {
                error = LineError(i + 1, QStringLiteral("bad dialog or control id"));
                return false;
            }
            lists.append(list);
            continue;
        }
        // Items attach to the most recently opened list, so a header must come first.
        if (lists.isEmpty()) {
            error = LineError(i + 1, QStringLiteral("item before the first list"));
            return false;
        }
        if (line.trimmed() == u"@countries") {
            // The placeholder line appends the whole countries list in the order it was given, and
            // it may stand among other items.
            lists.last().m_items.append(countries);
            continue;
        }
        QStringView item;
        if (!TakeQuoted(line, item)) {
            error = LineError(i + 1, QStringLiteral("expected a quoted item"));
            return false;
        }
        lists.last().m_items.append(Unescape(item));
    }
    return true;
}
