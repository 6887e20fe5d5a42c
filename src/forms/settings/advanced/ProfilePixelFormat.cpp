#include "forms/settings/advanced/ProfilePixelFormat.h"

#include "forms/settings/WindowVideoSettings.h"

namespace ProfilePixelFormat {

QString forX264Profile(int profile)
{
    switch (profile) {
    case 4:
        return QStringLiteral("YUV420p10le");
    case 5:
        return QStringLiteral("YUV422p");
    case 6:
        return QStringLiteral("YUV444p");
    default:
        return {};
    }
}

QString forX265Profile(int profile)
{
    // Bands of rows: Main (1-3), Main444-8 (4-6), Main10 (7-8),
    // Main422-10 (9-10), Main444-10 (11-12), Main12 (13-14),
    // Main422-12 (15-16), Main444-12 (17-18). The 12-bit formats are the
    // little-endian ones, which libx265 takes.
    if (profile <= 0)
        return {};
    if (profile <= 3)
        return QStringLiteral("YUV420p");
    if (profile <= 6)
        return QStringLiteral("YUV444p");
    if (profile <= 8)
        return QStringLiteral("YUV420p10le");
    if (profile <= 10)
        return QStringLiteral("YUV422p10le");
    if (profile <= 12)
        return QStringLiteral("YUV444p10le");
    if (profile <= 14)
        return QStringLiteral("YUV420p12le");
    if (profile <= 16)
        return QStringLiteral("YUV422p12le");
    if (profile <= 18)
        return QStringLiteral("YUV444p12le");
    return {};
}

bool select(const QString& rowText)
{
    if (rowText.isEmpty())
        return false;
    PopupMenu& menu = FormWindow::instance<WindowVideoSettings>().Convert_VideoPixFormat;
    const int row = menu.findRow(rowText);
    if (row < 0 || !menu.rowVisible(row))
        return false;
    menu.setSelectedRowIndex(row);
    return true;
}

} // namespace ProfilePixelFormat
