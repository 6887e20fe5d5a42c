// The colours of a source as rows of the colour popups: every test of the
// table, each with a probe text as mediainfo writes it, and the first-match
// rule where texts overlap.

#include "core/ColoursFromSource.h"

#include <gtest/gtest.h>

namespace {

enum class Group { Range, Space, Primaries, Transfer };

struct Case {
    Group group;
    const char* probe;
    int row;
};

std::optional<int> rowOf(Group group, const QString& probe)
{
    switch (group) {
    case Group::Range:
        return ColoursFromSource::rowsFor(probe, {}, {}, {}).range;
    case Group::Space:
        return ColoursFromSource::rowsFor({}, probe, {}, {}).space;
    case Group::Primaries:
        return ColoursFromSource::rowsFor({}, {}, probe, {}).primaries;
    case Group::Transfer:
        return ColoursFromSource::rowsFor({}, {}, {}, probe).transfer;
    }
    return std::nullopt;
}

} // namespace

TEST(ColoursFromSource, EveryTestOfTheTableGivesItsRow)
{
    const Case cases[] {
        { Group::Range, "Limited", 1 },
        { Group::Range, "Full", 2 },
        { Group::Space, "RGB", 1 },
        { Group::Space, "BT.709", 2 },
        { Group::Space, "BT.470 BG", 3 },
        { Group::Space, "BT.2020 non-constant", 4 },
        { Group::Space, "BT.2020 constant", 5 },
        { Group::Space, "SMPTE 170 M", 6 },
        { Group::Space, "BT.601", 6 },
        { Group::Space, "SMPTE 240 M", 7 },
        { Group::Space, "SMPTE 2085", 8 },
        { Group::Primaries, "BT.709", 1 },
        { Group::Primaries, "BT.470 System M", 0 }, // not "BT.470 M": no row
        { Group::Primaries, "BT.470 M", 2 },
        { Group::Primaries, "BT.470 BG", 3 },
        { Group::Primaries, "BT.601 PAL", 3 },
        { Group::Primaries, "SMPTE 170 M", 4 },
        { Group::Primaries, "BT.601 NTSC", 4 },
        { Group::Primaries, "SMPTE 240 M", 5 },
        { Group::Primaries, "BT.2020", 7 },
        { Group::Primaries, "SMPTE 428-1", 8 },
        { Group::Primaries, "SMPTE 431-2", 9 },
        { Group::Primaries, "SMPTE 422-1", 10 },
        { Group::Transfer, "BT.709", 1 },
        { Group::Transfer, "BT.1361", 2 },
        { Group::Transfer, "BT.2020 (10-bit)", 3 },
        { Group::Transfer, "BT.2020 (12-bit)", 4 },
        { Group::Transfer, "SMPTE 170 M", 7 },
        { Group::Transfer, "SMPTE 240 M", 8 },
        { Group::Transfer, "xvYCC", 12 },
        { Group::Transfer, "PQ", 14 },
        { Group::Transfer, "ARIB-STD-B67", 16 },
        { Group::Transfer, "HLG", 16 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probe);
        const std::optional<int> row = rowOf(c.group, QString::fromLatin1(c.probe));
        if (c.row == 0)
            EXPECT_FALSE(row.has_value());
        else
            EXPECT_EQ(row, c.row);
    }
}

TEST(ColoursFromSource, TheFirstMatchOfAGroupWinsAndGroupsStandAlone)
{
    // Letter case does not count; the text is found anywhere.
    EXPECT_EQ(ColoursFromSource::rowsFor(QStringLiteral("limited / full"), {}, {}, {}).range, 1);
    EXPECT_EQ(rowOf(Group::Transfer, QStringLiteral("hlg")), 16);
    EXPECT_EQ(rowOf(Group::Transfer, QStringLiteral("BT.709 / HLG")), 1);
    // mediainfo's BT.601 matrix texts.
    EXPECT_EQ(rowOf(Group::Space, QStringLiteral("BT.601")), 6);
    // A group without a match gives none; the others still give theirs.
    const ColoursFromSource::Rows rows = ColoursFromSource::rowsFor(
        QString(), QStringLiteral("BT.2020 non-constant"), QStringLiteral("Display P3"), QStringLiteral("PQ"));
    EXPECT_FALSE(rows.range.has_value());
    EXPECT_EQ(rows.space, 4);
    EXPECT_FALSE(rows.primaries.has_value());
    EXPECT_EQ(rows.transfer, 14);
}
