#pragma once

// The bitrate analyser: the bitrate of the video of one file, second by
// second or frame by frame, charted with its average and maximum. A new
// window for each use, made with its constructor; each window keeps its own
// analysis (its scan, its frame list and its figures), and closing it ends
// the window and removes its frame list from the temporary folder.
//
// Analyze starts a scan (BitrateAnalyserThread: ffprobe's frame list, read
// while it grows); the chart-update timer sums the frames read so far at
// the chosen frequency and redraws; the end timer notices the scan's end.
// "Stop" ends the scan at once.

#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/LineChart.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/ProgressBar.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/ScrollBar.h"
#include "forms/kit/TextField.h"
#include "forms/kit/Timer.h"
#include "forms/tools/BitrateFrameList.h"
#include "model/FieldTypes.h"

#include <QObject>

#include <memory>

class BitrateAnalyserThread;
class QTemporaryDir;

class WindowBitrateAnalyser : public QObject, public FormWindow {
    Q_OBJECT
public:
    WindowBitrateAnalyser();
    ~WindowBitrateAnalyser() override;

    static constexpr int kWidth = 980;
    static constexpr int kHeight = 770;
    static constexpr int kMinimumWidth = 900;
    static constexpr int kMinimumHeight = 500;

    // The analysis of this window.
    struct Props {
        QString VBLogFile; // the frame list's file name
        QList<double> VBSframePTS;
        QList<qint64> VBSframeSize;
        QStringList VBSframeType;
        QList<double> VBSsecondsSize;
        QList<double> VBSframeI;
        QList<double> VBSframeP;
        QList<double> VBSframeB;
        double VBSaveragebitrate = 0;
        double VBSmaximumbitrate = 0;
        qint64 VBSmode = 0; // 0 "Each Second", else "Each Frame"
        qint64 VBSstartPunt = 0; // the first point the chart shows
        bool VBSUpdateisParsing = false;
    };
    Props props;

    // ---- Fields ----
    FileRef fileToScan;
    bool isScanning = false;
    std::unique_ptr<BitrateAnalyserThread> BitrateAnalyserFFprobe;
    // The frame list of the last scan (in a folder of the scan's own in the
    // temporary folder); empty before the first.
    QString logPath() const;

    // ---- Controls ----
    Label Label8 { this, QStringLiteral("Label8") }; // "Bitrate Analyser"
    Label Label1 { this, QStringLiteral("Label1") }; // "File"
    TextField TextFieldFile { this, QStringLiteral("TextFieldFile") };
    PushButton Button4 { this, QStringLiteral("Button4") }; // "Set"
    Label Label5 { this, QStringLiteral("Label5") }; // "Display"
    PopupMenu PopupMenuScanType { this, QStringLiteral("PopupMenuScanType") };
    Label Label6 { this, QStringLiteral("Label6") }; // "Update Frequency"
    PopupMenu PopupMenuUpdateFrequency { this, QStringLiteral("PopupMenuUpdateFrequency") };
    Label Label7 { this, QStringLiteral("Label7") }; // "Threads"
    PopupMenu PopupMenuThreads { this, QStringLiteral("PopupMenuThreads") };
    Label Label2 { this, QStringLiteral("Label2") }; // "Average Calculate Bitrate"
    TextField TextFieldAverageBitrate { this, QStringLiteral("TextFieldAverageBitrate") };
    Label Label3 { this, QStringLiteral("Label3") }; // "Maximum Bitrate"
    TextField TextFieldMaximumBitrate1 { this, QStringLiteral("TextFieldMaximumBitrate1") };
    PushButton ButtonStart { this, QStringLiteral("ButtonStart") }; // "Analyze" / "Stop"
    ProgressBar ProgressBarBitrateAnalyser { this, QStringLiteral("ProgressBarBitrateAnalyser"), 120 };
    LineChart Chart1 { this, QStringLiteral("Chart1") };
    ScrollBar Scrollbar1 { this, QStringLiteral("Scrollbar1") };
    Timer TimerUpdateChart { this, QStringLiteral("TimerUpdateChart"), 500, TimerMode::Off };
    Timer mTimer { this, QStringLiteral("mTimer"), 500, TimerMode::Off };

    // ---- Handlers ----
    void ButtonStart_Pressed();
    void Button4_Pressed();
    void PopupMenuScanType_SelectionChanged();
    void PopupMenuUpdateFrequency_SelectionChanged();
    void TimerUpdateChart_Action();
    void TimerAction();
    void Scrollbar1_ValueChanged();
    void Chart1_Opening();
    void Event_Resized();
    void InitialiseBitrateAnalyser();
    // One reading: the frames read so far summed up into props, then shown.
    void InitialiseUpdater();
    void SetChart();

    // The update frequency of each row of PopupMenuUpdateFrequency, in ms.
    static int updatePeriodMs(int row);
    // A figure as the two result fields show it: whole kilobits per second,
    // halves rounded up, "kb/s" behind without a blank ("176kb/s").
    static QString bitrateText(double kbps);

protected:
    bool closeRequested(bool appQuitting) override;

private:
    void showReading();
    void updateScrollRange();

    std::unique_ptr<QTemporaryDir> m_runFolder;
};
