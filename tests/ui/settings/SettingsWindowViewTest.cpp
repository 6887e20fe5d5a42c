// The settings windows in Qt: each view makes a visible widget for every
// row of its page tables, on the right page and inside the window, in the
// light and the dark look; a page without rows shows its title. Pictures of
// each go into the build folder.

#include "ui/settings/SettingsWindowView.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/PagePanel.h"
#include "forms/kit/PopupMenu.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/FilterObject.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "ui/kit/WindowViews.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/settings/SettingsViewFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>
#include <QCheckBox>
#include <QScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class SettingsWindowViewTest : public SettingsViewFixture {
protected:
    static void savePicture(QWidget* view, const QString& name)
    {
        QCoreApplication::processEvents();
        view->grab().toImage().save(QStringLiteral(KIVOSET_BINARY_DIR "/") + name);
    }

    // Every row of `table` has its widget, visible exactly when its control
    // is, and lying inside the window.
    static void expectRowsShown(SettingsWindow& form, QWidget* view, const PageTable& table)
    {
        QCoreApplication::processEvents();
        for (const PageRow& row : table.rows) {
            SCOPED_TRACE(row.name().toStdString());
            const Control* control = form.FormWindow::control(row.name());
            ASSERT_TRUE(control);
            auto* widget = view->findChild<QWidget*>(row.name());
            ASSERT_TRUE(widget) << "no widget for the row";
            EXPECT_EQ(widget->isVisible(), control->visible());
            if (!control->visible())
                continue;
            // A row of a page that scrolls lies inside the scrolled content.
            QWidget* frame = view;
            for (QWidget* parent = widget->parentWidget(); parent && parent != view; parent = parent->parentWidget()) {
                if (auto* area = qobject_cast<QScrollArea*>(parent); area && area->widget()) {
                    frame = area->widget();
                    break;
                }
            }
            const QRect inWindow(widget->mapTo(frame, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(frame->rect().contains(inWindow))
                << "at " << inWindow.x() << "," << inWindow.y() << " " << inWindow.width() << "x" << inWindow.height()
                << " in " << frame->width() << "x" << frame->height();
            // A check box or radio button shows its whole text.
            if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
                EXPECT_GE(widget->width(), widget->sizeHint().width()) << "its text is cut";
        }
    }

    static QString shownPageTitle(QWidget* view)
    {
        for (auto* label : view->findChildren<QLabel*>(QStringLiteral("PageTitle"))) {
            if (label->isVisible())
                return label->text();
        }
        return {};
    }
};

} // namespace

TEST_P(SettingsWindowViewTest, TheItemSettingsWindowShowsItsPages)
{
    auto& form = FormWindow::instance<WindowSettings>();
    form.PagePanel1.setPanelIndex(WindowSettings::kGeneralPage);
    form.ResizeWindow(540, 640);
    form.setTitle(QStringLiteral("General"));
    form.show();
    QWidget* view = WindowViews::viewOf(form);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->size(), QSize(540, 640));
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("LabelTitle"))->text(), "General");
    expectRowsShown(form, view, *form.pageTable(WindowSettings::kGeneralPage));
    savePicture(view, QStringLiteral("settings-general-%1.png").arg(look()));

    // The other pages at the sizes their openers give.
    const struct {
        int page;
        const char* picture;
    } pages[] = {
        { WindowSettings::kChaptersPage, "chapters" },
        { WindowSettings::kSoftSubtitlePage, "subtitle-soft" },
        { WindowSettings::kHardSubtitlePage, "subtitle-hard" },
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.picture);
        const PageTable& table = *form.pageTable(p.page);
        form.PagePanel1.setPanelIndex(p.page);
        // Hidden, the window takes its size at once rather than growing to it.
        form.hide();
        form.ResizeWindow(table.width, table.height);
        form.show();
        form.Convert_ChapterListbox.removeAllRows();
        form.Convert_ChapterListbox.addRow({ "1", "Opening titles", "00:00:00.000", "00:01:30.450", "1/10000" });
        form.Convert_ChapterListbox.addRow({ "2", "Chapter  2", "00:01:30.450", "00:10:30.450", "1/10000" });
        QCoreApplication::processEvents();
        EXPECT_EQ(view->size(), QSize(table.width, table.height));
        expectRowsShown(form, view, table);
        savePicture(view, QStringLiteral("settings-%1-%2.png").arg(QLatin1String(p.picture), look()));
    }

    // Escape in the window hides it through the form.
    form.Event_KeyUp(QChar(27));
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(form.shown());
}

