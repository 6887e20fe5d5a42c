// The settings sidebar of the main window: one row per section of the
// selected item.

#include "core/TextRules.h"
#include "forms/kit/CodecChoices.h"
#include "forms/kit/WindowOpeners.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/main/ContainerDetails.h"
#include "forms/main/SideBarHeader.h"
#include "model/Properties.h"

namespace {

// A picture of the program's set for the light and the dark appearance.
struct Icon {
    const char* light;
    const char* dark;
    QString forAppearance() const { return QLatin1String(Properties::AppearanceMode == 1 ? dark : light); }
};
constexpr Icon kEditIcon { "edit_52bl", "edit_52" };
constexpr Icon kConfigIcon { "config_26bl", "config_52" };
constexpr Icon kScissorsIcon { "scissors_26bl", "scissors_26" };
constexpr Icon kTicketIcon { "ticket_26bl", "ticket_26" };
constexpr Icon kNotebookIcon { "notebook_26bl", "notebook_26" };
constexpr Icon kVideoIcon { "video_261bl", "video_26" };
constexpr Icon kVolumeIcon { "volume_261bl", "volume_26" };
constexpr Icon kCommentIcon { "comment_26bl", "comment_26" };
constexpr Icon kPluginIcon { "plugin_26bl", "plugin_26" };

constexpr int kFixedRowHeight = 44;
constexpr int kFilterRowHeight = 52;

// The kind and size of a row's content.
struct ContentSpec {
    QString className;
    QString title;
    int width = 280;
    int height = 2;
};

// What one row shows.
struct RowLook {
    QString tag;
    QString headerTitle;
    QString itemTitle;
    Icon icon;
    int height = SideBarHeader::kDesignedHeight;
    bool remove = true;
    bool codec = false; // codec popup and Advanced button
    bool filterSwitch = false;
    bool switchOn = false;
    QStringList codecRows;
    QString codec_; // the stored codec, selected in the popup when offered
    ContentSpec content;
};

// The common row pattern: the header is prepared, then the row added and
// given its tag and title, collapsed. The header's actions answer only once
// the row stands in the stack.
void addRow(StackView& stack, Integer pos, const RowLook& look)
{
    auto header = std::make_unique<SideBarHeader>();
    header->pos = pos;
    header->posTag = look.tag;
    header->HeaderTitle.setText(look.headerTitle);
    header->removeButton.setVisible(look.remove);
    header->PopupMenuCodec.setVisible(look.codec);
    header->PushButtonAdvanced.setVisible(look.codec);
    header->CanvasSwitch.setVisible(look.filterSwitch);
    if (look.filterSwitch)
        header->CanvasSwitch.setState(look.switchOn);
    if (look.codec) {
        header->PopupMenuCodec.setRows(look.codecRows);
        // The last row that names the stored codec; none when the container
        // does not offer it (the item keeps its codec until the user picks).
        int selected = -1;
        for (int j = 0; j < look.codecRows.size(); ++j) {
            if (TextRules::equals(look.codecRows.at(j), look.codec_))
                selected = j;
        }
        header->PopupMenuCodec.setSelectedRowIndex(selected);
    }
    header->Icon = look.icon.forAppearance();
    header->height = look.height;
    header->setBounds(0, 0, 280, look.height);
    SideBarHeader& added = *header;
    StackViewItem* item = stack.addView(std::make_unique<SideBarContent>(look.content.className, look.content.title,
                                            look.content.width, look.content.height),
        std::move(header));
    if (!item)
        return;
    item->tag = look.tag;
    item->title = look.itemTitle;
    added.arm();
}

RowLook fixedRow(const char* tag, const char* title, Icon icon, const char* contentClass, const char* contentTitle,
    bool remove = true, int contentHeight = 2)
{
    RowLook look;
    look.tag = QLatin1String(tag);
    look.headerTitle = look.itemTitle = QLatin1String(title);
    look.icon = icon;
    look.height = kFixedRowHeight;
    look.remove = remove;
    look.content = { QLatin1String(contentClass), QLatin1String(contentTitle), 280, contentHeight };
    return look;
}

} // namespace

