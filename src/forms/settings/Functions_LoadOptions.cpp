// The loaders of the item settings and advanced windows: general,
// advanced, metadata, chapters and subtitle options from an item.

#include "forms/main/FormFunctions.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/WindowSettings.h"
#include "model/ChaptersObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/SubtitleObject.h"
#include "platform/ShellWords.h"

namespace Functions {

namespace {

// The lines of a probe text, each trimmed; a last piece without its line
// end gives no row.
QStringList probeRows(const QString& lines)
{
    QStringList rows = lines.split(u'\n');
    rows.removeLast();
    for (QString& row : rows)
        row = row.trimmed();
    return rows;
}

QString escapedPath(const FileRef& file) { return file.isAbsent() ? QString() : ShellWords::escape(file.path()); }

} // namespace

bool Load_WindowGeneralOptions(Integer itemIndex)
{
    DontChangeGuard guard;
    if (itemIndex < 0 || itemIndex >= Properties::batchList.size())
        return false;
    const BatchItem item = Properties::batchList.at(itemIndex);
    auto& window = FormWindow::instance<WindowSettings>();
    // The window's stores go to this item and element from now on.
    window.retarget();
    window.Convert_FileExtension.setString(item->EncodeFileExtension);
    if (item->EncodeGeneralObject.empty())
        return false;
    const GeneralObject& general = *item->EncodeGeneralObject.front();
    window.Convert_XPassEncodig.setSelectedRowIndex(int(general.EncodeOption_XPassEncoding));
    window.Convert_ForceQTCompatibility.setValue(general.EncodeOption_ForceQTCompatible);
    window.Convert_ForceKeyFramesChapter.setValue(general.EncodeOption_ForceKeyFramesChapter);
    window.Convert_AllwayAllStream.setValue(general.EncodeOption_AllwayAllStream);
    window.Convert_CopyAllDataStreams.setValue(general.EncodeOption_CopyAllDataStreams);
    window.Convert_FinishShortestStream.setValue(general.EncodeOption_FinishShortestStream);
    window.VideoFOURCC.setText(general.EncodeOption_FOURCC);
    window.VideoMaxMuxingQueueSize.setText(general.EncodeOptionMaxMuxingQueueSize);
    window.VideoBrand.setText(general.EncodeOption_Brand);
    window.VideoFileSize.setText(general.EncodeOption_TargetFileSize);
    window.VideoTargetsType.setString(general.EncodeOption_TargetType);
    window.VideoUserDecodeOptions.setText(general.EncodeOption_Customdecodeoptions);
    window.VideoUserencodeOptions.setText(general.EncodeOption_CustomEncodeoptions);
    window.VideoUserFilterOptions.setText(general.EncodeOption_CustomFilteroptions);
    window.Convert_SetEncodeandTagedDate.setSelectedRowIndex(int(general.EncodeOption_AlwaysSetEncodeandTagDate));
    window.Convert_HardburningChainPosition.setSelectedRowIndex(int(general.HardburnChainPosition));
    window.Convert_Strict.setSelectedRowIndex(int(general.EncodeOption_Strict));
    window.Convert_ExcludeOptions.setSelectedRowIndex(int(general.EncodeOption_ExcludeOptions));
    // Another item's play time and audio give another bitrate for the same size.
    window.showTargetSizeBitrate();
    return true;
}

bool Load_WindowAdvancedOptions(Integer itemIndex)
{
    // A bad index changes no control; the window is made all the same.
    auto& window = FormWindow::instance<WindowAdvancedSettings>();
    if (itemIndex < 0 || itemIndex >= Properties::batchList.size())
        return false;
    // The window's stores go to this item and element from now on.
    window.retarget();
    const bool loaded = window.loadItem(*Properties::batchList.at(itemIndex));
    window.ContainerControladvanced1.showHardwareSwitches();
    return loaded;
}

bool Load_WindowMetadataOptions(Integer itemIndex)
{
    if (itemIndex < 0 || itemIndex >= Properties::batchList.size()
        || Properties::batchList.at(itemIndex)->EncodeMetadataObjects.empty())
        return false;
    // The metadata page edits the selected item; the callers pass it.
    auto& window = FormWindow::instance<WindowFilterSettings>();
    // The window's stores go to this item and element from now on.
    window.retarget();
    return window.loadMetadataPage();
}

bool Load_WindowChaptersOptions(Integer itemIndex)
{
    if (itemIndex < 0 || itemIndex >= Properties::batchList.size())
        return false;
    const BatchItem item = Properties::batchList.at(itemIndex);
    if (item->EncodeChaptersObjects.empty())
        return false;
    DontChangeGuard guard;
    auto& window = FormWindow::instance<WindowSettings>();
    // The window's stores go to this item and element from now on.
    window.retarget();
    const ChaptersObject& chapters = *item->EncodeChaptersObjects.front();
    window.Convert_ChapterSelector.setRows(probeRows(item->ChaptersStreams));
    window.Convert_ChaptersEncodeSelectedChapter.setEnabled(window.Convert_ChapterSelector.rowCount() > 0);
    window.loadChapterList(item);
    window.Convert_ChapterSelector.setSelectedRowIndex(int(chapters.ChaptersSelected));
    window.Convert_ChaptersEncodeSelectedChapter.setValue(chapters.ChaptersEncodeSelectedChapter);
    window.Convert_NotCopyChapters.setValue(chapters.ChaptersNotCopyChapters);
    window.Convert_CreateChapterMarkers.setValue(chapters.ChaptersCreateChapterMarkers);
    return true;
}

// The item and its subtitle stream that a subtitle page shows, or none.
static std::pair<BatchItem, const SubtitleObject*> subtitleToLoad(Integer itemIndex, Integer subtitleStream)
{
    if (itemIndex < 0 || itemIndex >= Properties::batchList.size())
        return {};
    const BatchItem item = Properties::batchList.at(itemIndex);
    const auto& subtitles = item->EncodeSubtitleObjects;
    if (subtitleStream < 0 || subtitleStream >= Integer(subtitles.size()))
        return {};
    return { item, subtitles[size_t(subtitleStream)].get() };
}

bool Load_WindowSoftSubtitleOptions(Integer itemIndex, Integer subtitleStream)
{
    const auto [item, loaded] = subtitleToLoad(itemIndex, subtitleStream);
    if (!loaded)
        return false;
    Properties::selectedSubtitleStream = subtitleStream;
    DontChangeGuard guard;
    auto& window = FormWindow::instance<WindowSettings>();
    // The window's stores go to this item and element from now on.
    window.retarget();
    const SubtitleObject& s = *loaded;
    window.Convert_SubtitleStreams.setRows(QStringList { QStringLiteral("None") } + probeRows(item->SubtitlesStreams));
    window.Convert_SubtitleStreams.setSelectedRowIndex(int(s.StreamCopy));
    window.Convert_SubtitleFixDuration.setValue(s.FixDuration);
    window.Convert_SubtitleSetAsDefault.setValue(s.setasdefault);
    window.Convert_SubtitleSetAsForced.setValue(s.setasforced);
    window.Convert_SubtitleForcedOnly.setValue(s.ForcedSubsOnly);
    window.Convert_SubtitleLanguage.setString(s.StreamLangauge);
    window.Convert_SubtitleMetaDataName.setText(s.StreamName);
    window.Convert_SubtitleExternalFile.setText(escapedPath(s.ExternalSoftSubtitleFile));
    window.Convert_SubtitleAddExternalSubtitleFile.setValue(s.SoftUseExternalFile);
    window.Convert_SubtitleCopyEmbendedSubtitleFile.setValue(s.SoftCopyEmbededSubtitleStream);
    window.Convert_SubtitleExternalCharsetEncoding.setString(s.ExternalSubtitleCharEncoding);
    window.Convert_Subtitleitoffset.setText(s.SubtitleOffset);
    return true;
}

bool Load_WindowHardSubtitleOptions(Integer itemIndex, Integer subtitleStream)
{
    const auto [item, loaded] = subtitleToLoad(itemIndex, subtitleStream);
    if (!loaded)
        return false;
    Properties::selectedSubtitleStream = subtitleStream;
    DontChangeGuard guard;
    auto& window = FormWindow::instance<WindowSettings>();
    // The window's stores go to this item and element from now on.
    window.retarget();
    const SubtitleObject& s = *loaded;
    window.Convert_HardburningSubtitleStream.setRows(probeRows(item->SubtitlesStreams));
    // A stream the source does not have leaves no row selected.
    window.Convert_HardburningSubtitleStream.setSelectedRowIndex(int(s.StreamHardBurnStreamID));
    window.Convert_HardburningSubtitleExternalFile.setText(escapedPath(s.ExternalHardburningSubtitleFile));
    window.Convert_SubtitleCharsetEncoding.setString(s.CharsetEncoding);
    window.Convert_HardburningUseExternalFile.setValue(s.HardburningUseExternalFile);
    window.Convert_HardburningUseEmbedded.setValue(s.HardburningUseEmbededStream);
    window.Convert_HardburningScaler.setValue(s.HardburningScaler);
    window.Convert_HardburningForceStyle.setValue(s.HardburnForceStyle);
    window.Convert_HardburningFont.setString(s.HardburnForceFont);
    window.Convert_HardburningFontSize.setString(s.HardburnForceSize);
    window.Convert_HardburningFontColor.setFillColor(s.HardburnForceColor);
    window.Convert_HardburningOutlineColor.setFillColor(s.HardburnForceOutlineColor);
    window.Convert_HardburningTransparency.setValue(s.HardburnForceTransparency);
    window.Convert_HardburningForceBackground.setValue(s.HardburningForceBackground);
    window.Convert_HardburningAlignment.setSelectedRowIndex(int(s.HardburnForceAlignment));
    return true;
}

} // namespace Functions