TEST_P(SettingsWindowViewTest, TheVideoAndAudioWindowsShowEveryRow)
{
    auto& video = FormWindow::instance<WindowVideoSettings>();
    // ProRes keeps its own rate control: the note under the quality sliders
    // shows.
    video.Convert_VideoCodec.setRows({ "PassThru", "H264", "Prores" });
    video.Convert_VideoCodec.setSelectedRowIndex(2);
    video.show();
    QWidget* view = WindowViews::viewOf(video);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->size(), QSize(540, 780));
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("LabelTitle"))->text(), "Video options");
    // The window system names the window as its strip does, not after the
    // program.
    EXPECT_EQ(view->windowTitle(), "Video options");
    expectRowsShown(video, view, video.pageTables().front());
    savePicture(view, QStringLiteral("settings-video-%1.png").arg(look()));

    // A choice in the view reaches the form as the user's change.
    auto* bitrateMode = view->findChild<QRadioButton*>(QStringLiteral("VideoMode3"));
    ASSERT_TRUE(bitrateMode);
    bitrateMode->click();
    EXPECT_TRUE(video.VideoMode3.value());
    EXPECT_FALSE(video.VideoMode2.value());
    EXPECT_FALSE(view->findChild<QRadioButton*>(QStringLiteral("VideoMode2"))->isChecked());

    auto& audio = FormWindow::instance<WindowAudioSettings>();
    audio.Convert_AudioCodec.setRows({ "PassThru", "AAC", "FLAC" });
    audio.Convert_AudioCodec.setSelectedRowIndex(2);
    audio.show();
    QWidget* audioView = WindowViews::viewOf(audio);
    ASSERT_TRUE(audioView);
    EXPECT_EQ(audioView->size(), QSize(540, 615));
    EXPECT_EQ(audioView->windowTitle(), "Audio Options");
    expectRowsShown(audio, audioView, audio.pageTables().front());
    savePicture(audioView, QStringLiteral("settings-audio-%1.png").arg(look()));
}

TEST_P(SettingsWindowViewTest, TheAdvancedWindowFollowsItsPageSelector)
{
    auto& form = FormWindow::instance<WindowAdvancedSettings>();
    form.show();
    QWidget* view = WindowViews::viewOf(form);
    ASSERT_TRUE(view);
    // Rows and pages are numbered differently: each row shows the page the
    // page selection gives it.
    for (int selectorRow = 0; selectorRow < form.AdvancedPageSelector.rowCount(); ++selectorRow) {
        SCOPED_TRACE(selectorRow);
        form.AdvancedPageSelector.setSelectedRowIndex(selectorRow);
        const PageTable* table = form.pageTable(form.currentPage());
        ASSERT_TRUE(table);
        if (table->rows.empty())
            EXPECT_EQ(shownPageTitle(view), QString::fromUtf16(table->title));
        else
            expectRowsShown(form, view, *table);
    }
    form.AdvancedPageSelector.setSelectedRowIndex(8);
    savePicture(view, QStringLiteral("settings-advanced-x265-%1.png").arg(look()));
}

