#include "forms/tools/WindowMakeISO.h"

WindowMakeISO::WindowMakeISO()
    : FormWindow(QStringLiteral("WindowMakeISO"))
{
    VideoDVDPALNTSC.setRows(
        { QStringLiteral("25fps PAL"), QStringLiteral("23.97fps NTSC"), QStringLiteral("29.97fps NTSC") });
    VideoDVDPALNTSC.setSelectedRowIndex(0);
    VideoDVDSARForce.setRows({ QStringLiteral("16:9"), QStringLiteral("4:3"), QStringLiteral("Full Resolution"),
        QStringLiteral("Panavision 2.35:1") });
    VideoDVDSARForce.setSelectedRowIndex(0);
    VideoDVDChapters.setRows({ QStringLiteral("None"), QStringLiteral("Every 5 minutes"),
        QStringLiteral("Every 10 minutes"), QStringLiteral("Every File") });
    VideoDVDChapters.setSelectedRowIndex(0);
    VideoDVDRemoveVOBfiles.setCaption(QStringLiteral("Remove VOB files after creating .iso file"));
    VideoDVDWriting.setCaption(QStringLiteral("Burn .iso file to DVD"));
}
