// The main window's Qt menu bar: titles, items and keys as the menu table
// says, Open Recent after Add File, and text fields keeping their own
// editing keys: Ctrl+C in the search field copies its text, not settings.

#include "forms/kit/FormWindow.h"
#include "forms/main/OptionSearch.h"
#include "forms/kit/TextPrinter.h"
#include "forms/tools/WindowLog.h"
#include "model/Properties.h"
#include "tools/MainMenuBar.h"
#include "ui/main/MainMenuBarView.h"
#include "ui/main/OptionSearchView.h"
#include "ui/kit/TextPrinting.h"
#include "ui/tools/WindowLogView.h"
#include "ui/kit/WindowViews.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

TEST(MainMenuBarView, TitlesItemsAndKeysFollowTheTable)
{
    QMainWindow window;
    QMenuBar* bar = MainMenuBarView::install(window);
    QStringList titles;
    for (QAction* action : bar->actions())
        titles << action->text();
    EXPECT_EQ(titles, QStringList({ "&File", "&Edit", "Settings", "Tools", "Help" }));

    for (const MainMenuBar::Menu& menu : MainMenuBar::menus()) {
        auto* qmenu = bar->findChild<QMenu*>(menu.title.Name);
        ASSERT_NE(qmenu, nullptr) << menu.title.Name.toStdString();
        for (const MainMenuBar::Item& item : menu.items) {
            SCOPED_TRACE(item.Name.toStdString());
            auto* action = qmenu->findChild<QAction*>(item.Name);
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->isVisible(), item.Visible);
            EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), MainMenuBar::linuxShortcut(item));
            if (!action->isSeparator())
                EXPECT_EQ(action->text(), item.Text);
        }
    }
    // Open Recent directly after Add File; the Help menu shows two items.
    const QList<QAction*> file = bar->findChild<QMenu*>(QStringLiteral("FileMenu"))->actions();
    ASSERT_GE(file.size(), 3);
    EXPECT_EQ(file[0]->objectName(), QStringLiteral("AddItem"));
    ASSERT_NE(file[1]->menu(), nullptr);
    EXPECT_EQ(file[1]->menu()->objectName(), QStringLiteral("OpenRecentMenu"));
    EXPECT_EQ(file[1]->text(), QStringLiteral("Open Recent"));
    int helpShown = 0;
    for (QAction* action : bar->findChild<QMenu*>(QStringLiteral("HelpMenu"))->actions())
        helpShown += action->isVisible() ? 1 : 0;
    EXPECT_EQ(helpShown, 2);
    // A second install changes nothing.
    MainMenuBarView::install(window);
    EXPECT_EQ(bar->actions().size(), 5);
}

TEST(MainMenuBarView, CtrlCInTheSearchFieldCopiesItsTextAndNotTheSettings)
{
    QStringList chosen;
    MainMenuBar::setDispatcher([&](const QString& name, int) {
        chosen << name;
        return true;
    });
    QMainWindow window;
    MainMenuBarView::install(window);
    auto* central = new QWidget(&window);
    auto* field = new OptionSearchView(OptionSearch::shared(), central);
    auto* other = new QPushButton(QStringLiteral("other"), central);
    other->move(0, 40);
    other->setFocusPolicy(Qt::StrongFocus);
    window.setCentralWidget(central);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("crf"));
    field->selectAll();
    QApplication::clipboard()->clear();
    QTest::keySequence(field, QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("crf"));
    EXPECT_TRUE(chosen.isEmpty());

    // Elsewhere in the window the same key copies the settings.
    other->setFocus();
    QTest::keySequence(other, QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(chosen, QStringList({ QStringLiteral("SettingCopyItem") }));

    MainMenuBar::setDispatcher(nullptr);
    OptionSearch::shared().FFmpegSearchField.setText(QString());
    OptionSearch::shared().SearchTimer.setRunMode(TimerMode::Off);
}

TEST(WindowLogView, ToolbarAndTextAreaAndPrintingInBlocks)
{
    Properties::resetToProgramStart();
    FormWindow::destroyAllInstances();
    WindowLogView::registerView();
    WindowViews::install();
    auto& log = FormWindow::instance<WindowLog>();
    log.TextAreaLog.setText(QStringLiteral("Date : 1/2/26 10:00 --- Launched Kivoset\n\n"));
    log.show();
    auto* view = qobject_cast<QMainWindow*>(WindowViews::viewOf(log));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Kivoset Log"));
    EXPECT_EQ(view->minimumSize(), QSize(300, 200));
    auto* toolbar = view->findChild<QToolBar*>(QStringLiteral("ToolbarLog1"));
    ASSERT_NE(toolbar, nullptr);
    QStringList items;
    for (QAction* action : toolbar->actions())
        items << action->objectName() + QLatin1Char('=') + action->text();
    EXPECT_EQ(items, QStringList({ "ToolItem1=Save", "ToolItem2=Print", "ToolItem3=Clear" }));
    auto* text = view->findChild<QPlainTextEdit*>(QStringLiteral("TextAreaLog"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->toPlainText(), log.TextAreaLog.text());

    QImage image(view->size(), QImage::Format_ARGB32);
    view->render(&image);
    image.save(QStringLiteral(KIVOSET_BINARY_DIR "/WindowLogView.png"));

    // A long text prints one block per page.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("log.pdf")));
    QString longText;
    for (int i = 0; i < 200; ++i)
        longText += QStringLiteral("Date : 1/2/26 10:00 --- Added file %1\n").arg(i);
    const int pages = TextPrinting::printBlocks(printer, longText);
    EXPECT_GE(pages, 2);
    QPrinter one(QPrinter::HighResolution);
    one.setOutputFormat(QPrinter::PdfFormat);
    one.setOutputFileName(dir.filePath(QStringLiteral("short.pdf")));
    EXPECT_EQ(TextPrinting::printBlocks(one, QStringLiteral("one line")), 1);
    EXPECT_EQ(TextPrinting::printBlocks(one, QString()), 1);

    log.hide();
    FormWindow::destroyAllInstances();
}
