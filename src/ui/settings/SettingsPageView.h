#pragma once

// The one view of every settings page: it walks the page's table and makes
// one widget per row (a single switch on the row's kind), each bound to the
// control of that name on the window, labels in a right-aligned column on
// the left, in the table's order. A page without rows shows its title.
//
// Each row's widget carries the control's name as its object name.

class QString;
class QWidget;
class SettingsWindow;
struct PageTable;

namespace SettingsPageView {

// The property set on the title label of a page that no table names; the
// window's view keeps such labels at the window's title.
extern const char* const kFollowsWindowTitle;

// `fallbackTitle` is shown by a page without rows whose table has no title.
QWidget* make(SettingsWindow& window, const PageTable* table, const QString& fallbackTitle, QWidget* parent);

} // namespace SettingsPageView
