#pragma once

// Whole-file text reading and writing and path queries of the Pindrel library.
//
// Text files are UTF-8; a file the writer creates (or empties) starts with the UTF-8
// byte-order mark, text appended to a file that has content gets none. On disk every line
// ends in CR LF. Reading strips the mark and the line ends and returns every line followed
// by a line feed. Paths accept "/" and "\" as separators.

#include <QString>

// Writes text to path: overwrite creates or empties the file (replacing it only once the new
// text is safely written), otherwise the text is appended. UTF-8, or the system code page
// when plain is set (no byte-order mark then). Each line feed is written as CR LF (a CR LF
// already in the text stays one line end). False when the file cannot be opened (silently)
// or written ("Unable to save file: %s" is shown).
bool _ZapiszDoPliku(const QString& path, const QString& text, bool overwrite = true, bool unused = false,
                    bool plain = false);

// Reads the whole file into text (emptied first): UTF-8 with or without the byte-order mark
// (a file that is not valid UTF-8 is read in the system code page), each line followed by a
// line feed. False, with "Unable to open file: %s" shown, when the file cannot be read.
bool _WczytajZPliku(const QString& path, QString& text, bool unused = false);

// True when path names something that exists and is not a folder.
bool FileExist(const QString& path);

// The path without its last element and the separator before it; a root keeps its
// separator ("/a/b.txt" -> "/a", "/b.txt" -> "/", "b.txt" -> "").
QString GetFileFolder(const QString& path);

// The last element of the path ("/a/b.txt" -> "b.txt").
QString GetFileNameOnly(const QString& path);
