#include "road/RoadSupport.h"

#include "app/KivosetApplication.h"
#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowwatchFolder.h"
#include "model/Properties.h"
#include "ui/main/MainWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

namespace Road {

namespace {
    QTemporaryDir* g_root = nullptr;

    // The widget's own window, raised and active, so that key presses reach it.
    void bringForward(QWidget* widget)
    {
        QWidget* window = widget->window();
        window->raise();
        window->activateWindow();
        QApplication::processEvents();
    }
} // namespace

QString root() { return g_root->path(); }
QString clipsFolder() { return root() + QStringLiteral("/clips"); }

QString makeClip(const QString& name, int seconds, const QString& size, int channels)
{
    const QString path = clipsFolder() + QLatin1Char('/') + name;
    QDir().mkpath(clipsFolder());
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
            QStringLiteral("testsrc2=size=%1:rate=25:duration=%2").arg(size).arg(seconds), "-f", "lavfi", "-i",
            QStringLiteral("sine=frequency=440:duration=%1").arg(seconds), "-c:v", "libx264", "-preset",
            "ultrafast", "-c:a", "aac", "-ac", QString::number(channels), "-shortest", path });
    ffmpeg.waitForFinished(120000);
    EXPECT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAll().toStdString();
    return path;
}

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    return true;
}

QJsonObject probe(const QString& path, const QString& entries)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), { "-v", "error", "-show_entries", entries, "-of", "json", path });
    ffprobe.waitForFinished(30000);
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

void screenshot(QWidget* widget, const QString& name)
{
    QApplication::processEvents();
    const QPixmap shot = widget->grab();
    EXPECT_TRUE(shot.save(QStringLiteral(KIVOSET_BINARY_DIR "/") + name)) << name.toStdString();
}

QImage screenGrab(QWidget* window, const QString& name)
{
    const QString shot = root() + QStringLiteral("/screen.png");
    const QSize screen = window->screen()->size();
    EXPECT_EQ(QProcess::execute(QStringLiteral("ffmpeg"),
                  { "-v", "error", "-y", "-f", "x11grab", "-video_size",
                      QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()), "-i",
                      qEnvironmentVariable("DISPLAY"), "-frames:v", "1", shot }),
        0);
    const QImage image(shot);
    image.save(QStringLiteral(KIVOSET_BINARY_DIR "/") + name);
    return image;
}

QAction* menuAction(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text().trimmed() == text)
            return action;
    }
    return nullptr;
}

void whenPopupMenuOpens(const std::function<void(QMenu*)>& act, int timeoutMs)
{
    // Looks without waiting: the click that opens the menu may itself wait
    // for its button to show, and a wait here would hold that click back
    // until the menu could no longer open in time.
    auto* timer = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(timeoutMs);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, act] {
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu && menu->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(menu);
        } else if (deadline->hasExpired()) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the menu did not open";
        }
    });
    timer->start(50);
}

void chooseInPopupMenu(QWidget* window, const QStringList& path, const QString& shotName, QPoint* opened)
{
    whenPopupMenuOpens([=](QMenu* menu) {
        if (opened)
            *opened = menu->pos();
        QMenu* top = menu;
        for (int step = 0; step < path.size(); ++step) {
            QAction* action = menuAction(menu, path[step]);
            if (!action) {
                ADD_FAILURE() << "no entry " << path[step].toStdString() << " in " << path.join(u'/').toStdString();
                top->close();
                return;
            }
            if (step == path.size() - 1) {
                QTest::qWait(300);
                screenGrab(window, shotName);
            }
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
            if (step == path.size() - 1)
                break;
            QMenu* sub = action->menu();
            if (!sub || !waitFor([&] { return sub->isVisible(); }, 20000)) {
                ADD_FAILURE() << path[step].toStdString() << " did not open";
                top->close();
                return;
            }
            menu = sub;
        }
    });
}

