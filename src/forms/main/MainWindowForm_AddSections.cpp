// The releases of the add-section buttons of the item-settings page and the
// openers of the crop, overlay and logo-removal editors.

#include "core/Functions.h"
#include "core/Preferences.h"
#include "core/TextRules.h"
#include "forms/kit/CodecChoices.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/WindowOpeners.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/ChaptersObject.h"
#include "model/FilterObject.h"
#include "model/FilterTables.h"
#include "model/MetadataObject.h"
#include "model/Properties.h"
#include "model/SettingsClone.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"

namespace {


// The selected item when a button may act on it: one is selected and it is
// not being encoded.
BatchItem idleSelectedItem()
{
    const BatchItem item = Functions::selectedItem();
    if (!item || item->isConverting())
        return {};
    return item;
}

std::shared_ptr<FilterObject> appendFilter(batchObject& item, const QString& kind, const QString& type)
{
    auto filter = std::make_shared<FilterObject>();
    filter->filterKind = kind;
    filter->filterType = type;
    item.EncodeFilterObjects.push_back(filter);
    return filter;
}

// The row of an editor: its start values are no choice until the editor
// changes one.
std::shared_ptr<FilterObject> appendEditorFilter(batchObject& item, const QString& type)
{
    auto filter = appendFilter(item, QStringLiteral("Video"), type);
    filter->EditorUnused = true;
    return filter;
}

} // namespace

bool MainWindowForm::EditorOpeningChecks(int button, const std::array<QString, 3>& explanations)
{
    if (const AddButtonPlace* place = AddSectionButtons::place(button))
        AddButtons.release(place->number);
    const BatchItem item = Functions::selectedItem();
    if (!item)
        return false;
    auto refuse = [](const char* headline, const QString& explanation) {
        DialogService::message(QLatin1String(headline) + QStringLiteral("\n\n") + explanation);
        return false;
    };
    if (Functions::IsImageFile(item->sourcePath) || Functions::IsAudioFile(item->sourcePath))
        return refuse("The selected batch file is not a movie file.", explanations[0]);
    if (item->isConverting())
        return false;
    if (item->EncodeVideoStreamsObjects.empty())
        return refuse("There is no Video stream.", explanations[1]);
    if (TextRules::equals(item->EncodeVideoStreamsObjects.front()->codec, u"PassThru"))
        return refuse("Video Passthru is enabled.", explanations[2]);
    return true;
}

bool MainWindowForm::EditorHandOver()
{
    populateSettingsListbox();
    if (!Preferences::shared().PrefOpenOptionWindow)
        return false;
    for (Integer i = filterStackView.count() - 1; i >= 0; --i) {
        const StackViewItem* row = filterStackView.item(i);
        if (row->tag.startsWith(u'F', Qt::CaseInsensitive)) {
            Properties::selectedFilterStream = TextRules::integerValue(QStringView(row->tag).mid(1));
            WindowOpeners::setFilterWindowTitle(row->title);
            break;
        }
    }
    WindowOpeners::loadFilter(Properties::selectedBatch, Properties::selectedFilterStream);
    return true;
}

void MainWindowForm::AddButtonSettings1_MouseUp()
{
    AddButtons.release(1);
    const BatchItem item = idleSelectedItem();
    if (!item || Functions::checkIfAlreadyAdded(QStringLiteral("Video"), true))
        return;
    auto video = std::make_shared<VideoObject>();
    video->bitrate = 0;
    video->codec = QStringLiteral("H264");
    item->EncodeVideoStreamsObjects.push_back(video);
    if (item->EncodeVideoStreamsObjects.size() == 1 && CodecChoices::setMOVSettingsVideo) {
        // The setup's choices reach the new stream through the window's
        // handlers, as a user's would.
        DontChangeGuard live(false);
        CodecChoices::setMOVSettingsVideo(item->EncodeVideoStreamsObjects.front()->codec);
    }
    populateSettingsListbox();
}

