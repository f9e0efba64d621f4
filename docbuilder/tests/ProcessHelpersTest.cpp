/*
 * Tests the two process helpers by running small shell scripts written into a temporary directory.
 * ExecAndProcessOutput runs a program with arguments, appends its merged standard output and error
 * to a string, and returns whether the program started. _WinExec runs a program with a command
 * line and a time-out, and reports failures through the current IUiServices. The tests cover
 * argument passing, output decoding, missing programs, and ending programs that outlive their
 * time-out.
 */
#include "docbuilder/text/ProcessHelpers.h"

#include "framework/ui/CRecordingUiServices.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

namespace {

// Builds a QString from a UTF-8 literal for expected outputs.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Writes an executable shell script and returns its path.
QString MakeScript(const QTemporaryDir& dir, const char* name, const QByteArray& body)
{
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n" + body);
    file.close();
    // Owner read, write and execute permission let the helpers run the script directly.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

} // namespace

TEST(ExecAndProcessOutput, MergesOutputAndErrorInOrder)
{
    QTemporaryDir dir;
    const QString script = MakeScript(dir, "talk.sh", "echo out1\necho err1 >&2\necho out2\necho err2 >&2\n");
    QString output = U("kept:");
    // The output is appended to what the string already holds.
    ASSERT_TRUE(ExecAndProcessOutput(script, QStringList(), output));
    EXPECT_EQ(output, U("kept:out1\nerr1\nout2\nerr2\n"));
}

TEST(ExecAndProcessOutput, ArgumentsReachTheProgramUninterpreted)
{
    QTemporaryDir dir;
    const QString script = MakeScript(dir, "args.sh", "for a in \"$@\"; do printf '[%s]' \"$a\"; done\n");
    QString output;
    // Each list entry reaches the script as one argument, with no shell expansion of $, backquotes
    // or quotes.
    ASSERT_TRUE(ExecAndProcessOutput(script, {U("a$1b"), U("cardf_z$12.html"), U("two words"), U("`id`"), U("\"q\"")},
                                     output));
    EXPECT_EQ(output, U("[a$1b][cardf_z$12.html][two words][`id`][\"q\"]"));

    // The one-text form groups by double quotes and interprets nothing else.
    output.clear();
    ASSERT_TRUE(ExecAndProcessOutput(script, U("x -o\"/tmp/a b\" \"c$HOME\" $PATH"), output));
    EXPECT_EQ(output, U("[x][-o/tmp/a b][c$HOME][$PATH]"));
}

TEST(ExecAndProcessOutput, ReadsNothingFromTheTerminalAndDecodesUtf8Once)
{
    QTemporaryDir dir;
    // Reading standard input ends at once (it is /dev/null); the long UTF-8 output crosses any
    // buffer boundary in the middle of a character.
    const QString script = MakeScript(dir, "read.sh",
                                      "cat\n"
                                      "i=0; while [ $i -lt 20000 ]; do printf '\xC5\x81'; i=$((i+1)); done\n");
    QString output;
    ASSERT_TRUE(ExecAndProcessOutput(script, QStringList(), output));
    EXPECT_EQ(output, QString(20000, QChar(0x0141)));
}

TEST(ExecAndProcessOutput, MissingProgramIsNotStarted)
{
    QString output = U("untouched");
    EXPECT_FALSE(ExecAndProcessOutput(U("/nonexistent/program"), QStringList(), output));
    EXPECT_EQ(output, U("untouched"));
}

TEST(ExecAndProcessOutput, ProgramPastItsTimeOutIsEndedAndReaped)
{
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(U("pid"));
    // The script writes its own process id and then execs sleep, so that id stays the sleeper's.
    const QString script = MakeScript(dir, "sleep.sh", "echo started\necho $$ > \"$1\"\nexec sleep 600\n");
    QString output;
    // The fourth argument is the time-out; the call still returns true when the program had to be
    // ended.
    ASSERT_TRUE(ExecAndProcessOutput(script, {pidFile}, output, 300));
    EXPECT_EQ(output, U("started\n"));

    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const pid_t pid = static_cast<pid_t>(file.readAll().trimmed().toLongLong());
    ASSERT_GT(pid, 0);
    // Ended and reaped: not even a zombie of it is left.
    errno = 0;
    EXPECT_EQ(::kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST(WinExec, StartsWaitsAndEndsAtTimeOut)
{
    QTemporaryDir dir;
    const QString mark = dir.filePath(U("mark $1"));
    const QString script = MakeScript(dir, "touch.sh", "touch \"$1\"\n");
    // The first word names the program itself, as in a command line.
    const QByteArray line = "touch.sh \"" + mark.toUtf8() + "\"";
    // With -1 the call waits for the script to finish, so the mark file exists on return.
    EXPECT_TRUE(_WinExec(script, line, -1));
    EXPECT_TRUE(QFile::exists(mark));

    const QString sleeper = MakeScript(dir, "sleep.sh", "exec sleep 600\n");
    // A program that outlives its time-out still counts as started.
    EXPECT_TRUE(_WinExec(sleeper, QByteArray(), 200));

    CRecordingUiServices ui;
    IUiServices::SetCurrent(&ui);
    EXPECT_FALSE(_WinExec(U("/nonexistent/program"), QByteArray(), 100));
    EXPECT_FALSE(_WinExec(script, QByteArray(300, 'x'), 100));  // command line too long
    // The recording services are unset before the checks so that no later code reaches this stack
    // object.
    IUiServices::SetCurrent(nullptr);
    // Each of the two failures records one message.
    ASSERT_EQ(ui.Messages().size(), 2);
    EXPECT_EQ(ui.Messages().at(0).text, U("ERROR: CreateProcess failed!"));
}
