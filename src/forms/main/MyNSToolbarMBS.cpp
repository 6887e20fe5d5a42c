#include "forms/main/MyNSToolbarMBS.h"

#include "core/TextRules.h"

ToolbarSegments::ToolbarSegments(
    const QString& name, const QString& picture0, const QString& picture1, int imageSizePoints, bool momentary)
    : SegmentedControl(nullptr, name)
    , m_pictures { picture0, picture1 }
    , m_imageSizePoints(imageSizePoints)
    , m_momentary(momentary)
{
    setBounds(0, 0, 40, 24);
    // Two segments without captions; segment 0 selected.
    setSegments({ QString(), QString() });
    setSelectedSegmentIndex(0);
}

void ToolbarSegments::setSegmentPicture(int segment, const QString& picture)
{
    if (segment < 0 || segment >= m_pictures.size() || m_pictures[segment] == picture)
        return;
    m_pictures[segment] = picture;
    notify(ControlChange::Appearance);
}

NSToolbarConvertSegment::NSToolbarConvertSegment()
    : ToolbarSegments(
        QStringLiteral("NSToolbarConvertSegment"), QStringLiteral("TBplay16"), QStringLiteral("TBpause16"), 18, true)
{
}

NSToolbarBatchViewSegment::NSToolbarBatchViewSegment()
    : ToolbarSegments(QStringLiteral("NSToolbarBatchViewSegment"), QStringLiteral("TBListview16"),
        QStringLiteral("TBSmallview16"), 20, false)
{
}

NSToolbarBottomViewSegment::NSToolbarBottomViewSegment()
    : ToolbarSegments(QStringLiteral("NSToolbarBottomViewSegment"), QStringLiteral("TBDetailview116"),
        QStringLiteral("TBDetailview16"), 18, false)
{
}

NSToolbarDisplaySegment::NSToolbarDisplaySegment()
    : ToolbarSegments(QStringLiteral("NSToolbarDisplaySegment"), QStringLiteral("TBBatchview16"),
        QStringLiteral("TBDropview16"), 18, false)
{
}

NSToolbarPopup::NSToolbarPopup()
    : PopupMenu(nullptr, QStringLiteral("NSToolbarPopup"))
{
    setBounds(0, 0, 40, 24);
    addRows({ QStringLiteral(" "), QStringLiteral("Merge Media Files"), QStringLiteral("Create DVD ISO File"),
        QStringLiteral("Extract Images from Movie File"), QStringLiteral("Create Movie From Images"),
        QStringLiteral("Extract Subtitles") });
}

NSToolbarItemMBS::NSToolbarItemMBS(const ToolbarItemRow& row)
    : Control(nullptr, QLatin1String(row.identifier))
    , m_row(row)
{
}

const std::array<ToolbarItemRow, 17>& MyNSToolbarMBS::identifierTable()
{
    static const std::array<ToolbarItemRow, 17> table { {
        { "Add", "Add", "Add File", "TBplus16", 18, true },
        { "Remove", "Remove", "Remove Batch File", "TBtrash16", 18, false },
        { "Convert", "Convert", "", "", 0, false },
        { "Tools", "Tools", "", "", 0, false },
        { "BatchView", "Batch View", "", "", 0, false },
        { "DetailsView", "Details View", "", "", 0, false },
        { "View", "Display View", "", "", 0, true },
        { "Sheet", "Sheet Creator", "Sheet Creator", "TbSheet16", 20, true },
        { "BitrateAnalyser", "Analyser", "Bitrate Analyser", "TBBitRate16", 20, true },
        { "Metrics", "Metrics", "Video Quality Metrics", "TBVMAF16", 20, true },
        { "Droplets", "Droplets", "Droplets", "TBDroplets16", 20, true },
        { "WatchFolder", "Watch Folder", "Watch Folder", "TBWatchfolder16", 20, true },
        { "FFmpegManager", "FFmpeg Manager", "FFmpeg Manager", "TBFFmpegLogo16", 18, true },
        { "Merge", "Merge", "Merge media files", "TBmerge16", 18, false },
        { "ExportToImages", "Movie To Images", "Export movie to image files", "TBExportImages16", 18, false },
        { "ImagesToMovie", "Images To Movie", "Images to movie file", "TBImagesToMovie16", 18, false },
        { "ExportSubtitles", "Extract Subtitles", "Extract Subtitles", "Tbsubtitles16", 18, false },
    } };
    return table;
}

