#include "ui/main/BatchListDelegates.h"

#include "core/Preferences.h"
#include "forms/main/BatchListCells.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/ImagesArray.h"
#include "forms/kit/Kleuren.h"
#include "forms/kit/WindowOpeners.h"
#include "model/Properties.h"
#include "tools/MainEngineThumbnail.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/main/BatchListModel.h"
#include "ui/main/MainWindowCanvases.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace BatchListCells;

// Left margin of the source column and the width the target block and the
// margins take from a thick row.
constexpr int kLeftMargin = 200;
// Above and below the thin row's picture.
constexpr int kThinPictureMargin = 3;
constexpr int kWrappingDotsWidth = 585;
constexpr int kClassicColorSet = 5;

const batchObject* itemOf(const QModelIndex& index)
{
    return static_cast<const batchObject*>(index.data(BatchListModel::ItemRole).value<const void*>());
}

// The rows' type: plain on a standard screen, light on a high-resolution one.
class RowFont {
public:
    explicit RowFont(QPainter* p)
        : m_p(p)
        , m_weight(p->device() && p->device()->devicePixelRatioF() != 1.0 ? QFont::Light : QFont::Normal)
    {
    }
    void size(int pixels) { m_p->setFont(MainWindowCanvases::textFont(pixels, m_weight)); }

private:
    QPainter* m_p;
    QFont::Weight m_weight;
};

// A text on one line at its baseline; cut with an ellipsis to `fitWidth`
// when one is given. A fitting width of zero or less draws nothing.
void drawText(QPainter* p, int x, int y, const QString& text, int fitWidth = -1)
{
    if (fitWidth < 0) {
        p->drawText(QPoint(x, y), text);
        return;
    }
    if (fitWidth == 0)
        return;
    p->drawText(QPoint(x, y), p->fontMetrics().elidedText(text, Qt::ElideRight, fitWidth));
}

void drawPicture(QPainter* p, int x, int y, const QList<QImage>& table)
{
    const QImage& picture = ImagesArray::forAppearance(table);
    if (!picture.isNull())
        p->drawImage(QPoint(x, y), picture);
}

void roundedFill(QPainter* p, const QRectF& rect, double cornerWidth, double cornerHeight, const QColor& colour)
{
    QPainterPath path;
    path.addRoundedRect(rect, cornerWidth / 2, cornerHeight / 2);
    p->fillPath(path, colour);
}

// One-pixel lines between end points; equal end points give one pixel.
void pixelLine(QPainter* p, int x1, int y1, int x2, int y2) { p->drawLine(x1, y1, x2, y2); }

bool isDark(const QPalette& palette) { return AppearancePalette::isDark(palette); }

// The last run's outcome in the row's text colour; an error in red, light
// enough to read on the dark rows.
void drawOutcome(
    QPainter* p, const QPalette& palette, Outcome outcome, int x, int y, const QString& text, int fitWidth)
{
    if (outcome == Outcome::None)
        return;
    p->save();
    if (outcome == Outcome::Error)
        p->setPen(isDark(palette) ? QColor(0xFF, 0x7B, 0x72) : QColor(0xC0, 0x1C, 0x28));
    drawText(p, x, y, text, fitWidth);
    p->restore();
}

bool previewShown() { return WindowOpeners::previewShown(); }

QImage thumbnailOf(const batchObject& item) { return MainEngineThumbnail::pictureOf(item); }

