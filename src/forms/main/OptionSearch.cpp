#include "forms/main/OptionSearch.h"

#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/WindowOpeners.h"
#include "model/Properties.h"

#include <algorithm>

namespace {

enum class Target { Video, Audio, General, Advanced };

struct TagRow {
    const char16_t* tag;
    Target target;
    int page; // row of the advanced page popup
};

// In the order a chosen line is tested.
constexpr TagRow kTags[] = {
    { u"[VIDEO OPTIONS]", Target::Video, -1 },
    { u"[AUDIO OPTIONS]", Target::Audio, -1 },
    { u"[GENERAL OPTIONS]", Target::General, -1 },
    { u"[ADVANCED/GENERAL OPTIONS]", Target::Advanced, 0 },
    { u"[ADVANCED/MPEG OPTIONS]", Target::Advanced, 2 },
    { u"[ADVANCED/MP4/MOV OPTIONS]", Target::Advanced, 3 },
    { u"[ADVANCED/GOP+TS OPTIONS]", Target::Advanced, 4 },
    { u"[ADVANCED/ MOTION ESTIMATION OPTIONS]", Target::Advanced, 5 },
    { u"[ADVANCED/QUANTIZER OPTIONS]", Target::Advanced, 6 },
    { u"[ADVANCED OPTIONS/H264]", Target::Advanced, 7 },
    { u"[ADVANCED OPTIONS/H265]", Target::Advanced, 8 },
    { u"[ADVANCED/VPX OPTIONS]", Target::Advanced, 9 },
};

bool open(const TagRow& row)
{
    const Integer selected = Properties::selectedBatch;
    switch (row.target) {
    case Target::Video: {
        if (!WindowOpeners::loadVideo(selected, 0))
            return false;
        WindowOpeners::showVideoWindow();
        return true;
    }
    case Target::Audio:
        if (!WindowOpeners::loadAudio(selected, 0))
            return false;
        WindowOpeners::showAudioWindow();
        return true;
    case Target::General: {
        if (!WindowOpeners::loadGeneral(selected))
            return false;
        WindowOpeners::showGeneralPage();
        return true;
    }
    case Target::Advanced: {
        if (!WindowOpeners::loadAdvanced(selected))
            return false;
        WindowOpeners::showAdvancedPage(row.page, QString());
        return true;
    }
    }
    return false;
}

} // namespace

OptionSearch::OptionSearch()
{
    FFmpegSearchField.setChangeHandler([this] { FFmpegSearchField_TextChanged(); });
    SearchTimer.setChangeHandler([this] { SearchCallMenu(); });
}

OptionSearch& OptionSearch::shared()
{
    // Kept to the very end: its timer may not outlive the event loop's end
    // in a static destructor.
    static OptionSearch* search = new OptionSearch;
    return *search;
}

void OptionSearch::FFmpegSearchField_Pressed() { FFmpegSearchField.setText(QString()); }

void OptionSearch::FFmpegSearchField_TextChanged()
{
    // One pending search: a new key starts the wait anew.
    SearchTimer.setRunMode(TimerMode::Off);
    SearchTimer.setPeriod(kDelayMs);
    SearchTimer.setRunMode(TimerMode::Single);
}

QStringList OptionSearch::matchingLines(const QString& text)
{
    QStringList lines;
    for (const QString& line : std::as_const(Properties::optionDatabase)) {
        if (line.contains(text, Qt::CaseInsensitive))
            lines << line;
    }
    return lines;
}

int OptionSearch::openLine(const QString& line)
{
    // Only a selected item's values may show.
    if (!Functions::selectedItem())
        return 0;
    int opened = 0;
    for (const TagRow& row : kTags) {
        if (TextRules::contains(line, QStringView(row.tag)) && open(row))
            ++opened;
    }
    return opened;
}

int OptionSearch::menuMaximumHeight(QPoint position, const QRect& screen)
{
    return std::max(0, std::min(screen.height() / 2, screen.bottom() + 1 - position.y()));
}

void OptionSearch::SearchCallMenu()
{
    const QString text = FFmpegSearchField.text();
    if (text.size() < kMinimumLength)
        return;
    PopupMenuRequest menu;
    for (const QString& line : matchingLines(text)) {
        PopupMenuEntry entry;
        entry.text = line;
        menu.entries << entry;
    }
    if (menuPosition)
        menu.screenPosition = menuPosition();
    const std::optional<QRect> screen = screenArea ? screenArea() : std::nullopt;
    if (menu.screenPosition && screen)
        menu.maximumHeight = menuMaximumHeight(*menu.screenPosition, *screen);
    const QStringList chosen = DialogService::current().showPopupMenu(menu);
    if (chosen.isEmpty())
        return;
    openLine(chosen.last());
}
