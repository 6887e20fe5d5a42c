#pragma once

// The long 1080p H.264 clip of the editors' and the preview's speed goals:
// ten minutes of testsrc at 25 fps, a key frame every 10 s, made once with
// the ultrafast preset and kept in the build folder (benchmark-media).

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

namespace EditorMediaClip {

inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "kivoset_benchmarks";
    static char* argv[] = { name, nullptr };
    new QCoreApplication(argc, argv);
}

// The clip's path; empty when ffmpeg could not make it.
inline QString tenMinutes1080p()
{
    ensureApplication();
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../benchmark-media");
    const QString clip = QDir(folder).absoluteFilePath(QStringLiteral("ten-minutes-1080p.mp4"));
    if (QFile::exists(clip))
        return clip;
    QDir().mkpath(folder);
    const QString part = clip + QStringLiteral(".part");
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=1920x1080:rate=25:duration=600", "-c:v", "libx264",
            "-preset", "ultrafast", "-g", "250", "-pix_fmt", "yuv420p", "-f", "mp4", part });
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0 || !QFile::rename(part, clip))
        return {};
    return clip;
}

} // namespace EditorMediaClip
