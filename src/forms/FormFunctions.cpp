#include "forms/FormFunctions.h"

#include "core/TextRules.h"
#include "forms/CodecChoices.h"
#include "forms/DialogService.h"
#include "forms/MainWindowForm.h"
#include "forms/SideBarHeader.h"
#include "forms/StackView.h"
#include "forms/WindowAdvancedSettings.h"
#include "forms/WindowAudioSettings.h"
#include "forms/WindowColorAdjustments.h"
#include "forms/WindowCropping.h"
#include "forms/WindowDelogo.h"
#include "forms/WindowFilterSettings.h"
#include "forms/WindowOverlay.h"
#include "forms/WindowPreview.h"
#include "forms/WindowSettings.h"
#include "forms/WindowVideoSettings.h"
#include "model/FilterTables.h"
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

bool checkIfAlreadyAdded(const QString& name, bool showMessage)
{
    if (TextRules::equals(name, u"Draw Text"))
        return false;
    const StackView& stack = FormWindow::instance<MainWindowForm>().filterStackView;
    for (Integer i = 0; i < stack.count(); ++i) {
        if (TextRules::contains(stack.item(i)->title, name)) {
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
    return itemIndex >= 0 && itemIndex < Properties::batchList.size()
        && !Properties::batchList.at(itemIndex)->EncodeGeneralObject.empty();
}

bool Load_WindowAdvancedOptions(Integer itemIndex)
{
    DontChangeGuard guard;
    return itemIndex >= 0 && itemIndex < Properties::batchList.size()
        && !Properties::batchList.at(itemIndex)->EncodeAdvancedObject.empty();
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
    window.Convert_VideoCodec.setSelectedRowIndex(window.Convert_VideoCodec.findRow(streams[size_t(videoStream)]->codec));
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

bool Load_WindowFilterOptions(Integer itemIndex)
{
    DontChangeGuard guard;
    return itemIndex >= 0 && itemIndex < Properties::batchList.size()
        && !Properties::batchList.at(itemIndex)->EncodeFilterObjects.empty();
}

bool showWindowFilter(const QString& title) { return !title.isEmpty(); }

} // namespace Functions
