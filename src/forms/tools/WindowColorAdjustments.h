#pragma once

// The colour adjustment window. Besides the shared instance, each batch item
// may have its own, held in the item's ColorAdjustmentWindow; that is why the
// window is also a QObject. Its "Preview" button reads "Stop" while its
// preview starts or runs, and the preview then starts at the position of its
// timeline.
//
// The window edits one filter of one item, set when it opens for it; its
// edits go there even when another item is selected meanwhile.

#include "forms/kit/FormWindow.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/tools/editors/CurvesEditor.h"
#include "model/batchObject.h"

#include <QObject>

#include <memory>

class FilterObject;

class WindowColorAdjustments : public QObject, public FormWindow {
    Q_OBJECT

public:
    WindowColorAdjustments();

    // Prepares the editor for the selected item's filter.
    void Initialise() { }

    // The filter the window edits: `filterIndex` of the item's filters.
    void setEditedFilter(const BatchItem& item, qint64 filterIndex);
    // The edited filter while its item and the filter still exist.
    FilterObject* editedFilter() const;
    // Hands a filter's saved curves to the curves editor, as loading the
    // filter into the windows does; raises nothing.
    void loadCurvesFrom(const FilterObject& filter);

    PushButton ButtonPreview { this, QStringLiteral("ButtonPreview") };

    // The tone curves: the channel popup above the editor ("Luminance",
    // "RGB", "Red", "Green", "Blue"), the editor and its "CLR" button, which
    // puts the chosen channel back to the straight curve.
    PopupMenu PopupMenuCurvesEditor { this, QStringLiteral("PopupMenuCurvesEditor") };
    myCanvasCurvesEditor myCanvasCurvesEditor1 { this, QStringLiteral("myCanvasCurvesEditor1") };
    PushButton PushButton1 { this, QStringLiteral("PushButton1") };

    // The position of the timeline in seconds, as decimal text.
    QString timeCode;

private:
    void curvesChanged();

    std::weak_ptr<batchObject> m_item;
    qint64 m_filterIndex = -1;
};
