#pragma once

// The main window's toolbar in Qt: the 13 default items of the headless
// toolbar (MainWindowForm::myToolbar), icon and label each. Button items are
// actions; the Convert segment and the three view switches are two-button
// segments with their label below; Tools is a pull-down menu. Enabled
// states, selected segments and the Convert segment's pictures follow the
// items' controls; clicks go to tools/MainToolbar.
//
// Pictures: a freedesktop theme icon where a standard name fits, else the
// program's own SVG picture (share/kivoset/toolbar), tinted with the
// palette's text colour as a template image is, for light and dark palettes.

#include <QIcon>
#include <QPalette>
#include <QString>

class MyNSToolbarMBS;
class QToolBar;

namespace MainToolbarView {

// Asks the headless toolbar for its default items and adds them to `bar`.
void build(QToolBar* bar, MyNSToolbarMBS& toolbar);

// The icon of a toolbar picture ("TBplay16", ...), `sizePoints` square.
QIcon icon(const QString& picture, int sizePoints, const QPalette& palette);

} // namespace MainToolbarView
