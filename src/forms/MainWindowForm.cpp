#include "forms/MainWindowForm.h"

#include "model/Properties.h"

MainWindowForm::MainWindowForm()
    : FormWindow(QStringLiteral("MainWindowForm"))
{
}

void MainWindowForm::populateBatchListbox()
{
    for (ListBox* table : { &NSTableViewThick, &NSTableViewThin }) {
        table->removeAllRows();
        for (qsizetype i = 0; i < Properties::batchList.size(); ++i)
            table->addRow({ Properties::batchList.at(i)->sourcePath.name() }, QVariant::fromValue(qint64(i)));
    }
}

void MainWindowForm::FadeAndChangePanel(Integer page)
{
    Properties::changetoPage = page;
    PagePanelMainWindow.setPanelIndex(int(page));
}
