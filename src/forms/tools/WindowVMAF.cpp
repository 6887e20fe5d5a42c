#include "forms/tools/WindowVMAF.h"

#include "core/FFmpegCapabilities.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/tools/VMAFThread.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

WindowVMAF::WindowVMAF()
    : FormWindow(QStringLiteral("WindowVMAF"))
{
    setTitle(QStringLiteral("Video Quality Metrics"));
    PushButton1.setCaption(QStringLiteral("Set"));
    PushButton2.setCaption(QStringLiteral("Set"));
    Label1.setText(QStringLiteral("Processed File"));
    Label2.setText(QStringLiteral("Reference File"));
    CheckBoxVMAF.setCaption(QStringLiteral("VMAF"));
    CheckBoxVMAF.setValue(true);
    CheckBoxPSNR.setCaption(QStringLiteral("PSNR"));
    CheckBoxSSIM.setCaption(QStringLiteral("SSIM"));
    CheckBoxCAMBI.setCaption(QStringLiteral("CAMBI"));
    CheckBoxHVS.setCaption(QStringLiteral("PSNR-HVS"));
    CheckBoxCIEDE2000.setCaption(QStringLiteral("CIEDE2000"));
    Label3.setText(QStringLiteral("Model"));
    Label4.setText(QStringLiteral("Threads"));
    Label5.setText(QStringLiteral("Subsampling"));
    PopupMenuModel.setRows({ QStringLiteral("vmaf_v0.6.1"), QStringLiteral("vmaf_4k_v0.6.1"),
        QStringLiteral("vmaf_v0.6.1neg"), QStringLiteral("vmaf_4k_v0.6.1neg") });
    PopupMenuModel.setSelectedRowIndex(1);
    PopupMenuThreads.setRows({ QStringLiteral("1 Thread"), QStringLiteral("2 Threads"), QStringLiteral("4 Threads"),
        QStringLiteral("6 Threads"), QStringLiteral("8 Threads"), QStringLiteral("10 Threads"),
        QStringLiteral("12 Threads"), QStringLiteral("14 Threads"), QStringLiteral("16 Threads") });
    PopupMenuThreads.setSelectedRowIndex(4);
    QStringList subsamples;
    for (int n = 1; n <= 60; ++n)
        subsamples << QString::number(n);
    PopupMenuSubsample.setRows(subsamples);
    PopupMenuSubsample.setSelectedRowIndex(0);
    setInitialResultTexts();
    ButtonAnalyze.setCaption(QStringLiteral("Analyze"));
    ProgressBarVMAF.setVisible(false);
    Label6.setText(QStringLiteral("Video Quality Metrics"));
    LabelVMAFSupport.setVisible(false);

    PushButton1.setChangeHandler([this] { PushButton1_Action(); });
    PushButton2.setChangeHandler([this] { PushButton2_Action(); });
    ButtonAnalyze.setChangeHandler([this] { ButtonAnalyze_Action(); });
    mTimer.setChangeHandler([this] { TimerAction(); });
    Chart1.setWidthHandler([this] { Event_Resized(); });
    Chart1_Opening();

    // Each opening asks whether the program in use (it may have changed)
    // has libvmaf; the answer comes from a worker, the first time from a
    // short run of the program.
    m_shownObserver = addObserver([this](FormWindowChange change) {
        if (change != FormWindowChange::Shown || !shown())
            return;
        const QString program = Properties::FFmpegPath.path();
        if (program.isEmpty())
            return;
        auto* watcher = new QFutureWatcher<bool>(this);
        QObject::connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher] {
            applyVMAFSupport(watcher->result());
            watcher->deleteLater();
        });
        watcher->setFuture(QtConcurrent::run([] { return checkIfVMAFIsAvailable(); }));
    });
}

WindowVMAF::~WindowVMAF()
{
    // The comparison ends with its window.
    VMAFFFmpeg.reset();
}

QString WindowVMAF::noVMAFSupportText()
{
    return QStringLiteral("This FFmpeg has no VMAF support (libvmaf). Add an FFmpeg with libvmaf in the FFmpeg "
                          "manager to compare with VMAF.");
}

void WindowVMAF::setInitialResultTexts()
{
    LabelVMAFScore.setText(QStringLiteral("VMAF Mean"));
    LabelVMAFMinScore.setText(QStringLiteral("VMAF Min"));
    LabelVMAFMaxScore.setText(QStringLiteral("VMAF Max"));
    LabelSIMMScore.setText(QStringLiteral("SSIM Mean"));
    LabelSIMMMin.setText(QStringLiteral("SSIM Min"));
    LabelSIMMMax.setText(QStringLiteral("SSIM Max"));
    LabelCIEDEMax.setText(QStringLiteral("CIEDE Max"));
    LabelCIEDEMin.setText(QStringLiteral("CIEDE Min"));
    LabelCIEDEMen.setText(QStringLiteral("CIEDE Mean"));
    LabelCAMBIMean.setText(QStringLiteral("CAMBI Mean"));
    LabelcambiMin.setText(QStringLiteral("CAMBI Min"));
    LabelCambiMax.setText(QStringLiteral("CAMBI Max"));
}

