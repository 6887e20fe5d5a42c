// The shell's windows in Qt: the first-run wizard, the about and disclaimer
// windows and the drop-zone page build, show their texts and follow their
// forms. Pictures of each go to the build folder.

#include "forms/main/DropZonePage.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowAbout.h"
#include "forms/tools/WindowDiscl.h"
#include "forms/tools/WindowIntroduction.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"
#include "ui/main/DropZonePageView.h"
#include "ui/tools/WindowAboutView.h"
#include "ui/tools/WindowIntroductionView.h"
#include "ui/kit/WindowViews.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

class ShellWindowsViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Paths::setApplicationDataFolderOverride(TestSupport::testFolder(QStringLiteral("shellviews")));
        WindowIntroductionView::registerView();
        WindowAboutView::registerView();
        WindowViews::install();
        FormWindow::instance<MainWindowForm>().quitProgram = [](int) {};
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        FormWindow::setViewMaker(nullptr);
        WindowIntroduction::applyMainWindowAppearance = nullptr;
        DropZonePage::shared().reset();
        Paths::setApplicationDataFolderOverride(QString());
        Properties::resetToProgramStart();
    }
    static QStringList labelTexts(const QWidget* view)
    {
        QStringList texts;
        for (const QLabel* label : view->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }
    // Every visible label of `view` holds its whole text.
    static void expectWholeTexts(const QWidget* view)
    {
        for (const QLabel* label : view->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->isVisibleTo(view))
                continue;
            SCOPED_TRACE(label->text().toStdString());
            const QFontMetrics metrics(label->font());
            if (label->wordWrap())
                EXPECT_LE(metrics.boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text())
                              .height(),
                    label->height());
            else
                EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width());
        }
    }
    static QImage picture(QWidget* view, const QString& name)
    {
        QApplication::processEvents();
        const QImage image = view->grab().toImage();
        image.save(QStringLiteral(KIVOSET_BINARY_DIR "/") + name);
        return image;
    }
};

} // namespace

TEST_F(ShellWindowsViewTest, TheWizardShowsItsPagesAndButtonsAct)
{
    WindowIntroduction& wizard = FormWindow::instance<WindowIntroduction>();
    wizard.findSystemFFmpeg = [] { return QString(); };
    wizard.systemIsDark = [] { return false; };
    wizard.PagePanelIntroduction.setPanelIndex(WindowIntroduction::kWelcomePage);
    wizard.show();
    QWidget* view = WindowViews::viewOf(wizard);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->size(), QSize(744, 470));
    const QStringList texts = labelTexts(view);
    for (const char* text : { "Welcome to Kivoset 5", "Install FFmpeg", "How to install FFmpeg", "Appearance",
             "Import Wizzard" })
        EXPECT_TRUE(texts.contains(QLatin1String(text))) << text;

    auto* pages = view->findChild<QStackedWidget*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->count(), 4);
    EXPECT_EQ(pages->currentIndex(), 0);
    const QImage welcome = picture(view, QStringLiteral("wizard-welcome.png"));
    EXPECT_FALSE(welcome.isNull());

    // A click on "Let's start" moves the form and the view on (no
    // preferences file here: the appearance page).
    QAbstractButton* start = nullptr;
    for (QAbstractButton* b : view->findChildren<QAbstractButton*>()) {
        if (b->text() == QLatin1String("Let's start"))
            start = b;
    }
    ASSERT_NE(start, nullptr);
    start->click();
    EXPECT_EQ(wizard.PagePanelIntroduction.panelIndex(), WindowIntroduction::kAppearancePage);
    EXPECT_EQ(pages->currentIndex(), WindowIntroduction::kAppearancePage);
    picture(view, QStringLiteral("wizard-appearance.png"));
    wizard.PagePanelIntroduction.setPanelIndex(WindowIntroduction::kInstallFFmpegPage);
    picture(view, QStringLiteral("wizard-install.png"));
    // Every text of the install page is whole in its box, in whatever face
    // the system has: none is cut or runs under the next.
    expectWholeTexts(pages->widget(WindowIntroduction::kInstallFFmpegPage));

    // The cross quits the normal way: the wizard closes with its view.
    wizard.Canvas12.press();
    EXPECT_FALSE(view->isVisible());
}

TEST_F(ShellWindowsViewTest, AboutShowsTheVersionAndOpensTheDisclaimer)
{
    WindowAbout& about = FormWindow::instance<WindowAbout>();
    about.show();
    QWidget* view = WindowViews::viewOf(about);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->size(), QSize(329, 252));
    const QStringList texts = labelTexts(view);
    EXPECT_TRUE(texts.contains(QLatin1String("Kivoset")));
    EXPECT_TRUE(texts.contains(QLatin1String("Version 5.4.10")));
    EXPECT_TRUE(texts.contains(QLatin1String("Disclaimer")));
    // "FFmpeg is a trademark ..." keeps its first letter.
    expectWholeTexts(view);
    picture(view, QStringLiteral("about.png"));

    // Closing only hides: About shows the same window again.
    view->close();
    EXPECT_FALSE(about.shown());
    about.show();
    EXPECT_EQ(WindowViews::viewOf(about), view);

    // Twice "Disclaimer": one disclaimer window, with the agreement.
    about.Label7_MouseUp();
    about.Label7_MouseUp();
    WindowDiscl& disclaimer = FormWindow::instance<WindowDiscl>();
    QWidget* disclaimerView = WindowViews::viewOf(disclaimer);
    ASSERT_NE(disclaimerView, nullptr);
    EXPECT_TRUE(disclaimerView->isVisible());
    EXPECT_EQ(disclaimerView->windowTitle(), "Disclaimer");
    EXPECT_EQ(disclaimerView->minimumSize(), QSize(600, 400));
    auto* text = disclaimerView->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->toPlainText().contains(QLatin1String("WARRANTIES AND LIMITATION OF LIABILITY")));
}

TEST_F(ShellWindowsViewTest, TheDropZonePageShowsATilePerZoneAndTheNewZoneTileLast)
{
    for (const char* name : { "Web.ffc", "Audio.ffc", "Phone.ffc" }) {
        QFile file(Paths::dropContainerFolder() + u'/' + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Preset1 MP4 Container [.mp4]\rAutoStart 1");
    }
    DropZonePageView view(DropZonePage::shared());
    view.resize(1053, 673);
    DropZonePage::shared().InitiateDropZone();
    QAbstractItemModel* model = view.model();
    ASSERT_EQ(model->rowCount(), 4);
    EXPECT_TRUE(model->index(3, 0).data(DropZoneModel::NewZoneRole).toBool());
    QStringList names;
    for (int i = 0; i < 3; ++i)
        names << model->index(i, 0).data(DropZoneModel::NameRole).toString();
    names.sort();
    EXPECT_EQ(names, (QStringList { "Audio", "Phone", "Web" }));
    view.show();
    QApplication::processEvents();
    // Three tiles fit a row of 1053 points; the fourth starts the next row.
    const QRect first = view.visualRect(model->index(0, 0));
    const QRect fourth = view.visualRect(model->index(3, 0));
    EXPECT_EQ(first.top(), view.visualRect(model->index(2, 0)).top());
    EXPECT_GT(fourth.top(), first.top());
    EXPECT_EQ(fourth.left(), first.left());
    const QImage image = picture(&view, QStringLiteral("drop-zones.png"));
    EXPECT_FALSE(image.isNull());
}
