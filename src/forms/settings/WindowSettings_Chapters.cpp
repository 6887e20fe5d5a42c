// The chapters page of the item settings window: which chapters of the
// source reach the output, and the chapter list that becomes the output's
// chapter markers. The list is kept in the item's chapter metadata file
// (ffmpeg's ffmetadata text in the temporary folder), never in the item.

#include "forms/settings/WindowSettings.h"
#include "forms/settings/PageFields.h"

#include "core/ChapterMetadata.h"
#include "core/Functions.h"
#include "core/TextRules.h"
#include "forms/kit/WindowOpeners.h"
#include "forms/main/FormFunctions.h"
#include "model/ChaptersObject.h"
#include "model/Properties.h"
#include "platform/Paths.h"

namespace {

consteval PageField kChapters(const char* name) { return PageFields::chapters(name); }

constexpr const char16_t* kIntervalRows[] { u"None", u"Every minute", u"Every 5 minutes", u"Every 10 minutes",
    u"Every 15 minutes", u"Every 30 minutes" };
constexpr Integer kIntervalSeconds[] { 0, 60, 300, 600, 900, 1800 };

// Columns of the chapter list.
constexpr int kNumberColumn = 0;
constexpr int kTitleColumn = 1;
constexpr int kStartColumn = 2;
constexpr int kEndColumn = 3;
constexpr int kTimeBaseColumn = 4;
// The time base of the rows the page makes.
const QString kNewRowTimeBase = QStringLiteral("1/10000");
const QString kMilliseconds = QStringLiteral("1/1000");

constexpr PageRow kChaptersRows[] {
    { .control = u"Convert_NotCopyChapters",
        .kind = RowKind::CheckBox,
        .caption = u"Do not copy chapters from source File",
        .field = kChapters("ChaptersNotCopyChapters") },
    { .control = u"Convert_ChaptersEncodeSelectedChapter",
        .kind = RowKind::CheckBox,
        .caption = u"Only encode selected chapter",
        .field = kChapters("ChaptersEncodeSelectedChapter") },
    { .control = u"Convert_ChapterSelector",
        .kind = RowKind::Popup,
        .caption = u"Encode Chapter",
        .field = kChapters("ChaptersSelected") },
    { .control = u"Convert_CreateChapterMarkers",
        .kind = RowKind::CheckBox,
        .caption = u"Create chapter markers",
        .field = kChapters("ChaptersCreateChapterMarkers"),
        .handler = "Convert_CreateChapterMarkers_ValueChanged",
        .divider = true },
    // The list is the window's own; the chapter file keeps it.
    { .control = u"Convert_ChapterListbox", .kind = RowKind::List, .shownOnly = true, .place = RowPlace::Wide },
    { .control = u"Canvas1", .kind = RowKind::Button, .caption = u"+", .handler = "Canvas1_MouseUp" },
    { .control = u"Canvas2",
        .kind = RowKind::Button,
        .caption = u"-",
        .handler = "Canvas2_MouseUp",
        .place = RowPlace::Beside },
    { .control = u"Convert_ChapterSelector1",
        .kind = RowKind::Popup,
        .caption = u"Add Chapter",
        .handler = "Convert_ChapterSelector1_Change",
        .rows = kIntervalRows,
        .place = RowPlace::Beside },
    { .control = u"PushButton10",
        .kind = RowKind::Button,
        .caption = u"Edit Chapters Metadata",
        .handler = "PushButton10_Pressed",
        .divider = true },
};

// The item's play time (hh:mm:ss.ss) as a chapter time (hh:mm:ss.sss).
QString durationText(const batchObject& item) { return item.PlayTime + u'0'; }

Integer millisecondsOf(const QString& chapterTime)
{
    return TextRules::integerValue(Functions::TimeToSecondsChapters(chapterTime, kMilliseconds));
}

QString chapterTime(Integer milliseconds) { return Functions::SecondsToTimeChapters(milliseconds, kMilliseconds); }

QList<QStringList> rowsOf(const ListBox& list)
{
    QList<QStringList> rows;
    for (int row = 0; row < list.rowCount(); ++row)
        rows << list.rowCells(row);
    return rows;
}

} // namespace

constinit const PageTable WindowSettings::kChaptersTable {
    .title = u"Chapters",
    .page = WindowSettings::kChaptersPage,
    .height = 520,
    .rows = kChaptersRows,
};

void WindowSettings::wireChaptersPage()
{
    Convert_ChapterListbox.setEditableColumns({ kTitleColumn, kStartColumn, kEndColumn });
    Convert_CreateChapterMarkers.setChangeHandler([this] { Convert_CreateChapterMarkers_ValueChanged(); });
    Canvas1.setChangeHandler([this] { Canvas1_MouseUp(); });
    Canvas2.setChangeHandler([this] { Canvas2_MouseUp(); });
    Convert_ChapterSelector1.setChangeHandler([this] { Convert_ChapterSelector1_Change(); });
    PushButton10.setChangeHandler([this] { PushButton10_Pressed(); });
}

void WindowSettings::Convert_CreateChapterMarkers_ValueChanged()
{
    // Markers without a list to make them from start with one a minute; a
    // list that has rows is the user's and stays.
    if (Convert_CreateChapterMarkers.value() && Convert_ChapterSelector1.SelectedRowIndex() == 0
        && Convert_ChapterListbox.rowCount() == 0)
        Convert_ChapterSelector1.setSelectedRowIndex(1);
    if (Properties::dontChange)
        return;
    const BatchItem item = Functions::selectedItem();
    if (item && !item->EncodeChaptersObjects.empty())
        item->EncodeChaptersObjects.front()->ChaptersCreateChapterMarkers = Convert_CreateChapterMarkers.value();
}

