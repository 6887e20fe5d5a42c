#include "ui/BatchListDelegates.h"

#include "forms/BatchListCells.h"
#include "forms/FormWindow.h"
#include "forms/WindowPreview.h"
#include "model/Properties.h"
#include "ui/BatchListModel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace {

using namespace BatchListCells;

const batchObject* itemOf(const QModelIndex& index)
{
    return static_cast<const batchObject*>(index.data(BatchListModel::ItemRole).value<const void*>());
}

// The colours of a row, from the palette of the view: light or dark alike.
struct RowColours {
    QColor text;
    QColor selected;
    QColor band;
    QColor surround;
    QColor target;
};

RowColours coloursOf(const QPalette& palette)
{
    RowColours c;
    c.text = palette.color(QPalette::WindowText);
    c.selected = palette.color(QPalette::Highlight);
    c.selected.setAlpha(90);
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    c.band = dark ? QColor(255, 255, 255, 18) : QColor(0, 0, 0, 12);
    c.surround = dark ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 40);
    c.target = dark ? QColor(255, 255, 255, 10) : QColor(0, 0, 0, 8);
    return c;
}

QFont sized(const QFont& base, int pixelSize, bool bold = false)
{
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A text on one line at its baseline; cut with an ellipsis to `fitWidth`
// when that is given.
void drawText(QPainter* p, int x, int y, const QString& text, int fitWidth = -1)
{
    if (fitWidth < 0) {
        p->drawText(QPoint(x, y), text);
        return;
    }
    if (fitWidth <= 0)
        return;
    p->drawText(QPoint(x, y), p->fontMetrics().elidedText(text, Qt::ElideRight, fitWidth));
}

bool previewShown() { return FormWindow::hasInstance<WindowPreview>() && FormWindow::instance<WindowPreview>().shown(); }

QImage thumbnailOf(const batchObject& item) { return item.screenshot.value<QImage>(); }

} // namespace

QSize BatchListThickDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return { std::max(option.rect.width(), 504), kThickRowHeight };
}

void BatchListThickDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const batchObject* item = itemOf(index);
    if (!item)
        return;
    const batchObject::RunSnapshot run = item->runSnapshot();
    const RowColours colours = coloursOf(option.palette);
    const QRect r = option.rect;
    const int W = r.width();
    const int H = kThickRowHeight;
    const bool selected = index.row() == Properties::selectedBatch;
    const bool haveFFmpeg = !Properties::FFmpegPath.isAbsent();
    constexpr int L = 200; // left margin of the source column
    constexpr int D = 585; // width taken by the target block and the margins

    p->save();
    p->translate(r.topLeft());
    p->setRenderHint(QPainter::Antialiasing);
    p->setClipRect(QRect(0, 0, W, H));

    // Background: the selection, the top band and the outline.
    if (selected) {
        QPainterPath fill;
        fill.addRoundedRect(QRectF(6, 1, W - 12, H - 6), 12, 12);
        p->fillPath(fill, colours.selected);
    }
    QPainterPath band;
    band.addRoundedRect(QRectF(6, 1, W - 12, 30), 10, 10);
    p->fillPath(band, colours.band);
    p->setPen(colours.surround);
    p->drawRoundedRect(QRectF(6, 1, W - 12, H - 7), 10, 10);
    if (haveFFmpeg)
        p->fillRect(QRect(W - 345, 31, 339, H - 36), colours.target);

    p->setPen(colours.text);
    const QFont base = option.font;

    // Thumbnail and duration.
    const QImage thumbnail = thumbnailOf(*item);
    if (thumbnail.isNull()) {
        p->setFont(sized(base, 11));
        drawText(p, 50, 90, QStringLiteral("Creating Thumbnail.."));
        const QLine corners[] = { { 28, 51, 48, 51 }, { 28, 51, 28, 71 }, { 28, 131, 28, 111 }, { 28, 131, 48, 131 },
            { 168, 51, 148, 51 }, { 168, 51, 168, 71 }, { 168, 131, 148, 131 }, { 168, 111, 168, 131 } };
        p->drawLines(corners, 8);
    } else {
        const int w = int(thumbnail.width() * 0.5);
        const int h = int(thumbnail.height() * 0.5);
        p->drawImage(QRect(28, int((180 - h) * 0.5), w, h), thumbnail);
    }
    p->setFont(sized(base, 12));
    drawText(p, 72, 160, item->PlayTime);

    // Source column.
    p->setFont(sized(base, 14));
    drawText(p, 40, 21, item->sourcePath.name() + QStringLiteral("  (") + item->Filesize + QLatin1Char(')'),
        W + 175 - D - L);
    p->setFont(sized(base, 13));
    const QString folder = index.data(BatchListModel::SourceFolderRole).toString();
    if (!folder.isEmpty())
        drawText(p, L, 45, folder, 230 - L + W - D);
    int y = 76;
    if (!item->VideoCodec.isEmpty()) {
        drawText(p, L, y, QStringLiteral("▶"));
        drawText(p, L + 30, y, item->VideoDisplayInfo, 210 - L + W - D);
        y += 25;
    }
    if (!item->AudioCodec.isEmpty()) {
        drawText(p, L, y, QStringLiteral("♪"));
        drawText(p, L + 30, y, item->AudioDisplayInfo, 210 - L + W - D);
        y += 25;
    }
    if (item->SubtitlesStreamsLanguages.compare(QLatin1String("N/A"), Qt::CaseInsensitive) != 0
        && !item->SubtitlesStreamsLanguages.isEmpty()) {
        drawText(p, L, y, QStringLiteral("S"));
        drawText(p, L + 30, y, item->SubtitlesStreamsLanguages, 65 - L + W - D);
    }
    p->setFont(sized(base, 12));
    drawText(p, 10, 20, QStringLiteral("#") + QString::number(index.row() + 1));

    if (haveFFmpeg) {
        p->setFont(sized(base, 15));
        drawText(p, W - 410, 20, QStringLiteral("Source"));
        drawText(p, W - 336, 20, QStringLiteral("Target"));
        p->setFont(sized(base, 13));

        if (!run.IsConverting) {
            drawText(p, W - 335, 50, QStringLiteral("✎"));
            drawText(p, W - 306, 50, index.data(BatchListModel::OutputNameRole).toString(), 300);
            if (!item->EncodeAudioStreamsObjects.empty()) {
                drawText(p, W - 335, 96, QStringLiteral("♪"));
                drawText(p, W - 305, 96, BuildAudioDisplayString(*item), 285);
            }
            if (!item->EncodeVideoStreamsObjects.empty()) {
                drawText(p, W - 335, 74, QStringLiteral("▶"));
                drawText(p, W - 305, 74, BuildVideoDisplayString(*item), 285);
                // The section marks.
                int x = W - 306;
                const auto mark = [&](const QString& text, int grow) {
                    drawText(p, x, 122, text);
                    x += grow;
                };
                if (const auto n = item->EncodeSubtitleObjects.size())
                    mark(QString::number(n) + QStringLiteral("x S"), 40);
                if (const auto n = item->EncodeFilterObjects.size())
                    mark(QStringLiteral("+ ") + QString::number(n) + QStringLiteral("x ⚙"), 52);
                if (!item->EncodeMetadataObjects.empty())
                    mark(QStringLiteral("+ M"), 40);
                if (!item->EncodeChaptersObjects.empty())
                    mark(QStringLiteral("+ C"), 40);
                if (item->EncodeTrimming)
                    mark(QStringLiteral("+ ✂"), 0);
            }
            if (run.status != batchObject::kStatusQueued) {
                drawText(p, W - 288, 20, QStringLiteral("⇅"));
                drawText(p, W - 273, 20, item->EncodePresetName, 205);
            }
        } else {
            if (run.status != batchObject::kStatusStopRequested) {
                drawText(p, W - 300, 68, run.EncodedFileSize);
                drawText(p, W - 300, 95,
                    run.EncodeElapsedTime + run.EncodeRemainingTime + QLatin1Char(' ') + run.Encoding_FPS
                        + QLatin1Char(' ') + run.Encoding_BITRATE);
                if (!Properties::isMakeISOorMerging) {
                    const int bar = progressBarWidth(run.Encoding_Progress);
                    if (bar >= 1) {
                        QPainterPath path;
                        path.addRoundedRect(QRectF(W - 345, 159, bar, 5), 3, 3);
                        p->fillPath(path, QColor(0x0D, 0x2B, 0xFB));
                    }
                    const QString number = thickPercentText(run.Encoding_Progress);
                    p->setFont(sized(base, 38));
                    drawText(p, W - 100, 78, number);
                    p->setFont(sized(base, 20));
                    drawText(p, W - 70 + p->fontMetrics().horizontalAdvance(number), 78, QStringLiteral("%"));
                }
            }
            p->setFont(sized(base, 12));
            drawText(p, W - 335, 44, run.StatusText);
        }
        if (!Properties::isMakeISOorMerging) {
            const Caption c = caption(run.status, run.IsConverted, previewShown());
            drawText(p, thickCaptionX(c, W), 150, captionText(c));
        }
        // The remove cross of the selected row.
        if (selected) {
            const int x = thickRemoveButtonX(W);
            p->drawLine(x, 8, x + 12, 20);
            p->drawLine(x + 12, 8, x, 20);
        }
    }
    p->restore();
}

