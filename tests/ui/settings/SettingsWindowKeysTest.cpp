// The settings windows under the keyboard and on the screen: Escape closes
// every one from whatever control has the focus and gives the keyboard back
// to the batch list; Tab leaves the Draw Text box; an arrow key moves the
// x265 CRF slider by one whole CRF unit; the audio window shows its file
// field and its clear button whole; a window opens beside the main window's
// right column, or where the user left it.

#include "forms/kit/FormWindow.h"
#include "forms/kit/Kleuren.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/Properties.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/kit/WindowViews.h"
#include "ui/main/BatchListView.h"
#include "ui/settings/SettingsWindowView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class SettingsWindowKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        SettingsWindowView::registerViews();
        WindowViews::install();
    }
    void TearDown() override { ViewTestReset::dropWindowsAndViews(); }

    static QWidget* shownView(FormWindow& form)
    {
        form.show();
        QWidget* view = WindowViews::viewOf(form);
        if (view) {
            view->activateWindow();
            QTest::qWaitForWindowActive(view, 5000);
        }
        return view;
    }
};

} // namespace

TEST_F(SettingsWindowKeysTest, EscapeClosesEverySettingsWindowAndTheListGetsTheKeyboard)
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(QStringLiteral("/media/a.mp4"));
    Properties::batchList << item;
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    main.populateBatchListbox();
    BatchListPanel list;
    list.resize(900, 400);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    struct Case {
        const char* name;
        std::function<FormWindow&()> window;
    };
    const Case cases[] = {
        { "general", []() -> FormWindow& {
             auto& w = FormWindow::instance<WindowSettings>();
             w.PagePanel1.setPanelIndex(WindowSettings::kGeneralPage);
             return w;
         } },
        { "chapters", []() -> FormWindow& {
             auto& w = FormWindow::instance<WindowSettings>();
             w.PagePanel1.setPanelIndex(WindowSettings::kChaptersPage);
             return w;
         } },
        { "video", []() -> FormWindow& { return FormWindow::instance<WindowVideoSettings>(); } },
        { "audio", []() -> FormWindow& { return FormWindow::instance<WindowAudioSettings>(); } },
        { "filter", []() -> FormWindow& { return FormWindow::instance<WindowFilterSettings>(); } },
        { "advanced", []() -> FormWindow& { return FormWindow::instance<WindowAdvancedSettings>(); } },
    };
    for (const Case& c : cases) {
        FormWindow& form = c.window();
        QWidget* view = shownView(form);
        ASSERT_TRUE(view) << c.name;
        // Every control that takes the keyboard, in focus order.
        QList<QWidget*> controls;
        for (QWidget* w : view->findChildren<QWidget*>()) {
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->window() == view)
                controls << w;
        }
        ASSERT_FALSE(controls.isEmpty()) << c.name;
        for (QWidget* control : controls) {
            SCOPED_TRACE(std::string(c.name) + " " + control->metaObject()->className() + " "
                + control->objectName().toStdString());
            form.show();
            view->activateWindow();
            QTest::qWaitForWindowActive(view, 5000);
            control->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : view, Qt::Key_Escape);
            EXPECT_FALSE(form.shown());
            EXPECT_FALSE(view->isVisible());
            QTest::qWaitForWindowActive(&list, 5000);
            EXPECT_EQ(QApplication::focusWidget(), list.thickView());
        }
    }
}

TEST_F(SettingsWindowKeysTest, TabLeavesTheDrawTextBox)
{
    auto& form = FormWindow::instance<WindowFilterSettings>();
    int drawText = -1;
    for (int page = 0; drawText < 0 && page < WindowFilterSettings::kPageCount; ++page) {
        const PageTable* table = form.pageTable(page);
        if (!table)
            continue;
        for (const PageRow& row : table->rows) {
            if (row.name() == QLatin1String("Convert_FilterDrawTextText"))
                drawText = page;
        }
    }
    ASSERT_GE(drawText, 0);
    form.showPage(drawText, QStringLiteral("Draw Text"));
    QWidget* view = shownView(form);
    ASSERT_TRUE(view);
    auto* box = view->findChild<QPlainTextEdit*>(QStringLiteral("Convert_FilterDrawTextText"));
    ASSERT_TRUE(box);
    box->setPlainText(QStringLiteral("Hello"));
    box->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->toPlainText(), "Hello");
    EXPECT_FALSE(box->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->toPlainText(), "Hello");
}

TEST_F(SettingsWindowKeysTest, AnArrowKeyMovesTheCrfSliderByOneUnit)
{
    auto& video = FormWindow::instance<WindowVideoSettings>();
    video.VideoCRFx265.setVisible(true);
    video.VideoCRFx265.setValue(2000);
    QWidget* view = shownView(video);
    ASSERT_TRUE(view);
    auto* slider = view->findChild<QSlider*>(QStringLiteral("VideoCRFx265"));
    ASSERT_TRUE(slider);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(video.VideoCRFx265.value(), 2100);
    QTest::keyClick(slider, Qt::Key_Left);
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(video.VideoCRFx265.value(), 1900);
    // The x264 slider counts whole units already.
    auto* x264 = view->findChild<QSlider*>(QStringLiteral("VideoCRF"));
    ASSERT_TRUE(x264);
    video.VideoCRF.setValue(20);
    x264->setFocus();
    QTest::keyClick(x264, Qt::Key_Right);
    EXPECT_EQ(video.VideoCRF.value(), 21);
}

TEST_F(SettingsWindowKeysTest, TheAudioFileFieldAndItsClearButtonShowWhole)
{
    auto& audio = FormWindow::instance<WindowAudioSettings>();
    audio.Convert_AudioExternalFileDisplay.setText(WindowAudioSettings::noFileText());
    QWidget* view = shownView(audio);
    ASSERT_TRUE(view);
    QApplication::processEvents();
    auto* field = view->findChild<QLineEdit*>(QStringLiteral("Convert_AudioExternalFileDisplay"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "Drag Audio File Here");
    // The text with the field's own margins and frame.
    EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(field->text()) + 16);
    auto* clear = view->findChild<QPushButton*>(QStringLiteral("PushButton7"));
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->text(), "Clear");
    EXPECT_GE(clear->width(), clear->sizeHint().width());
    const QRect inWindow(field->mapTo(view, QPoint(0, 0)), field->size());
    EXPECT_TRUE(view->rect().contains(inWindow));
    view->grab().save(QStringLiteral(KIVOSET_BINARY_DIR "/settings-audio-file-field.png"));
}

TEST_F(SettingsWindowKeysTest, OpensBesideTheColumnThenWhereTheUserLeftIt)
{
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    main.contentScreenOrigin = [] { return QPoint(0, 0); };
    main.Event_Resized(1350, 702);
    auto& audio = FormWindow::instance<WindowAudioSettings>();
    QWidget* view = shownView(audio);
    ASSERT_TRUE(view);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Placed before it first showed, when it had no frame yet.
    EXPECT_EQ(view->pos(), audio.openingPlace(view->size(), screen));
    EXPECT_EQ(view->pos(), main.placeBesideRightColumn(view->size(), screen));

    // The user moves it; closed and opened again, it is where they left it.
    const QPoint moved = screen.topLeft() + QPoint(30, 40);
    view->move(moved);
    audio.close();
    EXPECT_EQ(audio.rememberedPlace(), std::optional<QPoint>(moved));
    audio.show();
    QApplication::processEvents();
    EXPECT_EQ(view->pos(), moved);
    main.contentScreenOrigin = nullptr;
}
