#include "forms/tools/WindowDelogo.h"

#include "core/TextRules.h"
#include "model/FilterObject.h"
#include "model/Properties.h"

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
        &FilterObject::DelogoTop, &FilterObject::DelogoPicture };
}

void WindowDelogo::fillFromFilter(const FilterObject* filter)
{
    TextFieldPath.setText(QString());
    if (filter)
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
        forgetPicture();
        return;
    }
    OriginalOverlayImage = filter->DelogoPicture.value<QImage>();
    if (OriginalOverlayImage.isNull())
        OriginalOverlayImage = newAreaPicture();
    showStoredArea();
}

void WindowDelogo::AddRectangle(bool useFieldValues)
{
    if (placePicture(newAreaPicture(), useFieldValues, PictureKind::Area))
        LabelFileType.setText(QStringLiteral("File type : Image"));
}

void WindowDelogo::ButtonRemove_Pressed()
{
    // No area: the filter removes nothing, and no corner is smeared.
    if (FilterObject* filter = Properties::dontChange ? nullptr : editedFilter()) {
        filter->DelogoWidth = QStringLiteral("0");
        filter->DelogoHeight = QStringLiteral("0");
    }
    removeArea();
    TextFieldOffsetX.setText(QStringLiteral("0"));
    TextFieldOffsetY.setText(QStringLiteral("0"));
    {
        // The hidden size fields follow without storing again.
        DontChangeGuard guard;
        Convert_FilterOverlayWidth.setText(QStringLiteral("0"));
        Convert_FilterOverlayHeight.setText(QStringLiteral("0"));
    }
    CanvasDisplay.Invalidate();
}
