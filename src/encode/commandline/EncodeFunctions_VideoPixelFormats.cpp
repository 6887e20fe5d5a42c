#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_VideoSteps.h"

#include "core/TextRules.h"
#include "model/AdvancedObject.h"

// The pixel format that a profile of the advanced settings can take: ProRes
// 4444 and XQ, DNxHR HQX and 444, AVC-Intra, the x264 profiles and VP9's
// profiles each encode only some formats, and the encoder refuses the others.

namespace EncodeFunctions {

namespace {

    // What a pixel format name says of its pictures.
    struct FormatTraits {
        int chroma = 420; // 420, 422 or 444 (rgb, gbr and gray count as 444)
        int bits = 8;
        bool alpha = false;
    };

    FormatTraits traitsOf(const QString& format)
    {
        FormatTraits t;
        const QString f = format.toLower();
        if (f.contains(u"444") || f.startsWith(u"gbr") || f.startsWith(u"rgb") || f.startsWith(u"bgr")
            || f.startsWith(u"argb") || f.startsWith(u"abgr"))
            t.chroma = 444;
        else if (f.contains(u"422"))
            t.chroma = 422;
        if (f.contains(u"p10") || f.contains(u"10le") || f.contains(u"10be"))
            t.bits = 10;
        else if (f.contains(u"p12") || f.contains(u"12le"))
            t.bits = 12;
        else if (f.contains(u"p16") || f.contains(u"64"))
            t.bits = 16;
        t.alpha = f.startsWith(u"yuva") || f.startsWith(u"rgba") || f.startsWith(u"bgra") || f.startsWith(u"argb")
            || f.startsWith(u"gbrap");
        return t;
    }

    // The x264 profile rows: 1 baseline, 2 main, 3 high, 4 high10,
    // 5 high422, 6 high444; the AVC-Intra class rows: 1 class 50 (4:2:0),
    // 2 and 3 classes 100 and 200 (4:2:2), all 10-bit.
    QString x264Format(const AdvancedObject& a, const FormatTraits& t, bool known)
    {
        const Integer intraClass = a.EncodeOption_264EncodeOption_avcintraclass;
        if (intraClass == 1)
            return QStringLiteral("yuv420p10le");
        if (intraClass == 2 || intraClass == 3)
            return QStringLiteral("yuv422p10le");
        switch (a.EncodeOption_264Profile) {
        case 1:
        case 2:
        case 3:
            return known && (t.chroma != 420 || t.bits != 8) ? QStringLiteral("yuv420p") : QString();
        case 4:
            return known && (t.chroma != 420 || t.bits > 10) ? QStringLiteral("yuv420p10le") : QString();
        case 5:
            return known && (t.chroma == 444 || t.bits > 10) ? QStringLiteral("yuv422p10le") : QString();
        default:
            return {};
        }
    }

    // ProRes profile rows 1 to 4 (proxy to HQ) are 4:2:2, rows 5 and 6 (4444
    // and XQ) 4:4:4 with or without alpha; all 10-bit.
    QString proresFormat(const AdvancedObject& a, const FormatTraits& t, bool known)
    {
        const Integer row = a.EncodeOption_ProresProfile;
        if (row >= 5) {
            if (known && t.chroma == 444 && t.bits == 10)
                return {};
            return t.alpha ? QStringLiteral("yuva444p10le") : QStringLiteral("yuv444p10le");
        }
        if (row >= 1 && (!known || t.chroma != 422 || t.bits != 10))
            return QStringLiteral("yuv422p10le");
        return {};
    }

    // DNxHR rows: 0 LB, 1 SQ, 2 HQ (8-bit 4:2:2), 3 HQX (10-bit 4:2:2),
    // 4 444 (10-bit 4:4:4).
    QString dnxhrFormat(const AdvancedObject& a, const FormatTraits& t, bool known)
    {
        switch (a.EncodeOption_DNXHRProfile) {
        case 3:
            return known && t.chroma == 422 && t.bits == 10 ? QString() : QStringLiteral("yuv422p10le");
        case 4:
            return known && t.chroma == 444 && t.bits == 10 ? QString() : QStringLiteral("yuv444p10le");
        default:
            return known && t.chroma == 422 && t.bits == 8 ? QString() : QStringLiteral("yuv422p");
        }
    }

    // VP9 profile rows: 1 (8-bit 4:2:2 or 4:4:4), 2 (10- or 12-bit 4:2:0),
    // 3 (10- or 12-bit 4:2:2 or 4:4:4); no row leaves the profile to the
    // format.
    QString vp9Format(const AdvancedObject& a, const FormatTraits& t, bool known)
    {
        switch (a.EncodeOption_VP8Profile) {
        case 1:
            return known && t.chroma != 420 && t.bits == 8 ? QString() : QStringLiteral("yuv444p");
        case 2:
            return known && t.chroma == 420 && t.bits > 8 ? QString() : QStringLiteral("yuv420p10le");
        case 3:
            return known && t.chroma != 420 && t.bits > 8 ? QString() : QStringLiteral("yuv444p10le");
        default:
            return {};
        }
    }

} // namespace

QString pixelFormatForProfile(const AdvancedObject& advanced, const QString& codecKey, const QString& chosen)
{
    const bool known = !chosen.isEmpty() && !TextRules::equals(chosen, u"Default");
    const FormatTraits traits = traitsOf(chosen);
    QString needed;
    if (TextRules::equals(codecKey, u"H264"))
        needed = x264Format(advanced, traits, known);
    else if (TextRules::equals(codecKey, u"Prores"))
        needed = proresFormat(advanced, traits, known);
    else if (TextRules::equals(codecKey, u"DNxHR"))
        needed = dnxhrFormat(advanced, traits, known);
    else if (TextRules::equals(codecKey, u"VP9"))
        needed = vp9Format(advanced, traits, known);
    return needed.isEmpty() ? (known ? chosen.toLower() : QString()) : needed;
}

} // namespace EncodeFunctions
