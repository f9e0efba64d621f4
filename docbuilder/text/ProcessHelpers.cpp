/*
 * Starts programs with QProcess from an argument vector. Prepare sets the environment, a null
 * standard input, the program and its arguments for both entry points, and WaitOrEnd bounds the
 * wait. ExecAndProcessOutput collects the merged output once the program has ended. _WinExec sends
 * the output to the null device and reports only whether the program could be started.
 */
#include "docbuilder/text/ProcessHelpers.h"

#include "docbuilder/text/ErrorReport.h"
#include "docbuilder/text/FileHelpers.h"
#include "framework/text/CodePage.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringDecoder>

namespace {

constexpr int kMaxCommandLine = 260;

void Prepare(QProcess& process, const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProgram(program);
    process.setArguments(arguments);
}

// Waits for the end of the program; one still running after the time-out is killed and
// reaped, so no zombie stays behind.
void WaitOrEnd(QProcess& process, int timeoutMs)
{
    // The state check kills only a process that is still running; a process already finished when
    // waitForFinished fails is left alone. After kill, the wait has no limit, so the process is
    // reaped.
    if (!process.waitForFinished(timeoutMs) && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(-1);
    }
}

QString DecodeOutput(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        text = CodePage::FromSystem(bytes);
    }
    return text;
}

} // namespace

bool ExecAndProcessOutput(const QString& program, const QStringList& arguments, QString& output, int timeoutMs)
{
    QProcess process;
    Prepare(process, program, arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QIODevice::ReadOnly);
    // Waits without limit for the start; on failure output is left untouched.
    if (!process.waitForStarted(-1)) {
        return false;
    }
    WaitOrEnd(process, timeoutMs);
    // Everything is read in one go after the end and appended to whatever output already holds.
    output.append(DecodeOutput(process.readAll()));
    return true;
}

bool ExecAndProcessOutput(const QString& program, const QString& arguments, QString& output)
{
    return ExecAndProcessOutput(program, QProcess::splitCommand(arguments), output);
}

bool _WinExec(const QString& program, const QByteArray& commandLine, int timeoutMs)
{
    const QString line = CodePage::FromUtf8(commandLine);
    QStringList arguments = QProcess::splitCommand(line);
    // With program "/usr/bin/7za", a line "7za a x.zip" gives the arguments ["a", "x.zip"].
    if (!arguments.isEmpty()
        && (arguments.first() == program || arguments.first() == GetFileNameOnly(program))) {
        arguments.removeFirst();
    }
    bool started = false;
    // A line over 260 characters is never started and takes the same failure path as a start that
    // fails.
    if (line.size() <= kMaxCommandLine) {
        QProcess process;
        Prepare(process, program, arguments);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(QIODevice::ReadOnly);
        started = process.waitForStarted(-1);
        if (started) {
            WaitOrEnd(process, timeoutMs);
        }
    }
    if (!started) {
        Pindrel::Detail::ReportError(QStringLiteral("ERROR: CreateProcess failed!"));
    }
    return started;
}