QStringList MyNSToolbarMBS::Event_toolbarAllowedItemIdentifiers() const
{
    QStringList identifiers;
    for (const ToolbarItemRow& row : identifierTable())
        identifiers << QLatin1String(row.identifier);
    return identifiers;
}

QStringList MyNSToolbarMBS::Event_toolbarDefaultItemIdentifiers() const
{
    return Event_toolbarAllowedItemIdentifiers().mid(0, 13);
}

NSToolbarItemMBS* MyNSToolbarMBS::Event_itemForItemIdentifier(const QString& identifier, bool willBeInserted)
{
    Q_UNUSED(willBeInserted);
    const ToolbarItemRow* found = nullptr;
    for (const ToolbarItemRow& row : identifierTable()) {
        if (identifier == QLatin1String(row.identifier)) {
            found = &row;
            break;
        }
    }
    if (!found)
        return nullptr;
    auto item = std::make_unique<NSToolbarItemMBS>(*found);
    std::unique_ptr<Control> view;
    if (identifier == QLatin1String("Convert"))
        view = std::make_unique<NSToolbarConvertSegment>();
    else if (identifier == QLatin1String("Tools"))
        view = std::make_unique<NSToolbarPopup>();
    else if (identifier == QLatin1String("BatchView"))
        view = std::make_unique<NSToolbarBatchViewSegment>();
    else if (identifier == QLatin1String("DetailsView"))
        view = std::make_unique<NSToolbarBottomViewSegment>();
    else if (identifier == QLatin1String("View"))
        view = std::make_unique<NSToolbarDisplaySegment>();
    item->setEnabled(found->enabledWhenBuilt);
    // The fixed item sizes are the icon sizes of the table; there is no
    // system version that would let the toolbar choose them.
    Control* control = view.get();
    item->setView(std::move(view));
    NSToolbarItemMBS* built = item.get();
    m_items.push_back(std::move(item));
    m_myItems << built;
    if (control)
        m_myItems << control;
    m_itemObservers.tell(built);
    return built;
}

NSToolbarItemMBS* MyNSToolbarMBS::itemByLabel(const QString& label) const
{
    for (Control* object : m_myItems) {
        auto* item = dynamic_cast<NSToolbarItemMBS*>(object);
        if (item && TextRules::equals(item->label(), label))
            return item;
    }
    return nullptr;
}

void MyNSToolbarMBS::SelectSegmentToolbarItem(const QString& label, Integer segment)
{
    NSToolbarItemMBS* item = itemByLabel(label);
    if (!item)
        return;
    SegmentedControl* control = nullptr;
    if (TextRules::equals(label, u"Batch View"))
        control = dynamic_cast<NSToolbarBatchViewSegment*>(item->view());
    else if (TextRules::equals(label, u"Details View"))
        control = dynamic_cast<NSToolbarBottomViewSegment*>(item->view());
    else if (TextRules::equals(label, u"Display View"))
        control = dynamic_cast<NSToolbarDisplaySegment*>(item->view());
    // The switches run their actions on a click only, never on a selection.
    if (control)
        control->setSelectedSegmentIndex(int(segment));
}

void MyNSToolbarMBS::SetImageToolbarItem(const QString& label, Integer segment, const QString& picture)
{
    NSToolbarItemMBS* item = itemByLabel(label);
    if (auto* convert = item ? dynamic_cast<NSToolbarConvertSegment*>(item->view()) : nullptr)
        convert->setSegmentPicture(int(segment), picture);
}

void MyNSToolbarMBS::DisableToolBarItem(const QString& label, bool enabled)
{
    if (NSToolbarItemMBS* item = itemByLabel(label))
        item->setEnabled(enabled);
}
