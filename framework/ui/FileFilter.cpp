/*
 * Converts filters written as alternating name and pattern fields separated by '|' into Qt's "Name
 * (pat1 pat2)" entries, joined with ";;" when a single string is wanted. Patterns are normalized
 * and deduplicated, and a pattern group already in the name is dropped so it is not shown twice.
 * AppendDefaultExtension adds an extension only to a file name that has no dot.
 */
#include "framework/ui/FileFilter.h"

namespace FileFilter {

namespace {

// "*.txt; *.*;*.txt" gives "*.txt" and "*": trimmed, empty parts dropped, "*.*" turned into "*",
// and repeats dropped keeping the first order.
QStringList SplitPatterns(const QString& patterns)
{
    QStringList result;
    for (const QString& part : patterns.split(QLatin1Char(';'))) {
        QString pattern = part.trimmed();
        if (pattern.isEmpty()) {
            continue;
        }
        if (pattern == QLatin1String("*.*")) {
            pattern = QStringLiteral("*");
        }
        if (!result.contains(pattern)) {
            result.append(pattern);
        }
    }
    return result;
}

// "XML files (*.xml)" -> "XML files"; a trailing group that holds no wildcard is part of
// the name and stays.
QString NameWithoutPatternGroup(const QString& name)
{
    QString trimmed = name.trimmed();
    if (!trimmed.endsWith(QLatin1Char(')'))) {
        return trimmed;
    }
    const qsizetype open = trimmed.lastIndexOf(QLatin1Char('('));
    if (open < 0) {
        return trimmed;
    }
    // Takes the text between the last '(' and the closing ')'.
    const QString group = trimmed.mid(open + 1, trimmed.size() - open - 2);
    if (!group.contains(QLatin1Char('*')) && !group.contains(QLatin1Char('?'))) {
        return trimmed;
    }
    return trimmed.left(open).trimmed();
}

} // namespace

QStringList ToQtFilters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // A name with no pattern field after it is dropped, and an empty name stops the loop:
    // "Text|*.txt|All|*.*||" gives "Text (*.txt)" and "All (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts.at(i);
        const QString& patterns = parts.at(i + 1);
        if (name.isEmpty()) {
            break;
        }
        const QStringList list = SplitPatterns(patterns);
        if (list.isEmpty()) {
            continue;
        }
        const QString shownName = NameWithoutPatternGroup(name);
        const QString group = QLatin1Char('(') + list.join(QLatin1Char(' ')) + QLatin1Char(')');
        // When only a pattern group was given as the name, the entry is just the group.
        result.append(shownName.isEmpty() ? group : shownName + QLatin1Char(' ') + group);
    }
    return result;
}

QString ToQtFilter(const QString& filter)
{
    return ToQtFilters(filter).join(QStringLiteral(";;"));
}

QString AppendDefaultExtension(const QString& path, const QString& defaultExt)
{
    QString ext = defaultExt.trimmed();
    // ".txt" and "txt" give the same result.
    while (ext.startsWith(QLatin1Char('.'))) {
        ext.remove(0, 1);
    }
    if (path.isEmpty() || ext.isEmpty()) {
        return path;
    }
    // Only '/' separates folders; without one, lastIndexOf gives -1 and the whole path is the file
    // name, while a path ending in '/' has an empty name and stays unchanged.
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('.'))) {
        return path;
    }
    return path + QLatin1Char('.') + ext;
}

} // namespace FileFilter