// A row whose setting cannot apply shows disabled, its note under it and as
// its tooltip; without the note it is as before.
TEST_P(SettingsWindowViewTest, AnAdvancedRowThatCannotApplyShowsItsNote)
{
    auto& form = FormWindow::instance<WindowAdvancedSettings>();
    form.show();
    QWidget* view = WindowViews::viewOf(form);
    ASSERT_TRUE(view);
    form.AdvancedPageSelector.setString(QStringLiteral("Motion Estimation Options"));
    PopupMenu& row = form.ContainerControladvanced1.VideoMotionEstimation;
    const QString note = QStringLiteral("The encoder libvpx-vp9 of this FFmpeg does not take this option");
    row.setNote(note);
    QCoreApplication::processEvents();

    auto* widget = view->findChild<QWidget*>(QStringLiteral("VideoMotionEstimation"));
    auto* noteLine = view->findChild<QLabel*>(QStringLiteral("VideoMotionEstimationNote"));
    ASSERT_TRUE(widget);
    ASSERT_TRUE(noteLine);
    EXPECT_FALSE(widget->isEnabled());
    EXPECT_EQ(widget->toolTip(), note);
    EXPECT_TRUE(noteLine->isVisible());
    EXPECT_EQ(noteLine->text(), note);
    const QRect inWindow(noteLine->mapTo(view, QPoint(0, 0)), noteLine->size());
    EXPECT_TRUE(view->rect().contains(inWindow));
    EXPECT_GE(noteLine->height(), noteLine->heightForWidth(noteLine->width())) << "the note is cut";
    savePicture(view, QStringLiteral("settings-advanced-note-%1.png").arg(look()));

    row.setNote(QString());
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget->isEnabled());
    EXPECT_TRUE(widget->toolTip().startsWith(QStringLiteral("  FFmpeg command: -me_method\n\n")))
        << widget->toolTip().toStdString();
    EXPECT_FALSE(noteLine->isVisible());
}

TEST_P(SettingsWindowViewTest, FilterPagesWithoutRowsShowTheirTitle)
{
    auto& form = FormWindow::instance<WindowFilterSettings>();
    // A page that no table names shows the title its opener gave.
    form.setTitle(QStringLiteral("Filter 3 Something"));
    form.show();
    QWidget* view = WindowViews::viewOf(form);
    ASSERT_TRUE(view);
    for (const PageTable& table : form.pageTables()) {
        if (!table.rows.empty())
            continue;
        SCOPED_TRACE(table.page);
        form.PagePanel1.setPanelIndex(table.page);
        QCoreApplication::processEvents();
        EXPECT_FALSE(shownPageTitle(view).isEmpty());
    }
    savePicture(view, QStringLiteral("settings-filter-%1.png").arg(look()));
}