void clickAddButton(MainWindow* window, int number)
{
    QWidget* button = window->findChild<QWidget*>(QStringLiteral("AddButtonSettings%1").arg(number));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(waitFor([&] { return button->isVisible(); }, 20000)) << "add button " << number << " does not show";
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void chooseInCombo(QComboBox* combo, const QString& text)
{
    ASSERT_NE(combo, nullptr);
    int row = combo->findText(text);
    for (int i = 0; row < 0 && i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(text))
            row = i;
    }
    ASSERT_GE(row, 0) << "no row " << text.toStdString() << " in " << combo->objectName().toStdString();
    if (combo->currentIndex() == row)
        return;
    bringForward(combo);
    ASSERT_TRUE(combo->isVisible() && combo->isEnabled()) << combo->objectName().toStdString();
    // An editable one opens from its arrow.
    const QPoint opener = combo->isEditable() ? QPoint(combo->width() - 8, combo->height() / 2) : combo->rect().center();
    QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, opener);
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(waitFor([&] { return list->isVisible(); }, 20000)) << combo->objectName().toStdString();
    const QModelIndex index = list->model()->index(row, combo->modelColumn(), list->rootIndex());
    list->scrollTo(index);
    // The list takes no release for a moment after it opens.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
    ASSERT_TRUE(waitFor([&] { return !list->isVisible(); }, 20000));
    ASSERT_EQ(combo->currentIndex(), row) << combo->objectName().toStdString();
}

void typeInto(QWidget* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    bringForward(edit);
    ASSERT_TRUE(edit->isVisible() && edit->isEnabled()) << edit->objectName().toStdString();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(8, edit->height() / 2));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QApplication::processEvents();
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        EXPECT_EQ(line->text(), text) << edit->objectName().toStdString();
    if (auto* area = qobject_cast<QPlainTextEdit*>(edit))
        EXPECT_EQ(area->toPlainText(), text) << edit->objectName().toStdString();
}

void click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    bringForward(button);
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void onNextModal(std::function<void(QWidget*)> act)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        (void)QTest::qWaitForWindowExposed(dialog);
        QTest::qWait(200);
        act(dialog);
    });
    poll->start(100);
}

void chooseFolder(QWidget* dialog, const QString& folder, const QString& shotName)
{
    auto* files = qobject_cast<QFileDialog*>(dialog);
    if (!files) {
        ADD_FAILURE() << "no folder chooser but " << dialog->metaObject()->className();
        dialog->close();
        return;
    }
    if (!shotName.isEmpty())
        screenshot(files, shotName);
    auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = files->findChild<QDialogButtonBox*>();
    QAbstractButton* accept = nullptr;
    for (QAbstractButton* b : buttons ? buttons->buttons() : QList<QAbstractButton*>()) {
        if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
            accept = b;
    }
    if (!name || !accept) {
        ADD_FAILURE() << "the folder chooser has no name field or no accept button";
        files->reject();
        return;
    }
    typeInto(name, folder);
    QTest::mouseClick(accept, Qt::LeftButton);
}

void chooseFile(QWidget* dialog, const QString& path)
{
    auto* files = qobject_cast<QFileDialog*>(dialog);
    if (!files) {
        ADD_FAILURE() << "no file chooser but " << dialog->metaObject()->className();
        dialog->close();
        return;
    }
    auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) {
        ADD_FAILURE() << "the file chooser has no name field";
        files->reject();
        return;
    }
    typeInto(name, path);
    QTest::keyClick(name, Qt::Key_Return);
}

bool rememberFFmpeg(const QString& ffmpeg)
{
    Preferences::shared().FFmpegVersionList.rows = { { QStringLiteral("ffmpeg"), ffmpeg } };
    Preferences::shared().FFmpegVersionList.SelectedRowIndex = 0;
    const bool saved = PreferencesFile::Preferences_Save();
    Preferences::shared() = Preferences();
    return saved;
}

