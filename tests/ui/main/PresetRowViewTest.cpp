// The preset row in Qt: the selected item's preset name over the popup in
// the light and the dark look, a click on it opening the menu at the
// canvas's corner, and the save button reaching its action.

#include "ui/main/PresetRowView.h"
#include "forms/kit/ImagesArray.h"
#include "forms/main/MainWindowForm.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"

#include <QImage>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PresetRowViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        ImagesArray::InitialiseImages();
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
        auto item = std::make_shared<batchObject>();
        item->EncodePresetName = QStringLiteral("MATROSKA Container [.mkv] with a name far too long to fit");
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    // The number of pixels of the name's area that differ from the backdrop.
    static int inkIn(const QImage& image, const QRect& area, QRgb backdrop)
    {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ink += image.pixel(x, y) != backdrop;
        return ink;
    }
};

} // namespace

TEST_F(PresetRowViewTest, TheNameIsDrawnInBothLooksAndAClickOpensTheMenuAtTheCanvas)
{
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    PresetRowView view(main);
    view.resize(264, 23);
    QWidget* canvas = view.findChild<QWidget*>(QStringLiteral("CanvasPreset"));
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->geometry(), QRect(1, 3, 228, 19));
    // Only the canvas's first 215 points carry the name; the rest is the
    // popup's arrow.
    const QRect nameArea(canvas->x() + 2, canvas->y() + 1, 215, 17);
    for (const bool light : { true, false }) {
        SCOPED_TRACE(light ? "light" : "dark");
        Properties::AppearanceMode = light ? 0 : 1;
        main.SetColors(light);
        // The dark look comes with a dark Qt palette.
        view.setPalette(light ? QPalette() : QPalette(QColor(53, 53, 53)));
        const QRgb backdrop = light ? qRgb(236, 236, 236) : qRgb(40, 40, 40);
        QImage shot(view.size(), QImage::Format_RGB32);
        auto drawn = [&] {
            shot.fill(backdrop);
            canvas->render(&shot, canvas->pos());
            return inkIn(shot, nameArea, backdrop);
        };
        EXPECT_GT(drawn(), 60);
        shot.fill(backdrop);
        view.render(&shot);
        shot.save(QStringLiteral(KIVOSET_BINARY_DIR "/preset-row-%1.png").arg(light ? "light" : "dark"));
        // Without an ffmpeg program the canvas draws nothing.
        Properties::FFmpegPath = FileRef();
        EXPECT_EQ(drawn(), 0);
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    }

    QList<QList<Integer>> calls;
    main.Show_Codec_Menu = [&](Integer mode, Integer x, Integer y) { calls << QList<Integer> { mode, x, y }; };
    main.contentScreenOrigin = [] { return QPoint(300, 40); };
    view.show();
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(30, 8));
    EXPECT_EQ(calls, (QList<QList<Integer>> { { 1, 1079, 40 + 115 } }));

    bool saved = false;
    main.PushButton3.setChangeHandler([&] { saved = true; });
    QWidget* save = view.findChild<QWidget*>(QStringLiteral("PushButton3"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->toolTip(), "Save User preset");
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(saved);
    main.contentScreenOrigin = nullptr;
}
