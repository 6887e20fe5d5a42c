// The ffmpeg manager: its program list, removing programs (our own copies
// deleted, the system's only taken off the list), and the diagnostics report
// with its columns, judged against fixed outputs, a fake ffmpeg and the real
// one.

#include "forms/tools/FFmpegDiagnostics.h"
#include "forms/tools/WindowAddFFmpeg.h"
#include "forms/tools/WindowFFmpegManager.h"

#include "core/FFmpegCapabilities.h"
#include "core/Preferences.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Every line of a report: the outcome starts at column 47, "Could not test" at 50.
void expectColumns(const QString& report)
{
    const QStringList lines = report.split(u'\n');
    ASSERT_TRUE(report.endsWith(u'\n'));
    for (const QString& line : lines.mid(4)) {
        if (line.isEmpty())
            continue;
        SCOPED_TRACE(line.toStdString());
        const bool couldNot = line.endsWith(QStringLiteral("Could not test"));
        const int column = couldNot ? 49 : 46;
        ASSERT_GT(line.size(), column);
        EXPECT_NE(line.at(column), u' ');
        EXPECT_TRUE(line.at(column - 1) == u' ');
    }
}

TEST(FFmpegDiagnostics, ReportFromFixedOutputs)
{
    FFmpegDiagnostics::Outputs outputs;
    outputs.programName = QStringLiteral("ffmpeg");
    outputs.fileOutput = QStringLiteral("/usr/bin/ffmpeg: ELF 64-bit LSB pie executable, x86-64, version 1 (SYSV)");
    outputs.codecs = QStringLiteral("configuration: --enable-libass --enable-libfreetype --enable-libmp3lame\n"
                                    " DEV.LS h264  H.264 (encoders: libx264 h264_vaapi h264_nvenc)\n"
                                    " DEV.L. hevc  H.265 (encoders: libx265)\n"
                                    " DEV.L. mpeg4 MPEG-4 part 2\n"
                                    " DEV.L. vp9   (encoders: libvpx-vp9)\n"
                                    " DEA.L. aac   AAC (encoders: aac aac_at)\n");
    outputs.filters = QStringLiteral(" ... drawtext          V->V       Draw text on top of video frames\n");
    QStringList asked;
    const auto encode = [&](const QStringList& tail) {
        asked << tail.join(u' ');
        if (tail.contains(QStringLiteral("yuv420p12le")))
            return QStringLiteral("Incompatible pixel format 'yuv420p12le' for codec 'libx265', auto-selecting format "
                                  "'yuv420p'");
        if (tail.contains(QStringLiteral("h264_vaapi")))
            return QStringLiteral("Error initializing output stream\nConversion failed!");
        return QString();
    };
    const auto devices = [](const QString& family) { return family == QStringLiteral("vaapi"); };
    const QString report = FFmpegDiagnostics::buildReport(outputs, encode, devices);
    const QStringList lines = report.split(u'\n');

    EXPECT_EQ(lines.at(0), "Diagnostic results for the selected FFmpeg file (ffmpeg)");
    EXPECT_EQ(lines.at(2), "FFmpeg build architecture : Intel");
    const auto lineOf = [&](const QString& label) {
        for (const QString& line : lines) {
            if (line.startsWith(label + u' '))
                return line.mid(label.size()).trimmed();
        }
        return QStringLiteral("<none>");
    };
    struct Row {
        const char* label;
        const char* outcome;
    };
    const Row rows[] = {
        { "H264 AVC Encoding", "Supported" },
        { "H264 AVC 10bit", "Supported" },
        { "H264 AVC Hardware Accelerated Encoding", "Not Supported" }, // no VideoToolbox here
        { "H265 HEVC 10bit", "Supported" },
        { "H265 HEVC 12bit", "Not Supported" },
        { "H264 VAAPI Encoding", "Supported (But not by the hardware)" },
        { "H264 NVENC Encoding", "Could not test" }, // listed, no device
        { "H265 HEVC VAAPI Encoding", "<none>" }, // not listed: no line
        { "AAC Hardware Accelerated Encoding", "Not Supported" }, // aac_at listed, yet no AudioToolbox
        { "MPEG4 Encoding", "Supported" },
        { "VP8 Encoding", "Supported" }, // "libvpx" inside "libvpx-vp9"
        { "Hardburn Subtitles", "Supported" },
        { "Opus Encoding", "Not Supported" },
        { "Drawtext Filter", "Supported" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(lineOf(QString::fromUtf8(row.label)), row.outcome);
    }
    EXPECT_EQ(lines.at(4), "H264 AVC Encoding                             Supported");
    EXPECT_EQ(FFmpegDiagnostics::resultLine(QStringLiteral("H264 AVC 10bit"), QStringLiteral("Could not test")),
        QStringLiteral("H264 AVC 10bit") + QString(35, u' ') + QStringLiteral("Could not test\n"));
    EXPECT_EQ(FFmpegDiagnostics::resultLine(QStringLiteral("WEBP"), QStringLiteral("Supported")),
        QStringLiteral("WEBP") + QString(42, u' ') + QStringLiteral("Supported\n"));
    // 4 head lines, 35 entries, 3 bit-depth lines, 2 hardware lines, and the last line end.
    EXPECT_EQ(lines.size(), 4 + 35 + 3 + 2 + 1);
    EXPECT_EQ(asked.size(), 4);
    expectColumns(report);

    // Without the encoders: no test encodes, no bit-depth lines.
    asked.clear();
    outputs.codecs.clear();
    outputs.fileOutput = QStringLiteral("ffmpeg: POSIX shell script");
    const QString bare = FFmpegDiagnostics::buildReport(outputs, encode, devices);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(bare.split(u'\n').at(2), "FFmpeg build architecture : ");
    EXPECT_EQ(bare.split(u'\n').size(), 4 + 35 + 1);
}

// A fake ffmpeg whose picture cannot be read: the bit-depth lines say "Could not test".
TEST(FFmpegDiagnostics, FakeProgramAndTheRealOne)
{
    const QString folder = TestSupport::testFolder(QStringLiteral("diagnostics"));
    const QString fake = folder + QStringLiteral("/fake ffmpeg");
    {
        QFile script(fake);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "case \"$*\" in\n"
                     "  *-codecs*) echo ' DEV.LS h264 (encoders: libx264)' ;;\n"
                     "  *-version*) echo 'configuration: --enable-libopus' ;;\n"
                     "  *-filters*) echo ' drawtext' ;;\n"
                     "  *) echo \"$4: No such file or directory\" ;;\n"
                     "esac\n");
    }
    QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString report = FFmpegDiagnostics::run(fake, folder + QStringLiteral("/pictures"));
    EXPECT_TRUE(report.startsWith(QStringLiteral("Diagnostic results for the selected FFmpeg file (fake ffmpeg)\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("H264 AVC 10bit") + QString(35, u' ') + QStringLiteral("Could not test\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("Opus Encoding") + QString(33, u' ') + QStringLiteral("Supported\n")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/pictures/No_image.png")));
    expectColumns(report);
    EXPECT_TRUE(FFmpegDiagnostics::run(folder + QStringLiteral("/missing"), folder).isEmpty());

    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    const QString real = FFmpegDiagnostics::run(ffmpeg, folder + QStringLiteral("/pictures"));
    EXPECT_TRUE(real.contains(QStringLiteral("FFmpeg build architecture : Intel")) || real.contains(QStringLiteral("architecture : ARM")));
    EXPECT_TRUE(real.contains(QStringLiteral("MPEG4 Encoding") + QString(32, u' ') + QStringLiteral("Supported\n")));
    EXPECT_TRUE(real.contains(QStringLiteral("Drawtext Filter")));
    EXPECT_FALSE(real.contains(QStringLiteral("Could not test"))
        && real.contains(QStringLiteral("H264 AVC 10bit") + QString(35, u' ') + QStringLiteral("Could not test")))
        << "the drawn test picture must open";
    expectColumns(real);
}

class FFmpegManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_base = TestSupport::testFolder(QStringLiteral("manager"));
        Paths::setApplicationDataFolderOverride(m_base + QStringLiteral("/Kivoset"));
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        FormWindow::destroyAllInstances();
        DialogService::install(&m_dialogs);
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        DialogService::install(nullptr);
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        Paths::setApplicationDataFolderOverride(QString());
    }
    static WindowFFmpegManager& manager() { return FormWindow::instance<WindowFFmpegManager>(); }
    ScriptedDialogService m_dialogs;
    QString m_base;
};

TEST_F(FFmpegManagerTest, RemovingDeletesOnlyOurOwnCopies)
{
    const QString system = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (system.isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    const QString tools = Paths::ffmpegToolsFolder();
    QDir().mkpath(tools);
    const QString copy = tools + QStringLiteral("/ffmpeg");
    ASSERT_TRUE(QFile::copy(system, copy));
    // A program elsewhere that is not ours stays too.
    const QString elsewhere = m_base + QStringLiteral("/mine/ffmpeg");
    QDir().mkpath(m_base + QStringLiteral("/mine"));
    ASSERT_TRUE(QFile::copy(system, elsewhere));
    FFmpegProgramList& list = Preferences::shared().FFmpegVersionList;
    list.rows = { { "ffmpeg", copy }, { "ffmpeg", system }, { "ffmpeg", elsewhere } };
    list.SelectedRowIndex = 0;
    Properties::FFmpegPath = FileRef(copy);

    ASSERT_TRUE(WindowFFmpegManager::showForProgramInUse());
    EXPECT_EQ(manager().FFmpegVersionList.rowCount(), 3);
    EXPECT_EQ(manager().FFmpegVersionList.cellText(1, 1), system);
    // The real program's report comes in.
    ASSERT_TRUE(TestSupport::waitFor(
        [] { return manager().TextAreaFFmpegInfo.text().contains(QStringLiteral("ffmpeg version")); }, 60000));

    // A click on another row makes it the program in use.
    manager().FFmpegVersionList.setSelectedRowIndex(1);
    EXPECT_EQ(Properties::FFmpegPath.path(), system);
    EXPECT_EQ(list.SelectedRowIndex, 1);

    manager().FFmpegVersionList.setSelectedRowIndex(0);
    manager().removeSelected(false);
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(Properties::FFmpegPath.path(), system);
    EXPECT_EQ(manager().FFmpegVersionList.SelectedRowIndex(), 0);

    manager().removeSelected(false); // the system's program: off the list only
    EXPECT_TRUE(QFileInfo::exists(system));
    EXPECT_EQ(Properties::FFmpegPath.path(), elsewhere);
    manager().removeSelected(true); // by the delete key, the last row
    EXPECT_TRUE(QFileInfo::exists(elsewhere));
    EXPECT_TRUE(Properties::FFmpegPath.isAbsent());
    EXPECT_EQ(manager().FFmpegVersionList.rowCount(), 0);
    EXPECT_TRUE(m_dialogs.messages().isEmpty());

    // The minus button on an empty list says no program is left.
    list.rows = { { "ffmpeg", system } };
    list.SelectedRowIndex = 0;
    manager().refreshList();
    manager().Canvas2.press();
    EXPECT_EQ(m_dialogs.messages(), QStringList({ "Warning !\n\nNo FFmpeg file is installed!" }));

    // Closing saves the list and hides the window.
    manager().close();
    EXPECT_FALSE(manager().shown());
}

TEST_F(FFmpegManagerTest, DiagnosticButtonReplacesTheReport)
{
    const QString system = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (system.isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    Preferences::shared().FFmpegVersionList.rows = { { "ffmpeg", system } };
    Preferences::shared().FFmpegVersionList.SelectedRowIndex = 0;
    Properties::FFmpegPath = FileRef(system);
    WindowFFmpegManager::showForProgramInUse();
    manager().PushButton2.press();
    EXPECT_TRUE(manager().diagnosing());
    ASSERT_TRUE(TestSupport::waitFor([] { return !manager().diagnosing(); }, 240000));
    EXPECT_TRUE(manager().TextAreaFFmpegInfo.text().startsWith(
        QStringLiteral("Diagnostic results for the selected FFmpeg file (ffmpeg)")));
}

} // namespace

TEST_F(FFmpegManagerTest, AddingWaitsForTheAddWindowToClose)
{
    // The add button returns only when the add window has been shown and
    // closed again, whatever its presenter did meanwhile.
    QStringList steps;
    const auto previous = WindowAddFFmpeg::setModalPresenter([&steps](WindowAddFFmpeg& add) {
        steps << (add.shown() ? QStringLiteral("shown") : QStringLiteral("hidden"));
        add.PushButton4.press(); // "Cancel"
        steps << (add.shown() ? QStringLiteral("still shown") : QStringLiteral("closed"));
    });
    manager().show();
    manager().Canvas1.press();
    steps << QStringLiteral("returned");
    EXPECT_EQ(steps, (QStringList { "shown", "closed", "returned" }));
    EXPECT_TRUE(manager().shown());
    WindowAddFFmpeg::setModalPresenter(previous);
}

TEST_F(FFmpegManagerTest, TheDividerGripIsThreeBarsFromHalfItsHeight)
{
    struct GripCase {
        int height;
        double firstTop;
    };
    for (const GripCase& c : { GripCase { 476, 238.0 }, GripCase { 477, 238.5 }, GripCase { 0, 0.0 } }) {
        const QList<QRectF> bars = WindowFFmpegManager::dividerGrip(WindowFFmpegManager::kDividerWidth, c.height);
        ASSERT_EQ(bars.size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(bars.at(i), QRectF(0, c.firstTop + 5 * i, 6, 2)) << c.height << " bar " << i;
    }
}
