#pragma once

// The toolbar of a text window (log, terminal, media information): the
// window's three controls in the three item places of its ToolbarLog or
// ToolbarMediaInfo, icons only, without a line under it.

#include <QList>

class QIcon;
class QMainWindow;
class QString;
class QToolBar;
class QWidget;
class ToolbarLog;

namespace TextWindowToolbar {

// The toolbar button picture of "save", "print" or "clear": the icon theme's
// picture, else the program's own. Drawn for the light or dark palette.
QIcon icon(const QString& which);

// Adds the toolbar to `window` with `controls` (three) in its item places.
QToolBar* add(QMainWindow* window, const ToolbarLog& toolbar, const QList<QWidget*>& controls);

} // namespace TextWindowToolbar
