#pragma once

// Running outside programs. A program is always started directly with an argument vector,
// never through a shell, so no character of a file name ("$", quotes, blanks) is
// interpreted. The child reads its standard input from /dev/null, runs in the C.UTF-8
// locale, and is ended and reaped when its time-out runs out.

#include <QByteArray>
#include <QString>
#include <QStringList>

// Time-out of ExecAndProcessOutput when the caller gives none: long enough to pack a big site.
inline constexpr int kExecTimeoutMs = 10 * 60 * 1000;

// Starts program with the arguments and waits for it to end, collecting everything it writes
// to standard output and standard error (merged, in the order written), decoded at the end as
// UTF-8 (or the system code page when it is not valid UTF-8) and appended to output. A program
// still running after timeoutMs is ended. True when the program could be started; callers
// judge success from the output.
bool ExecAndProcessOutput(const QString& program, const QStringList& arguments, QString& output,
                          int timeoutMs = kExecTimeoutMs);

// The same with the arguments as one text, split where blanks stand outside double quotes
// (the quotes group and are removed; nothing else is interpreted).
bool ExecAndProcessOutput(const QString& program, const QString& arguments, QString& output);

// Starts program with the command line (UTF-8, at most 260 characters; split like the text
// form above, a first word naming the program itself is taken as its own name) and waits for
// it to end, at most timeoutMs, after which the program is ended. True when it was started;
// otherwise "ERROR: CreateProcess failed!" is shown and the result is false.
bool _WinExec(const QString& program, const QByteArray& commandLine, int timeoutMs);
