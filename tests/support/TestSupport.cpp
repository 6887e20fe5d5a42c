#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace TestSupport {

QString scratchDir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kivoset-test-XXXXXX"));
    return dir.path();
}

QString testFolder(const QString& prefix)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString folder = scratchDir() + QLatin1Char('/') + prefix + QString::fromLatin1(info ? info->name() : "");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

QString runProgram(const QString& program, const QStringList& args, int* exitCode)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(120000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

QString makeMedia(const QString& name, const QStringList& ffmpegArgs)
{
    const QString path = scratchDir() + QLatin1Char('/') + name;
    if (QFileInfo(path).size() > 0)
        return path;
    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y")};
    args << ffmpegArgs << path;
    int rc = 0;
    runProgram(QStringLiteral("ffmpeg"), args, &rc);
    return rc == 0 ? path : QString();
}

bool haveProgram(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

bool haveEncoder(const QString& encoder)
{
    static const QString list
        = runProgram(QStringLiteral("ffmpeg"), { QStringLiteral("-hide_banner"), QStringLiteral("-encoders") });
    return list.contains(QLatin1Char(' ') + encoder + QLatin1Char(' '));
}

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    tick.start(10);
    loop.exec();
    return done();
}

QString writeScript(const QString& path, const QString& body)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write("#!/bin/sh\n" + body.toUtf8() + "\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::ExeOther);
    return path;
}

QString secondFFmpeg()
{
    const QString given = qEnvironmentVariable("KIVOSET_SECOND_FFMPEG");
    if (!given.isEmpty())
        return QFileInfo(given).isExecutable() ? given : QString();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/kivoset-tests/ffmpeg-installer-linux-x64");
    const QString program = folder + QStringLiteral("/package/ffmpeg");
    if (QFileInfo(program).isExecutable())
        return program;
    if (!haveProgram(QStringLiteral("npm")) || !haveProgram(QStringLiteral("tar")))
        return {};
    QDir().mkpath(folder);
    QProcess npm;
    npm.setWorkingDirectory(folder);
    npm.setProcessChannelMode(QProcess::MergedChannels);
    npm.start(QStringLiteral("npm"), { QStringLiteral("pack"), QStringLiteral("@ffmpeg-installer/linux-x64") });
    if (!npm.waitForFinished(180000) || npm.exitCode() != 0)
        return {};
    const QString archive = QString::fromUtf8(npm.readAll()).trimmed().section(QLatin1Char('\n'), -1).trimmed();
    int rc = -1;
    runProgram(QStringLiteral("tar"),
        { QStringLiteral("-xzf"), folder + QLatin1Char('/') + archive, QStringLiteral("-C"), folder }, &rc);
    QFile::remove(folder + QLatin1Char('/') + archive);
    return rc == 0 && QFileInfo(program).isExecutable() ? program : QString();
}

namespace {
    const char* const kChildVariable = "KIVOSET_TEST_CHILD";
    const char* const kFileSizeLimitVariable = "KIVOSET_TEST_CHILD_FILE_SIZE_LIMIT";
    const char* const kUnprivilegedVariable = "KIVOSET_TEST_CHILD_UNPRIVILEGED";
} // namespace

bool isChildRun() { return qEnvironmentVariableIsSet(kChildVariable); }

bool runsAsRoot() { return geteuid() == 0; }

void applyChildSettings()
{
    if (!isChildRun())
        return;
    bool ok = false;
    const qint64 limit = qEnvironmentVariable(kFileSizeLimitVariable).toLongLong(&ok);
    if (ok && limit >= 0) {
        // Writing past the limit then fails with EFBIG instead of ending the
        // program.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit size { rlim_t(limit), rlim_t(limit) };
        if (setrlimit(RLIMIT_FSIZE, &size) != 0) {
            std::perror("setrlimit");
            std::exit(2);
        }
    }
    if (qEnvironmentVariableIsSet(kUnprivilegedVariable) && geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        const gid_t gid = nobody ? nobody->pw_gid : 65534;
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) {
            std::perror("dropping to the user nobody");
            std::exit(2);
        }
        // The user has no home of its own: the child gets one for its run.
        static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/kivoset-test-home-XXXXXX"));
        qputenv("HOME", home.path().toUtf8());
    }
}

ChildResult runThisTestInChild(const ChildSettings& settings, int timeoutMs)
{
    ChildResult result;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info)
        return result;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    if (settings.fileSizeLimitBytes >= 0)
        environment.insert(
            QString::fromLatin1(kFileSizeLimitVariable), QString::number(settings.fileSizeLimitBytes));
    if (settings.unprivileged)
        environment.insert(QString::fromLatin1(kUnprivilegedVariable), QStringLiteral("1"));
    for (const QString& entry : settings.environment)
        environment.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setWorkingDirectory(QDir::tempPath());
    const QString filter = QStringLiteral("--gtest_filter=%1.%2")
                               .arg(QString::fromLatin1(info->test_suite_name()), QString::fromLatin1(info->name()));
    child.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(), { filter });
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished(5000);
    }
    result.output = QString::fromUtf8(child.readAll());
    result.passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && result.output.contains(QStringLiteral("[  PASSED  ] 1 test"));
    return result;
}

} // namespace TestSupport
