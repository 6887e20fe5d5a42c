#include "forms/tools/WindowCheckIntegrity.h"

#include "forms/main/FormFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Process.h"
#include "platform/ShellWords.h"

namespace {

// How long ffmpeg has after "q" to end by itself (the loudness summary
// comes last) before its process group is ended.
constexpr int kQuitGraceMs = 1500;

QString lineEnd() { return QStringLiteral("\n"); }

} // namespace

WindowCheckIntegrity::WindowCheckIntegrity()
    : FormWindow(QStringLiteral("WindowCheckIntegrity"))
{
    setTitle(QStringLiteral("Analyse"));
    ResizeWindow(kWidth, kHeight);
    PopupMenuLogType1.setRows({ QStringLiteral("Show all errors"), QStringLiteral("Show all warnings and errors"),
        QStringLiteral("Show warnings, errors and informative messages"),
        QStringLiteral("Show warnings, errors and informative messages more verbose"),
        QStringLiteral("Show everything, including debugging information") });
    resetToOpening();
    PushButton1.setChangeHandler([this] { PushButton1_Pressed(); });
    PushButton2.setChangeHandler([this] { PushButton2_Pressed(); });
    PushButton3.setChangeHandler([this] { PushButton3_Action(); });
    RunTimer.setChangeHandler([this] { poll(); });
}

WindowCheckIntegrity::~WindowCheckIntegrity()
{
    RunTimer.setRunMode(TimerMode::Off);
    if (m_process)
        m_process->stop();
}

void WindowCheckIntegrity::resetToOpening()
{
    PushButton2.setCaption(QStringLiteral("Error Detect"));
    PushButton1.setCaption(QStringLiteral("Check Integrity"));
    PushButton3.setCaption(QStringLiteral("Analyse Loudness"));
    for (PushButton* button : { &PushButton1, &PushButton2, &PushButton3 })
        button->setEnabled(true);
    PopupMenuLogType1.setSelectedRowIndex(4);
    TextAreaOutput.setText(QString());
    dongIntegrityCheck = false;
    stoppen = false;
}

QString WindowCheckIntegrity::levelWord(int row)
{
    static const char* const kWords[] = { "error", "warning", "info", "verbose", "debug" };
    return row >= 0 && row < int(std::size(kWords)) ? QString::fromLatin1(kWords[row]) : QString();
}

const WindowCheckIntegrity::RunTexts& WindowCheckIntegrity::textsOf(Run run)
{
    static const RunTexts kTexts[] = {
        { &WindowCheckIntegrity::PushButton1, "Check Integrity", "Stop Checking", "Finished checking file.",
            "Checking cancelled by user." },
        { &WindowCheckIntegrity::PushButton2, "Error Detect", "Stop Checking", "Finished checking file.",
            "Checking cancelled by user." },
        { &WindowCheckIntegrity::PushButton3, "Analyse Loudness", "Stop Analysing", "Finished Analyse file.",
            "Analyse cancelled by user." },
    };
    return kTexts[int(run)];
}

QString WindowCheckIntegrity::commandLine(Run run, const QString& ffmpeg, const QString& source, int logRow)
{
    const QString program = ShellWords::escape(ffmpeg);
    const QString input = ShellWords::escape(source);
    switch (run) {
    case Run::Integrity:
        return program + QStringLiteral(" -v ") + levelWord(logRow) + QStringLiteral(" -i ") + input
            + QStringLiteral(" -hide_banner -f null /dev/null");
    case Run::ErrorDetect:
        return program + QStringLiteral(" -err_detect compliant -i ") + input
            + QStringLiteral(" -hide_banner -f null /dev/null");
    case Run::Loudness:
        return program + QStringLiteral(" -nostats -i ") + input
            + QStringLiteral(" -filter_complex ebur128=peak=true -f null -");
    }
    return {};
}

void WindowCheckIntegrity::PushButton1_Pressed() { press(Run::Integrity); }
void WindowCheckIntegrity::PushButton2_Pressed() { press(Run::ErrorDetect); }
void WindowCheckIntegrity::PushButton3_Action() { press(Run::Loudness); }

void WindowCheckIntegrity::press(Run run)
{
    const RunTexts& texts = textsOf(run);
    if ((this->*texts.button).caption() == QLatin1String(texts.stopCaption)) {
        stoppen = true;
        poll();
        return;
    }
    if (m_process)
        return; // one run at a time
    start(run);
}

void WindowCheckIntegrity::start(Run run)
{
    const RunTexts& texts = textsOf(run);
    m_run = run;
    dongIntegrityCheck = true;
    stoppen = false;
    m_quitSent = false;
    for (PushButton* button : { &PushButton1, &PushButton2, &PushButton3 }) {
        if (button != &(this->*texts.button))
            button->setEnabled(false);
    }
    (this->*texts.button).setCaption(QString::fromLatin1(texts.stopCaption));
    TextAreaOutput.setText(QString());
    TextAreaOutput.appendText(
        QStringLiteral("Please wait.. Checking in progress. This can take a while.") + lineEnd() + lineEnd());

    // The item selected at this moment.
    const BatchItem item = Functions::selectedItem();
    Command command;
    if (Properties::FFmpegPath.isAbsent() || !item || item->sourcePath.isAbsent()) {
        TextAreaOutput.appendText(QStringLiteral("No item with a source file is selected."));
        finish();
        return;
    }
    command.arguments = commandLine(
        run, Properties::FFmpegPath.path(), item->sourcePath.path(), PopupMenuLogType1.SelectedRowIndex());
    m_process = std::make_unique<Process>();
    if (!m_process->start(command, Process::Output::Merged, Process::Input::Pipe)) {
        TextAreaOutput.appendText(m_process->errorText());
        finish();
        return;
    }
    RunTimer.setPeriod(100);
    RunTimer.setRunMode(TimerMode::Multiple);
}

void WindowCheckIntegrity::poll()
{
    if (!m_process)
        return;
    if (stoppen) {
        if (!m_quitSent) {
            m_process->askToQuit();
            m_quitSent = true;
            m_sinceQuit.start();
        } else if (m_sinceQuit.elapsed() >= kQuitGraceMs) {
            m_process->stop();
        }
    }
    TextAreaOutput.appendText(m_process->readOutput());
    if (m_process->isRunning())
        return;
    // The last words (the loudness summary comes last) before the end.
    TextAreaOutput.appendText(m_process->readOutput());
    finish();
}

void WindowCheckIntegrity::finish()
{
    RunTimer.setRunMode(TimerMode::Off);
    m_process.reset();
    const RunTexts& texts = textsOf(m_run);
    TextAreaOutput.appendText(
        lineEnd() + lineEnd() + lineEnd() + QString::fromLatin1(stoppen ? texts.cancelled : texts.finished));
    (this->*texts.button).setCaption(QString::fromLatin1(texts.idleCaption));
    stoppen = false;
    dongIntegrityCheck = false;
    for (PushButton* button : { &PushButton1, &PushButton2, &PushButton3 })
        button->setEnabled(true);
}

void WindowCheckIntegrity::Event_KeyDown(QChar key)
{
    if (key.unicode() == 27)
        close();
}

bool WindowCheckIntegrity::closeRequested(bool appQuitting)
{
    Q_UNUSED(appQuitting);
    if (dongIntegrityCheck)
        return true;
    // Closed, the window opens again as new.
    resetToOpening();
    return false;
}
