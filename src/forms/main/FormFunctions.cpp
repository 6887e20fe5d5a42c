#include "forms/main/FormFunctions.h"

#include "core/TextRules.h"
#include "forms/settings/CodecChoices.h"
#include "forms/kit/DialogService.h"
#include "forms/main/MainWindowForm.h"
#include "forms/main/SideBarHeader.h"
#include "forms/kit/StackView.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/tools/WindowColorAdjustments.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowDelogo.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/tools/WindowOverlay.h"
#include "forms/tools/WindowPreview.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/FilterTables.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/Properties.h"
#include "model/SubtitleObject.h"

namespace Functions {

namespace {

template <class W> void closeIfShown()
{
    if (FormWindow::hasInstance<W>() && FormWindow::instance<W>().shown())
        FormWindow::instance<W>().close();
}

// The number at the start of the tag's rest (after its letter); 0 for none.
Integer tagIndex(const QString& tag) { return TextRules::integerValue(QStringView(tag).mid(1)); }

template <class T> void removeAt(std::vector<std::shared_ptr<T>>& array, Integer index)
{
    if (index >= 0 && index < Integer(array.size()))
        array.erase(array.begin() + index);
}

} // namespace

BatchItem selectedItem()
{
    const Integer index = Properties::selectedBatch;
    if (index < 0 || index >= Properties::batchList.size())
        return {};
    return Properties::batchList.at(index);
}

bool hasAudioFilter(const batchObject& item)
{
    for (const auto& filter : item.EncodeFilterObjects) {
        if (TextRules::equals(filter->filterKind, u"Audio"))
            return true;
    }
    return false;
}

bool checkPassthruIsPossible(const QString& what)
{
    const BatchItem item = selectedItem();
    if (!item)
        return false;
    if (TextRules::equals(what, u"Video")) {
        for (const auto& filter : item->EncodeFilterObjects) {
            if (FilterTables::countsAsVideoFilter(*filter)) {
                DialogService::message(
                    QStringLiteral("You cannot set the video codec to 'Passthru' when video filters are present.\n\n"
                                   "First remove all video filters in the right pane."));
                return true;
            }
        }
        return false;
    }
    if (TextRules::equals(what, u"HardburnSubtitles")) {
        for (const auto& subtitle : item->EncodeSubtitleObjects) {
            if (TextRules::equals(subtitle->Type, u"Hard")) {
                DialogService::message(QStringLiteral(
                    "You cannot set the video codec to 'Passthru' when hardburning subtitles are present.\n\n"
                    "First remove the hardburning subtitles in the right pane."));
                return true;
            }
        }
        return false;
    }
    if (TextRules::equals(what, u"Audio") && hasAudioFilter(*item)) {
        DialogService::message(QStringLiteral("You cannot set the audio codec to 'Passthru' when audio filters are "
                                              "present.\n\nFirst remove all audio filters in the right pane."));
        return true;
    }
    return false;
}

namespace {

