// The launcher progress figures and the queue questions of the batch list.

#include "core/Functions.h"
#include "model/Properties.h"

#include <gtest/gtest.h>

TEST(DockProgress, FiguresPlaceTheClampedAverageAndTheCountText)
{
    struct Case {
        const char* name;
        Integer total, count, ofCount;
        Integer percent;
        QPoint percentAt, signAt;
        const char* countText; // empty: not drawn
    };
    const Case cases[] = {
        { "over 99 is 99, with the count", 250, 2, 2, 99, { 31, 78 }, { 56, 106 }, "2/2" },
        { "two digits alone", 45, 1, 1, 45, { 31, 69 }, { 56, 97 }, "" },
        { "nothing active", 0, 0, 0, 0, { 48, 70 }, { 56, 98 }, "" },
        { "one digit with the count", 15, 3, 3, 5, { 48, 78 }, { 56, 106 }, "3/3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Functions::DockProgressFigures f = Functions::dockProgressFigures(c.total, c.count, c.ofCount);
        EXPECT_EQ(f.percent, c.percent);
        EXPECT_EQ(f.percentAt, c.percentAt);
        EXPECT_EQ(f.percentSignAt, c.signAt);
        EXPECT_EQ(f.countShown, *c.countText != 0);
        EXPECT_EQ(f.countText, QLatin1String(c.countText));
        if (f.countShown)
            EXPECT_EQ(f.countAt, QPoint(46, 34));
    }
}

TEST(DockProgress, ACallWhileDrawingIsDropped)
{
    Properties::resetToProgramStart();
    Properties::IsDrawingDockIcon = true;
    Functions::DrawDockProgress(45, 0, 0, 1, 1);
    EXPECT_FALSE(Properties::DockIconpic.isValid());
    Properties::IsDrawingDockIcon = false;
    Functions::DrawDockProgress(45, 0, 0, 1, 1);
    EXPECT_EQ(Properties::DockIconpic.value<QImage>().size(), QSize(128, 128));
    EXPECT_FALSE(Properties::IsDrawingDockIcon);
    Properties::resetToProgramStart();
}

TEST(QueueQueries, StatusAndConvertingMarkAnswerApart)
{
    Properties::resetToProgramStart();
    const auto answers = [] {
        return QList<bool>({ Functions::checkIfCeued(), Functions::checkIfEncoding(), Functions::checkIfEncodingANDCue() });
    };
    EXPECT_EQ(answers(), QList<bool>({ false, false, false }));

    auto item = std::make_shared<batchObject>();
    Properties::batchList << item;
    item->setStatus(batchObject::kStatusEncoding); // not yet marked converting
    EXPECT_EQ(answers(), QList<bool>({ false, false, false }));
    item->setStatus(batchObject::kStatusStopRequested);
    item->setConverting(true);
    EXPECT_EQ(answers(), QList<bool>({ false, true, true }));
    item->setConverting(false);
    item->setStatus(batchObject::kStatusQueued);
    EXPECT_EQ(answers(), QList<bool>({ true, false, true }));
    Properties::resetToProgramStart();
}