TEST_P(SettingsWindowViewTest, FilterPagesPaddingToDrawTextShowEveryRowAtTheirHeight)
{
    auto& form = FormWindow::instance<WindowFilterSettings>();
    form.show();
    QWidget* view = WindowViews::viewOf(form);
    ASSERT_TRUE(view);
    for (int page = 9; page <= 33; ++page) {
        if (page == 23) // another group's
            continue;
        const PageTable& table = *form.pageTable(page);
        const QString title = QString::fromUtf16(table.title);
        SCOPED_TRACE(title.toStdString());
        form.showPage(page, title);
        EXPECT_EQ(form.PagePanel1.panelIndex(), table.page);
        // The window grows or shrinks to the page in a short animation.
        QElapsedTimer waited;
        waited.start();
        while (view->size() != QSize(540, table.height) && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(view->size(), QSize(540, table.height));
        EXPECT_TRUE(shownPageTitle(view).isEmpty());
        expectRowsShown(form, view, table);
        savePicture(view, QStringLiteral("settings-filter-%1-%2.png").arg(table.page).arg(look()));
    }
}

TEST_P(SettingsWindowViewTest, FilterPagesFromTheCurvesToTheAudioMergeFitTheirWindow)
{
    auto& form = FormWindow::instance<WindowFilterSettings>();
    for (const PageTable& table : form.pageTables()) {
        if (table.page < 34 || table.page > WindowFilterSettings::kAudioMergePage
            || table.page == WindowFilterSettings::kDelogoPage || table.rows.empty())
            continue;
        SCOPED_TRACE(QString::fromUtf16(table.title).toStdString());
        // As the page choice opens it: page, title and size, then shown.
        form.hide();
        form.PagePanel1.setPanelIndex(table.page);
        form.setTitle(QString::fromUtf16(table.title));
        form.ResizeWindow(table.width, table.height);
        form.show();
        QWidget* view = WindowViews::viewOf(form);
        ASSERT_TRUE(view);
        QCoreApplication::processEvents();
        EXPECT_EQ(view->size(), QSize(table.width, table.height));
        for (const PageRow& row : table.rows) {
            SCOPED_TRACE(row.name().toStdString());
            const Control* control = form.FormWindow::control(row.name());
            ASSERT_TRUE(control);
            auto* widget = view->findChild<QWidget*>(row.name());
            ASSERT_TRUE(widget) << "no widget for the row";
            EXPECT_EQ(widget->isVisible(), control->visible());
            if (!control->visible())
                continue;
            // A row of a page that scrolls lies inside the scrolled content.
            QWidget* frame = view;
            for (QWidget* parent = widget->parentWidget(); parent && parent != view; parent = parent->parentWidget()) {
                if (auto* area = qobject_cast<QScrollArea*>(parent); area && area->widget()) {
                    frame = area->widget();
                    break;
                }
            }
            const QRect inWindow(widget->mapTo(frame, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(frame->rect().contains(inWindow))
                << "at " << inWindow.x() << "," << inWindow.y() << " " << inWindow.width() << "x" << inWindow.height()
                << " in " << frame->width() << "x" << frame->height();
        }
        QString name = QString::fromUtf16(table.title).toLower();
        name.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
        view->grab().toImage().save(
            QStringLiteral(KIVOSET_BINARY_DIR "/filter-page-%1-%2-%3.png").arg(table.page).arg(name, look()));
    }
}

TEST_P(SettingsWindowViewTest, FilterPagesOfColourSpaceToDcShiftShowEveryRow)
{
    auto item = std::make_shared<batchObject>();
    item->EncodeFilterObjects.push_back(std::make_shared<FilterObject>());
    Properties::batchList = { item };
    Properties::selectedBatch = 0;
    Properties::selectedFilterStream = 0;
    auto& form = FormWindow::instance<WindowFilterSettings>();
    Functions::Load_WindowFilterOptions(0, 0);
    form.show();
    QWidget* view = WindowViews::viewOf(form);
    ASSERT_TRUE(view);
    for (const int number : { 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 7, 6, 5, 4, 3, 2, 1, 77, 78, 79, 80, 81, 82, 83,
             84, 85, 86, 87, 88, 89, 90, 91, 0, 8, 23 }) {
        {
            const PageTable& table = *form.pageTable(number);
            SCOPED_TRACE(table.page);
            // Hidden while it changes, so that it takes its size at once
            // (a shown window grows in steps).
            form.hide();
            form.setTitle(QString::fromUtf16(table.title));
            form.PagePanel1.setPanelIndex(table.page);
            form.ResizeWindow(table.width, table.height);
            form.show();
            QCoreApplication::processEvents();
            expectRowsShown(form, view, table);
            savePicture(view, QStringLiteral("settings-filter-%1-%2.png").arg(table.page).arg(look()));
        }
    }
    // The delay and size fields take digits only, at most eight.
    for (const char* name : { "Convert_FilterAdelayCh4", "Convert_FilterToneMapWidth" }) {
        auto* edit = view->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_TRUE(edit && edit->validator()) << name;
        QString text = QStringLiteral("12345678");
        int at = 0;
        EXPECT_EQ(edit->validator()->validate(text, at), QValidator::Acceptable) << name;
        for (QString refused : { QStringLiteral("123456789"), QStringLiteral("12a"), QStringLiteral("-5") })
            EXPECT_EQ(edit->validator()->validate(refused, at), QValidator::Invalid) << name;
    }
    // The weights file is shown, not typed.
    EXPECT_TRUE(view->findChild<QLineEdit*>(QStringLiteral("Convert_FilterNnediWeightsFileText"))->isReadOnly());
}

INSTANTIATE_TEST_SUITE_P(Looks, SettingsWindowViewTest, ::testing::Values(0, 1),
    [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Light" : "Dark"; });
