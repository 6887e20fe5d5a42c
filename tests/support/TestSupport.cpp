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

} // namespace TestSupport
