#include "forms/tools/WindowBitrateAnalyser.h"

#include "core/TextRules.h"
#include "core/TimeTexts.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/Kleuren.h"
#include "forms/tools/BitrateAnalyserThread.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/SystemInformation.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

const int kPeriods[] = { 1, 100, 250, 500, 1000, 2000, 3000, 4000, 5000 };

// The chart's width before a view has told it.
constexpr int kChartWidth = 960;

} // namespace

WindowBitrateAnalyser::WindowBitrateAnalyser()
    : FormWindow(QStringLiteral("WindowBitrateAnalyser"))
{
    setTitle(QStringLiteral("Bitrate Analyser"));
    Label8.setText(QStringLiteral("Bitrate Analyser"));
    Label1.setText(QStringLiteral("File"));
    Button4.setCaption(QStringLiteral("Set"));
    Label5.setText(QStringLiteral("Display"));
    PopupMenuScanType.setRows({ QStringLiteral("Each Second"), QStringLiteral("Each Frame") });
    PopupMenuScanType.setSelectedRowIndex(0);
    Label6.setText(QStringLiteral("Update Frequency"));
    QStringList periods;
    for (const int period : kPeriods)
        periods << QString::number(period) + QStringLiteral("ms");
    PopupMenuUpdateFrequency.setRows(periods);
    PopupMenuUpdateFrequency.setSelectedRowIndex(3);
    Label7.setText(QStringLiteral("Threads"));
    const int cores = SystemInformation::processorCount();
    for (int n = 1; n <= cores; ++n)
        PopupMenuThreads.addRow(QStringLiteral("Use ") + QString::number(n) + QStringLiteral(" Cores"));
    if (cores >= 1)
        PopupMenuThreads.setSelectedRowIndex(cores - 1);
    Label2.setText(QStringLiteral("Average Calculate Bitrate"));
    Label3.setText(QStringLiteral("Maximum Bitrate"));
    ButtonStart.setCaption(QStringLiteral("Analyze"));
    ProgressBarBitrateAnalyser.setVisible(false);
    Scrollbar1.setSteps(1, 100);

    ButtonStart.setChangeHandler([this] { ButtonStart_Pressed(); });
    Button4.setChangeHandler([this] { Button4_Pressed(); });
    PopupMenuScanType.setChangeHandler([this] { PopupMenuScanType_SelectionChanged(); });
    PopupMenuUpdateFrequency.setChangeHandler([this] { PopupMenuUpdateFrequency_SelectionChanged(); });
    TimerUpdateChart.setChangeHandler([this] { TimerUpdateChart_Action(); });
    mTimer.setChangeHandler([this] { TimerAction(); });
    Scrollbar1.setChangeHandler([this] { Scrollbar1_ValueChanged(); });
    Chart1.setWidthHandler([this] { Event_Resized(); });
    Chart1_Opening();
}

WindowBitrateAnalyser::~WindowBitrateAnalyser()
{
    TimerUpdateChart.setRunMode(TimerMode::Off);
    mTimer.setRunMode(TimerMode::Off);
    BitrateAnalyserFFprobe.reset();
}

int WindowBitrateAnalyser::updatePeriodMs(int row)
{
    return row >= 0 && row < int(std::size(kPeriods)) ? kPeriods[row] : -1;
}

QString WindowBitrateAnalyser::logPath() const
{
    return m_runFolder && !props.VBLogFile.isEmpty() ? QDir(m_runFolder->path()).filePath(props.VBLogFile) : QString();
}

// ---- File and options ----

void WindowBitrateAnalyser::Button4_Pressed()
{
    FileChooserRequest request;
    request.kind = FileChooserKind::OpenFile;
    request.title = QStringLiteral("Select a media file");
    request.prompt = QStringLiteral("Select");
    request.initialFolder = Paths::desktopFolder();
    const QString chosen = DialogService::chooseFile(request);
    if (chosen.isEmpty())
        return;
    fileToScan = FileRef(chosen);
    TextFieldFile.setText(chosen);
}

void WindowBitrateAnalyser::PopupMenuScanType_SelectionChanged()
{
    props.VBSmode = PopupMenuScanType.SelectedRowIndex();
    InitialiseUpdater();
}

void WindowBitrateAnalyser::PopupMenuUpdateFrequency_SelectionChanged()
{
    const int period = updatePeriodMs(PopupMenuUpdateFrequency.SelectedRowIndex());
    if (period > 0)
        TimerUpdateChart.setPeriod(period);
}

// ---- Scan ----

