#pragma once

// What a view test leaves behind: no form windows, no view maker, the views
// that went with them deleted, and the program's start values.

#include "forms/kit/FormWindow.h"
#include "model/Properties.h"

#include <QCoreApplication>
#include <QEvent>

namespace ViewTestReset {

inline void dropWindowsAndViews()
{
    FormWindow::destroyAllInstances();
    FormWindow::setViewMaker({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Properties::resetToProgramStart();
}

} // namespace ViewTestReset
