#include "tools/WindowWizzard.h"

#include "core/Functions.h"
#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "core/StreamLine.h"
#include "core/TextRules.h"
#include "core/UnattendedRun.h"
#include "forms/kit/DialogService.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "tools/MainEngineThumbnail.h"
#include "tools/WizardPassThru.h"

#include <utility>

namespace {

// The stream lines of a probed text: every line end closes a line (trimmed,
// kept when empty); text after the last line end gives no row.
QStringList streamRows(const QString& text, bool shorten)
{
    QStringList rows;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\n' && text.at(i) != u'\r')
            continue;
        QString line = text.mid(start, i - start).trimmed();
        if (shorten)
            line = StreamLine::RemoveStreamInfo(line).trimmed();
        rows.append(line);
        if (text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    return rows;
}

bool isPassThru(const QString& codec) { return TextRules::equals(codec, u"PassThru"); }

WindowWizzard::ModalPresenter& presenter()
{
    static WindowWizzard::ModalPresenter shared;
    return shared;
}

} // namespace

WindowWizzard::ModalPresenter WindowWizzard::setModalPresenter(ModalPresenter replacement)
{
    return std::exchange(presenter(), std::move(replacement));
}

WindowWizzard::WindowWizzard()
    : FormWindow(QStringLiteral("WindowWizzard"))
{
    setTitle(QStringLiteral("Import Wizard"));
    ResizeWindow(kWidth, kHeight);
    RadioButtonVideoPassthru.setCaption(QStringLiteral("Video Passthru (Copy)"));
    RadioButtonAudioPassthru.setCaption(QStringLiteral("Audio Passthru (Copy)"));
    RadioButtonSubSoft.setCaption(QStringLiteral("Soft Subtitles"));
    RadioButtonSubHard.setCaption(QStringLiteral("Hardburn Subtitles"));
    RadioButton::makeGroup({ &RadioButtonSubSoft, &RadioButtonSubHard });
    CheckBoxDontshowanymore.setCaption(QStringLiteral("Don't show anymore"));
    CheckBoxDoForAllFiles.setCaption(QStringLiteral("Apply to all"));
    PushButton2.setCaption(QStringLiteral("Skip"));
    PushButton1.setCaption(QStringLiteral("Continue"));

    PopupMenuSelectVideoStream.setChangeHandler([this] { PopupMenuSelectVideoStream_SelectionChanged(); });
    PopupMenuSelectAudioStream.setChangeHandler([this] { PopupMenuSelectAudioStream_SelectionChanged(); });
    PopupMenuSelectSubtitleStream.setChangeHandler([this] { PopupMenuSelectSubtitleStream_SelectionChanged(); });
    RadioButtonVideoPassthru.setChangeHandler(
        [this] { Properties::doVideoPassThru = RadioButtonVideoPassthru.value(); });
    RadioButtonAudioPassthru.setChangeHandler(
        [this] { Properties::doAudioPassThru = RadioButtonAudioPassthru.value(); });
    CheckBoxDoForAllFiles.setChangeHandler([this] { Properties::doforAllFiles = CheckBoxDoForAllFiles.value(); });
    RadioButtonSubSoft.setChangeHandler([] {
        Properties::AddAsHardSubtitle = false;
        Properties::AddAsSoftSubtitle = true;
    });
    RadioButtonSubHard.setChangeHandler([this] { RadioButtonSubHard_ValueChanged(); });
    CheckBoxDontshowanymore.setChangeHandler([this] { CheckBoxDontshowanymore_ValueChanged(); });
    PushButton1.setChangeHandler([this] { close(); });
    PushButton2.setChangeHandler([this] { Skip(); });
    resetToDesign();
}

void WindowWizzard::resetToDesign()
{
    // Every showing starts as a new window would: nothing chosen, both copy
    // boxes disabled and clear, soft subtitles.
    m_resetting = true;
    skipped = false;
    WizardSelectedVideoStream.clear();
    WizardSelectedAudioStream.clear();
    WizardSelectedSubtitleStream.clear();
    PopupMenuSelectVideoStream.removeAllRows();
    PopupMenuSelectAudioStream.removeAllRows();
    PopupMenuSelectSubtitleStream.removeAllRows();
    RadioButtonVideoPassthru.setValue(false);
    RadioButtonVideoPassthru.setEnabled(false);
    RadioButtonAudioPassthru.setValue(false);
    RadioButtonAudioPassthru.setEnabled(false);
    CheckBoxDontshowanymore.setValue(false);
    CheckBoxDontshowanymore.setVisible(true);
    CheckBoxDoForAllFiles.setValue(false);
    m_resetting = false;
    // The opening step: soft subtitles.
    RadioButtonSubSoft.setValue(true);
    Properties::AddAsHardSubtitle = false;
    Properties::AddAsSoftSubtitle = true;
}

void WindowWizzard::Skip()
{
    Properties::doAudioPassThru = false;
    Properties::doVideoPassThru = false;
    skipped = true;
    close();
}

void WindowWizzard::PopupMenuSelectVideoStream_SelectionChanged()
{
    WizardSelectedVideoStream.clear();
    const int row = PopupMenuSelectVideoStream.SelectedRowIndex();
    if (row < 0 || TextRules::equals(PopupMenuSelectVideoStream.text(), u"None"))
        return;
    WizardSelectedVideoStream.push_back(row - 1);
}

void WindowWizzard::PopupMenuSelectAudioStream_SelectionChanged()
{
    WizardSelectedAudioStream.clear();
    const int row = PopupMenuSelectAudioStream.SelectedRowIndex();
    const QString text = PopupMenuSelectAudioStream.text();
    if (row < 0 || TextRules::equals(text, u"None"))
        return;
    const int rows = PopupMenuSelectAudioStream.rowCount();
    if (TextRules::equals(text, u"All Audio Streams")) {
        for (int i = 1; i <= rows - 2; ++i)
            WizardSelectedAudioStream.push_back(i - 1);
        return;
    }
    checkAudioPassThru(Properties::selectedBatch, 0, true);
    WizardSelectedAudioStream.push_back(rows >= 3 ? row - 2 : row - 1);
}

void WindowWizzard::PopupMenuSelectSubtitleStream_SelectionChanged()
{
    WizardSelectedSubtitleStream.clear();
    const int row = PopupMenuSelectSubtitleStream.SelectedRowIndex();
    if (row < 0)
        return;
    const QString text = PopupMenuSelectSubtitleStream.text();
    const int rows = PopupMenuSelectSubtitleStream.rowCount();
    if (TextRules::equals(text, u"All Subtitles")) {
        for (int i = 1; i <= rows - 2; ++i)
            WizardSelectedSubtitleStream.push_back(i);
        return;
    }
    checkSubtitlesCompatibility(Properties::selectedBatch, text);
    WizardSelectedSubtitleStream.push_back(rows >= 4 ? row - 1 : row);
}

void WindowWizzard::RadioButtonSubHard_ValueChanged()
{
    if (!Properties::doVideoPassThru) {
        Properties::AddAsHardSubtitle = true;
        Properties::AddAsSoftSubtitle = false;
        return;
    }
    DialogService::message(QStringLiteral("Video passthru is enabled.\n\n"
                                          "Hardburning subtitles needs video encoding. Please disable video passthru."));
    // The display follows the globals again: soft, and no subtitle.
    RadioButtonSubSoft.setValue(true);
    PopupMenuSelectSubtitleStream.setSelectedRowIndex(0);
}

void WindowWizzard::CheckBoxDontshowanymore_ValueChanged()
{
    if (m_resetting)
        return;
    Preferences& prefs = Preferences::shared();
    if (!CheckBoxDontshowanymore.value()) {
        prefs.PrefShowPassthruWizard = true;
        return;
    }
    DialogService::message(
        QStringLiteral("Wizard is now disabled.\n\nYou can always enable it back in the preferences."));
    prefs.PrefShowPassthruWizard = false;
    prefs.PrefSubsAutoAdding = 0;
    Properties::doAudioPassThru = false;
    Properties::doVideoPassThru = false;
    close();
    PreferencesFile::Preferences_Save();
}

bool WindowWizzard::checkSubtitlesCompatibility(Integer index, const QString& rowText)
{
    Q_UNUSED(index);
    Q_UNUSED(rowText);
    return false;
}

bool WindowWizzard::InitialiseWizard(bool show)
{
    if (!show || UnattendedRun::active())
        return false;
    const Integer selected = Properties::selectedBatch;
    if (selected < 0 || selected >= Properties::batchList.size())
        return false;
    const batchObject& item = *Properties::batchList.at(selected);
    if (Functions::IsImageFile(item.sourcePath))
        return false;
    resetToDesign();

    const bool shorten = !Preferences::shared().PrefShowExtendendInfo;
    PopupMenuSelectVideoStream.addRow(QStringLiteral("None"));
    PopupMenuSelectVideoStream.addRows(streamRows(item.VideoStreams, shorten));
    PopupMenuSelectVideoStream.setSelectedRowIndex(PopupMenuSelectVideoStream.rowCount() >= 2 ? 1 : 0);
    for (const char* audioOnly : { ".caf", ".wma", ".eac3", ".ac3", ".wav", ".ogg", ".m4a", ".aac", ".m4r", ".mka" }) {
        if (TextRules::contains(item.EncodePreset, QString::fromLatin1(audioOnly))) {
            PopupMenuSelectVideoStream.setSelectedRowIndex(0);
            break;
        }
    }

    PopupMenuSelectAudioStream.addRow(QStringLiteral("None"));
    PopupMenuSelectAudioStream.addRows(streamRows(item.AudioStreams, shorten));
    const int audioRows = PopupMenuSelectAudioStream.rowCount();
    if (audioRows >= 3) {
        PopupMenuSelectAudioStream.insertRow(1, QStringLiteral("All Audio Streams"));
        PopupMenuSelectAudioStream.setSelectedRowIndex(2);
    } else {
        PopupMenuSelectAudioStream.setSelectedRowIndex(audioRows - 1);
    }

    PopupMenuSelectSubtitleStream.addRow(QStringLiteral("None"));
    PopupMenuSelectSubtitleStream.addRows(streamRows(item.SubtitlesStreams, false));
    if (PopupMenuSelectSubtitleStream.rowCount() >= 3)
        PopupMenuSelectSubtitleStream.insertRow(1, QStringLiteral("All Subtitles"));
    PopupMenuSelectSubtitleStream.setSelectedRowIndex(0);

    checkPassThru(selected, 0, true);
    return false;
}

bool WindowWizzard::checkAudioPassThru(Integer index, Integer audioStream, bool run)
{
    if (!run || index < 0 || index >= Properties::batchList.size())
        return false;
    batchObject& item = *Properties::batchList.at(index);
    if (item.EncodePresetLoadMethode == 0)
        return false;
    const WizardPassThru::Verdict verdict
        = WizardPassThru::judgeAudioRow(item.EncodeContainer, PopupMenuSelectAudioStream.text());
    Properties::defaultAudioCodec = verdict.defaultAudioCodec;
    if (verdict.audioCopyable) {
        Properties::doAudioPassThru = true;
        RadioButtonAudioPassthru.setEnabled(true);
        RadioButtonAudioPassthru.setValue(true);
    } else {
        if (audioStream >= 0 && audioStream < Integer(item.EncodeAudioStreamsObjects.size())
            && isPassThru(item.EncodeAudioStreamsObjects.at(audioStream)->codec))
            item.EncodeAudioStreamsObjects.at(audioStream)->codec = Properties::defaultAudioCodec;
        Properties::doAudioPassThru = false;
        RadioButtonAudioPassthru.setEnabled(false);
        RadioButtonAudioPassthru.setValue(false);
    }
    if (WizardPassThru::containerPresetNames().contains(item.EncodePresetName))
        return true;
    Properties::doAudioPassThru = false;
    RadioButtonAudioPassthru.setEnabled(true);
    RadioButtonAudioPassthru.setValue(false);
    return true;
}

QPoint WindowWizzard::placement(const QRect& mainWindow, int tableWidth, const QSize& wizard)
{
    const int top = int(mainWindow.height() * 0.5 + mainWindow.top() - wizard.height());
    const int left = int(tableWidth * 0.5 + mainWindow.left() - wizard.width() * 0.5);
    return { left, top };
}

bool WindowWizzard::checkPassThru(Integer index, Integer audioStream, bool run)
{
    if (!run || index < 0 || index >= Properties::batchList.size())
        return false;
    const BatchItem itemRef = Properties::batchList.at(index);
    batchObject& item = *itemRef;
    const Preferences& prefs = Preferences::shared();
    if (prefs.PrefShowPassthruWizard && item.EncodePresetLoadMethode == 0)
        return false;

    WizardPassThru::Verdict verdict
        = WizardPassThru::judgeContainer(item.EncodeContainer, item.VideoCodec, item.AudioCodec);
    Properties::defaultVideoCodec = verdict.defaultVideoCodec;
    Properties::defaultAudioCodec = verdict.defaultAudioCodec;
    if (!WizardPassThru::containerPresetNames().contains(item.EncodePresetName)) {
        Properties::doVideoPassThru = false;
        Properties::doAudioPassThru = false;
        RadioButtonVideoPassthru.setEnabled(true);
        RadioButtonAudioPassthru.setEnabled(true);
        RadioButtonVideoPassthru.setValue(false);
        RadioButtonAudioPassthru.setValue(false);
        verdict.videoCopyable = false;
        verdict.audioCopyable = false;
    }
    Properties::doVideoPassThru = verdict.videoCopyable;
    Properties::doAudioPassThru = verdict.audioCopyable;
    if (verdict.videoCopyable) {
        RadioButtonVideoPassthru.setEnabled(true);
        RadioButtonVideoPassthru.setValue(true);
    }
    if (verdict.audioCopyable) {
        RadioButtonAudioPassthru.setEnabled(true);
        RadioButtonAudioPassthru.setValue(true);
    }
    if (!verdict.videoCopyable && !verdict.audioCopyable) {
        if (!item.EncodeVideoStreamsObjects.empty() && isPassThru(item.EncodeVideoStreamsObjects.front()->codec))
            item.EncodeVideoStreamsObjects.front()->codec = Properties::defaultVideoCodec;
        if (audioStream >= 0 && audioStream < Integer(item.EncodeAudioStreamsObjects.size())
            && isPassThru(item.EncodeAudioStreamsObjects.at(audioStream)->codec))
            item.EncodeAudioStreamsObjects.at(audioStream)->codec = Properties::defaultAudioCodec;
    }
    skipped = false;
    CheckBoxDontshowanymore.setVisible(prefs.PrefShowPassthruWizard);

    QString counter = FormWindow::instance<MainWindowForm>().filecountLabel.text();
    counter = TextRules::replaceFirst(counter, QStringLiteral("Scanning file .. "), QString());
    setTitle(counter + QStringLiteral("   Wizard for ") + item.sourcePath.name() + QStringLiteral("  to  ")
        + item.EncodePresetName);

    // The picture beside the choices comes in the background.
    MainEngineThumbnail::request(itemRef);
    show();
    if (runModal)
        runModal(*this);
    else if (presenter() && canShow())
        presenter()(*this);
    else
        Skip();
    if (shown())
        hide();
    if (skipped)
        return true;

    addSubtiles(index);
    addVideoStreams(index);
    addAudioStreams(index);
    if (!item.EncodeVideoStreamsObjects.empty()) {
        QString& codec = item.EncodeVideoStreamsObjects.front()->codec;
        if (Properties::doVideoPassThru)
            codec = QStringLiteral("PassThru");
        else if (isPassThru(codec))
            codec = Properties::defaultVideoCodec;
    }
    return true;
}