bool MainWindowForm::populateSettingsListbox()
{
    filterStackView.removeAll();
    const BatchItem item = Functions::selectedItem();
    if (Properties::FFmpegPath.isAbsent() || Properties::batchList.isEmpty() || !item)
        return false;
    StackView& stack = filterStackView;

    addRow(stack, 0, fixedRow("G", "General Options", kEditIcon, "ContainerGeneral", "General", false, 8));
    addRow(stack, 1, fixedRow("D", "Advanced Options", kConfigIcon, "ContainerAdvanced", "Advanced", false, 8));
    if (item->EncodeTrimming)
        addRow(stack, stack.count(), fixedRow("T", "Trim", kScissorsIcon, "ContainerTrim", "Trim"));
    if (!item->EncodeMetadataObjects.empty())
        addRow(stack, stack.count(), fixedRow("M", "Metadata", kTicketIcon, "ContainerMetadata", "Metadata"));
    if (!item->EncodeChaptersObjects.empty())
        addRow(stack, stack.count(), fixedRow("C", "Chapters", kNotebookIcon, "ContainerChapters", "Chapters"));

    // Video row n stands for output video stream n.
    const QStringList videoRows = CodecChoices::videoRowsFor(*item);
    for (size_t i = 0; i < item->EncodeVideoStreamsObjects.size(); ++i) {
        RowLook look;
        look.tag = QStringLiteral("V%1").arg(i);
        look.codec_ = item->EncodeVideoStreamsObjects[i]->codec;
        look.headerTitle = look.itemTitle = QStringLiteral("Video (%1)").arg(look.codec_);
        look.icon = kVideoIcon;
        look.codec = true;
        look.codecRows = videoRows;
        look.content = { QStringLiteral("ContainerVideo"), QStringLiteral("Video") };
        addRow(stack, stack.count(), look);
    }

    const QStringList audioRows = CodecChoices::audioRowsFor(*item);
    for (size_t i = 0; i < item->EncodeAudioStreamsObjects.size(); ++i) {
        RowLook look;
        look.tag = QStringLiteral("A%1").arg(i);
        look.codec_ = item->EncodeAudioStreamsObjects[i]->codec;
        look.headerTitle = look.itemTitle = QStringLiteral("Audio %1 (%2)").arg(i + 1).arg(look.codec_);
        look.icon = kVolumeIcon;
        look.codec = true;
        look.codecRows = audioRows;
        look.content = { QStringLiteral("ContainerAudio"), QStringLiteral("Audio") };
        addRow(stack, stack.count(), look);
    }

    for (size_t i = 0; i < item->EncodeSubtitleObjects.size(); ++i) {
        RowLook look;
        look.tag = QStringLiteral("S%1").arg(i);
        look.headerTitle = look.itemTitle
            = QStringLiteral("Subtitle %1 (%2)").arg(i + 1).arg(item->EncodeSubtitleObjects[i]->Type);
        look.icon = kCommentIcon;
        look.height = kFixedRowHeight;
        look.content = { QStringLiteral("ContainerSubtitles"), QStringLiteral("Subtitles") };
        addRow(stack, stack.count(), look);
    }

    for (size_t i = 0; i < item->EncodeFilterObjects.size(); ++i) {
        const FilterObject& filter = *item->EncodeFilterObjects[i];
        RowLook look;
        look.tag = QStringLiteral("F%1").arg(i);
        look.headerTitle = filter.filterType;
        look.itemTitle = QStringLiteral("Filter %1 %2").arg(i + 1).arg(filter.filterType);
        look.icon = kPluginIcon;
        look.height = kFilterRowHeight;
        look.filterSwitch = true;
        look.switchOn = filter.filterEnabled;
        look.content = { QStringLiteral("ContainerFilter"), QStringLiteral("Filter") };
        addRow(stack, stack.count(), look);
    }

    // The quality slider that fits the first video stream's codec family.
    if (!item->EncodeVideoStreamsObjects.empty()) {
        WindowOpeners::fitQualitySlider(
            TextRules::contains(item->EncodeVideoStreamsObjects.front()->codec, u"H265"));
    }

    // The right-hand page follows the item's state, except on the welcome page.
    if (PagePanelRight.panelIndex() != 0) {
        const Integer status = item->currentStatus();
        if (status == batchObject::kStatusIdle)
            PagePanelRight.setPanelIndex(1);
        else if (status == batchObject::kStatusEncoding)
            PagePanelRight.setPanelIndex(2);
    }
    Functions::highlightRow();
    // A section added or removed shows on the row and in the details pane
    // at once ("2x" subtitles, the target's codecs).
    showItemChanges();
    return true;
}

void MainWindowForm::showItemChanges()
{
    updateCells();
    Functions::updateStatusDetailDisplay(Properties::selectedBatch);
    CanvasPreset.Invalidate();
}
