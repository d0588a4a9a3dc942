#include "support/run_program.h"

#include <QCoreApplication>
#include <QProcess>

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    constexpr int kPatienceMs = 240'000;

    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);

    QProcess process;
    process.start(QString::fromStdString(program), list);
    process.closeWriteChannel();
    const bool ended = process.waitForFinished(kPatienceMs) && process.exitStatus() == QProcess::NormalExit;
    return {ended ? process.exitCode() : -1, process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

ProgramResult RunVtforms(const std::vector<std::string>& arguments)
{
    return RunProgram(QCoreApplication::applicationDirPath().toStdString() + "/vtforms", arguments);
}