void MainWindowForm::AddButtonSettings2_MouseUp()
{
    AddButtons.release(2);
    const BatchItem item = idleSelectedItem();
    if (!item)
        return;
    auto& streams = item->EncodeAudioStreamsObjects;
    if (streams.empty()) {
        streams.push_back(std::make_shared<AudioObject>());
        DontChangeGuard live(false);
        Properties::selectedAudioStream = 0;
        if (CodecChoices::setAudio)
            CodecChoices::setAudio(item->EncodeContainer, 0);
    } else {
        // A further stream starts as a copy of the last one, without its
        // external file and its default mark.
        auto copy = SettingsClone::cloneAudioObject(*streams.back());
        copy->ExternalFile = FileRef();
        copy->AudioExternalFileDisplay.clear();
        copy->EncodeAudioSetAsDefault = false;
        streams.push_back(copy);
    }
    populateSettingsListbox();
    if (!Preferences::shared().PrefOpenOptionWindow)
        return;
    for (Integer i = filterStackView.count() - 1; i >= 0; --i) {
        const StackViewItem* row = filterStackView.item(i);
        if (row->tag.startsWith(u'A', Qt::CaseInsensitive)) {
            Properties::selectedAudioStream
                = TextRules::integerValue(TextRules::replaceFirst(row->title, u"Audio ", u"")) - 1;
            break;
        }
    }
    WindowOpeners::loadAudio(Properties::selectedBatch, Properties::selectedAudioStream);
    WindowOpeners::showAudioWindow();
}

void MainWindowForm::AddButtonSettings3_MouseUp()
{
    AddButtons.release(3);
    if (idleSelectedItem())
        WindowOpeners::showMenuSubtitles();
}

void MainWindowForm::AddButtonSettings4_MouseUp()
{
    AddButtons.release(4);
    if (idleSelectedItem())
        WindowOpeners::showMenuFilters();
}

void MainWindowForm::AddButtonSettings5_MouseUp()
{
    AddButtons.release(5);
    const BatchItem item = idleSelectedItem();
    if (!item || Functions::checkIfAlreadyAdded(QStringLiteral("Metadata"), true))
        return;
    item->EncodeMetadataObjects.push_back(std::make_shared<MetadataObject>());
    populateSettingsListbox();
}

void MainWindowForm::AddButtonSettings7_MouseUp()
{
    AddButtons.release(7);
    const BatchItem item = idleSelectedItem();
    if (!item)
        return;
    const QString& container = item->EncodeContainer;
    if (!TextRules::contains(container, u"MP4") && !TextRules::contains(container, u"MOV")
        && !TextRules::contains(container, u"MKV")) {
        DialogService::message(QStringLiteral("Adding/Editing Chapters is only supported for MP4, MOV and Matroska (MKV)"));
        return;
    }
    if (Functions::checkIfAlreadyAdded(QStringLiteral("Chapters"), true))
        return;
    item->EncodeChaptersObjects.push_back(std::make_shared<ChaptersObject>());
    populateSettingsListbox();
}

void MainWindowForm::AddButtonSettings8_MouseUp() { OpenCroppingWindow(); }

void MainWindowForm::AddButtonSettings10_MouseUp()
{
    if (!EditorOpeningChecks(10,
            { QStringLiteral("Image FX is only possible with movie files."),
                QStringLiteral("Color Adjustments can only be applied to Video streams."),
                QStringLiteral("Color Adjustments do not work when video passthru is enabled.") }))
        return;
    const BatchItem item = Functions::selectedItem();
    if (!Functions::checkIfAlreadyAdded(QStringLiteral("ImageFX"), false)) {
        appendEditorFilter(*item, QStringLiteral("ImageFX"));
        if (!EditorHandOver())
            return;
    }
    WindowOpeners::openColourEditor(item);
}

