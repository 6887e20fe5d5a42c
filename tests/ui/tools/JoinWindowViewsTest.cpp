// The images-to-movie, merging and DVD image windows on screen, in the light
// and the dark look: their controls bound to the forms and their faces
// followed. Pictures go to the build folder.

#include "forms/tools/WindowIMT.h"
#include "forms/tools/WindowMakeISO.h"
#include "forms/tools/WindowMerging.h"
#include "ui/tools/ToolViewFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class JoinWindowViewsTest : public ToolViewFixture {};

} // namespace

TEST_P(JoinWindowViewsTest, ImagesToMovie)
{
    auto& form = FormWindow::instance<WindowIMT>();
    form.ImageSourceStart.setText(QStringLiteral("0001"));
    form.ImageSourceEnd.setText(QStringLiteral("0250"));
    form.show();
    QWidget* view = shownView(QStringLiteral("WindowIMT"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->size(), QSize(746, 278));
    auto* start = view->findChild<QLineEdit*>(QStringLiteral("ImageSourceStart"));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->text(), QStringLiteral("0001"));
    EXPECT_FALSE(view->findChild<QComboBox*>(QStringLiteral("ImageSourceCounterFormat")));
    auto* loop = view->findChild<QCheckBox*>(QStringLiteral("ImageSourceLoop"));
    loop->click();
    EXPECT_TRUE(form.ImageSourceLoop.value());
    view->grab().save(QStringLiteral(KIVOSET_BINARY_DIR "/images-to-movie-%1.png").arg(look()));
    form.hide();
}

TEST_P(JoinWindowViewsTest, MergingInBothFaces)
{
    auto& form = FormWindow::instance<WindowMerging>();
    form.mergeFilesLabel.setText(QStringLiteral("2"));
    form.mergeVideoCodecLabel.setText(QStringLiteral("h264"));
    form.mergerresolutionLabel.setText(QStringLiteral("320x240 (4:3)"));
    form.mergeFPSLabel.setText(QStringLiteral("25"));
    form.mergeAudioCodecLabel.setText(QStringLiteral("aac"));
    form.mergePresetLabel.setText(QStringLiteral("MP4 Container [.mp4]"));
    form.show();
    QWidget* view = shownView(QStringLiteral("WindowMerging"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->size(), QSize(748, 428));
    auto* same = view->findChild<QCheckBox*>(QStringLiteral("MergingSameFormatAsSource"));
    auto* stop = view->findChild<QPushButton*>(QStringLiteral("HUDButtonStopMakeISO"));
    ASSERT_TRUE(same && stop);
    EXPECT_FALSE(stop->isVisible());
    view->grab().save(QStringLiteral(KIVOSET_BINARY_DIR "/merging-%1.png").arg(look()));
    form.progressFace();
    form.MergeProgressBar.setValue(40);
    form.LabelTimeElapsed.setText(QStringLiteral("00:00:04"));
    form.LabelTimeLeft.setText(QStringLiteral("00:00:06"));
    form.LabelFileSize.setText(QStringLiteral("1.2 MB"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(stop->isVisible());
    EXPECT_FALSE(same->isVisible());
    EXPECT_EQ(view->findChild<QProgressBar*>(QStringLiteral("MergeProgressBar"))->value(), 40);
    view->grab().save(QStringLiteral(KIVOSET_BINARY_DIR "/merging-running-%1.png").arg(look()));
    form.hide();
}

TEST_P(JoinWindowViewsTest, DiscImage)
{
    auto& form = FormWindow::instance<WindowMakeISO>();
    form.mergeFilesLabel1.setText(QStringLiteral("2"));
    form.mergeVideoCodecLabel1.setText(QStringLiteral("h264"));
    form.show();
    QWidget* view = shownView(QStringLiteral("WindowMakeISO"));
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->findChild<QCheckBox*>(QStringLiteral("VideoDVDWriting"))->isVisible());
    auto* borders = view->findChild<QComboBox*>(QStringLiteral("VideoDVDBorders"));
    ASSERT_TRUE(borders);
    EXPECT_EQ(borders->currentText(), QStringLiteral("Auto Padding"));
    view->grab().save(QStringLiteral(KIVOSET_BINARY_DIR "/disc-image-%1.png").arg(look()));
    form.hide();
}

INSTANTIATE_TEST_SUITE_P(Looks, JoinWindowViewsTest, ::testing::Values(0, 1),
    [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Light" : "Dark"; });
