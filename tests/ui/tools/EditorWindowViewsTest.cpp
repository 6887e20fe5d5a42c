// The editor windows open as real windows from the settings sidebar's edit
// buttons: each at its size, with its name across the top and its Preview
// button, in the light and the dark look. Pictures go into the build folder.

#include "ui/tools/EditorWindowViews.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Kleuren.h"
#include "forms/main/MainWindowForm.h"
#include "forms/main/SideBarHeader.h"
#include "forms/tools/WindowColorAdjustments.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowDelogo.h"
#include "forms/tools/WindowOverlay.h"
#include "forms/tools/WindowTrimmingNew.h"
#include "model/batchObject.h"
#include "model/Properties.h"
#include "ui/kit/WindowViews.h"
#include "ui/kit/ViewTestReset.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class EditorWindowViewsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Properties::AppearanceMode = GetParam();
        Kleuren::SetColors(GetParam() == 0, 0);
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
        EditorWindowViews::registerViews();
        WindowViews::install();
    }
    void TearDown() override { ViewTestReset::dropWindowsAndViews(); }

    QString look() const { return GetParam() == 0 ? QStringLiteral("light") : QStringLiteral("dark"); }
};

struct EditorCase {
    const char* sidebarTitle;
    const char* title;
    QSize size;
    bool hasPreview;
};

} // namespace

TEST_P(EditorWindowViewsTest, EditButtonsOpenEachEditorWindow)
{
    // An item with a video stream, trimming and the four editor filters.
    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(QStringLiteral("/media/clip.mov"));
    item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264");
    item->EncodeContainer = QStringLiteral("MOV");
    item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
    item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
    item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("H264");
    item->EncodeTrimming = true;
    for (const char* type : { "Cropping", "Overlay", "Delogo", "ImageFX" }) {
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = QLatin1String(type);
        filter->filterKind = QStringLiteral("Video");
        item->EncodeFilterObjects.push_back(filter);
    }
    Properties::batchList = { item };
    Properties::selectedBatch = 0;
    auto& main = FormWindow::instance<MainWindowForm>();
    main.populateSettingsListbox();

    const EditorCase cases[] {
        { "Cropping", "Cropping", { 965, 800 }, true },
        { "Overlay", "Overlay", { 984, 700 }, true },
        { "Delogo", "Delogo", { 984, 700 }, true },
        { "ImageFX", "Color Adjustments", { 1222, 875 }, true },
        { "Trim", "Trimming", { 1000, 756 }, false },
    };
    for (const EditorCase& c : cases) {
        SCOPED_TRACE(c.sidebarTitle);
        SideBarHeader* header = nullptr;
        for (int i = 0; i < main.filterStackView.count(); ++i) {
            const StackViewItem& row = *main.filterStackView.item(i);
            if (row.title.contains(QLatin1String(c.sidebarTitle)))
                header = &SideBarHeader::of(row);
        }
        ASSERT_TRUE(header) << "no sidebar row";
        header->pushbuttonEditMethod();
        QCoreApplication::processEvents();

        QWidget* view = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->windowTitle() == QLatin1String(c.title))
                view = top;
        }
        ASSERT_TRUE(view) << "no window titled " << c.title;
        EXPECT_EQ(view->size(), c.size);
        EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("LabelTitle"))->text(), QLatin1String(c.title));
        auto* preview = view->findChild<QPushButton*>(QStringLiteral("ButtonPreview"));
        EXPECT_EQ(preview != nullptr, c.hasPreview);
        if (preview) {
            EXPECT_EQ(preview->text(), "Preview");
            EXPECT_TRUE(preview->isVisible()) << "offered with the built-in player";
        }
        if (QLatin1String(c.sidebarTitle) == QLatin1String("ImageFX")) {
            // The tone curves sit in the window's right column; a
            // double-click on them adds a point to the item's filter.
            auto* curves = view->findChild<QWidget*>(QStringLiteral("myCanvasCurvesEditor1"));
            ASSERT_TRUE(curves);
            EXPECT_EQ(curves->size(), QSize(205, 205));
            QTest::mouseDClick(curves, Qt::LeftButton, {}, QPoint(51, 44));
            EXPECT_EQ(item->EncodeFilterObjects[3]->ImageFXCurvesCmds,
                QStringLiteral(",curves=interp=pchip:all='0/0 0.247059/0.784314 0.501961/0.501961 1/1'"));
        }
        view->grab().toImage().save(QStringLiteral(KIVOSET_BINARY_DIR "/editor-%1-%2.png")
                                        .arg(QString::fromLatin1(c.sidebarTitle).toLower(), look()));
        view->close();
        QCoreApplication::processEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, EditorWindowViewsTest, ::testing::Values(0, 1),
    [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Light" : "Dark"; });
