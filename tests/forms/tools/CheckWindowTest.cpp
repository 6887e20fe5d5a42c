// The check window: its three command lines, a good and a damaged file
// checked, the loudness of a sine clip against plain ffmpeg's, a stop that
// ends its process, and the close that waits for the run.

#include "forms/tools/WindowCheckIntegrity.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Paths.h"
#include "support/InstalledFFmpeg.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <csignal>
#include <gtest/gtest.h>

namespace {

class CheckWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        folder = TestSupport::testFolder(QStringLiteral("check"));
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        InstalledFFmpeg::drop();
        Properties::resetToProgramStart();
    }

    // Makes an item of `source` the selected one.
    static void select(const QString& source)
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(source);
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
    }

    static WindowCheckIntegrity& window() { return FormWindow::instance<WindowCheckIntegrity>(); }

    // Presses `button`, waits for the run to end and returns what ffmpeg
    // printed between the start text and the closing text.
    static QString run(PushButton& button, const QString& idleCaption)
    {
        button.press();
        EXPECT_TRUE(window().dongIntegrityCheck);
        EXPECT_TRUE(TestSupport::waitFor([&] { return button.caption() == idleCaption; }, 120000));
        return window().TextAreaOutput.text();
    }

    QString folder;
};

} // namespace

TEST_F(CheckWindow, CommandLines)
{
    using Run = WindowCheckIntegrity::Run;
    const QString ffmpeg = QStringLiteral("/usr/local/bin/ffmpeg");
    const QString source = QStringLiteral("/Volumes/Media/my clip.mov");
    const struct {
        Run run;
        int row;
        const char* line;
    } cases[] = {
        { Run::Integrity, 4,
            "/usr/local/bin/ffmpeg -v debug -i /Volumes/Media/my\\ clip.mov -hide_banner -f null /dev/null" },
        { Run::Integrity, 0,
            "/usr/local/bin/ffmpeg -v error -i /Volumes/Media/my\\ clip.mov -hide_banner -f null /dev/null" },
        { Run::Integrity, 3,
            "/usr/local/bin/ffmpeg -v verbose -i /Volumes/Media/my\\ clip.mov -hide_banner -f null /dev/null" },
        { Run::ErrorDetect, 0,
            "/usr/local/bin/ffmpeg -err_detect compliant -i /Volumes/Media/my\\ clip.mov -hide_banner -f null "
            "/dev/null" },
        { Run::Loudness, 0,
            "/usr/local/bin/ffmpeg -nostats -i /Volumes/Media/my\\ clip.mov -filter_complex ebur128=peak=true -f "
            "null -" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(WindowCheckIntegrity::commandLine(c.run, ffmpeg, source, c.row), QString::fromLatin1(c.line));
    }
    EXPECT_EQ(window().PopupMenuLogType1.text(), "Show everything, including debugging information");
    EXPECT_EQ(WindowCheckIntegrity::levelWord(1), "warning");
    EXPECT_EQ(WindowCheckIntegrity::levelWord(2), "info");
}

TEST_F(CheckWindow, IntegrityCheckListsTheErrorsOfADamagedFile)
{
    if (!InstalledFFmpeg::use())
        GTEST_SKIP() << "ffmpeg is not installed";
    const QString good = TestSupport::makeMedia(QStringLiteral("check-good.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=2", "-c:v", "libx264", "-preset", "ultrafast",
            "-g", "10" });
    ASSERT_FALSE(good.isEmpty());
    // The same clip with a run of garbage in its middle.
    const QString damaged = folder + QStringLiteral("/damaged.mkv");
    ASSERT_TRUE(QFile::copy(good, damaged));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    QByteArray garbage(int(size / 20), '\0');
    QRandomGenerator random(7);
    for (char& c : garbage)
        c = char(random.bounded(256));
    file.seek(size * 2 / 5);
    file.write(garbage);
    file.close();

    WindowCheckIntegrity& w = window();
    w.PopupMenuLogType1.setSelectedRowIndex(0); // errors only
    const QString start = QStringLiteral("Please wait.. Checking in progress. This can take a while.\n\n");
    const QString end = QStringLiteral("\n\n\nFinished checking file.");

    select(good);
    QString text = run(w.PushButton1, QStringLiteral("Check Integrity"));
    EXPECT_EQ(text, start + end);

    select(damaged);
    text = run(w.PushButton1, QStringLiteral("Check Integrity"));
    ASSERT_TRUE(text.startsWith(start) && text.endsWith(end)) << text.toStdString();
    const QString listed = text.mid(start.size(), text.size() - start.size() - end.size());
    EXPECT_FALSE(listed.trimmed().isEmpty());
    EXPECT_TRUE(listed.contains(QStringLiteral("[h264"), Qt::CaseInsensitive)
        || listed.contains(QStringLiteral("error"), Qt::CaseInsensitive))
        << listed.toStdString();

    // Error detection of the damaged file speaks as well; while it ran the
    // integrity check waited disabled.
    w.PushButton2.press();
    EXPECT_FALSE(w.PushButton1.enabled());
    EXPECT_FALSE(w.PushButton3.enabled());
    EXPECT_EQ(w.PushButton2.caption(), "Stop Checking");
    ASSERT_TRUE(TestSupport::waitFor([&] { return w.PushButton2.caption() == "Error Detect"; }, 120000));
    EXPECT_TRUE(w.PushButton1.enabled());
    EXPECT_TRUE(w.TextAreaOutput.text().endsWith(end));
    EXPECT_GT(w.TextAreaOutput.text().size(), start.size() + end.size());
    EXPECT_FALSE(w.dongIntegrityCheck);
}

TEST_F(CheckWindow, LoudnessOfASineMatchesPlainFFmpeg)
{
    if (!InstalledFFmpeg::use())
        GTEST_SKIP() << "ffmpeg is not installed";
    const QString sine = TestSupport::makeMedia(QStringLiteral("check-sine.wav"),
        { "-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=48000:duration=2", "-af", "volume=-6dB" });
    ASSERT_FALSE(sine.isEmpty());
    select(sine);
    const QString text = run(window().PushButton3, QStringLiteral("Analyse Loudness"));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\n\nFinished Analyse file.")));
    const QRegularExpression integrated(QStringLiteral("Integrated loudness:\\s*I:\\s*(-?[0-9.]+) LUFS"));
    const QRegularExpressionMatch ours = integrated.match(text);
    ASSERT_TRUE(ours.hasMatch()) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("True peak:")));

    const QString plain = TestSupport::runProgram(QStringLiteral("ffmpeg"),
        { "-hide_banner", "-nostats", "-i", sine, "-filter_complex", "ebur128=peak=true", "-f", "null", "-" });
    const QRegularExpressionMatch theirs = integrated.match(plain);
    ASSERT_TRUE(theirs.hasMatch()) << plain.toStdString();
    EXPECT_NEAR(ours.captured(1).toDouble(), theirs.captured(1).toDouble(), 0.5);
}

