// The settings sidebar of the main window: one row per section of the
// selected item.

#include "core/TextRules.h"
#include "forms/CodecChoices.h"
#include "forms/FormFunctions.h"
#include "forms/MainWindowForm.h"
#include "forms/SideBarHeader.h"
#include "forms/WindowVideoSettings.h"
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
struct RowSpec {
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
void addRow(StackView& stack, Integer pos, const RowSpec& spec)
{
    auto header = std::make_unique<SideBarHeader>();
    header->pos = pos;
    header->posTag = spec.tag;
    header->HeaderTitle.setText(spec.headerTitle);
    header->removeButton.setVisible(spec.remove);
    header->PopupMenuCodec.setVisible(spec.codec);
    header->PushButtonAdvanced.setVisible(spec.codec);
    header->CanvasSwitch.setVisible(spec.filterSwitch);
    if (spec.filterSwitch)
        header->CanvasSwitch.setState(spec.switchOn);
    if (spec.codec) {
        header->PopupMenuCodec.setRows(spec.codecRows);
        // The last row that names the stored codec; none when the container
        // does not offer it (the item keeps its codec until the user picks).
        int selected = -1;
        for (int j = 0; j < spec.codecRows.size(); ++j) {
            if (TextRules::equals(spec.codecRows.at(j), spec.codec_))
                selected = j;
        }
        header->PopupMenuCodec.setSelectedRowIndex(selected);
    }
    header->Icon = spec.icon.forAppearance();
    header->height = spec.height;
    header->setBounds(0, 0, 280, spec.height);
    SideBarHeader& added = *header;
    StackViewItem* item = stack.addView(std::make_unique<SideBarContent>(spec.content.className, spec.content.title,
                                            spec.content.width, spec.content.height),
        std::move(header));
    if (!item)
        return;
    item->tag = spec.tag;
    item->title = spec.itemTitle;
    added.arm();
}

RowSpec fixedRow(const char* tag, const char* title, Icon icon, const char* contentClass, const char* contentTitle,
    bool remove = true, int contentHeight = 2)
{
    RowSpec spec;
    spec.tag = QLatin1String(tag);
    spec.headerTitle = spec.itemTitle = QLatin1String(title);
    spec.icon = icon;
    spec.height = kFixedRowHeight;
    spec.remove = remove;
    spec.content = { QLatin1String(contentClass), QLatin1String(contentTitle), 280, contentHeight };
    return spec;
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
        RowSpec spec;
        spec.tag = QStringLiteral("V%1").arg(i);
        spec.codec_ = item->EncodeVideoStreamsObjects[i]->codec;
        spec.headerTitle = spec.itemTitle = QStringLiteral("Video (%1)").arg(spec.codec_);
        spec.icon = kVideoIcon;
        spec.codec = true;
        spec.codecRows = videoRows;
        spec.content = { QStringLiteral("ContainerVideo"), QStringLiteral("Video") };
        addRow(stack, stack.count(), spec);
    }

    const QStringList audioRows = CodecChoices::audioRowsFor(*item);
    for (size_t i = 0; i < item->EncodeAudioStreamsObjects.size(); ++i) {
        RowSpec spec;
        spec.tag = QStringLiteral("A%1").arg(i);
        spec.codec_ = item->EncodeAudioStreamsObjects[i]->codec;
        spec.headerTitle = spec.itemTitle = QStringLiteral("Audio %1 (%2)").arg(i + 1).arg(spec.codec_);
        spec.icon = kVolumeIcon;
        spec.codec = true;
        spec.codecRows = audioRows;
        spec.content = { QStringLiteral("ContainerAudio"), QStringLiteral("Audio") };
        addRow(stack, stack.count(), spec);
    }

    for (size_t i = 0; i < item->EncodeSubtitleObjects.size(); ++i) {
        RowSpec spec;
        spec.tag = QStringLiteral("S%1").arg(i);
        spec.headerTitle = spec.itemTitle
            = QStringLiteral("Subtitle %1 (%2)").arg(i + 1).arg(item->EncodeSubtitleObjects[i]->Type);
        spec.icon = kCommentIcon;
        spec.height = kFixedRowHeight;
        spec.content = { QStringLiteral("ContainerSubtitles"), QStringLiteral("Subtitles") };
        addRow(stack, stack.count(), spec);
    }

    for (size_t i = 0; i < item->EncodeFilterObjects.size(); ++i) {
        const FilterObject& filter = *item->EncodeFilterObjects[i];
        RowSpec spec;
        spec.tag = QStringLiteral("F%1").arg(i);
        spec.headerTitle = filter.filterType;
        spec.itemTitle = QStringLiteral("Filter %1 %2").arg(i + 1).arg(filter.filterType);
        spec.icon = kPluginIcon;
        spec.height = kFilterRowHeight;
        spec.filterSwitch = true;
        spec.switchOn = filter.filterEnabled;
        spec.content = { QStringLiteral("ContainerFilter"), QStringLiteral("Filter") };
        addRow(stack, stack.count(), spec);
    }

    // The quality slider that fits the first video stream's codec family.
    if (!item->EncodeVideoStreamsObjects.empty()) {
        auto& video = FormWindow::instance<WindowVideoSettings>();
        const bool x265 = TextRules::contains(item->EncodeVideoStreamsObjects.front()->codec, u"H265");
        video.VideoCRF.setVisible(!x265);
        video.VideoCRFx265.setVisible(x265);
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
    return true;
}
