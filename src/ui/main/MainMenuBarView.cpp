#include "ui/main/MainMenuBarView.h"

#include "tools/AppCommands.h"
#include "tools/MainMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace MainMenuBarView {

namespace {

    // The focused text field that can delete its selection, if any.
    QWidget* editableTextFocus()
    {
        QWidget* focus = QApplication::focusWidget();
        if (auto* line = qobject_cast<QLineEdit*>(focus); line && !line->isReadOnly())
            return line;
        if (auto* text = qobject_cast<QTextEdit*>(focus); text && !text->isReadOnly())
            return text;
        if (auto* plain = qobject_cast<QPlainTextEdit*>(focus); plain && !plain->isReadOnly())
            return plain;
        return nullptr;
    }

    void deleteSelection()
    {
        QWidget* focus = editableTextFocus();
        if (auto* line = qobject_cast<QLineEdit*>(focus)) {
            if (line->hasSelectedText())
                line->del();
        } else if (auto* text = qobject_cast<QTextEdit*>(focus)) {
            text->textCursor().removeSelectedText();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
            plain->textCursor().removeSelectedText();
        }
    }

    void fillRecent(QMenu* recent)
    {
        recent->clear();
        const QStringList entries = MainMenuBar::openRecentEntries();
        for (const QString& path : entries) {
            QAction* action = recent->addAction(QFileInfo(path).fileName());
            action->setToolTip(path);
            QObject::connect(action, &QAction::triggered, recent, [path] { MainMenuBar::openRecent(path); });
        }
        // The separator shows only above a list.
        recent->addSeparator()->setVisible(!entries.isEmpty());
        QAction* clear = recent->addAction(QStringLiteral("Clear Menu"));
        clear->setObjectName(QStringLiteral("ClearMenu"));
        clear->setEnabled(!entries.isEmpty());
        QObject::connect(clear, &QAction::triggered, recent, [] { MainMenuBar::clearRecent(); });
    }

    void updateEnabling(QMenu* menu)
    {
        MainMenuBar::Context context;
        context.textFocus = editableTextFocus() != nullptr;
        for (QAction* action : menu->actions()) {
            if (!action->objectName().isEmpty() && !action->menu())
                action->setEnabled(MainMenuBar::isEnabled(action->objectName(), context));
        }
    }

} // namespace

QMenuBar* install(QMainWindow& window)
{
    QMenuBar* bar = window.menuBar();
    if (bar->findChild<QMenu*>(QStringLiteral("FileMenu")))
        return bar;
    bar->setObjectName(QStringLiteral("MainMenuBar"));
    for (const MainMenuBar::Menu& menu : MainMenuBar::menus()) {
        QMenu* qmenu = bar->addMenu(menu.title.Text);
        qmenu->setObjectName(menu.title.Name);
        for (const MainMenuBar::Item& item : menu.items) {
            QAction* action = item.kind == MainMenuBar::ItemKind::Separator || item.Text == QLatin1String("-")
                ? qmenu->addSeparator()
                : qmenu->addAction(item.Text);
            action->setObjectName(item.Name);
            action->setVisible(item.Visible);
            const QString keys = MainMenuBar::linuxShortcut(item);
            if (!keys.isEmpty()) {
                action->setShortcut(QKeySequence(keys, QKeySequence::PortableText));
                action->setShortcutContext(Qt::WindowShortcut);
            }
            if (item.kind == MainMenuBar::ItemKind::Separator || item.Text == QLatin1String("-"))
                continue;
            const QString name = item.Name;
            if (item.kind == MainMenuBar::ItemKind::Quit) {
                action->setMenuRole(QAction::QuitRole);
                QObject::connect(action, &QAction::triggered, action, [] { AppCommands::FileQuit_Action(); });
            } else if (name == QLatin1String("EditClear")) {
                QObject::connect(action, &QAction::triggered, action, [] { deleteSelection(); });
            } else {
                if (item.kind == MainMenuBar::ItemKind::Preferences)
                    action->setMenuRole(QAction::PreferencesRole);
                QObject::connect(action, &QAction::triggered, action, [name] { MainMenuBar::choose(name); });
            }
            action->setEnabled(MainMenuBar::isEnabled(name));
            // Open Recent follows Add File.
            if (name == QLatin1String("AddItem")) {
                QMenu* recent = qmenu->addMenu(QStringLiteral("Open Recent"));
                recent->setObjectName(QStringLiteral("OpenRecentMenu"));
                fillRecent(recent);
                QObject::connect(recent, &QMenu::aboutToShow, recent, [recent] { fillRecent(recent); });
            }
        }
        QObject::connect(qmenu, &QMenu::aboutToShow, qmenu, [qmenu] { updateEnabling(qmenu); });
    }
    // "Delete" follows the focus also for its key-less use from the menu.
    QObject::connect(qApp, &QApplication::focusChanged, bar, [bar] {
        if (QAction* del = bar->findChild<QAction*>(QStringLiteral("EditClear"))) {
            MainMenuBar::Context context;
            context.textFocus = editableTextFocus() != nullptr;
            del->setEnabled(MainMenuBar::isEnabled(QStringLiteral("EditClear"), context));
        }
    });
    return bar;
}

} // namespace MainMenuBarView