QSize BatchListThinDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return { std::max(option.rect.width(), 734), kThinRowHeight };
}

void BatchListThinDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const batchObject* item = itemOf(index);
    if (!item)
        return;
    const batchObject::RunSnapshot run = item->runSnapshot();
    const RowColours colours = coloursOf(option.palette);
    const QRect r = option.rect;
    const int W = r.width();

    p->save();
    p->translate(r.topLeft());
    p->setRenderHint(QPainter::Antialiasing);
    p->setClipRect(QRect(0, 0, W, kThinRowHeight));
    if (index.row() == Properties::selectedBatch) {
        QPainterPath fill;
        fill.addRoundedRect(QRectF(6, 1, W - 12, 30), 6, 6);
        p->fillPath(fill, colours.selected);
    }
    p->setPen(colours.text);
    const QFont base = option.font;
    const QImage thumbnail = thumbnailOf(*item);
    if (thumbnail.isNull()) {
        p->setFont(sized(base, 11));
        drawText(p, 32, 20, QStringLiteral("Creating Thumbnail.."));
    } else {
        const double pw = thumbnail.width();
        const double ph = thumbnail.height();
        p->drawImage(QRectF(12, (80 - ph) * 0.5, pw * 0.5, ph), thumbnail);
    }
    p->setFont(sized(base, 14));
    drawText(p, 190, 19, item->sourcePath.name(), std::max(0, W - 150 - 190 - 8));
    if (run.IsConverting && !Properties::isMakeISOorMerging) {
        p->setFont(sized(base, 18));
        drawText(p, W - 150, 20, thinPercentText(run.Encoding_Progress) + QLatin1Char('%'));
    }
    p->setFont(sized(base, 13));
    if (!run.IsConverting && run.status != batchObject::kStatusQueued) {
        drawText(p, W - 359, 19, QStringLiteral("⇅"));
        drawText(p, W - 345, 19, item->EncodePresetName, 205);
    }
    const Caption c = caption(run.status, run.IsConverted);
    drawText(p, thinCaptionX(c, W), 20, captionText(c));
    p->restore();
}
