#include "forms/tools/WindowIMT.h"

#include "forms/main/FormFunctions.h"

WindowIMT::WindowIMT()
    : FormWindow(QStringLiteral("WindowIMT"))
{
    QStringList rates;
    for (int fps = 1; fps <= 30; ++fps)
        rates << QString::number(fps);
    ImageSourceFPS.setRows(rates);
    ImageSourceFPS.setSelectedRowIndex(24); // "25"
    ImageSourceLength.setRows({ QStringLiteral("Default"), QStringLiteral("0.5 seconds"), QStringLiteral("1 second"),
        QStringLiteral("2 seconds"), QStringLiteral("3 seconds"), QStringLiteral("4 seconds"),
        QStringLiteral("5 seconds"), QStringLiteral("10 seconds"), QStringLiteral("20 seconds"),
        QStringLiteral("30 seconds"), QStringLiteral("60 seconds") });
    ImageSourceLength.setSelectedRowIndex(0);
}

void WindowIMT::initialise()
{
    const BatchItem item = Functions::selectedItem();
    if (!item)
        return;
    item->ITMInputFileForITM = item->sourcePath.path();
    show();
}
