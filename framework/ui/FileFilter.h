#pragma once

// The program's file filters and what the file dialogs need of them.
//
// The program writes a filter as "name|pattern|name|pattern||": pairs of a shown name and
// its patterns, patterns separated by ";" (spaces around them allowed), the list ended by
// an empty name. Qt wants "name (pattern pattern);;name (pattern)".

#include <QString>
#include <QStringList>

namespace FileFilter {

// One Qt filter entry per pair: "name (p1 p2)". A name that already ends with its own
// pattern group ("XML files (*.xml)") loses that group first, so it is not shown twice;
// "*.*" becomes "*" (every file, as the program means it, not only names with a dot).
// A pair without patterns is dropped; the list stops at the first empty name, so "||"
// ends it and "|*.*||" holds no entry (a dialog without filter shows every file anyway).
QStringList ToQtFilters(const QString& filter);

// The same joined with ";;", ready for QFileDialog; "" when there is no entry.
QString ToQtFilter(const QString& filter);

// path with "." + defaultExt appended when its file name has no extension; path itself
// when defaultExt or path is empty. defaultExt may be given with or without its dot.
QString AppendDefaultExtension(const QString& path, const QString& defaultExt);

} // namespace FileFilter