void MainWindowForm::AddButtonSettings12_MouseUp()
{
    AddButtons.release(12);
    const BatchItem item = idleSelectedItem();
    if (!item || item->EncodeTrimming)
        return;
    item->EncodeTrimming = true;
    item->EncodeTrimmingStart = QStringLiteral("00:00:00");
    item->EncodeTrimmingStop.clear();
    item->EncodeTrimmingLength.clear();
    populateSettingsListbox();
    if (!item->EncodeAdvancedObject.empty())
        item->EncodeAdvancedObject.front()->EncodeOption_CopyTimestamp = false;
    if (item->EncodeSubtitleObjects.empty()
        || !TextRules::equals(item->EncodeSubtitleObjects.front()->Type, u"Hard"))
        return;
    // Burnt-in subtitles: video and audio timestamps start at zero, and the
    // input timestamps are copied. Both presence tests see the sidebar as it
    // was before the filters.
    const bool hasVideoPts = Functions::checkIfAlreadyAdded(QStringLiteral("Set Video PTS"), true);
    const bool hasAudioPts = Functions::checkIfAlreadyAdded(QStringLiteral("Set Audio PTS"), true);
    if (!hasVideoPts)
        appendFilter(*item, QStringLiteral("Video"), QStringLiteral("Set Video PTS"))->SetPTSValue
            = QStringLiteral("PTS-STARTPTS");
    if (!hasAudioPts)
        appendFilter(*item, QStringLiteral("Audio"), QStringLiteral("Set Audio PTS"))->aSetPTSValue
            = QStringLiteral("PTS-STARTPTS");
    if (!item->EncodeAdvancedObject.empty())
        item->EncodeAdvancedObject.front()->EncodeOption_CopyTimestamp = true;
    populateSettingsListbox();
}

void MainWindowForm::AddButtonSettings13_MouseUp() { OpenOverlayWindow(); }

void MainWindowForm::OpenCroppingWindow()
{
    if (!EditorOpeningChecks(8,
            { QStringLiteral("Cropping is only possible with movie files."),
                QStringLiteral("Cropping can only be applied to Video streams."),
                QStringLiteral("Cropping does not work when video passthru is enabled.") }))
        return;
    if (Functions::checkIfAlreadyAdded(QStringLiteral("Cropping"), false)) {
        WindowOpeners::openCropEditor(true);
        return;
    }
    auto filter = appendEditorFilter(*Functions::selectedItem(), QStringLiteral("Cropping"));
    filter->CropSquareType = 0;
    filter->CropModeThreshold = 36;
    filter->CropModeReset = 0;
    if (!EditorHandOver())
        return;
    WindowOpeners::openCropEditor(false);
}

void MainWindowForm::OpenOverlayWindow()
{
    if (!EditorOpeningChecks(13,
            { QStringLiteral("Overlay is only possible with video files."),
                QStringLiteral("Overlays can only be applied to Video streams."),
                QStringLiteral("Overlays do not work when video passthru is enabled.") }))
        return;
    appendEditorFilter(*Functions::selectedItem(), QStringLiteral("Overlay"));
    if (!EditorHandOver())
        return;
    WindowOpeners::openOverlayEditor(QString());
}

void MainWindowForm::OpenDelogoWindow()
{
    if (!EditorOpeningChecks(0,
            { QStringLiteral("Delogo is only possible with video files."),
                QStringLiteral("Delogo can only be applied to Video streams."),
                QStringLiteral("Delogo do not work when video passthru is enabled.") }))
        return;
    if (!EditorHandOver())
        return;
    WindowOpeners::openDelogoEditor();
}

bool MainWindowForm::releaseAddButton(int number)
{
    switch (number) {
    case 1: AddButtonSettings1_MouseUp(); return true;
    case 2: AddButtonSettings2_MouseUp(); return true;
    case 3: AddButtonSettings3_MouseUp(); return true;
    case 4: AddButtonSettings4_MouseUp(); return true;
    case 5: AddButtonSettings5_MouseUp(); return true;
    case 7: AddButtonSettings7_MouseUp(); return true;
    case 8: AddButtonSettings8_MouseUp(); return true;
    case 10: AddButtonSettings10_MouseUp(); return true;
    case 12: AddButtonSettings12_MouseUp(); return true;
    case 13: AddButtonSettings13_MouseUp(); return true;
    default: return false;
    }
}