void WindowBitrateAnalyser::ButtonStart_Pressed()
{
    if (fileToScan.isAbsent()) {
        DialogService::message(QStringLiteral("No file selected to scan."));
        return;
    }
    if (isScanning) {
        TimerUpdateChart.setRunMode(TimerMode::Off);
        if (BitrateAnalyserFFprobe)
            BitrateAnalyserFFprobe->requestStop();
        return;
    }
    Chart1.setContents({}, {});
    props.VBSstartPunt = 0;
    props.VBSUpdateisParsing = false;
    InitialiseBitrateAnalyser();
}

void WindowBitrateAnalyser::InitialiseBitrateAnalyser()
{
    const QString ffmpeg = Properties::FFmpegPath.isAbsent() ? QString() : Properties::FFmpegPath.path();
    const QString probe = BitrateAnalyserThread::findProbe(ffmpeg);
    if (probe.isEmpty()) {
        DialogService::message(QStringLiteral(
            "ffprobe was not found beside the FFmpeg in use or on the search path. Install ffprobe to analyse "
            "bitrates."));
        return;
    }
    ButtonStart.setCaption(QStringLiteral("Stop"));
    isScanning = true;
    // A folder of this scan's own: its frame list goes when the next scan
    // starts or the window closes.
    BitrateAnalyserFFprobe.reset();
    m_runFolder = std::make_unique<QTemporaryDir>(Paths::temporaryFolder() + QStringLiteral("/bitrate-XXXXXX"));
    props.VBLogFile = BitrateFrameList::logFileName(fileToScan.path());

    BitrateAnalyserFFprobe = std::make_unique<BitrateAnalyserThread>();
    BitrateAnalyserThread& scan = *BitrateAnalyserFFprobe;
    scan.file = fileToScan.path();
    scan.threadsToUse = PopupMenuThreads.SelectedRowIndex();
    scan.probeProgram = probe;
    scan.ffmpegProgram = ffmpeg;
    scan.logPath = logPath();
    // The end of the scan is taken up as soon as it comes, not at the next
    // tick of the timer.
    QObject::connect(&scan, &QThread::finished, &scan, [this] { TimerAction(); }, Qt::QueuedConnection);
    scan.start();

    ProgressBarBitrateAnalyser.setMaximum(0);
    ProgressBarBitrateAnalyser.setValue(0);
    ProgressBarBitrateAnalyser.setVisible(true);
    mTimer.setPeriod(500);
    mTimer.setRunMode(TimerMode::Multiple);
    TimerUpdateChart.setRunMode(TimerMode::Multiple);
}

void WindowBitrateAnalyser::TimerAction()
{
    // The end is taken up once, by the timer or by the scan's own signal.
    if (!BitrateAnalyserFFprobe || !isScanning)
        return;
    BitrateAnalyserThread& scan = *BitrateAnalyserFFprobe;
    if (scan.durationSeconds > 0)
        ProgressBarBitrateAnalyser.setMaximum(int(scan.durationSeconds));
    if (!scan.isReady)
        return;
    scan.wait();
    mTimer.setRunMode(TimerMode::Off);
    TimerUpdateChart.setRunMode(TimerMode::Off);
    ProgressBarBitrateAnalyser.setVisible(false);
    isScanning = false;
    ButtonStart.setCaption(QStringLiteral("Analyze"));
    if (scan.stopped())
        return; // the chart keeps what was read before the stop
    InitialiseUpdater();
    if (!props.VBSframePTS.isEmpty())
        return;
    if (scan.exitCode != 0)
        DialogService::message(QStringLiteral("ffprobe cannot read this file.")
            + (scan.errorLine.isEmpty() ? QString() : QStringLiteral("\n\n") + scan.errorLine));
    else
        DialogService::message(QStringLiteral("This file has no video to analyse."));
}

// ---- Readings ----

void WindowBitrateAnalyser::TimerUpdateChart_Action()
{
    if (!props.VBSUpdateisParsing)
        InitialiseUpdater();
}

void WindowBitrateAnalyser::InitialiseUpdater()
{
    if (!BitrateAnalyserFFprobe || props.VBSUpdateisParsing)
        return;
    props.VBSUpdateisParsing = true;
    // Only the (shared) lists are taken while the scan waits; the summing up
    // runs while it reads on.
    BitrateFrameList::Frames frames;
    BitrateAnalyserFFprobe->withFrames([&frames](const BitrateFrameList::Frames& read) { frames = read; });
    BitrateFrameList::Summary summary = BitrateFrameList::summarise(frames, props.VBSmode);
    props.VBSframePTS = frames.VBSframePTS;
    props.VBSframeSize = frames.VBSframeSize;
    props.VBSframeType = frames.VBSframeType;
    props.VBSsecondsSize = std::move(summary.VBSsecondsSize);
    props.VBSframeI = std::move(summary.VBSframeI);
    props.VBSframeP = std::move(summary.VBSframeP);
    props.VBSframeB = std::move(summary.VBSframeB);
    props.VBSaveragebitrate = summary.VBSaveragebitrate;
    props.VBSmaximumbitrate = summary.VBSmaximumbitrate;
    props.VBSUpdateisParsing = false;
    showReading();
}