void WindowVMAF::applyVMAFSupport(bool available)
{
    LabelVMAFSupport.setText(available ? QString() : noVMAFSupportText());
    LabelVMAFSupport.setVisible(!available);
    for (Control* control : std::initializer_list<Control*> { &CheckBoxVMAF, &CheckBoxCAMBI, &CheckBoxHVS,
             &CheckBoxCIEDE2000, &PopupMenuModel, &PopupMenuThreads, &PopupMenuSubsample })
        control->setEnabled(available);
}

// ---- Files ----

void WindowVMAF::chooseFile(bool distorted)
{
    if (ButtonAnalyze.caption() == QLatin1String("Stop"))
        return;
    FileChooserRequest request;
    request.kind = FileChooserKind::OpenFile;
    request.title = distorted ? QStringLiteral("Select a distorted File") : QStringLiteral("Select a reference File");
    request.prompt = QStringLiteral("Select");
    request.initialFolder = Paths::desktopFolder();
    const QString chosen = DialogService::chooseFile(request);
    if (chosen.isEmpty())
        return;
    if (distorted) {
        distortedFile = FileRef(chosen);
        TextFieldDistortedFile.setText(chosen);
    } else {
        referenceFile = FileRef(chosen);
        TextFieldReferenceFile.setText(chosen);
    }
}

void WindowVMAF::PushButton1_Action() { chooseFile(true); }
void WindowVMAF::PushButton2_Action() { chooseFile(false); }

// ---- Run control ----

bool WindowVMAF::checkIfVMAFIsAvailable()
{
    if (Properties::FFmpegPath.isAbsent() || !QFileInfo::exists(Properties::FFmpegPath.path()))
        return false;
    return FFmpegCapabilities::hasFilter(QStringLiteral("libvmaf")).value_or(false);
}

void WindowVMAF::ButtonAnalyze_Action()
{
    // Without a program nothing can be compared; without libvmaf the
    // comparison falls back on PSNR and SSIM.
    if (Properties::FFmpegPath.isAbsent() || !QFileInfo::exists(Properties::FFmpegPath.path())) {
        DialogService::message(QStringLiteral("The installed FFmpeg file does not support libvmaf.\n\nMake sure you "
                                              "use a FFmpeg with libvmaf enabled."));
        return;
    }
    if (ButtonAnalyze.caption() == QLatin1String("Stop")) {
        if (VMAFFFmpeg)
            VMAFFFmpeg->requestStop();
        return;
    }
    if (distortedFile.isAbsent() || referenceFile.isAbsent()) {
        DialogService::message(QStringLiteral("Please make sure you have set a processed and reference file."));
        return;
    }
    if (TextRules::equals(distortedFile.path(), referenceFile.path())) {
        DialogService::message(QStringLiteral("Reference file and processed file cannot be the same."));
        return;
    }
    for (Label* label :
        { &LabelVMAFMinScore, &LabelVMAFMaxScore, &LabelVMAFScore, &LabelSIMMMin, &LabelSIMMMax, &LabelSIMMScore,
            &LabelCIEDEMin, &LabelCIEDEMax, &LabelCIEDEMen, &LabelcambiMin, &LabelCambiMax, &LabelCAMBIMean })
        label->setText(QString());
    ButtonAnalyze.setCaption(QStringLiteral("Stop"));
    Chart1.setContents({}, {});
    InitialiseVMAF();
}

