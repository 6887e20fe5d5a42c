#pragma once

// The quality-metrics window: a processed video compared with the reference
// it was made from. Each converted item has a window of its own (held in its
// VideoQualityMetrics), and the toolbar keeps one more in
// Properties::winVMAF; a window is made with its constructor and a user's
// close only hides it, so its files, figures and chart stay.
//
// Analyze starts a comparison on a worker (VMAFThread) and a 250 ms timer
// follows it; "Stop" asks the worker to stop. When the run is over the
// window reads the run's result log into the pooled figures and the chart.
// Without libvmaf in the ffmpeg program the window says so and compares
// with ffmpeg's own PSNR and SSIM filters instead.

#include "forms/kit/CheckBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/LineChart.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/ProgressBar.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/TextField.h"
#include "forms/kit/Timer.h"
#include "model/FieldTypes.h"

#include <QObject>

#include <memory>

class QTemporaryDir;
class VMAFThread;

class WindowVMAF : public QObject, public FormWindow {
    Q_OBJECT
public:
    WindowVMAF();
    ~WindowVMAF() override;

    static constexpr int kWidth = 850;
    static constexpr int kHeight = 664;
    static constexpr int kMinimumWidth = 850;
    static constexpr int kMinimumHeight = 600;

    // The note shown when the ffmpeg program has no libvmaf filter.
    static QString noVMAFSupportText();

    // ---- Fields ----
    FileRef distortedFile;
    FileRef referenceFile;
    // The worker of the running or last comparison; none before the first.
    std::unique_ptr<VMAFThread> VMAFFFmpeg;
    // The pooled VMAF mean as last shown.
    QString VMAFScore;
    // The result log of the last comparison: a file of its own in a folder
    // of the run in the temporary folder; empty before the first.
    QString resultLog() const { return m_resultLog; }
    // Makes `path` the log the chart reads (a run sets its own).
    void setResultLog(const QString& path) { m_resultLog = path; }

    // ---- Controls ----
    PushButton PushButton1 { this, QStringLiteral("PushButton1") }; // "Set" (processed)
    PushButton PushButton2 { this, QStringLiteral("PushButton2") }; // "Set" (reference)
    TextField TextFieldDistortedFile { this, QStringLiteral("TextFieldDistortedFile") };
    TextField TextFieldReferenceFile { this, QStringLiteral("TextFieldReferenceFile") };
    Label Label1 { this, QStringLiteral("Label1") }; // "Processed File"
    Label Label2 { this, QStringLiteral("Label2") }; // "Reference File"
    CheckBox CheckBoxVMAF { this, QStringLiteral("CheckBoxVMAF") };
    CheckBox CheckBoxPSNR { this, QStringLiteral("CheckBoxPSNR") };
    CheckBox CheckBoxSSIM { this, QStringLiteral("CheckBoxSSIM") };
    CheckBox CheckBoxCAMBI { this, QStringLiteral("CheckBoxCAMBI") };
    CheckBox CheckBoxHVS { this, QStringLiteral("CheckBoxHVS") };
    CheckBox CheckBoxCIEDE2000 { this, QStringLiteral("CheckBoxCIEDE2000") };
    Label Label3 { this, QStringLiteral("Label3") }; // "Model"
    Label Label4 { this, QStringLiteral("Label4") }; // "Threads"
    Label Label5 { this, QStringLiteral("Label5") }; // "Subsampling"
    PopupMenu PopupMenuModel { this, QStringLiteral("PopupMenuModel") };
    PopupMenu PopupMenuThreads { this, QStringLiteral("PopupMenuThreads") };
    PopupMenu PopupMenuSubsample { this, QStringLiteral("PopupMenuSubsample") };
    Label LabelVMAFScore { this, QStringLiteral("LabelVMAFScore") };
    Label LabelVMAFMinScore { this, QStringLiteral("LabelVMAFMinScore") };
    Label LabelVMAFMaxScore { this, QStringLiteral("LabelVMAFMaxScore") };
    Label LabelSIMMScore { this, QStringLiteral("LabelSIMMScore") };
    Label LabelSIMMMin { this, QStringLiteral("LabelSIMMMin") };
    Label LabelSIMMMax { this, QStringLiteral("LabelSIMMMax") };
    Label LabelCIEDEMax { this, QStringLiteral("LabelCIEDEMax") };
    Label LabelCIEDEMin { this, QStringLiteral("LabelCIEDEMin") };
    Label LabelCIEDEMen { this, QStringLiteral("LabelCIEDEMen") };
    Label LabelCAMBIMean { this, QStringLiteral("LabelCAMBIMean") };
    Label LabelcambiMin { this, QStringLiteral("LabelcambiMin") };
    Label LabelCambiMax { this, QStringLiteral("LabelCambiMax") };
    PushButton ButtonAnalyze { this, QStringLiteral("ButtonAnalyze") }; // "Analyze" / "Stop"
    ProgressBar ProgressBarVMAF { this, QStringLiteral("ProgressBarVMAF"), 100 };
    LineChart Chart1 { this, QStringLiteral("Chart1") };
    Label Label6 { this, QStringLiteral("Label6") }; // "Video Quality Metrics"
    // Without libvmaf: noVMAFSupportText(); hidden otherwise.
    Label LabelVMAFSupport { this, QStringLiteral("LabelVMAFSupport") };
    Timer mTimer { this, QStringLiteral("mTimer"), 250, TimerMode::Off };

    // ---- Report parsing: pure text functions ----
    static QString VMAFGetFFmpegInfo(const FileRef& file);
    static QString VMAFGetFFmpegFileTime(const QString& report);
    static QString VMAFgetFFmpegVideoCodec(const QString& text);
    static QString VMAFgetFFmpegVideoResolution(const QString& text);
    static QString VMAFgetFFmpegVideoFPS(const QString& text);

    // ---- Handlers ----
    void PushButton1_Action();
    void PushButton2_Action();
    void ButtonAnalyze_Action();
    // Whether the ffmpeg program in use has the libvmaf filter (the
    // capability probe's answer); false without a program.
    static bool checkIfVMAFIsAvailable();
    void TimerAction();
    void CreateChart();
    void Chart1_Opening();
    void Event_Resized();
    // Shows or hides the libvmaf note and the controls only libvmaf serves.
    void applyVMAFSupport(bool available);

protected:
    bool closeRequested(bool appQuitting) override;

private:
    void InitialiseVMAF();
    void chooseFile(bool distorted);
    void setInitialResultTexts();

    std::unique_ptr<QTemporaryDir> m_runFolder;
    QString m_resultLog;
    int m_shownObserver = -1;
};
