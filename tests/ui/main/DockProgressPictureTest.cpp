// The launcher progress picture draws its numbers (a GUI application has the
// fonts for them).

#include "core/Functions.h"

#include <gtest/gtest.h>

namespace {

// Pixels that are nearly white in a rectangle of the picture.
int whitePixels(const QImage& picture, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            count += c.red() > 200 && c.green() > 200 && c.blue() > 200 && c.alpha() > 200;
        }
    }
    return count;
}

} // namespace

TEST(DockProgressPicture, DrawsThePercentAndTheCountWhereTheFiguresSay)
{
    const QImage withCount = Functions::dockProgressPicture(Functions::dockProgressFigures(250, 2, 2));
    const QImage alone = Functions::dockProgressPicture(Functions::dockProgressFigures(45, 1, 1));
    ASSERT_EQ(withCount.size(), QSize(128, 128));
    // The big number stands left of x 100 above its baseline.
    EXPECT_GT(whitePixels(withCount, QRect(28, 40, 70, 38)), 100);
    EXPECT_GT(whitePixels(alone, QRect(28, 30, 70, 38)), 100);
    // The count text "2/2" at the top only when it is shown.
    EXPECT_GT(whitePixels(withCount, QRect(44, 14, 40, 14)), 20);
    EXPECT_EQ(whitePixels(alone, QRect(44, 14, 40, 14)), 0);
    // Transparent corners: the picture is no square tile.
    EXPECT_EQ(withCount.pixelColor(0, 0).alpha(), 0);
}
