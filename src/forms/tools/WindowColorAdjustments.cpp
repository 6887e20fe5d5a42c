#include "forms/tools/WindowColorAdjustments.h"

#include "model/FilterObject.h"
#include "model/Properties.h"

WindowColorAdjustments::WindowColorAdjustments()
    : FormWindow(QStringLiteral("WindowColorAdjustments"))
{
    setTitle(QStringLiteral("Color Adjustments"));
    ResizeWindow(1222, 875);
    ButtonPreview.setCaption(QStringLiteral("Preview"));

    PopupMenuCurvesEditor.setBounds(1007, 331, 153, 20);
    PopupMenuCurvesEditor.setRows(
        { QStringLiteral("Luminance"), QStringLiteral("RGB"), QStringLiteral("Red"), QStringLiteral("Green"),
            QStringLiteral("Blue") });
    PopupMenuCurvesEditor.setSelectedRowIndex(1);
    PopupMenuCurvesEditor.setChangeHandler([this] {
        myCanvasCurvesEditor1.selectedChannel = PopupMenuCurvesEditor.SelectedRowIndex();
        myCanvasCurvesEditor1.Invalidate();
    });
    myCanvasCurvesEditor1.setBounds(1008, 356, 205, 205);
    myCanvasCurvesEditor1.selectedChannel = myCanvasCurvesEditor::RGB;
    myCanvasCurvesEditor1.setChangeHandler([this] { curvesChanged(); });
    PushButton1.setCaption(QStringLiteral("CLR"));
    PushButton1.setChangeHandler([this] { myCanvasCurvesEditor1.clearSelectedCurve(); });
}

void WindowColorAdjustments::setEditedFilter(const BatchItem& item, qint64 filterIndex)
{
    m_item = item;
    m_filterIndex = filterIndex;
    if (const FilterObject* filter = editedFilter())
        loadCurvesFrom(*filter);
}

FilterObject* WindowColorAdjustments::editedFilter() const
{
    const BatchItem item = m_item.lock();
    if (!item || m_filterIndex < 0 || m_filterIndex >= qint64(item->EncodeFilterObjects.size()))
        return nullptr;
    return item->EncodeFilterObjects[size_t(m_filterIndex)].get();
}

void WindowColorAdjustments::loadCurvesFrom(const FilterObject& filter)
{
    myCanvasCurvesEditor1.loadCurves(filter.ImageFXCurves);
    // Kept as stored even where the editor refused it: the next edit
    // rewrites it from the curves shown.
    myCanvasCurvesEditor1.SavedCurveString = filter.ImageFXCurves;
}

void WindowColorAdjustments::curvesChanged()
{
    if (Properties::dontChange)
        return;
    FilterObject* filter = editedFilter();
    if (!filter)
        return;
    filter->ImageFXCurves = myCanvasCurvesEditor1.SavedCurveString;
    filter->ImageFXCurvesCmds = myCanvasCurvesEditor1.CreateFFmpegCurveFilterCommand();
}
