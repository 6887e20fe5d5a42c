// The "DASH Options" page of the advanced settings window (container page 16):
// DASH output, with the item's list of renditions (frame size and video
// bitrate each). The list belongs to the item: it is loaded with the item,
// each checked edit stores it back, and an item with DASH on and no list of
// its own shows (and, once the user turns DASH on, keeps) the four default
// renditions.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

#include "core/ApplicationLog.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/ListBox.h"
#include "forms/kit/PushButton.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/AdvancedObject.h"
#include "model/DashRenditions.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

namespace {

constexpr const char16_t* kMinTimeRows[] { u"Default", u"1000", u"2000", u"3000", u"4000", u"5000", u"10000",
    u"15000", u"20000", u"25000", u"30000" };

constexpr PageRow kRows[] {
    { .control = u"VideoDashEnable",
        .kind = RowKind::CheckBox,
        .caption = u"Create DASH files",
        .field = kAdvanced("EncodeOption_CreateDash"),
        .handler = "VideoDashEnable_ValueChanged",
        .place = RowPlace::Wide,
        .load = { .order = 307 } },
    { .control = u"VideoDashManifestFile",
        .kind = RowKind::CheckBox,
        .caption = u"Auto create Manifest file",
        .field = kAdvanced("EncodeOption_CreateDashManifest"),
        .place = RowPlace::Wide,
        .load = { .order = 308 } },
    { .control = u"VideoDashOneFile",
        .kind = RowKind::CheckBox,
        .caption = u"Create seperate Chunk files",
        .field = kAdvanced("EncodeOption_DashOneFile"),
        .place = RowPlace::Wide,
        .load = { .order = 309 } },
    { .control = u"VideoDashMinTime",
        .kind = RowKind::Combo,
        .caption = u"Minimum Segment Duration",
        .field = kAdvanced("EncodeOption_DashMinTime"),
        .rows = kMinTimeRows,
        .load = { .order = 310 } },
    { .control = u"Convert_DashListbox",
        .kind = RowKind::List,
        .handler = "Convert_DashListbox_Change",
        .range = { .minimum = 450, .maximum = 176 },
        .place = RowPlace::Wide },
    { .control = u"Canvas1",
        .kind = RowKind::Button,
        .caption = u"+",
        .handler = "Canvas1_Pressed",
        .help = u"Add a rendition" },
    { .control = u"Canvas2",
        .kind = RowKind::Button,
        .caption = u"\u2212",
        .handler = "Canvas2_Pressed",
        .help = u"Remove the selected rendition",
        .place = RowPlace::Beside },
    { .control = u"VideoDashRemoveFiles",
        .kind = RowKind::CheckBox,
        .caption = u"Remove non-DASH files when finished",
        .field = kAdvanced("EncodeOption_DashRemoveFiles"),
        .place = RowPlace::Wide,
        .load = { .order = 311 } },
};

ListBox& renditionList(WindowAdvancedSettings& window) { return window.ContainerControladvanced1.Convert_DashListbox; }

void showRenditions(ListBox& list, const QList<DashRenditions::Rendition>& renditions)
{
    std::vector<ListBox::NewRow> rows;
    int number = 0;
    for (const DashRenditions::Rendition& rendition : renditions)
        rows.push_back({ { QString::number(++number), rendition.size, rendition.bitrate } });
    list.replaceRows(std::move(rows));
}

QList<DashRenditions::Rendition> shownRenditions(const ListBox& list)
{
    QList<DashRenditions::Rendition> renditions;
    for (int row = 0; row < list.rowCount(); ++row)
        renditions.append({ list.cellText(row, 1), list.cellText(row, 2) });
    return renditions;
}

// The list as it stands into the selected item, on the user's own edit.
void storeRenditions(WindowAdvancedSettings& window)
{
    if (Properties::dontChange)
        return;
    const BatchItem item = Functions::selectedItem();
    if (!item || item->EncodeAdvancedObject.empty())
        return;
    item->EncodeAdvancedObject.front()->EncodeOption_DashRenditions
        = DashRenditions::format(shownRenditions(renditionList(window)));
}

void enableDashControls(WindowAdvancedSettings& window, bool on)
{
    for (const char* name : { "VideoDashManifestFile", "VideoDashOneFile", "VideoDashMinTime", "Convert_DashListbox",
             "VideoDashRemoveFiles", "Canvas1", "Canvas2" }) {
        if (Control* control = window.FormWindow::control(QString::fromLatin1(name)))
            control->setEnabled(on);
    }
    if (on) {
        auto* remove = window.control<PushButton>(QStringLiteral("Canvas2"));
        remove->setEnabled(renditionList(window).SelectedRowIndex() >= 0);
    }
}

// DASH on: the page's controls, the default renditions for an empty list,
// and on the user's own tick the item's first video stream in bitrate mode
// and a fixed GOP of 150 frames (through the GOP page's controls, which
// store their own fields). A load only shows what the item holds.
void VideoDashEnable_ValueChanged(WindowAdvancedSettings& window)
{
    ContainerControladvanced& c = window.ContainerControladvanced1;
    const bool on = window.control<CheckBox>(QStringLiteral("VideoDashEnable"))->value();
    enableDashControls(window, on);
    if (!on)
        return;
    if (renditionList(window).rowCount() == 0) {
        showRenditions(renditionList(window), DashRenditions::defaults());
        storeRenditions(window);
    }
    if (Properties::dontChange)
        return;
    const BatchItem item = Functions::selectedItem();
    if (item && !item->EncodeVideoStreamsObjects.empty())
        item->EncodeVideoStreamsObjects.front()->videomode = 3;
    c.VideoGOPSize.setText(QStringLiteral("150"));
    c.VideoKeyintMin.setValue(150);
    c.Convert_AdvancedGOPAutoSet.setValue(false);
}

void Convert_DashListbox_Change(WindowAdvancedSettings& window)
{
    window.control<PushButton>(QStringLiteral("Canvas2"))
        ->setEnabled(renditionList(window).enabled() && renditionList(window).SelectedRowIndex() >= 0);
}

// A new rendition: half the size and bitrate of the last one where they
// halve into valid values, else the smallest default.
void Canvas1_Pressed(WindowAdvancedSettings& window)
{
    ListBox& list = renditionList(window);
    QList<DashRenditions::Rendition> renditions = shownRenditions(list);
    DashRenditions::Rendition added = DashRenditions::defaults().last();
    if (!renditions.isEmpty()) {
        const QStringList size = renditions.last().size.split(u'x');
        const QString halfSize = size.size() == 2
            ? QStringLiteral("%1x%2").arg(size[0].toInt() / 4 * 2).arg(size[1].toInt() / 4 * 2)
            : QString();
        QString bitrate = renditions.last().bitrate;
        const QString unit = bitrate.endsWith(u'k') || bitrate.endsWith(u'M') ? bitrate.right(1) : QString();
        bitrate.chop(unit.size());
        const QString halfRate = QString::number(bitrate.toLongLong() / 2) + unit;
        if (DashRenditions::validSize(halfSize) && DashRenditions::validBitrate(halfRate))
            added = { halfSize, halfRate };
    }
    renditions.append(added);
    showRenditions(list, renditions);
    storeRenditions(window);
}

void Canvas2_Pressed(WindowAdvancedSettings& window)
{
    ListBox& list = renditionList(window);
    const int row = list.SelectedRowIndex();
    if (row < 0)
        return;
    QList<DashRenditions::Rendition> renditions = shownRenditions(list);
    renditions.removeAt(row);
    showRenditions(list, renditions);
    storeRenditions(window);
    Convert_DashListbox_Change(window);
}

constexpr AdvancedHook kHooks[] {
    { "VideoDashEnable_ValueChanged", VideoDashEnable_ValueChanged },
    { "Convert_DashListbox_Change", Convert_DashListbox_Change },
    { "Canvas1_Pressed", Canvas1_Pressed },
    { "Canvas2_Pressed", Canvas2_Pressed },
};

void setUp(WindowAdvancedSettings& window)
{
    ListBox& list = renditionList(window);
    list.setHeadings({ QString(), QStringLiteral("Frame size"), QStringLiteral("Video bitrate") });
    list.setEditableColumns({ 1, 2 });
    // Sizes "WxH" with positive even numbers, bitrates a number with an
    // optional k or M; anything else keeps the cell's text.
    list.setCellRule([](int, int column, const QString& text) {
        const bool valid
            = column == 1 ? DashRenditions::validSize(text) : column == 2 && DashRenditions::validBitrate(text);
        if (!valid) {
            ApplicationLog::addEntry(QStringLiteral("DASH %1 \"%2\" was refused: %3.")
                                         .arg(column == 1 ? QStringLiteral("frame size") : QStringLiteral("bitrate"),
                                             text,
                                             column == 1 ? QStringLiteral("a size is WxH with even numbers")
                                                         : QStringLiteral("a bitrate is a number with k or M")));
        }
        return valid;
    });
    list.cellEditedHandler = [&window](int, int) { storeRenditions(window); };
    enableDashControls(window, false);
}

// The item's own renditions; with DASH on and none stored, the defaults are
// shown (the item keeps its empty list until the user edits it).
void loaded(WindowAdvancedSettings& window, batchObject& item)
{
    const AdvancedObject& options = *item.EncodeAdvancedObject.front();
    QList<DashRenditions::Rendition> renditions = DashRenditions::parse(options.EncodeOption_DashRenditions);
    if (renditions.isEmpty() && options.EncodeOption_CreateDash)
        renditions = DashRenditions::defaults();
    showRenditions(renditionList(window), renditions);
    enableDashControls(window, options.EncodeOption_CreateDash);
}

} // namespace

constinit const AdvancedPage AdvancedPages::kDash { .table
    = { .title = u"DASH Options", .page = 16, .width = 494, .height = 580, .rows = kRows },
    .hooks = kHooks,
    .setUp = setUp,
    .loaded = loaded };
