// The subtitle and filter menus of the add-section buttons.

#include "core/Preferences.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/WindowSettings.h"
#include "model/FilterTables.h"
#include "model/Properties.h"

namespace Functions {

using FilterTables::FilterKind;
using FilterTables::FilterType;
using FilterTables::FilterTypeInfo;

void showMenuSubtitles(Integer x, Integer y)
{
    const BatchItem item = selectedItem();
    if (!item)
        return;
    PopupMenuRequest request;
    request.entries = { { QStringLiteral("Hardburn Subtitles") }, { QStringLiteral("Soft Subtitles") },
        PopupMenuEntry::separatorEntry() };
    const QStringList chosen = DialogService::current().showPopupMenu(request);
    if (chosen.isEmpty())
        return;
    const bool hard = chosen.last() == QLatin1String("Hardburn Subtitles");
    if (hard && item->EncodeVideoStreamsObjects.empty()) {
        DialogService::message(QStringLiteral("There is no video stream available."));
        return;
    }
    auto subtitle = std::make_shared<SubtitleObject>();
    subtitle->Type = hard ? QStringLiteral("Hard") : QStringLiteral("Soft");
    item->EncodeSubtitleObjects.push_back(subtitle);
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    main.populateSettingsListbox();
    if (!Preferences::shared().PrefOpenOptionWindow)
        return;
    // The new subtitle's row is the last subtitle row.
    for (Integer i = main.filterStackView.count() - 1; i >= 0; --i) {
        const StackViewItem* row = main.filterStackView.item(i);
        if (!row->tag.startsWith(u'S', Qt::CaseInsensitive))
            continue;
        Properties::selectedSubtitleStream = TextRules::integerValue(QStringView(row->tag).mid(1));
        auto& window = FormWindow::instance<WindowSettings>();
        window.setTitle(row->title);
        if (TextRules::contains(row->title, u"(Hard)")) {
            Load_WindowHardSubtitleOptions(Properties::selectedBatch, Properties::selectedSubtitleStream);
            window.PagePanel1.setPanelIndex(7);
            window.ResizeWindow(540, 605);
        } else {
            Load_WindowSoftSubtitleOptions(Properties::selectedBatch, Properties::selectedSubtitleStream);
            window.PagePanel1.setPanelIndex(6);
            window.ResizeWindow(540, 475);
        }
        window.show();
        break;
    }
}

void showMenuFilters(Integer x, Integer y)
{
    const BatchItem item = selectedItem();
    if (!item)
        return;
    PopupMenuEntry video { QStringLiteral("Add Video Filter") };
    PopupMenuEntry audio { QStringLiteral("Add Audio Filter") };
    for (const FilterTypeInfo& info : FilterTables::kFilterTypes) {
        PopupMenuEntry entry { FilterTables::menuTextOf(info.type) };
        (info.kind == FilterKind::Video ? video : audio).submenu << entry;
    }
    PopupMenuRequest request;
    request.entries = { video, audio };
    const QStringList chosen = DialogService::current().showPopupMenu(request);
    if (chosen.size() < 2)
        return;
    std::optional<FilterType> type;
    for (const FilterTypeInfo& info : FilterTables::kFilterTypes) {
        if (FilterTables::menuTextOf(info.type) == chosen.last())
            type = info.type;
    }
    if (!type)
        return;
    const QString name = FilterTables::nameOf(*type);
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    // The editors of cropping and overlays add their own filter.
    if (*type == FilterType::Cropping) {
        main.OpenCroppingWindow();
        return;
    }
    if (*type == FilterType::Overlay) {
        main.OpenOverlayWindow();
        return;
    }
    const bool videoFilter = FilterTables::info(*type).kind == FilterKind::Video;
    if (videoFilter ? checkPassThruForVideoFilter(Properties::selectedBatch)
                    : checkPassThruForAudioFilter(Properties::selectedBatch))
        return;
    if (checkIfAlreadyAdded(name, true))
        return;
    auto filter = std::make_shared<FilterObject>();
    filter->filterKind = FilterTables::kindText(FilterTables::info(*type).kind);
    filter->filterType = name;
    item->EncodeFilterObjects.push_back(filter);
    if (TextRules::contains(name, u"Delogo")) {
        main.OpenDelogoWindow();
        return;
    }
    main.populateSettingsListbox();
    if (!Preferences::shared().PrefOpenOptionWindow)
        return;
    Properties::selectedFilterStream = Integer(item->EncodeFilterObjects.size()) - 1;
    Load_WindowFilterOptions(Properties::selectedBatch, Properties::selectedFilterStream);
    showWindowFilter(name);
    auto& window = FormWindow::instance<WindowFilterSettings>();
    window.setTitle(QStringLiteral("Filter %1 %2").arg(item->EncodeFilterObjects.size()).arg(name));
    window.show();
}

} // namespace Functions
