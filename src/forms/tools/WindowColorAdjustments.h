#pragma once

// The colour adjustment window. Besides the shared instance, each batch item
// may have its own, held in the item's ColorAdjustmentWindow; that is why the
// window is also a QObject. Its "Preview" button reads "Stop" while its
// preview starts or runs, and the preview then starts at the position of its
// timeline.

#include "forms/kit/FormWindow.h"
#include "forms/kit/PushButton.h"

#include <QObject>

class WindowColorAdjustments : public QObject, public FormWindow {
    Q_OBJECT

public:
    WindowColorAdjustments();

    // Prepares the editor for the selected item's filter.
    void Initialise() { }

    PushButton ButtonPreview { this, QStringLiteral("ButtonPreview") };

    // The position of the timeline in seconds, as decimal text.
    QString timeCode;
};