// The thick row's background: the selection, the top band with its squared
// corners and the outline, then the target block.
void paintThickBackground(QPainter* p, int W, int H, bool selected, bool haveFFmpeg, bool dark)
{
    const bool classic = Preferences::shared().PrefBatchColorSet == kClassicColorSet;
    p->setRenderHint(QPainter::Antialiasing, true);
    if (classic) {
        if (selected)
            p->fillRect(QRect(6, 1, W - 12, H - 6), Kleuren::colorSelected);
        p->setOpacity(0.45);
        p->fillRect(QRect(6, 1, W - 12, H), Kleuren::colorTopBackground);
    } else {
        if (selected)
            roundedFill(p, QRectF(6, 1, W - 12, H - 6), 12, 12, Kleuren::colorSelected);
        p->setOpacity(0.45);
        const QColor bandColour = dark ? Kleuren::colorTopBackground : QColor(0xDD, 0xDD, 0xDD);
        p->setRenderHint(QPainter::Antialiasing, false);
        if (dark) {
            p->setRenderHint(QPainter::Antialiasing, true);
            roundedFill(p, QRectF(6, 1, W - 12, 30), 10, 10, bandColour);
            p->setRenderHint(QPainter::Antialiasing, false);
        } else {
            p->setPen(bandColour);
            pixelLine(p, 7, 30, W - 10, 30);
        }
        p->setPen(bandColour);
        pixelLine(p, 6, 28, 6, 28);
        pixelLine(p, 6, 29, 7, 29);
        pixelLine(p, 6, 30, 8, 30);
        pixelLine(p, W - 7, 28, W - 7, 28);
        pixelLine(p, W - 8, 29, W - 7, 29);
        pixelLine(p, W - 9, 30, W - 7, 30);
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setPen(Kleuren::colorSurround);
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(QRectF(6.5, 1.5, W - 13, H - 8), 5, 5);
    }
    p->setRenderHint(QPainter::Antialiasing, false);
    if (haveFFmpeg) {
        if (classic) {
            p->fillRect(QRect(W - 345, 1, 339, H - 7), Kleuren::colorTargetCell);
        } else {
            p->fillRect(QRect(W - 345, 31, 339, H - 36), Kleuren::colorTargetCell);
            p->setPen(dark ? QColor(0x25, 0x25, 0x2A) : QColor(0xFF, 0xFF, 0xFF));
            pixelLine(p, W - 7, H - 6, W - 9, H - 6);
            pixelLine(p, W - 7, H - 7, W - 8, H - 7);
            pixelLine(p, W - 7, H - 8, W - 7, H - 8);
        }
    }
    p->setOpacity(1.0);
}

// The section marks under the video summary, left to right.
void DrawAdditionalElements(QPainter* p, const batchObject& item, int width)
{
    int x = width - 306;
    constexpr int y = 122;
    if (const auto n = item.EncodeSubtitleObjects.size(); n >= 1) {
        drawText(p, x, y, QString::number(n) + QLatin1Char('x'));
        drawPicture(p, x + 15, 106, ImagesArray::comment22);
        x += 40;
    }
    if (const auto n = item.EncodeFilterObjects.size(); n >= 1) {
        drawText(p, x, y, QStringLiteral("+ ") + QString::number(n) + QLatin1Char('x'));
        drawPicture(p, x + 29, 105, ImagesArray::plugin22);
        x += 52;
    }
    if (!item.EncodeMetadataObjects.empty()) {
        drawText(p, x, y, QStringLiteral("+ "));
        drawPicture(p, x + 12, 106, ImagesArray::ticket22);
        x += 40;
    }
    if (!item.EncodeChaptersObjects.empty()) {
        drawText(p, x, y, QStringLiteral("+"));
        drawPicture(p, x + 13, 106, ImagesArray::notebook22);
        x += 40;
    }
    if (item.EncodeTrimming) {
        drawText(p, x, y, QStringLiteral("+"));
        drawPicture(p, x + 12, 105, ImagesArray::scissors22);
    }
}

} // namespace

QSize BatchListThickDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return { std::max(option.rect.width(), 504), thickRowHeight() };
}

int BatchListThickDelegate::thickRowHeight()
{
    return Preferences::shared().PrefBatchColorSet == kClassicColorSet ? kThickRowHeightClassic : kThickRowHeight;
}

void BatchListThickDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const batchObject* item = itemOf(index);
    if (!item)
        return;
    const batchObject::RunSnapshot run = item->runSnapshot();
    const QRect r = option.rect;
    const int W = r.width();
    const int H = kThickRowHeight;
    const int row = index.row();
    const bool selected = row == Properties::selectedBatch;
    const bool haveFFmpeg = !Properties::FFmpegPath.isAbsent();
    constexpr int L = kLeftMargin;
    constexpr int D = kWrappingDotsWidth;

    p->save();
    p->translate(r.topLeft());
    p->setClipRect(QRect(0, 0, W, r.height()));
    const bool dark = isDark(option.palette);
    paintThickBackground(p, W, H, selected, haveFFmpeg, dark);

    RowFont font(p);
    p->setPen(option.palette.color(QPalette::WindowText));

    // Thumbnail and duration.
    const QImage thumbnail = thumbnailOf(*item);
    if (thumbnail.isNull()) {
        font.size(11);
        drawText(p, 50, 90, QStringLiteral("Creating Thumbnail.."));
        const QLine corners[] = { { 28, 51, 48, 51 }, { 28, 51, 28, 71 }, { 28, 131, 28, 111 }, { 28, 131, 48, 131 },
            { 168, 51, 148, 51 }, { 168, 51, 168, 71 }, { 168, 131, 148, 131 }, { 168, 111, 168, 131 } };
        p->drawLines(corners, 8);
    } else {
        const int w = int(thumbnail.width() * 0.5);
        const int h = int(thumbnail.height() * 0.5);
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
        p->drawImage(QRect(28, int((180 - h) * 0.5), w, h), thumbnail);
    }
    font.size(12);
    drawText(p, 72, 160, item->PlayTime);

    // The top band and the source column.
    font.size(14);
    drawText(p, 40, 21, item->sourcePath.name() + QStringLiteral("  (") + item->Filesize + QLatin1Char(')'),
        std::max(0, W + 175 - D - L));
    font.size(13);
    const QString folder = index.data(BatchListModel::SourceFolderRole).toString();
    if (!folder.isEmpty())
        drawText(p, L, 45, folder, std::max(0, 230 - L + W - D));
    int y = 76;
    if (!item->VideoCodec.isEmpty()) {
        drawPicture(p, L, y - 16, ImagesArray::video22);
        drawText(p, L + 30, y, item->VideoDisplayInfo, std::max(0, 210 - L + W - D));
        y += 25;
    }
    if (!item->AudioCodec.isEmpty()) {
        drawPicture(p, L, y - 15, ImagesArray::volume22);
        drawText(p, L + 30, y, item->AudioDisplayInfo, std::max(0, 210 - L + W - D));
        y += 25;
    }
    // An item made before its source was probed has no languages at all.
    if (!item->SubtitlesStreamsLanguages.isEmpty()
        && item->SubtitlesStreamsLanguages.compare(QLatin1String("N/A"), Qt::CaseInsensitive) != 0) {
        drawPicture(p, L, y - 15, ImagesArray::comment22);
        drawText(p, L + 30, y, item->SubtitlesStreamsLanguages, std::max(0, 65 - L + W - D));
    }
    font.size(12);
    drawText(p, 10, 20, QStringLiteral("#") + QString::number(row + 1));

    if (!haveFFmpeg) {
        p->restore();
        return;
    }

    font.size(15);
    drawText(p, W - 410, 20, QStringLiteral("Source"));
    drawText(p, W - 336, 20, QStringLiteral("Target"));
    font.size(13);

    // The output file's tools once a run succeeded.
    if (run.IsConverted) {
        drawPicture(p, W - 240, 138, ImagesArray::search162);
        drawPicture(p, W - 280, 138, ImagesArray::info163);
        drawPicture(p, W - 320, 138, ImagesArray::vmafIcon161);
    }
    if (!run.IsConverting) {
        drawPicture(p, W - 385, 138, ImagesArray::search162);
        drawPicture(p, W - 425, 138, ImagesArray::info163);
        drawPicture(p, W - 466, 138, ImagesArray::integrityIcon161);
        drawPicture(p, W - 335, 38, ImagesArray::edit161);
        drawText(p, W - 306, 50, index.data(BatchListModel::OutputNameRole).toString(), 300);
        if (run.status != batchObject::kStatusQueued) {
            drawPicture(p, W - 200, 138, ImagesArray::look161);
            drawPicture(p, W - 159, 138, ImagesArray::wizard161);
        }
        if (!item->EncodeAudioStreamsObjects.empty()) {
            drawPicture(p, W - 335, 80, ImagesArray::volume22);
            drawText(p, W - 305, 96, BuildAudioDisplayString(*item), 285);
        }
        if (!item->EncodeVideoStreamsObjects.empty()) {
            drawPicture(p, W - 335, 58, ImagesArray::video22);
            drawText(p, W - 305, 74, BuildVideoDisplayString(*item), 285);
            DrawAdditionalElements(p, *item, W);
        }
        if (run.status != batchObject::kStatusQueued) {
            drawPicture(p, W - 288, 8, ImagesArray::updownarrowslittle2);
            font.size(13);
            drawText(p, W - 273, 20, item->EncodePresetName, 205);
        }
        // The last run's outcome, under the source column, left of the tools.
        font.size(12);
        drawOutcome(p, option.palette, outcomeOf(run.status, run.IsConverting, run.StatusText), L, 150, run.StatusText,
            std::max(0, W - 476 - L));
    } else {
        font.size(13);
        if (run.status != batchObject::kStatusStopRequested) {
            drawPicture(p, W - 332, 52, ImagesArray::file221);
            drawText(p, W - 300, 68, run.EncodedFileSize);
            drawPicture(p, W - 332, 80, ImagesArray::timer22);
            drawText(p, W - 300, 95,
                run.EncodeElapsedTime + run.EncodeRemainingTime + QLatin1Char(' ') + run.Encoding_FPS + QLatin1Char(' ')
                    + run.Encoding_BITRATE);
            if (!Properties::isMakeISOorMerging) {
                const int bar = progressBarWidth(run.Encoding_Progress);
                if (bar >= 1) {
                    p->setRenderHint(QPainter::Antialiasing, true);
                    roundedFill(p, QRectF(W - 345, 159, bar, 5), 6, 10, QColor(0x0D, 0x2B, 0xFB));
                    p->setRenderHint(QPainter::Antialiasing, false);
                }
                const QString number = thickPercentText(run.Encoding_Progress);
                font.size(20);
                const int numberWidth = p->fontMetrics().horizontalAdvance(number);
                font.size(38);
                drawText(p, W - 100, 78, number);
                font.size(20);
                drawText(p, W - 70 + numberWidth, 78, QStringLiteral("%"));
            }
        }
        font.size(12);
        drawText(p, W - 335, 44, run.StatusText);
    }
    if (!Properties::isMakeISOorMerging) {
        const Caption c = caption(run.status, run.IsConverted, previewShown());
        drawText(p, thickCaptionX(c, W), 150, captionText(c));
        drawPicture(p, W - 120, 138, ImagesArray::monitor161);
    }
    // The remove cross of the selected row.
    if (selected) {
        const int x = thickRemoveButtonX(W);
        p->setPen(option.palette.color(QPalette::WindowText));
        pixelLine(p, x, 8, x + 12, 20);
        pixelLine(p, x + 12, 8, x, 20);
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
    const QRect r = option.rect;
    const int W = r.width();

    p->save();
    p->translate(r.topLeft());
    p->setClipRect(QRect(0, 0, W, r.height()));
    if (index.row() == Properties::selectedBatch) {
        p->setRenderHint(QPainter::Antialiasing, true);
        roundedFill(p, QRectF(6, 1, W - 12, 30), 6, 6, Kleuren::colorSelected);
        p->setRenderHint(QPainter::Antialiasing, false);
    }
    RowFont font(p);
    p->setPen(option.palette.color(QPalette::WindowText));
    const QImage thumbnail = thumbnailOf(*item);
    if (thumbnail.isNull()) {
        font.size(11);
        drawText(p, 32, 20, QStringLiteral("Creating Thumbnail.."));
    } else {
        // The whole picture, scaled into the row with a margin above and
        // below: each row shows its own picture, apart from its neighbours'
        // (a band of each picture ran on from row to row as one picture).
        const double ph = std::max(1, thumbnail.height());
        const double height = r.height() - 2 * kThinPictureMargin;
        const double width = std::min(height * thumbnail.width() / ph, 160.0);
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
        p->drawImage(QRectF(12, kThinPictureMargin, width, height), thumbnail);
    }
    // The last run's outcome ends before the preset area; the name gives
    // way to it.
    const Outcome outcome = outcomeOf(run.status, run.IsConverting, run.StatusText);
    int outcomeLeft = W - 362;
    if (outcome != Outcome::None) {
        font.size(12);
        const QString text = p->fontMetrics().elidedText(run.StatusText, Qt::ElideRight, 300);
        outcomeLeft = W - 372 - p->fontMetrics().horizontalAdvance(text);
        drawOutcome(p, option.palette, outcome, outcomeLeft, 19, text, -1);
    }
    font.size(14);
    drawText(p, 190, 19, item->sourcePath.name(), std::max(0, outcomeLeft - 200));
    if (run.IsConverting && !Properties::isMakeISOorMerging) {
        font.size(18);
        drawText(p, W - 150, 20, thinPercentText(run.Encoding_Progress) + QLatin1Char('%'));
    }
    font.size(13);
    if (!run.IsConverting && run.status != batchObject::kStatusQueued) {
        drawPicture(p, W - 359, 8, ImagesArray::updownarrowslittle2);
        drawText(p, W - 345, 19, item->EncodePresetName, 205);
    }
    const Caption c = caption(run.status, run.IsConverted);
    drawText(p, thinCaptionX(c, W), 20, captionText(c));
    p->restore();
}
