// The analysis windows in Qt, in the light and the dark look: the quality
// metrics window with a charted result, the check window with a run's
// output. Pictures go into the build folder.

#include "ui/tools/QualityWindowViews.h"
#include "forms/kit/Kleuren.h"
#include "forms/tools/WindowBitrateAnalyser.h"
#include "forms/tools/WindowCheckIntegrity.h"
#include "forms/tools/WindowVMAF.h"
#include "model/Properties.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/kit/WindowViews.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <gtest/gtest.h>

namespace {

class QualityWindowViewsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Properties::AppearanceMode = GetParam();
        Kleuren::SetColors(GetParam() == 0, 0);
        QualityWindowViews::install();
        WindowViews::install();
    }
    void TearDown() override
    {
        ViewTestReset::dropWindowsAndViews();
        Kleuren::resetToStartValues();
    }

    QString look() const { return GetParam() == 0 ? QStringLiteral("light") : QStringLiteral("dark"); }

    static void savePicture(QWidget* view, const QString& name)
    {
        // The chart lets go of replaced axes later, as the event loop would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        view->grab().toImage().save(QStringLiteral(KIVOSET_BINARY_DIR "/") + name);
    }
};

} // namespace

TEST_P(QualityWindowViewsTest, QualityMetricsWindowShowsFiguresAndChart)
{
    // A log of 200 frames with VMAF, PSNR and SSIM.
    const QString log = TestSupport::testFolder(QStringLiteral("quality-view")) + QStringLiteral("/VMAFLog.csv");
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<VMAF version=\"2.3.1\">\n  <frames>\n");
    for (int i = 0; i < 200; ++i)
        file.write(
            QStringLiteral("    <frame frameNum=\"%1\" psnr_y=\"%2\" psnr_cb=\"%3\" float_ssim=\"%4\" vmaf=\"%5\" />\n")
                .arg(i)
                .arg(38 + (i % 25) * 0.2)
                .arg(42 + (i % 10) * 0.3)
                .arg(0.95 + (i % 7) * 0.005)
                .arg(80 + (i % 40) * 0.4)
                .toUtf8());
    file.write("  </frames>\n  <pooled_metrics>\n"
               "    <metric name=\"float_ssim\" min=\"0.950000\" max=\"0.980000\" mean=\"0.965000\" />\n"
               "    <metric name=\"vmaf\" min=\"80.000000\" max=\"95.600000\" mean=\"87.812345\" />\n"
               "  </pooled_metrics>\n</VMAF>\n");
    file.close();

    WindowVMAF window;
    window.Chart1_Opening();
    window.distortedFile = FileRef(QStringLiteral("/media/clip-x264.mp4"));
    window.referenceFile = FileRef(QStringLiteral("/media/clip.mov"));
    window.TextFieldDistortedFile.setText(window.distortedFile.path());
    window.TextFieldReferenceFile.setText(window.referenceFile.path());
    window.applyVMAFSupport(false);
    window.setResultLog(log);
    window.show();
    QWidget* view = WindowViews::viewOf(window);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->windowTitle(), "Video Quality Metrics");
    EXPECT_EQ(view->minimumSize(), QSize(850, 600));
    QCoreApplication::processEvents();
    // The chart tells its width, and a shown window rebuilds for it.
    EXPECT_GT(window.Chart1.chartWidth(), 0);
    ASSERT_EQ(window.Chart1.dataSets().size(), 4);
    auto* chart = view->findChild<QChartView*>();
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->chart()->series().size(), 4);
    bool noteShown = false;
    for (auto* label : view->findChildren<QLabel*>())
        noteShown |= label->isVisible() && label->text() == WindowVMAF::noVMAFSupportText();
    EXPECT_TRUE(noteShown);
    savePicture(view, QStringLiteral("quality-metrics-%1.png").arg(look()));

    // A close while a comparison runs keeps the view open.
    ScriptedDialogService dialogs;
    window.ButtonAnalyze.setCaption(QStringLiteral("Stop"));
    view->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(window.shown());
    ASSERT_EQ(dialogs.records().size(), 1u);
    window.ButtonAnalyze.setCaption(QStringLiteral("Analyze"));
    view->close();
    EXPECT_FALSE(window.shown());
}