bool chooseFromMenuBar(MainWindow* window, const QString& menu, const QString& item)
{
    QMenuBar* bar = window->menuBar();
    QAction* title = nullptr;
    for (QAction* action : bar->actions()) {
        if (action->text().remove(u'&') == menu)
            title = action;
    }
    if (!title) {
        ADD_FAILURE() << "no menu " << menu.toStdString();
        return false;
    }
    bool chose = false;
    whenPopupMenuOpens([&](QMenu* opened) {
        QAction* entry = menuAction(opened, item);
        if (!entry) {
            ADD_FAILURE() << "no " << item.toStdString() << " in the " << menu.toStdString() << " menu";
            opened->close();
            return;
        }
        QTest::mouseClick(opened, Qt::LeftButton, Qt::NoModifier, opened->actionGeometry(entry).center());
        chose = true;
    });
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
    return waitFor([&] { return chose; }, 30000);
}

void finishFirstRunWindow()
{
    QWidget* wizard = waitForWindow(QStringLiteral("WindowIntroduction"));
    ASSERT_NE(wizard, nullptr) << "the first-run window does not show";
    // Its pages in any order the program chooses (with a preferences file
    // already written, the ffmpeg page comes second): the button that moves
    // on, page after page, until the window closes. A click that only
    // brings the window to the front is repeated.
    const QStringList onwards { QStringLiteral("Let's start"), QStringLiteral("Skip this step"),
        QStringLiteral("Next step") };
    for (int step = 0; step < 12 && wizard->isVisible(); ++step) {
        QAbstractButton* next = nullptr;
        waitFor(
            [&] {
                for (QAbstractButton* b : wizard->findChildren<QAbstractButton*>()) {
                    if (b->isVisible() && onwards.contains(b->text()))
                        next = b;
                }
                return next != nullptr || !wizard->isVisible();
            },
            10000);
        if (!next)
            break;
        click(next);
        waitFor([&] { return !next->isVisible(); }, 3000);
    }
    ASSERT_TRUE(waitFor([&] { return !wizard->isVisible(); }, 10000)) << "the first-run window stays";
}

QWidget* waitForWindow(const QString& name, int timeoutMs)
{
    QWidget* found = nullptr;
    waitFor(
        [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->objectName() == name && window->isVisible()) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    if (found)
        (void)QTest::qWaitForWindowExposed(found);
    return found;
}

QAction* toolbarAction(QToolBar* toolbar, const QString& label)
{
    for (QAction* action : toolbar->actions()) {
        if (action->text().compare(label, Qt::CaseInsensitive) == 0)
            return action;
    }
    return nullptr;
}

bool convertAll(MainWindow* window, int timeoutMs)
{
    auto* start = window->toolbar()->findChild<QToolButton*>(QStringLiteral("ConvertSegment0"));
    if (!start || !start->isVisible() || !start->isEnabled()) {
        ADD_FAILURE() << "Start cannot be clicked";
        return false;
    }
    QTest::mouseClick(start, Qt::LeftButton);
    QTest::qWait(500);
    return waitFor(
        [&] {
            return std::none_of(Properties::batchList.begin(), Properties::batchList.end(),
                [](const BatchItem& item) { return item->status == batchObject::kStatusQueued || item->isConverting(); });
        },
        timeoutMs);
}

void selectItem(MainWindow* window, int row)
{
    auto* list = window->findChild<QAbstractItemView*>(QStringLiteral("NSTableViewThick"));
    ASSERT_NE(list, nullptr);
    auto* presetCanvas = window->findChild<QWidget*>(QStringLiteral("CanvasPreset"));
    ASSERT_NE(presetCanvas, nullptr);
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.topLeft() + QPoint(60, 60));
    ASSERT_TRUE(waitFor([&] { return Properties::selectedBatch == row; }, 10000));
    MainWindowForm& form = window->form();
    ASSERT_TRUE(waitFor([&] { return presetCanvas->isVisible() && form.PagePanelRight.panelIndex() == 1; }, 10000));
    QTest::qWait(800); // the page fades in
}

