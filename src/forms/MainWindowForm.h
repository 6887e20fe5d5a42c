#pragma once

// The headless side of the main window: the two batch tables, the page
// panels and the row last chosen. The Qt main window (ui/MainWindow) shows it.

#include "forms/FormWindow.h"
#include "forms/ListBox.h"
#include "forms/PagePanel.h"
#include "model/FieldTypes.h"

class MainWindowForm : public FormWindow {
public:
    MainWindowForm();

    // The batch list with thick rows and with thin rows, one row per item of
    // Properties::batchList, in list order.
    ListBox NSTableViewThick { this, QStringLiteral("NSTableViewThick") };
    ListBox NSTableViewThin { this, QStringLiteral("NSTableViewThin") };
    // 0 the batch list, 1 the home screen, 4 the drop-zone view.
    PagePanel PagePanelMainWindow { this, QStringLiteral("PagePanelMainWindow"), 5 };
    // 0 welcome, 1 item settings, 2 progress, 3 and 4 installation, 5 picture.
    PagePanel PagePanelRight { this, QStringLiteral("PagePanelRight"), 6 };

    // The batch row last chosen in either table; -1 for none.
    Integer ClickedRow = -1;

    // Rebuilds both batch tables from Properties::batchList.
    void populateBatchListbox();
    // Shows `page` in PagePanelMainWindow; the view fades the panels out and
    // in around the change. Properties::changetoPage keeps the page.
    void FadeAndChangePanel(Integer page);
};
