#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace TestSupport {

// A scratch folder that lives for the whole test run and is removed at exit.
QString scratchDir();

// An empty folder of the running test in the scratch folder: `prefix` and
// the test's name.
QString testFolder(const QString& prefix);

// Makes (once per run) a small media file with ffmpeg's lavfi sources and
// returns its path. `name` is the file name inside the scratch folder,
// `ffmpegArgs` the arguments between "ffmpeg -y" and the output path.
QString makeMedia(const QString& name, const QStringList& ffmpegArgs);

// Runs a program by argv and returns its merged output.
QString runProgram(const QString& program, const QStringList& args, int* exitCode = nullptr);

bool haveProgram(const QString& program);

// Whether the installed ffmpeg lists `encoder` among its encoders (asked
// once per run).
bool haveEncoder(const QString& encoder);

// Writes a small program (a /bin/sh script with `body` after its first line)
// at `path`, with its run bit, and returns the path. Tests use such scripts to
// pretend to be ffmpeg or another tool.
QString writeScript(const QString& path, const QString& body);

// A second real ffmpeg, different from the system's: the static ffmpeg 4.1 of
// the npm package @ffmpeg-installer/linux-x64. Taken from
// $KIVOSET_SECOND_FFMPEG, else from the user's cache folder, where it is
// fetched with `npm pack` the first time. Empty when it cannot be had.
QString secondFFmpeg();

// Lets Qt events run until `done` returns true or `timeoutMs` have passed;
// returns the last answer of `done`.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 10000);

// ---- Runs in a child test program ----
// Some cases need a process of their own: one with a limit on the size of
// the files it writes, or one of an ordinary user where the tests run as
// root (root may write into read-only folders). The running test is started
// again, alone, in a child test program whose main() applies the settings
// before anything else runs. In the child, isChildRun() is true and the
// test body does the part that needs the settings.
struct ChildSettings {
    qint64 fileSizeLimitBytes = -1; // RLIMIT_FSIZE, with SIGXFSZ ignored; -1: none
    bool unprivileged = false; // drop to the user "nobody" when running as root
    QStringList environment; // extra NAME=value entries
};
struct ChildResult {
    bool passed = false; // the child ran and its test passed
    QString output; // what it printed
};
ChildResult runThisTestInChild(const ChildSettings& settings, int timeoutMs = 120000);
bool isChildRun();
bool runsAsRoot();
// Called first thing in main(): applies the settings a parent asked for.
void applyChildSettings();

} // namespace TestSupport

// Lets GoogleTest show texts as text in failure messages.
#include <ostream>
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
