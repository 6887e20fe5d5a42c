#include "forms/settings/WindowAdvancedSettings.h"

WindowAdvancedSettings::WindowAdvancedSettings()
    : FormWindow(QStringLiteral("WindowAdvancedSettings"))
{
    AdvancedPageSelector.setRows({ QStringLiteral("General Options"), QStringLiteral("Generic Options"),
        QStringLiteral("MPEG Options"), QStringLiteral("MOV/MP4 Options"),
        QStringLiteral("GOP, Timestamp and TimeScale Options"), QStringLiteral("Motion Estimation Options"),
        QStringLiteral("Quantizer Options"), QStringLiteral("X264 Options"), QStringLiteral("X265 Options"),
        QStringLiteral("WebM Options"), QStringLiteral("MPEGTS Options"),
        QStringLiteral("Prores + DNxHD + FFV + HAP + CineForm Options + JPEG2000"),
        QStringLiteral("Animated GIF Options"), QStringLiteral("Decoding Options"), QStringLiteral("Audio Options"),
        QStringLiteral("Color Options"), QStringLiteral("Segment Options"), QStringLiteral("DASH Options"),
        QStringLiteral("Hardware Accelerated De/Encoding"), QStringLiteral("Bitstream Filters"),
        QStringLiteral("AV1 Options"), QStringLiteral("WEBP Options"), QStringLiteral("VVEnc Options") });
    AdvancedPageSelector.setSelectedRowIndex(0);
}
