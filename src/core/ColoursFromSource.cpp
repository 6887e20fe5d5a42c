#include "core/ColoursFromSource.h"

#include <span>

namespace ColoursFromSource {

namespace {

    struct Test {
        const char16_t* sought;
        int row;
    };

    // In the order they are tried: a short text matches inside longer ones.
    constexpr Test kRange[] { { u"Limited", 1 }, { u"Full", 2 } };
    constexpr Test kSpace[] { { u"RGB", 1 }, { u"BT.709", 2 }, { u"BT.470 BG", 3 }, { u"BT.2020 non-constant", 4 },
        { u"BT.2020 constant", 5 }, { u"SMPTE 170 M", 6 }, { u"BT.601", 6 }, { u"SMPTE 240 M", 7 },
        { u"SMPTE 2085", 8 } };
    constexpr Test kPrimaries[] { { u"BT.709", 1 }, { u"BT.470 M", 2 }, { u"BT.470 BG", 3 }, { u"BT.601 PAL", 3 },
        { u"SMPTE 170 M", 4 }, { u"BT.601 NTSC", 4 }, { u"SMPTE 240 M", 5 }, { u"BT.2020", 7 },
        { u"SMPTE 428-1", 8 }, { u"SMPTE 431-2", 9 }, { u"SMPTE 422-1", 10 } };
    constexpr Test kTransfer[] { { u"BT.709", 1 }, { u"BT.1361", 2 }, { u"BT.2020 (10-bit)", 3 },
        { u"BT.2020 (12-bit)", 4 }, { u"SMPTE 170 M", 7 }, { u"SMPTE 240 M", 8 }, { u"xvYCC", 12 }, { u"PQ", 14 },
        { u"ARIB-STD-B67", 16 }, { u"HLG", 16 } };

    std::optional<int> firstMatch(const QString& text, std::span<const Test> tests)
    {
        for (const Test& test : tests) {
            if (text.contains(QString::fromUtf16(test.sought), Qt::CaseInsensitive))
                return test.row;
        }
        return std::nullopt;
    }

} // namespace

Rows rowsFor(const QString& range, const QString& matrix, const QString& primaries, const QString& transfer)
{
    return { firstMatch(range, kRange), firstMatch(matrix, kSpace), firstMatch(primaries, kPrimaries),
        firstMatch(transfer, kTransfer) };
}

} // namespace ColoursFromSource