QPushButton* sidebarEdit(MainWindow* window, const QString& title)
{
    QWidget* sidebar = window->findChild<QWidget*>(QStringLiteral("SettingsSidebarSlot"));
    if (!sidebar)
        return nullptr;
    for (QLabel* label : sidebar->findChildren<QLabel*>(QStringLiteral("HeaderTitle"))) {
        if (!label->text().contains(title) || !label->isVisible())
            continue;
        auto* edit = label->parentWidget()->findChild<QPushButton*>(QStringLiteral("PushButtonEdit"));
        if (auto* area = sidebar->findChild<QScrollArea*>())
            area->ensureWidgetVisible(label->parentWidget());
        QApplication::processEvents();
        return edit;
    }
    return nullptr;
}

QStringList sidebarTitles(MainWindow* window)
{
    QStringList titles;
    for (QLabel* label : window->findChildren<QLabel*>(QStringLiteral("HeaderTitle")))
        titles << label->text();
    return titles;
}

QWidget* editFromSidebar(MainWindow* window, const QString& row, const QString& windowName)
{
    QPushButton* edit = nullptr;
    if (!waitFor([&] { return (edit = sidebarEdit(window, row)) != nullptr; }, 10000)) {
        ADD_FAILURE() << "no row " << row.toStdString() << " among " << sidebarTitles(window).join(u", ").toStdString();
        return nullptr;
    }
    click(edit);
    return waitForWindow(windowName);
}

QWidget* addWatchFolder(MainWindow* window, const QString& folder)
{
    if (!chooseFromMenuBar(window, QStringLiteral("Tools"), QStringLiteral("Watch Folder"))) {
        ADD_FAILURE() << "no Tools menu with Watch Folder";
        return nullptr;
    }
    QWidget* watchWindow = waitForWindow(QStringLiteral("WindowwatchFolder"));
    if (!watchWindow) {
        ADD_FAILURE() << "the watch folder window does not show";
        return nullptr;
    }
    QToolButton* add = nullptr;
    for (QToolButton* button : watchWindow->findChildren<QToolButton*>()) {
        if (button->text() == QStringLiteral("+"))
            add = button;
    }
    if (!add) {
        ADD_FAILURE() << "the watch folder window has no + button";
        return nullptr;
    }
    onNextModal([folder](QWidget* dialog) { chooseFolder(dialog, folder); });
    click(add);
    WindowwatchFolder& form = FormWindow::instance<WindowwatchFolder>();
    if (!waitFor([&] { return form.watchFolderItem.size() == 1; }, 30000)) {
        ADD_FAILURE() << "the watch folder window lists " << form.watchFolderItem.size() << " folders";
        return nullptr;
    }
    return watchWindow;
}

int runTests(int argc, char** argv)
{
    // A new user: every folder the program reads or writes is fresh.
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/kivoset-road-XXXXXX"));
    g_root = &scratch;
    for (const char* sub : { "home", "home/Videos", "home/Desktop", "config", "data", "cache", "tmp", "run" })
        QDir().mkpath(scratch.path() + QLatin1Char('/') + QLatin1String(sub));
    QFile::setPermissions(scratch.path() + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", (scratch.path() + QStringLiteral("/run")).toUtf8());
    qputenv("HOME", (scratch.path() + QStringLiteral("/home")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (scratch.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (scratch.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (scratch.path() + QStringLiteral("/cache")).toUtf8());
    qputenv("TMPDIR", (scratch.path() + QStringLiteral("/tmp")).toUtf8());
    // A real X server: the tests run under xvfb-run.
    qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kivoset"));
    QApplication::setApplicationVersion(QString::fromLatin1(KivosetApplication::kVersion));
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    g_root = nullptr;
    return status;
}

} // namespace Road