TEST_P(QualityWindowViewsTest, CheckWindowShowsTheRunsOutput)
{
    WindowCheckIntegrity& window = FormWindow::instance<WindowCheckIntegrity>();
    window.TextAreaOutput.setText(QStringLiteral(
        "Please wait.. Checking in progress. This can take a while.\n\n"
        "[h264 @ 0x55d0c8] Invalid NAL unit size (1634 > 1209).\n[h264 @ 0x55d0c8] error while decoding MB 12 7\n"
        "[h264 @ 0x55d0c8] concealing 210 DC, 210 AC, 210 MV errors in P frame\n\n\nFinished checking file."));
    window.show();
    QWidget* view = WindowViews::viewOf(window);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->windowTitle(), "Analyse");
    EXPECT_EQ(view->size(), QSize(690, 400));
    auto* text = view->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->toPlainText().endsWith("Finished checking file."));
    QStringList captions;
    for (auto* button : view->findChildren<QPushButton*>())
        captions << button->text();
    EXPECT_EQ(captions, (QStringList { "Error Detect", "Check Integrity", "Analyse Loudness" }));
    savePicture(view, QStringLiteral("check-window-%1.png").arg(look()));
}

TEST_P(QualityWindowViewsTest, BitrateAnalyserShowsTheChartOfAScan)
{
    WindowBitrateAnalyser window;
    window.Chart1_Opening();
    window.fileToScan = FileRef(QStringLiteral("/media/clip.mp4"));
    window.TextFieldFile.setText(window.fileToScan.path());
    // Two minutes of a second each, a key frame's worth every tenth.
    auto& p = window.props;
    for (int i = 0; i < 120; ++i)
        p.VBSsecondsSize.append(i % 10 == 0 ? 180000 : 90000 + (i * 7919) % 30000);
    p.VBSaveragebitrate = 812.5;
    p.VBSmaximumbitrate = 1440;
    window.TextFieldAverageBitrate.setText(QStringLiteral("812.5kb/s"));
    window.TextFieldMaximumBitrate1.setText(QStringLiteral("1440kb/s"));
    window.show();
    QWidget* view = WindowViews::viewOf(window);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->windowTitle(), "Bitrate Analyser");
    EXPECT_EQ(view->size(), QSize(980, 770));
    QCoreApplication::processEvents();
    // The chart's width reached the window, which redrew for it.
    EXPECT_GT(window.Chart1.chartWidth(), 0);
    auto* chart = view->findChild<QChartView*>();
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->chart()->series().size(), 3);
    ASSERT_TRUE(view->findChild<QScrollBar*>());
    // A test driver finds the window and each of its controls by name.
    EXPECT_EQ(view->objectName(), "WindowBitrateAnalyser");
    for (const char* name : { "Label8", "Label1", "TextFieldFile", "Button4", "PopupMenuScanType",
             "PopupMenuUpdateFrequency", "PopupMenuThreads", "TextFieldAverageBitrate", "TextFieldMaximumBitrate1",
             "ButtonStart", "ProgressBarBitrateAnalyser", "Chart1", "Scrollbar1" }) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(view->findChild<QWidget*>(QString::fromLatin1(name)));
    }
    auto* average = view->findChild<QLineEdit*>(QStringLiteral("TextFieldAverageBitrate"));
    ASSERT_TRUE(average);
    EXPECT_EQ(average->text(), "812.5kb/s");
    auto* start = view->findChild<QPushButton*>(QStringLiteral("ButtonStart"));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->text(), window.ButtonStart.caption());
    savePicture(view, QStringLiteral("bitrate-analyser-%1.png").arg(look()));
    window.PopupMenuScanType.setSelectedRowIndex(1);
    p.VBSmode = 1;
    p.VBSsecondsSize = { 9000, 1200, 800, 1500, 700, 1300, 9100, 1250, 900 };
    p.VBSframeI = { 9000, 0, 0, 0, 0, 0, 9100, 0, 0 };
    p.VBSframeP = { 0, 0, 0, 1500, 0, 0, 0, 0, 0 };
    p.VBSframeB = { 0, 1200, 800, 0, 700, 1300, 0, 1250, 900 };
    window.SetChart();
    QCoreApplication::processEvents();
    savePicture(view, QStringLiteral("bitrate-analyser-frames-%1.png").arg(look()));
}

INSTANTIATE_TEST_SUITE_P(Looks, QualityWindowViewsTest, ::testing::Values(0, 1));