TEST_F(CheckWindow, StopEndsTheRunAndItsProcessAndTheWindowWaitsForIt)
{
    // An ffmpeg that never ends by itself and does not listen to "q".
    const QString script = TestSupport::writeScript(folder + QStringLiteral("/ffmpeg"),
        QStringLiteral("echo $$ > '") + folder
            + QStringLiteral("/pid'\nwhile :; do echo 'size=N/A time=00:00:01.00'; sleep 0.2; done\n"));
    Properties::FFmpegPath = FileRef(script);
    select(folder + QStringLiteral("/clip.mov"));
    WindowCheckIntegrity& w = window();
    w.show();
    w.TextAreaOutput.setText(QStringLiteral("an earlier run's text"));
    w.PushButton3.press();
    EXPECT_EQ(w.PushButton3.caption(), "Stop Analysing");
    EXPECT_FALSE(w.PushButton2.enabled());
    ASSERT_TRUE(TestSupport::waitFor([&] { return w.TextAreaOutput.text().contains("time=00:00:01.00"); }, 30000));
    EXPECT_TRUE(w.TextAreaOutput.text().startsWith("Please wait.. Checking in progress."));

    // Neither the close button nor Escape closes it while the run goes.
    w.close();
    w.Event_KeyDown(QChar(27));
    EXPECT_TRUE(w.shown());

    QFile pidFile(folder + QStringLiteral("/pid"));
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const pid_t pid = pid_t(pidFile.readAll().trimmed().toLongLong());
    w.PushButton3.press(); // "Stop Analysing"
    EXPECT_TRUE(w.stoppen);
    ASSERT_TRUE(TestSupport::waitFor([&] { return w.PushButton3.caption() == "Analyse Loudness"; }, 30000));
    EXPECT_TRUE(w.TextAreaOutput.text().endsWith("\n\n\nAnalyse cancelled by user."));
    EXPECT_NE(::kill(pid, 0), 0);
    EXPECT_FALSE(w.stoppen);
    EXPECT_FALSE(w.dongIntegrityCheck);
    EXPECT_TRUE(w.PushButton2.enabled());

    // Idle, Escape closes it, and it opens again as new.
    w.PopupMenuLogType1.setSelectedRowIndex(1);
    w.Event_KeyDown(QChar(27));
    EXPECT_FALSE(w.shown());
    w.show();
    EXPECT_EQ(w.TextAreaOutput.text(), "");
    EXPECT_EQ(w.PopupMenuLogType1.SelectedRowIndex(), 4);
}
