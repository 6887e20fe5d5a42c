#include "platform/RunningProcesses.h"
#include "platform/Process.h"
#include "platform/ShellWords.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Starts `program` with `arguments` in a Process of its own.
std::unique_ptr<Process> startProgram(const QString& program, const QString& arguments)
{
    auto process = std::make_unique<Process>();
    Command command;
    command.program = program;
    command.arguments = arguments;
    EXPECT_TRUE(process->start(command, Process::Output::Merged, Process::Input::None))
        << process->errorText().toStdString();
    return process;
}

// Waits until some process carries `name` (or no longer does).
bool waitForName(const QString& name, bool present)
{
    return TestSupport::waitFor([&] { return RunningProcesses::anyNamed(name) == present; }, 5000);
}

} // namespace

// A program is found by its own name while it runs, whether it is a binary
// or a script and whether its name fits the kernel's 15 bytes or not; a
// name that only begins like it does not count.
TEST(RunningProcessesTest, FindsARunningProgramByItsFullName)
{
    const QString folder = TestSupport::scratchDir() + QStringLiteral("/running-processes");
    QDir().mkpath(folder);

    struct Case {
        const char* name;
        QString fileName;
        bool script;
    };
    const Case cases[] = {
        { "binary, short name", QStringLiteral("kvplayer"), false },
        { "binary, long name with a blank", QStringLiteral("Kivoset Test Player Long"), false },
        { "script, long name with a blank", QStringLiteral("Kivoset Script Player"), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + QLatin1Char('/') + c.fileName;
        QFile::remove(path);
        if (c.script)
            TestSupport::writeScript(path, QStringLiteral("sleep 30\n"));
        else
            ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), path));
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeUser);

        EXPECT_FALSE(RunningProcesses::anyNamed(c.fileName));
        auto process = startProgram(path, c.script ? QString() : QStringLiteral("30"));
        ASSERT_TRUE(waitForName(c.fileName, true));
        EXPECT_FALSE(RunningProcesses::anyNamed(c.fileName.left(c.fileName.size() - 1)));

        const QList<qint64> ids = process->processIds();
        ASSERT_FALSE(ids.isEmpty());
        EXPECT_EQ(RunningProcesses::nameOf(ids.first()), c.fileName);
        bool listed = false;
        for (const RunningProcesses::Entry& entry : RunningProcesses::list())
            listed = listed || (entry.pid == ids.first() && entry.name == c.fileName);
        EXPECT_TRUE(listed);

        process->stop();
        EXPECT_TRUE(waitForName(c.fileName, false));
    }
}

// A program that has ended but whose parent has not collected it yet (a
// zombie) is no longer running.
TEST(RunningProcessesTest, AnEndedProgramDoesNotCountAsRunning)
{
    const QString path = TestSupport::scratchDir() + QStringLiteral("/Kivoset Ending Player");
    TestSupport::writeScript(path, QStringLiteral("sleep 0.3\n"));
    auto process = startProgram(path, QString());
    const qint64 pid = process->processIds().value(0);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(waitForName(QStringLiteral("Kivoset Ending Player"), true));
    // The Process object keeps the ended program uncollected until stop().
    ASSERT_TRUE(TestSupport::waitFor([&] { return RunningProcesses::nameOf(pid).isEmpty(); }, 5000));
    EXPECT_TRUE(QFile::exists(QStringLiteral("/proc/%1").arg(pid)));
    EXPECT_FALSE(RunningProcesses::anyNamed(QStringLiteral("Kivoset Ending Player")));
    process->stop();
}
