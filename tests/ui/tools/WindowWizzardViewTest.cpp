// The import wizard in Qt: shown modally for an item with several audio and
// subtitle streams, its groups and buttons inside the window, the user's
// choice in the combo boxes reaching the form. Pictures in both looks go to
// the build folder.

#include "ui/tools/WindowWizzardView.h"

#include "core/Preferences.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Kleuren.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "support/TestSupport.h"
#include "tools/WindowWizzard.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/kit/WindowViews.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

class WindowWizzardViewTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Preferences::shared() = Preferences();
        Preferences::shared().PrefShowPassthruWizard = true;
        Properties::AppearanceMode = GetParam();
        AppearancePalette::apply(GetParam() == 0);
        WindowWizzardView::registerView();
        WindowViews::install();
    }
    void TearDown() override
    {
        WindowWizzard::setModalPresenter(nullptr);
        ViewTestReset::dropWindowsAndViews();
        Preferences::shared() = Preferences();
        Kleuren::resetToStartValues();
        AppearancePalette::apply(true);
        Properties::resetToProgramStart();
    }
};

TEST_P(WindowWizzardViewTest, ShowsTheStreamsAndTakesTheChoice)
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(QStringLiteral("/nowhere/clip.mkv"));
    item->EncodeContainer = QStringLiteral("MKV");
    item->EncodePresetName = item->EncodePreset = QStringLiteral("MATROSKA Container [.mkv]");
    item->EncodePresetLoadMethode = 1;
    item->PlayTime = QStringLiteral("00:01:02");
    item->VideoCodec = QStringLiteral("H264 (HIGH)");
    item->AudioCodec = QStringLiteral("AAC (LC)");
    item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264 (High), yuv420p, 320x240, 25 fps\n");
    item->AudioStreams = QStringLiteral("Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp\n"
                                        "Stream #0:2(fre): Audio: ac3, 48000 Hz, 5.1(side), fltp, 384 kb/s\n");
    item->SubtitlesStreams = QStringLiteral("Stream #0:3(eng): Subtitle: subrip\nStream #0:4(ger): Subtitle: ass\n");
    item->SubtitlesStreamsLanguages = QStringLiteral("(eng) (ger)");
    QImage picture(300, 169, QImage::Format_RGB32);
    picture.fill(QColor(40, 110, 170));
    QPainter(&picture).drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("clip"));
    item->screenshot = QVariant::fromValue(picture);
    Properties::batchList = { item };
    Properties::selectedBatch = 0;

    bool seen = false;
    WindowWizzard& wizard = FormWindow::instance<WindowWizzard>();
    WindowWizzard::setModalPresenter([&](WindowWizzard& w) {
        QWidget* view = WindowViews::viewOf(w);
        ASSERT_TRUE(view);
        ASSERT_TRUE(view->isVisible());
        seen = true;
        QApplication::processEvents();
        const QRect inside(QPoint(0, 0), view->size());
        for (QWidget* child : view->findChildren<QWidget*>()) {
            if (!child->isVisibleTo(view))
                continue;
            const QRect r(child->mapTo(view, QPoint(0, 0)), child->size());
            EXPECT_TRUE(inside.contains(r)) << child->metaObject()->className();
        }
        const QList<QComboBox*> combos = view->findChildren<QComboBox*>();
        ASSERT_EQ(combos.size(), 3);
        EXPECT_EQ(combos.at(1)->count(), 4); // None, All Audio Streams, two streams
        const QString look = GetParam() == 0 ? QStringLiteral("light") : QStringLiteral("dark");
        view->grab().toImage().save(QStringLiteral(KIVOSET_BINARY_DIR "/wizard-") + look + QStringLiteral(".png"));
        EXPECT_EQ(AppearancePalette::isDark(view->palette()), GetParam() != 0);
        // The user picks the French stream and the German subtitles, then Continue.
        combos.at(1)->setCurrentIndex(3);
        combos.at(2)->setCurrentIndex(3);
        for (QAbstractButton* button : view->findChildren<QAbstractButton*>()) {
            if (button->text() == QStringLiteral("Continue"))
                button->click();
        }
    });
    wizard.InitialiseWizard(true);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(wizard.shown());
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 1u);
    EXPECT_EQ(item->EncodeAudioStreamsObjects.front()->streamID, 1);
    EXPECT_EQ(item->EncodeAudioStreamsObjects.front()->codec, "PassThru");
    ASSERT_EQ(item->EncodeSubtitleObjects.size(), 1u);
    EXPECT_EQ(item->EncodeSubtitleObjects.front()->StreamCopy, 2);
}

INSTANTIATE_TEST_SUITE_P(Looks, WindowWizzardViewTest, ::testing::Values(0, 1));

} // namespace