void WindowSettings::insertChapterRow(
    int after, const QString& title, const QString& start, const QString& end, const QString& timeBase)
{
    ListBox& list = Convert_ChapterListbox;
    const int row = after < 0 ? list.rowCount() : after + 1;
    list.insertRow(row, { QString(), title, start, end, timeBase });
    for (int i = 0; i < list.rowCount(); ++i)
        list.setCellText(i, kNumberColumn, QString::number(i + 1));
}

void WindowSettings::Canvas1_MouseUp()
{
    const BatchItem item = Functions::selectedItem();
    ListBox& list = Convert_ChapterListbox;
    const QString duration = item ? durationText(*item) : QStringLiteral("0");
    if (list.rowCount() == 0) {
        insertChapterRow(-1, QStringLiteral("Chapter  1"), chapterTime(0), duration, kNewRowTimeBase);
    } else {
        // The selected chapter, or the last, is cut in two at its middle.
        const int split = list.SelectedRowIndex() >= 0 ? list.SelectedRowIndex() : list.rowCount() - 1;
        const Integer start = millisecondsOf(list.cellText(split, kStartColumn));
        const Integer end = millisecondsOf(list.cellText(split, kEndColumn));
        const QString middle = chapterTime(start + (std::max(end, start) - start) / 2);
        const QString oldEnd = list.cellText(split, kEndColumn);
        list.setCellText(split, kEndColumn, middle);
        insertChapterRow(
            split, QStringLiteral("Chapter  %1").arg(split + 2), middle, oldEnd, list.cellText(split, kTimeBaseColumn));
    }
    Convert_CreateChapterMarkers.setValue(true);
}

void WindowSettings::Canvas2_MouseUp()
{
    ListBox& list = Convert_ChapterListbox;
    for (int row = list.rowCount() - 1; row >= 0; --row) {
        if (list.Selected(row))
            list.removeRow(row);
    }
    for (int i = 0; i < list.rowCount(); ++i)
        list.setCellText(i, kNumberColumn, QString::number(i + 1));
    if (list.rowCount() == 0)
        Convert_CreateChapterMarkers.setValue(false);
}

void WindowSettings::Convert_ChapterSelector1_Change()
{
    const int choice = Convert_ChapterSelector1.SelectedRowIndex();
    if (choice <= 0 || choice >= int(std::size(kIntervalSeconds)))
        return;
    const BatchItem item = Functions::selectedItem();
    const QString duration = item ? durationText(*item) : QStringLiteral("0");
    const Integer durationMs = millisecondsOf(duration);
    const Integer intervalMs = kIntervalSeconds[choice] * 1000;
    // The chapters every interval, and a last one up to the end; never one
    // that begins where the item ends.
    Integer count = durationMs / intervalMs;
    if (count > 0 && count * intervalMs >= durationMs)
        --count;
    ListBox& list = Convert_ChapterListbox;
    list.removeAllRows();
    for (Integer i = 0; i <= count; ++i) {
        insertChapterRow(-1, QStringLiteral("Chapter  %1").arg(i + 1), chapterTime(i * intervalMs),
            i < count ? chapterTime((i + 1) * intervalMs) : duration, kNewRowTimeBase);
    }
    Convert_CreateChapterMarkers.setValue(true);
}

void WindowSettings::PushButton10_Pressed()
{
    const BatchItem item = Functions::selectedItem();
    if (!item)
        return;
    // The editor shows what the list holds now.
    writeChapterListFor(*item);
    const Integer index = Properties::selectedBatch;
    Functions::exportChapterTempFileInBackground(index, [index] { WindowOpeners::editChapterList(index); });
}

void WindowSettings::loadChapterList(const std::shared_ptr<batchObject>& item)
{
    writeChapterList();
    ListBox& list = Convert_ChapterListbox;
    list.removeAllRows();
    m_chapterListItem = item;
    if (item) {
        for (const ChapterMetadata::ChapterRow& row :
            ChapterMetadata::readRows(Paths::chapterMetadataFile(item->sourcePath.path())))
            list.addRow({ row.number, row.title, row.start, row.end, row.timeBase });
    }
    m_chapterListSaved = rowsOf(list);
}

bool WindowSettings::writeChapterList()
{
    const BatchItem item = m_chapterListItem.lock();
    const QList<QStringList> rows = rowsOf(Convert_ChapterListbox);
    if (!item || rows == m_chapterListSaved)
        return true;
    QList<ChapterMetadata::ChapterRow> chapters;
    for (const QStringList& cells : rows) {
        chapters.append(ChapterMetadata::ChapterRow { cells.value(kNumberColumn), cells.value(kTitleColumn),
            cells.value(kStartColumn), cells.value(kEndColumn), cells.value(kTimeBaseColumn) });
    }
    if (!ChapterMetadata::writeRows(Paths::chapterMetadataFile(item->sourcePath.path()), chapters))
        return false;
    m_chapterListSaved = rows;
    return true;
}

void WindowSettings::writeChapterListFor(const batchObject& item)
{
    if (m_chapterListItem.lock().get() == &item)
        writeChapterList();
}