void WindowVMAF::InitialiseVMAF()
{
    const bool libvmaf = checkIfVMAFIsAvailable();
    applyVMAFSupport(libvmaf);
    mTimer.setPeriod(250);
    mTimer.setRunMode(TimerMode::Multiple);
    // A new worker and a folder of this run's own: runs of other windows,
    // of the same file too, never share a log.
    VMAFFFmpeg = std::make_unique<VMAFThread>();
    m_runFolder = std::make_unique<QTemporaryDir>(Paths::temporaryFolder() + QStringLiteral("/vmaf-XXXXXX"));
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(QFileInfo(distortedFile.path()).completeBaseName().toUtf8(), QCryptographicHash::Md5)
            .toHex()
            .toUpper());
    m_resultLog = QDir(m_runFolder->path()).filePath(QStringLiteral("VMAFLog") + digest + QStringLiteral(".csv"));

    VMAFThread& worker = *VMAFFFmpeg;
    worker.logPath = m_resultLog;
    worker.ffmpegProgram = Properties::FFmpegPath.path();
    worker.libvmafAvailable = libvmaf;
    worker.SourceDistorted = distortedFile;
    worker.SourceReference = referenceFile;
    worker.CheckBoxPSNR = CheckBoxPSNR.value();
    worker.CheckBoxSSIM = CheckBoxSSIM.value();
    worker.CheckBoxHVS = CheckBoxHVS.value();
    worker.CheckBoxCIEDE2000 = CheckBoxCIEDE2000.value();
    worker.CheckBoxCAMBI = CheckBoxCAMBI.value();
    worker.ThreadsToUse = TextRules::numberText(TextRules::numberValue(PopupMenuThreads.text()));
    worker.model = PopupMenuModel.text();
    worker.subsamples = PopupMenuSubsample.text();
    ProgressBarVMAF.setMaximum(0);
    ProgressBarVMAF.setValue(0);
    ProgressBarVMAF.setVisible(true);
    ButtonAnalyze.setVisible(true);
    TextFieldDistortedFile.setText(distortedFile.path());
    TextFieldReferenceFile.setText(referenceFile.path());
    worker.start();
}

void WindowVMAF::TimerAction()
{
    if (!VMAFFFmpeg)
        return;
    VMAFThread& worker = *VMAFFFmpeg;
    if (worker.progressmax > 0 && ProgressBarVMAF.Maximum() != int(worker.progressmax))
        ProgressBarVMAF.setMaximum(int(worker.progressmax));
    ProgressBarVMAF.setValue(int(worker.progressvalue));
    if (worker.hasError) {
        mTimer.setRunMode(TimerMode::Off);
        ButtonAnalyze.setCaption(QStringLiteral("Analyze"));
        ProgressBarVMAF.setVisible(false);
        return;
    }
    if (!worker.isReady)
        return;
    worker.wait();
    ButtonAnalyze.setCaption(QStringLiteral("Analyze"));
    LabelVMAFScore.setText(QStringLiteral("VMAF   ") + worker.VMAFScore);
    ProgressBarVMAF.setVisible(false);
    mTimer.setRunMode(TimerMode::Off);
    CreateChart();
}

bool WindowVMAF::closeRequested(bool appQuitting)
{
    if (ButtonAnalyze.caption() == QLatin1String("Stop")) {
        DialogService::message(QStringLiteral("Still in progress.."));
        return true;
    }
    Q_UNUSED(appQuitting);
    return false; // hidden: the window keeps its files, figures and chart
}

// ---- Report parsing ----

QString WindowVMAF::VMAFGetFFmpegInfo(const FileRef& file)
{
    Command command;
    command.arguments
        = ShellWords::escape(Properties::FFmpegPath.path()) + QStringLiteral(" -i ") + ShellWords::escape(file.path());
    return ProcessRunner::run(command).output;
}

QString WindowVMAF::VMAFGetFFmpegFileTime(const QString& report)
{
    const int p = TextRules::position(report, u"Duration:");
    if (p == 0)
        return {};
    const QString time = TextRules::mid(report, p + 10, 11);
    const qsizetype comma = time.indexOf(QLatin1Char(','));
    return comma < 0 ? time : time.left(comma);
}

QString WindowVMAF::VMAFgetFFmpegVideoCodec(const QString& text)
{
    const int p = TextRules::position(text, u"Video:");
    if (p == 0)
        return QStringLiteral("No Codec");
    const int q = TextRules::position(text, u", ");
    if (q == 0 || q <= p + 7)
        return {};
    return TextRules::mid(text, p + 7, q - p - 7);
}

namespace {

// The field of a report line that holds the anchor at position `a`: from
// after the last ", " before it up to the next ", "; empty when no ", "
// follows.
QString tokenText(const QString& text, int a)
{
    int start = 1;
    for (int i = a; i >= 1; --i) {
        if (TextRules::mid(text, i, 2) == QLatin1String(", ")) {
            start = i + 2;
            break;
        }
    }
    const QString rest = TextRules::mid(text, start);
    const int end = TextRules::position(rest, u", ");
    return end == 0 ? QString() : rest.left(end - 1);
}

} // namespace

QString WindowVMAF::VMAFgetFFmpegVideoResolution(const QString& text)
{
    QString token = tokenText(text, TextRules::position(text, u"x"));
    const qsizetype bracket = token.indexOf(QLatin1Char('['));
    if (bracket >= 0)
        token.truncate(bracket);
    return token.trimmed();
}

QString WindowVMAF::VMAFgetFFmpegVideoFPS(const QString& text)
{
    for (const char16_t* word : { u"fps", u"tbr" }) {
        const int at = TextRules::position(text, word);
        if (at == 0)
            continue;
        return TextRules::replaceFirst(tokenText(text, at), word, u"").trimmed() + QStringLiteral(" fps");
    }
    return {};
}