QString WindowBitrateAnalyser::bitrateText(double kbps)
{
    return TextRules::format(kbps, u"0") + QStringLiteral("kb/s");
}

void WindowBitrateAnalyser::showReading()
{
    if (BitrateAnalyserFFprobe && ProgressBarBitrateAnalyser.Value() < BitrateAnalyserFFprobe->progressvalue)
        ProgressBarBitrateAnalyser.setValue(int(BitrateAnalyserFFprobe->progressvalue));
    updateScrollRange();
    TextFieldAverageBitrate.setText(bitrateText(props.VBSaveragebitrate));
    TextFieldMaximumBitrate1.setText(bitrateText(props.VBSmaximumbitrate));
    SetChart();
}

void WindowBitrateAnalyser::updateScrollRange()
{
    // Entries beyond the chart's width scroll; fewer leave no travel.
    Scrollbar1.setMaximum(int(props.VBSsecondsSize.size() - 1 - Chart1.widthOr(kChartWidth)));
}

// ---- Chart ----

void WindowBitrateAnalyser::SetChart()
{
    if (props.VBSUpdateisParsing)
        return;
    const qint64 width = Chart1.widthOr(kChartWidth);
    const qint64 last = props.VBSsecondsSize.size() - 1;
    qint64 first = 0;
    qint64 end = last;
    if (width < last + 1) {
        first = std::clamp<qint64>(props.VBSstartPunt, 0, last - width);
        props.VBSstartPunt = first;
        end = first + width;
    } else {
        props.VBSstartPunt = 0;
    }
    const bool eachSecond = props.VBSmode == 0;
    QList<double> values[3];
    QStringList labels;
    for (auto& list : values)
        list.reserve(end - first + 1);
    labels.reserve(end - first + 1);
    const auto kilobits = [](double bytes) { return bytes * 8.0 / 1000.0; };
    for (qint64 i = first; i <= end; ++i) {
        if (eachSecond) {
            values[0].append(kilobits(props.VBSsecondsSize.at(i)));
            values[1].append(props.VBSaveragebitrate);
            values[2].append(props.VBSmaximumbitrate);
            labels.append(TimeTexts::SecondsToTime(double(i)));
        } else {
            values[0].append(kilobits(props.VBSframeI.value(i)));
            values[1].append(kilobits(props.VBSframeP.value(i)));
            values[2].append(kilobits(props.VBSframeB.value(i)));
            labels.append(QString::number(i));
        }
    }
    QList<LineChart::DataSet> sets;
    if (eachSecond) {
        sets.append({ QStringLiteral("Bitrate (kb/s)"), Kleuren::colorGeneralText, false, values[0] });
        sets.append({ QStringLiteral("Average Bitrate (kb/s)"), QColor(0x00FF00), false, values[1] });
        sets.append({ QStringLiteral("Maximum Bitrate (kb/s)"), QColor(0xFF0000), false, values[2] });
    } else {
        sets.append({ QStringLiteral("I Frames (kb/s)"), QColor(0x0000FF), false, values[0] });
        sets.append({ QStringLiteral("P Frames (kb/s)"), Kleuren::colorGeneralText, false, values[1] });
        sets.append({ QStringLiteral("B Frames (kb/s)"), QColor(0xFF8000), false, values[2] });
    }
    Chart1.setContents(sets, labels);
}

void WindowBitrateAnalyser::Scrollbar1_ValueChanged()
{
    props.VBSstartPunt = Scrollbar1.value();
    SetChart();
}

void WindowBitrateAnalyser::Chart1_Opening()
{
    if (Properties::AppearanceMode == 1)
        Chart1.setColours(QColor(0x22, 0x23, 0x22), QColor(0x44, 0x44, 0x44), Kleuren::colorGeneralText);
    else
        Chart1.setColours(Chart1.backgroundColour(), Chart1.gridColour(), Kleuren::colorGeneralText);
}

void WindowBitrateAnalyser::Event_Resized()
{
    updateScrollRange();
    SetChart();
}

bool WindowBitrateAnalyser::closeRequested(bool appQuitting)
{
    Q_UNUSED(appQuitting);
    if (isScanning) {
        DialogService::message(QStringLiteral("Analysing in progress.."));
        return true;
    }
    // The window ends: its timers stop and its frame list goes.
    TimerUpdateChart.setRunMode(TimerMode::Off);
    mTimer.setRunMode(TimerMode::Off);
    BitrateAnalyserFFprobe.reset();
    m_runFolder.reset();
    return false;
}
