// The preset row of the item settings page.

#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"

#include <QRect>
#include <QSize>

#include <algorithm>

QString MainWindowForm::CanvasPresetText() const
{
    if (Properties::FFmpegPath.isAbsent())
        return QString();
    const BatchItem item = Functions::selectedItem();
    return item ? item->EncodePresetName : QString();
}

void MainWindowForm::CanvasPreset_MouseUp()
{
    if (Show_Codec_Menu)
        Show_Codec_Menu(1, CanvasPreset.Left(), Top() + CanvasPreset.Top());
}

qint64 MainWindowForm::Left() const { return contentScreenOrigin ? contentScreenOrigin().x() : 0; }

qint64 MainWindowForm::Top() const { return contentScreenOrigin ? contentScreenOrigin().y() : 0; }

QPoint MainWindowForm::placeBesideRightColumn(QSize size, QRect available) const
{
    constexpr int kGap = 12;
    const qint64 columnLeft = Left() + WindowWidth() - kRightColumnWidth;
    qint64 x = columnLeft - size.width() - kGap;
    qint64 y = Top() + kGap;
    // Within the screen: the right and bottom edges first, so that a window
    // larger than the screen keeps its top-left corner (its title) in sight.
    x = std::min<qint64>(x, available.x() + available.width() - size.width());
    y = std::min<qint64>(y, available.y() + available.height() - size.height());
    x = std::max<qint64>(x, available.x());
    y = std::max<qint64>(y, available.y());
    return { int(x), int(y) };
}
