/*
 * Runs a program as a child process and hands back its exit code and both output streams; the
 * vtforms variants go through RunProgram with the path beside the test executable.
 */
#include "support/run_program.h"

#include <QCoreApplication>
#include <QProcess>

#include <sys/resource.h>

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::function<void()>& limit)
{
    constexpr int kPatienceMs = 240'000;

    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);

    QProcess process;
    if (limit)
        process.setChildProcessModifier(limit);
    process.start(QString::fromStdString(program), list);
    // A program that reads its standard input meets the end at once instead of waiting.
    process.closeWriteChannel();
    // A failed start, a crash and four minutes without an end all give -1.
    const bool ended = process.waitForFinished(kPatienceMs) && process.exitStatus() == QProcess::NormalExit;
    return {ended ? process.exitCode() : -1, process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

std::string VtformsPath()
{
    return QCoreApplication::applicationDirPath().toStdString() + "/vtforms";
}

ProgramResult RunVtforms(const std::vector<std::string>& arguments)
{
    return RunProgram(VtformsPath(), arguments);
}

ProgramResult RunVtformsWithRoom(std::size_t bytes, const std::vector<std::string>& arguments)
{
    // Set in the child, the limit leaves the test process itself unrestricted.
    return RunProgram(VtformsPath(), arguments, [bytes] {
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
}
