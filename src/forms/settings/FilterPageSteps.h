#pragma once

// Steps that the filter window's page files share: the filter being edited,
// handlers that store a control's value shifted by a fixed amount (the
// loader adds it back), and the file choosers of the pages' buttons.

#include "forms/settings/PageTable.h"
#include "forms/settings/WindowFilterSettings.h"
#include "model/FieldTypes.h"

#include <QString>
#include <QStringList>

class FilterObject;
class SettingsWindow;

namespace FilterPageSteps {

// The filter the filter window edits: the element of its target's filter
// chain (SettingsWindow::target()), or none when it names no filter.
FilterObject* editedFilter();

// A load statement that fills the rows of a page bound to a field without a
// handler, as the page stores them; rows with a handler load through
// statements of their own.
template <const auto& Rows> void loadBoundRows(const FilterLoadContext& context)
{
    context.window.loadPage(PageTable { .rows = Rows });
}

// An open-file chooser for one file; the chosen path, or empty when the user
// cancelled. `extensions` without dots, none for every file.
QString chooseFile(const QString& title, const QString& initialFolder, const QStringList& extensions);
// The user's Documents folder, where the curves and second-view choosers open.
QString documentsFolder();

} // namespace FilterPageSteps
