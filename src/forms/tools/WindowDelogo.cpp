#include "forms/tools/WindowDelogo.h"

#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "model/FilterObject.h"
#include "model/Properties.h"

#include <cmath>

namespace {

// The picture a new area starts from: 200 x 200, see-through.
QImage newAreaPicture()
{
    QImage picture(200, 200, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

WindowDelogo::WindowDelogo()
    : RectEditorWindow(QStringLiteral("WindowDelogo"))
{
    setTitle(QStringLiteral("Delogo"));
    LabelTitle.setText(QStringLiteral("Delogo"));
    Label10.setText(QStringLiteral("Size"));
    Label8.setText(QStringLiteral("Top"));
    Label12.setText(QStringLiteral("Left"));
    ButtonRemove.setCaption(QStringLiteral("Remove Delogo Area"));
    Button2.setCaption(QStringLiteral("Add Logo"));
    Button3.setCaption(QStringLiteral("Add Delogo Area"));
    SliderTransparancy.open();
    // The overlay editor's controls this window does not show.
    for (Control* control : std::initializer_list<Control*> { &Button2, &SliderTransparancy, &PopupMenuPosition,
             &Label13, &TextFieldPath, &LabelFileType, &CheckBoxScale, &Label11, &LabelOriginalSize })
        control->setVisible(false);
    CheckBoxHideBounderies.setEnabled(false);
    CheckBoxHideRaster.setEnabled(false);
    PopupMenuRasterSize.setEnabled(false);
    Button3.setChangeHandler([this] { Button3_Pressed(); });
    ButtonRemove.setChangeHandler([this] { ButtonRemove_Pressed(); });
    ButtonRemove.setVisible(false);
}

RectEditorWindow::RectFields WindowDelogo::rectFields() const
{
    return { &FilterObject::DelogoWidth, &FilterObject::DelogoHeight, &FilterObject::DelogoLeft,
        &FilterObject::DelogoTop };
}

void WindowDelogo::Initialise()
{
    setTarget(Functions::selectedItem(), Properties::selectedFilterStream);
    killall();
    enableAreaControls(false);
    LabelOriginalSize.setText(QString());
    LabelNewSize.setText(QString());
    LabelFileType.setText(QStringLiteral("File type"));
    TextFieldPath.setText(QString());
    fillFromFilter();
    loadWithNextFrame();
    getOverlayMovieImage();
    setUpTimeline();
}

void WindowDelogo::fillFromFilter()
{
    const FilterObject* filter = editedFilter();
    if (!filter)
        return;
    DontChangeGuard guard;
    fillRectFields(*filter);
}

void WindowDelogo::LoadOverlay()
{
    const FilterObject* filter = editedFilter();
    // An area the item holds: one placed here (its picture), or numbers the
    // user chose (a filter read from a preset has no picture). A filter just
    // added from the menu holds only start values: no area until one is
    // added.
    const bool hasArea = filter && TextRules::numberValue(filter->DelogoWidth) > 0
        && TextRules::numberValue(filter->DelogoHeight) > 0
        && (!filter->DelogoPicture.value<QImage>().isNull() || !filter->EditorUnused);
    if (!hasArea) {
        OriginalOverlayImage = QImage();
        OverlayImage = QImage();
        area.clear();
        return;
    }
    OriginalOverlayImage = filter->DelogoPicture.value<QImage>();
    if (OriginalOverlayImage.isNull())
        OriginalOverlayImage = newAreaPicture();
    enableAreaControls(true);
    updateDisplayOverlay();
    updateOverlay();
    CanvasDisplay.Invalidate();
    updateOffSet();
}

void WindowDelogo::AddRectangle(bool useFieldValues)
{
    // No frame: nothing to place the area on.
    if (OriginalBackgroundImage.isNull() || MovieImage.isNull())
        return;
    FilterObject* filter = editedFilter();
    area.clear();
    const QImage picture = newAreaPicture();
    OriginalOverlayImage = picture;
    if (filter)
        filter->DelogoPicture = QVariant::fromValue(picture);
    LabelFileType.setText(QStringLiteral("File type : Image"));
    const QSize frame = OriginalBackgroundImage.size();
    const bool oversized = !(picture.width() < frame.width() && picture.height() < frame.height());
    if (oversized) {
        DialogService::message(QStringLiteral("Warning!\n\nThe selected image size is bigger than the movie."));
        CheckBoxScale.setValue(true);
    }
    const double scale = double(MovieImage.width()) / frame.width();
    const double aspect = double(picture.height()) / picture.width();
    double w = picture.width() * scale;
    double h = w * aspect;
    if (useFieldValues) {
        w = numberIn(Convert_FilterOverlayWidth) * scale;
        h = numberIn(Convert_FilterOverlayHeight) * scale;
    }
    if (oversized) {
        const double f = frame.width() <= picture.width() ? double(picture.width()) / frame.width() * 2
                                                          : double(picture.height()) / frame.height() * 2;
        w /= f;
        h /= f;
    }
    const QSize size(std::max(1, int(std::trunc(w))), std::max(1, int(std::trunc(h))));
    OverlayImage = picture.scaled(size);
    QRect shown(QPoint(), size);
    if (useFieldValues)
        shown.moveTo(int(std::trunc(numberIn(Convert_FilterOverlayLeft) * scale)),
            int(std::trunc(numberIn(Convert_FilterOverlayTop) * scale)));
    else
        shown.moveTo(int(std::trunc((canvasWidth() - size.width()) * 0.5)),
            int(std::trunc((canvasHeight() - size.height()) * 0.5)));
    placeArea(shown);
}

void WindowDelogo::ButtonRemove_Pressed()
{
    if (FilterObject* filter = editedFilter()) {
        filter->WatermarkFile = FileRef();
        filter->DelogoPicture = QVariant();
        filter->watermarkTransparency = 0;
        filter->WatermarkXOffset = QStringLiteral("10");
        filter->WatermarkYOffset = QStringLiteral("10");
        filter->WatermarkPosition = 0;
        // No area: the filter removes nothing, and no corner is smeared.
        if (!Properties::dontChange) {
            filter->DelogoWidth = QStringLiteral("0");
            filter->DelogoHeight = QStringLiteral("0");
        }
    }
    OriginalOverlayImage = QImage();
    OverlayImage = QImage();
    area.clear();
    SliderTransparancy.setValue(0);
    enableAreaControls(false);
    TextFieldOffsetX.setText(QStringLiteral("0"));
    TextFieldOffsetY.setText(QStringLiteral("0"));
    {
        // The hidden size fields follow without storing again.
        DontChangeGuard guard;
        Convert_FilterOverlayWidth.setText(QStringLiteral("0"));
        Convert_FilterOverlayHeight.setText(QStringLiteral("0"));
    }
    LabelOriginalSize.setText(QString());
    LabelNewSize.setText(QString());
    LabelFileType.setText(QStringLiteral("File type"));
    TextFieldPath.setText(QString());
    CanvasDisplay.Invalidate();
}

bool WindowDelogo::closeRequested(bool appQuitting)
{
    Q_UNUSED(appQuitting);
    // The window's preview ends with every program of it.
    endPreview();
    killall();
    return false;
}
