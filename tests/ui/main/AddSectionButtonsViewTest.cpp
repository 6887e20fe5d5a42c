// The add-section buttons in Qt: each canvas sits at its place, a click goes
// through the headless buttons to the main window's release, and the canvas
// is painted with the button's look.

#include "core/Preferences.h"
#include "forms/kit/ImagesArray.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "ui/main/AddSectionButtonsView.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AddSectionButtonsViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        ImagesArray::InitialiseImages();
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
        Preferences::shared().PrefOpenOptionWindow = false;
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Preferences::shared().PrefOpenOptionWindow = true;
        Properties::resetToProgramStart();
    }
};

} // namespace

TEST_F(AddSectionButtonsViewTest, ClickingTheAudioButtonAddsAStreamAndPaintsTheButtons)
{
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(QStringLiteral("/media/clip.mov"));
    item->AudioStreams = QStringLiteral("Stream #0:1: Audio: aac");
    item->EncodeContainer = QStringLiteral("MOV");
    item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
    item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
    Properties::batchList = { item };
    Properties::selectedBatch = 0;

    AddSectionButtonsView view(main);
    view.resize(266, 70);
    view.show();
    for (const AddButtonPlace& place : AddSectionButtons::buttons()) {
        QWidget* canvas = view.button(place.number);
        ASSERT_NE(canvas, nullptr) << place.number;
        EXPECT_EQ(canvas->size(), place.frame.size());
        EXPECT_TRUE(view.rect().contains(canvas->geometry())) << place.number;
        EXPECT_EQ(canvas->toolTip(), QLatin1String(place.tooltip));
    }

    QImage before(view.size(), QImage::Format_ARGB32);
    before.fill(Qt::white);
    view.render(&before);
    EXPECT_NE(before, [&] {
        QImage blank(view.size(), QImage::Format_ARGB32);
        blank.fill(Qt::white);
        return blank;
    }()) << "the icons are drawn";

    QTest::mouseClick(view.button(2), Qt::LeftButton);
    EXPECT_EQ(item->EncodeAudioStreamsObjects.size(), 1u);
    EXPECT_FALSE(main.AddButtons.pressed(AddButtonPair::Audio));
    before.save(QStringLiteral(KIVOSET_BINARY_DIR "/add-section-buttons.png"));
}
