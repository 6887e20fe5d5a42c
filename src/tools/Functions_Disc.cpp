#include "tools/Functions_Disc.h"

#include "core/Functions.h"
#include "core/TextRules.h"
#include "codecsetup/setCodecWindows.h"
#include "core/Preferences.h"
#include "encode/batch/Starters.h"
#include "encode/commandline/EncodeFunctions.h"
#include "forms/kit/DialogService.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "forms/tools/WindowIMT.h"
#include "forms/tools/WindowMakeISO.h"
#include "forms/tools/WindowMerging.h"
#include "model/FilterObject.h"
#include "model/Properties.h"
#include "presets/Functions_UserPresetsLoad.h"

namespace Functions {

namespace {

    // One fact compared over the batch: the first non-empty value is the
    // reference; a later value that differs (letter case ignored) makes it
    // differ. Empty values before the reference do not count.
    struct Fact {
        QString reference;
        bool allEqual = false;
        void compare(const QString& value)
        {
            if (reference.isEmpty()) {
                reference = value;
                allEqual = true;
            } else if (!TextRules::equals(value, reference)) {
                allEqual = false;
            }
        }
    };

    // "h264 (High) (avc1 / 0x31637661)" names "h264".
    QString codecName(const QString& codec)
    {
        const qsizetype bracket = codec.indexOf(QLatin1Char('('));
        const QString name = bracket > 0 ? codec.left(bracket).trimmed() : QString();
        return name.isEmpty() ? codec.trimmed() : name;
    }

} // namespace

bool ScannenBatchfiles()
{
    Fact resolution, videoCodec, audioCodec, fps, aspect;
    for (const BatchItem& item : std::as_const(Properties::batchList)) {
        resolution.compare(item->VideoResolution);
        videoCodec.compare(codecName(item->VideoCodec));
        const QString audio = codecName(item->AudioCodec);
        if (audio.isEmpty() && item->EncodeAudioStreamsObjects.empty()) {
            // The joined output has no place for audio that one part lacks.
            auto& first = Properties::batchList.at(0)->EncodeAudioStreamsObjects;
            if (!first.empty())
                first.erase(first.begin());
            FormWindow::instance<MainWindowForm>().populateSettingsListbox();
        }
        audioCodec.compare(audio);
        fps.compare(item->VideoFPS);
        aspect.compare(item->VideoSARDAR);
    }
    bool mismatch = false;
    QString resolutionText;
    if (aspect.allEqual) {
        resolutionText = resolution.reference + QStringLiteral(" (") + aspect.reference + QLatin1Char(')');
    } else {
        resolutionText = resolution.reference + QStringLiteral(" (Different Aspect Ratios)");
        mismatch = true;
    }
    const auto verdict = [&mismatch](const Fact& fact, const QString& same, const char* different) {
        if (fact.allEqual)
            return same;
        mismatch = true;
        return QString::fromLatin1(different);
    };
    WindowMerging& merge = FormWindow::instance<WindowMerging>();
    WindowMakeISO& disc = FormWindow::instance<WindowMakeISO>();
    const QString resolutionShown = verdict(resolution, resolutionText, "Different Resolutions Found.");
    const QString fpsShown = verdict(fps, fps.reference, "Different Framerates Found.");
    const QString videoShown = verdict(videoCodec, videoCodec.reference, "Different Video Codecs Found.");
    const QString audioShown = verdict(audioCodec, audioCodec.reference, "Different Audio Codecs Found.");
    merge.mergerresolutionLabel.setText(resolutionShown);
    disc.mergerresolutionLabel1.setText(resolutionShown);
    merge.mergeFPSLabel.setText(fpsShown);
    disc.mergeFPSLabel1.setText(fpsShown);
    merge.mergeVideoCodecLabel.setText(videoShown);
    disc.mergeVideoCodecLabel1.setText(videoShown);
    merge.mergeAudioCodecLabel.setText(audioShown);
    disc.mergeAudioCodecLabel1.setText(audioShown);
    merge.mergeFilesLabel.setText(QString::number(Properties::batchList.size()));
    disc.mergeFilesLabel1.setText(QString::number(Properties::batchList.size()));
    if (!Properties::batchList.isEmpty())
        merge.mergePresetLabel.setText(Properties::batchList.at(0)->EncodePresetName);
    merge.MergeModeOptions.setSelectedRowIndex(mismatch ? 1 : 0);
    return true;
}

void createDVDISO()
{
    if (Properties::batchList.isEmpty() || checkIfEncoding())
        return;
    if (Properties::batchList.at(0)->EncodeVideoStreamsObjects.empty()) {
        DialogService::message(QStringLiteral(
            "No video stream found in the batch files\n\nPlease add a file with video and audio streams."));
        return;
    }
    const BatchItem item = Properties::batchList.at(0);
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    Properties::selectedBatch = 0;
    main.ClickedRow = 0;
    main.PagePanelRight.setPanelIndex(1);
    main.NSTableViewThick.setListIndex(0);
    // The disc's line is the first item's, in the VOB container.
    if (!TextRules::equals(item->EncodeContainer, u"VOB")) {
        setCodecWindows::setWindow(QStringLiteral("VOB"), 0);
        UserPresets_Load(QStringLiteral("VOB Container [.vob]"), 1);
        main.populateSettingsListbox();
    }
    FormWindow::instance<WindowVideoSettings>().VideoBitRatePreset.setSelectedRowIndex(0);
    FormWindow::instance<WindowSettings>().VideoFileSize.setText(QStringLiteral("4500"));
    Properties::isMakeISOorMerging = true;
    WindowMakeISO& disc = FormWindow::instance<WindowMakeISO>();
    disc.show();
    ScannenBatchfiles();
    const Integer region = Preferences::shared().PrefDVDRegion;
    if (region == 1)
        disc.VideoDVDPALNTSC.setSelectedRowIndex(0);
    else if (region == 2)
        disc.VideoDVDPALNTSC.setSelectedRowIndex(2);
    // The first item takes the standard the window shows, also the one it
    // shows from the start: a VOB file without a DVD target is no DVD
    // material for the authoring. The video window edits the first item's
    // stream, so that the DVD frame size and rate reach it.
    Load_WindowVideoOptions(0, 0);
    disc.VideoDVDPALNTSC_Change();
    disc.preStartFace();
    disc.clearProgress();

    // The borders the disc's aspect asks for: one padding or cropping entry,
    // added when the item has none.
    const int borders = disc.VideoDVDBorders.SelectedRowIndex();
    if (borders != 1 && borders != 2)
        return;
    const QString type = borders == 1 ? QStringLiteral("Padding") : QStringLiteral("Cropping");
    std::shared_ptr<FilterObject> entry;
    for (const auto& filter : item->EncodeFilterObjects) {
        if (filter && filter->filterType.contains(type)) {
            entry = filter;
            break;
        }
    }
    if (!entry) {
        entry = std::make_shared<FilterObject>();
        entry->filterKind = QStringLiteral("Video");
        entry->filterType = type;
        item->EncodeFilterObjects.push_back(entry);
    }
    const int aspect = disc.VideoDVDSARForce.SelectedRowIndex();
    if (aspect == 0 || aspect == 1) {
        if (borders == 1) {
            entry->PadAutoto196 = aspect == 0;
            entry->PadAutoto43 = aspect == 1;
        } else {
            entry->CropMode = aspect == 0 ? 3 : 2;
            entry->CropSquareType = 0;
        }
    }
    main.populateSettingsListbox();
}

void installJoinStarters()
{
    WindowIMT::startImagesToMovie = EncodeFunctions::startEncodingITM;
    WindowMerging::startConcat = EncodeFunctions::startEncodingMergeConcat;
    WindowMerging::startComplexFilter = EncodeFunctions::startEncodingMergeComplexFilter;
    WindowMakeISO::startDiscImage = [](const FileRef& image) {
        EncodeFunctions::dvdisoFileName = image;
        EncodeFunctions::startEncodingMakeISO(0);
    };
}

} // namespace Functions
