// The movie-to-images and subtitle extraction windows on screen, in the light
// and the dark look: their controls bound to the forms, pictures in the build
// folder.

#include "forms/tools/WindowExtractSubtitles.h"
#include "forms/tools/WindowMTI.h"
#include "model/Properties.h"
#include "ui/tools/ToolViewFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class MovieToImagesViewTest : public ToolViewFixture {};

} // namespace

TEST_P(MovieToImagesViewTest, ExportWindowFollowsItsForm)
{
    auto& form = FormWindow::instance<WindowMTI>();
    form.show();
    QWidget* view = shownView(QStringLiteral("WindowMTI"));
    ASSERT_TRUE(view);
    auto* size = view->findChild<QComboBox*>(QStringLiteral("imageResolution"));
    auto* width = view->findChild<QLineEdit*>(QStringLiteral("imagesWidth"));
    ASSERT_TRUE(size && width);
    EXPECT_FALSE(width->isEnabled());
    size->setCurrentIndex(7); // the user picks "1280x720"
    EXPECT_EQ(form.imagesWidth.text(), QStringLiteral("1280"));
    EXPECT_EQ(width->text(), QStringLiteral("1280"));
    EXPECT_TRUE(width->isEnabled());
    EXPECT_EQ(view->findChild<QPushButton*>(QStringLiteral("imageStartButton"))->text(), QStringLiteral("Extract"));
    EXPECT_FALSE(view->findChild<QProgressBar*>(QStringLiteral("MTIProgressBar"))->isVisible());
    view->grab().save(QStringLiteral(KIVOSET_BINARY_DIR "/movie-to-images-%1.png").arg(look()));
    form.hide();
}

TEST_P(MovieToImagesViewTest, ExtractionWindowShowsStreamsAndFormats)
{
    auto& form = FormWindow::instance<WindowExtractSubtitles>();
    form.ListSubtitlesStreams.setRows({ "Stream #0:2(eng): Subtitle: subrip", "Stream #0:3(ger): Subtitle: ass" });
    form.ListSubtitlesStreams.setSelectedRowIndex(0);
    form.show();
    QWidget* view = shownView(QStringLiteral("WindowExtractSubtitles"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->size(), QSize(500, 152));
    auto* formats = view->findChild<QComboBox*>(QStringLiteral("ExtractToFormat"));
    ASSERT_TRUE(formats);
    EXPECT_EQ(formats->count(), 4);
    formats->setCurrentIndex(1);
    EXPECT_EQ(Properties::subsExtractToFormat, 1);
    view->grab().save(QStringLiteral(KIVOSET_BINARY_DIR "/extract-subtitles-%1.png").arg(look()));
    form.hide();
}

INSTANTIATE_TEST_SUITE_P(Looks, MovieToImagesViewTest, ::testing::Values(0, 1),
    [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Light" : "Dark"; });