    // True, after saying why, when the item's first stream of a kind is
    // missing or copied.
    template <class Streams> bool refuseFilterFor(const Streams& streams, const char* missing, const char* copied)
    {
        if (streams.empty()) {
            DialogService::message(QString::fromUtf8(missing));
            return true;
        }
        if (TextRules::equals(streams.front()->codec, u"PassThru")) {
            DialogService::message(QString::fromUtf8(copied));
            return true;
        }
        return false;
    }

} // namespace

bool checkPassThruForVideoFilter(Integer itemIndex)
{
    return refuseFilterFor(Properties::batchList.at(itemIndex)->EncodeVideoStreamsObjects,
        "There is no Video stream.\n\nVideo filters can only be applied to Video streams.",
        "Video Passthru is enabled.\n\nVideo filters do not work when video passthru is enabled.");
}

bool checkPassThruForAudioFilter(Integer itemIndex)
{
    return refuseFilterFor(Properties::batchList.at(itemIndex)->EncodeAudioStreamsObjects,
        "There is no audio stream.\n\nAudio filters can only be applied to audio streams.",
        "Audio Passthru is enabled.\n\nAudio filters do not work when audio passthru is enabled.");
}

bool checkIfAlreadyAdded(const QString& name, bool showMessage)
{
    if (TextRules::equals(name, u"Draw Text"))
        return false;
    const StackView& stack = FormWindow::instance<MainWindowForm>().filterStackView;
    const BatchItem item = selectedItem();
    // A filter row stands for its filter's kind, which must equal the name:
    // "Scale" is not a "Zscale", nor "Video" a "Set Video PTS".
    const auto rowHolds = [&item, &name](const StackViewItem& row) {
        if (!row.tag.startsWith(u'F', Qt::CaseInsensitive) || !item)
            return TextRules::contains(row.title, name);
        const Integer index = tagIndex(row.tag);
        const auto& filters = item->EncodeFilterObjects;
        return index >= 0 && index < Integer(filters.size())
            && TextRules::equals(filters[size_t(index)]->filterType, name);
    };
    for (Integer i = 0; i < stack.count(); ++i) {
        if (rowHolds(*stack.item(i))) {
            if (showMessage)
                DialogService::message(name + QStringLiteral(" already added."));
            return true;
        }
    }
    return false;
}

void CloseAllWindows()
{
    closeIfShown<WindowSettings>();
    closeIfShown<WindowVideoSettings>();
    closeIfShown<WindowAudioSettings>();
    closeIfShown<WindowFilterSettings>();
    closeIfShown<WindowAdvancedSettings>();
    closeIfShown<WindowCropping>();
    // The colour window belongs to its item.
    if (const BatchItem item = selectedItem()) {
        if (auto* colours = item->ColorAdjustmentWindow.as<WindowColorAdjustments>(); colours && colours->shown())
            colours->close();
    }
    closeIfShown<WindowOverlay>();
    closeIfShown<WindowDelogo>();
    closeIfShown<WindowPreview>();
}

bool removeandupdateViewStacks(Integer pos, const QString& tag)
{
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    if (pos < 0 || pos >= main.filterStackView.count())
        return true;
    CloseAllWindows();
    const BatchItem item = selectedItem();
    if (item && !tag.isEmpty()) {
        const QChar letter = tag.front().toUpper();
        const Integer index = tagIndex(tag);
        if (letter == u'V') {
            removeAt(item->EncodeVideoStreamsObjects, index);
        } else if (letter == u'A') {
            removeAt(item->EncodeAudioStreamsObjects, index);
        } else if (letter == u'T') {
            item->EncodeTrimming = false;
            item->EncodeTrimmingStart = QStringLiteral("00:00:00");
            item->EncodeTrimmingStop.clear();
            item->EncodeTrimmingLength.clear();
        } else if (letter == u'F') {
            removeAt(item->EncodeFilterObjects, index);
        } else if (letter == u'S') {
            removeAt(item->EncodeSubtitleObjects, index);
        } else if (letter == u'M') {
            removeAt(item->EncodeMetadataObjects, 0);
        } else if (letter == u'C') {
            removeAt(item->EncodeChaptersObjects, 0);
        }
    }
    main.populateSettingsListbox();
    return true;
}

void highlightRow() { FormWindow::instance<MainWindowForm>().highlightRow(); }

bool Load_WindowGeneralOptions(Integer itemIndex)
{
    DontChangeGuard guard;
    if (itemIndex < 0 || itemIndex >= Properties::batchList.size())
        return false;
    const BatchItem item = Properties::batchList.at(itemIndex);
    auto& window = FormWindow::instance<WindowSettings>();
    window.Convert_FileExtension.setSelectedRowIndex(window.Convert_FileExtension.findRow(item->EncodeFileExtension));
    if (item->EncodeGeneralObject.empty())
        return false;
    const GeneralObject& general = *item->EncodeGeneralObject.front();
    window.VideoFOURCC.setText(general.EncodeOption_FOURCC);
    window.Convert_XPassEncodig.setSelectedRowIndex(int(general.EncodeOption_XPassEncoding));
    return true;
}

bool Load_WindowAdvancedOptions(Integer itemIndex)
{
    DontChangeGuard guard;
    if (itemIndex < 0 || itemIndex >= Properties::batchList.size()
        || Properties::batchList.at(itemIndex)->EncodeAdvancedObject.empty())
        return false;
    const AdvancedObject& a = *Properties::batchList.at(itemIndex)->EncodeAdvancedObject.front();
    ContainerControladvanced& c = FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1;
    c.Convert_AdvancedTrellis.setSelectedRowIndex(int(a.EncodeOption_Trellis));
    c.Convert_AdvancedLoop.setValue(a.EncodeOption_Loop);
    c.Convert_AdvancedILDCT.setValue(a.EncodeOption_ILDCT);
    c.Convert_AdvancedQcompress.setValue(qRound64(a.EncodeOption_Qcompress * 100));
    c.VideoBFrames.setSelectedRowIndex(int(a.EncodeOption_BFrames));
    c.VideoMotionEstimation.setSelectedRowIndex(int(a.EncodeOption_MotionEstimation));
    c.VideoDirectPrediction.setSelectedRowIndex(int(a.EncodeOption_DirectPrediction));
    c.VideoMBD.setSelectedRowIndex(int(a.EncodeOption_MBD));
    c.Convert_AdvancedGOPAutoSet.setValue(a.EncodeOption_GOPAutoSet);
    c.Convert_AdvancedGOPAutoMultiplier.setSelectedRowIndex(int(a.EncodeOption_AutoGOPMultiplier));
    c.VideoGOPSize.setText(a.EncodeOption_GOPSize);
    c.VideoKeyintMin.setValue(a.EncodeOption_KeyintMin);
    c.VideoRCLookAhead.setText(a.EncodeOption_RCLookAhead);
    c.Convert_AdvancedCopyTimestamp.setValue(a.EncodeOption_CopyTimestamp);
    c.Videox265Preset.setSelectedRowIndex(int(a.EncodeOption_265Preset));
    c.VideoX265EMRange.setValue(a.EncodeOption_265EMRange);
    c.VideoX265ME.setSelectedRowIndex(int(a.EncodeOption_265ME));
    c.VideoX265SUBME.setSelectedRowIndex(int(a.EncodeOption_265SUBME));
    c.Convert_AV1Encoder.setSelectedRowIndex(int(a.EncodeOption_AV1Encoder));
    c.Convert_AVHieLevel.setSelectedRowIndex(int(a.EncodeOptionAV1HieLevel));
    c.Convert_AV1Preset.setSelectedRowIndex(int(a.EncodeOptionAV1Preset));
    const BatchItem item = Properties::batchList.at(itemIndex);
    if (!item->EncodeGeneralObject.empty())
        c.Convert_WriteMoovAtom.setValue(item->EncodeGeneralObject.front()->EncodeOption_WriteMoovAtom);
    c.VideoHWVideoToolbox.setValue(a.EncodeOption_HWVideoToolbox);
    return true;
}

bool Load_WindowMetadataOptions(Integer itemIndex)
{
    DontChangeGuard guard;
    return itemIndex >= 0 && itemIndex < Properties::batchList.size()
        && !Properties::batchList.at(itemIndex)->EncodeMetadataObjects.empty();
}

bool Load_WindowChaptersOptions(Integer itemIndex)
{
    DontChangeGuard guard;
    return itemIndex >= 0 && itemIndex < Properties::batchList.size()
        && !Properties::batchList.at(itemIndex)->EncodeChaptersObjects.empty();
}

bool Load_WindowVideoOptions(Integer itemIndex, Integer videoStream)
{
    if (itemIndex < 0 || itemIndex >= Properties::batchList.size())
        return false;
    const BatchItem item = Properties::batchList.at(itemIndex);
    const auto& streams = item->EncodeVideoStreamsObjects;
    if (streams.empty())
        return false;
    if (videoStream < 0 || videoStream >= Integer(streams.size()))
        videoStream = 0;
    DontChangeGuard guard;
    auto& window = FormWindow::instance<WindowVideoSettings>();
    window.videoStream = videoStream;
    window.Convert_VideoCodec.setRows(CodecChoices::videoRowsFor(*item));
    const VideoObject& v = *streams[size_t(videoStream)];
    window.Convert_VideoCodec.setSelectedRowIndex(window.Convert_VideoCodec.findRow(v.codec));
    // The lists stay as the container's set-up left them; a value they do not
    // offer stands as the combo boxes' text.
    window.VideoResolution.setSelectedRowIndex(window.VideoResolution.findRow(v.resolution));
    window.VideoResolutionX.setText(v.resolutionX);
    window.VideoResolutionY.setText(v.resolutionY);
    const int fpsRow = window.VideoFPS.findRow(v.fps);
    if (fpsRow >= 0)
        window.VideoFPS.setSelectedRowIndex(fpsRow);
    else
        window.VideoFPS.setText(v.fps);
    const int pixelRow = window.Convert_VideoPixFormat.findRow(v.PixelFormat);
    window.Convert_VideoPixFormat.setSelectedRowIndex(pixelRow >= 0 ? pixelRow : 0);
    if (v.videomode == 1)
        window.VideoMode1.setValue(true);
    else if (v.videomode == 2)
        window.VideoMode2.setValue(true);
    else if (v.videomode == 3)
        window.VideoMode3.setValue(true);
    window.VideoCRF.setValue(v.CRF);
    window.VideoCRFx265.setValue(v.CRFx265);
    window.VideoQuality.setValue(v.videoquality);
    window.VideoBufsize.setText(v.bufsize);
    window.VideoMaxrate.setText(v.Maxrate);
    window.VideoBitRatePreset.setSelectedRowIndex(int(v.bitratePreset));
    const int bitrateRow = window.VideoBitrateManual.findRow(v.bitrateManual);
    if (bitrateRow >= 0)
        window.VideoBitrateManual.setSelectedRowIndex(bitrateRow);
    else
        window.VideoBitrateManual.setText(v.bitrateManual);
    return true;
}

bool Load_WindowAudioOptions(Integer itemIndex, Integer audioStream)
{
    if (itemIndex < 0 || itemIndex >= Properties::batchList.size())
        return false;
    const BatchItem item = Properties::batchList.at(itemIndex);
    if (item->EncodeAudioStreamsObjects.empty())
        return false;
    Properties::selectedAudioStream = audioStream;
    DontChangeGuard guard;
    auto& window = FormWindow::instance<WindowAudioSettings>();
    if (item->EncodeAudioSyncType >= 0 && item->EncodeAudioSyncType < window.Convert_AudioSync.rowCount())
        window.Convert_AudioSync.setSelectedRowIndex(int(item->EncodeAudioSyncType));
    if (audioStream < 0 || audioStream >= Integer(item->EncodeAudioStreamsObjects.size())) {
        window.Convert_AudioCodec.setRows(CodecChoices::audioRowsFor(*item));
        return true;
    }
    const AudioObject& stream = *item->EncodeAudioStreamsObjects[size_t(audioStream)];
    // The codec set-ups fill the lists for the item's container; the
    // container's own codec rows stand in when the window's rows lack the
    // stream's codec (another item's lists, or none yet).
    if (window.Convert_AudioCodec.findRow(stream.codec) < 0)
        window.Convert_AudioCodec.setRows(CodecChoices::audioRowsFor(*item));
    window.Convert_AudioCodec.setSelectedRowIndex(window.Convert_AudioCodec.findRow(stream.codec));
    window.Convert_AudioSampleRate.setString(stream.sampelrate);
    const int bitrateRow = window.Convert_AudioBitrate.findRow(stream.bitrate);
    if (bitrateRow >= 0)
        window.Convert_AudioBitrate.setSelectedRowIndex(bitrateRow);
    else
        window.Convert_AudioBitrate.setText(stream.bitrate);
    window.Convert_AudioChannels.setString(stream.channels);
    return true;
}

bool Load_WindowSoftSubtitleOptions(Integer itemIndex, Integer subtitleStream)
{
    DontChangeGuard guard;
    return itemIndex >= 0 && itemIndex < Properties::batchList.size()
        && !Properties::batchList.at(itemIndex)->EncodeSubtitleObjects.empty();
}

bool Load_WindowHardSubtitleOptions(Integer itemIndex, Integer subtitleStream)
{
    return Load_WindowSoftSubtitleOptions(itemIndex, subtitleStream);
}

} // namespace Functions
