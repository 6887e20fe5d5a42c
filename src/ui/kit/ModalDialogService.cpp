#include "ui/kit/ModalDialogService.h"

#include "forms/kit/SavePanel.h"

#include <functional>

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon boxIcon(DialogIcon icon)
{
    switch (icon) {
    case DialogIcon::Note:
        return QMessageBox::Information;
    case DialogIcon::Caution:
        return QMessageBox::Warning;
    case DialogIcon::Stop:
        return QMessageBox::Critical;
    case DialogIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QString boxTitle(const QString& title) { return title.isEmpty() ? QApplication::applicationName() : title; }

} // namespace

void ModalDialogService::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, boxTitle({}), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

DialogButton ModalDialogService::showDialog(const MessageDialogRequest& request)
{
    QMessageBox box(boxIcon(request.icon), boxTitle(request.title), request.message, QMessageBox::NoButton,
        QApplication::activeWindow());
    box.setInformativeText(request.explanation);
    QPushButton* action = box.addButton(request.actionCaption, QMessageBox::AcceptRole);
    QPushButton* cancel = nullptr;
    QPushButton* alternate = nullptr;
    if (request.alternateVisible)
        alternate = box.addButton(request.alternateCaption, QMessageBox::DestructiveRole);
    if (request.cancelVisible) {
        cancel = request.cancelCaption.isEmpty() ? box.addButton(QMessageBox::Cancel)
                                                 : box.addButton(request.cancelCaption, QMessageBox::RejectRole);
    }
    QPushButton* defaultButton = action;
    if (request.defaultButton == DialogButton::Cancel && cancel)
        defaultButton = cancel;
    if (request.defaultButton == DialogButton::Alternate && alternate)
        defaultButton = alternate;
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(cancel ? static_cast<QAbstractButton*>(cancel) : action);
    QCheckBox* check = nullptr;
    if (!request.checkBoxCaption.isEmpty()) {
        check = new QCheckBox(request.checkBoxCaption, &box);
        if (request.checkBoxChecked)
            check->setChecked(*request.checkBoxChecked);
        box.setCheckBox(check);
    }
    box.exec();
    if (check && request.checkBoxChecked)
        *request.checkBoxChecked = check->isChecked();
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == action)
        return DialogButton::Action;
    if (alternate && clicked == alternate)
        return DialogButton::Alternate;
    return DialogButton::Cancel;
}

QString ModalDialogService::nameFilter(const QStringList& extensions)
{
    if (extensions.isEmpty())
        return {};
    QStringList patterns;
    for (const QString& e : extensions) {
        patterns << QStringLiteral("*.") + e.toLower();
        if (e.toUpper() != e.toLower())
            patterns << QStringLiteral("*.") + e.toUpper();
    }
    patterns.removeDuplicates();
    return QApplication::translate("ModalDialogService", "Files") + QStringLiteral(" (")
        + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QStringList ModalDialogService::chooseFiles(const FileChooserRequest& request)
{
    // A folder that is not there would end up typed in the name field.
    const QString folder = QFileInfo(request.initialFolder).isDir() ? request.initialFolder : QDir::homePath();
    QFileDialog dialog(QApplication::activeWindow(), request.title.isEmpty() ? request.message : request.title, folder);
    switch (request.kind) {
    case FileChooserKind::OpenFile:
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (!request.proposedName.isEmpty())
            dialog.selectFile(request.proposedName);
        break;
    case FileChooserKind::OpenFiles:
        dialog.setFileMode(QFileDialog::ExistingFiles);
        break;
    case FileChooserKind::SaveFile:
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        if (!request.extensions.isEmpty())
            dialog.setDefaultSuffix(request.extensions.first());
        if (!request.proposedName.isEmpty())
            dialog.selectFile(request.proposedName);
        break;
    case FileChooserKind::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (request.kind != FileChooserKind::Folder && !request.extensions.isEmpty())
        dialog.setNameFilter(nameFilter(request.extensions));
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.prompt);
    if (!request.nameFieldLabel.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.nameFieldLabel);
    if (!request.pinnedFolder.isEmpty()) {
        // Qt's own dialog, whose folder changes can be answered; read-only,
        // so it offers no new folders. The file is still written by the program.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::ReadOnly);
        dialog.setDirectory(request.pinnedFolder);
        const QString pinned = request.pinnedFolder;
        QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, [&dialog, pinned](const QString& path) {
            const QString back = SavePanel::directoryDidChange(path, pinned);
            if (!back.isEmpty())
                dialog.setDirectory(back);
        });
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList chosen = dialog.selectedFiles();
    if (request.kind != FileChooserKind::OpenFiles && chosen.size() > 1)
        chosen = chosen.mid(0, 1);
    return chosen;
}

namespace {

void addEntries(QMenu& menu, const QList<PopupMenuEntry>& entries, const QStringList& path)
{
    for (const PopupMenuEntry& entry : entries) {
        if (entry.separator) {
            menu.addSeparator();
        } else if (!entry.submenu.isEmpty()) {
            QMenu* sub = menu.addMenu(entry.text);
            sub->setEnabled(entry.enabled);
            addEntries(*sub, entry.submenu, QStringList(path) << entry.text);
        } else {
            QAction* action = menu.addAction(entry.text);
            action->setEnabled(entry.enabled);
            action->setData(QStringList(path) << entry.text);
        }
    }
}

// A flat menu that keeps to a height: a list in a popup that scrolls. A
// click or Return chooses a row; Escape or a click elsewhere closes it.
class PopupList : public QListWidget {
public:
    std::function<void()> closed;
    std::function<void(QListWidgetItem*)> chosen;

protected:
    void hideEvent(QHideEvent* event) override
    {
        QListWidget::hideEvent(event);
        if (closed)
            closed();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            hide();
        } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
            if (chosen)
                chosen(currentItem());
        } else {
            QListWidget::keyPressEvent(event);
        }
    }
};

QStringList showListPopup(const PopupMenuRequest& request)
{
    PopupList list;
    list.setWindowFlags(Qt::Popup);
    list.setObjectName(QStringLiteral("PopupMenuList"));
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setUniformItemSizes(true);
    for (const PopupMenuEntry& entry : request.entries) {
        if (entry.separator || !entry.submenu.isEmpty())
            continue;
        auto* row = new QListWidgetItem(entry.text, &list);
        if (!entry.enabled)
            row->setFlags(row->flags() & ~Qt::ItemIsEnabled);
    }
    const QPoint at = request.screenPosition.value_or(QCursor::pos());
    const QScreen* screen = QGuiApplication::screenAt(at) ? QGuiApplication::screenAt(at) : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(at, QSize(800, 600));
    const int frame = 2 * list.frameWidth();
    const int rowHeight = list.count() > 0 ? list.sizeHintForRow(0) : list.fontMetrics().height();
    const int height = std::min(*request.maximumHeight, std::max(rowHeight, rowHeight * int(list.count())) + frame);
    const int width = std::min(area.width(),
        std::max(200, list.sizeHintForColumn(0) + frame + list.verticalScrollBar()->sizeHint().width()));
    // It stays below its place; only the width may push it to the left.
    list.setGeometry(std::max(area.left(), std::min(at.x(), area.right() + 1 - width)), at.y(), width, height);

    QEventLoop loop;
    QString choice;
    list.closed = [&loop] { loop.quit(); };
    list.chosen = [&list, &choice](QListWidgetItem* row) {
        if (!(row->flags() & Qt::ItemIsEnabled))
            return;
        choice = row->text();
        list.hide();
    };
    QObject::connect(&list, &QListWidget::itemClicked, &list, [&list](QListWidgetItem* row) { list.chosen(row); });
    list.show();
    list.setFocus();
    if (list.isVisible())
        loop.exec();
    return choice.isEmpty() ? QStringList() : QStringList { choice };
}

} // namespace

std::optional<Colour> ModalDialogService::chooseColor(const QString& prompt, Colour initial)
{
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(QRgb(initial.rgb)), QApplication::activeWindow(), prompt);
    if (!chosen.isValid())
        return std::nullopt;
    return Colour { quint32(chosen.rgb()) & 0xFFFFFFu };
}

QStringList ModalDialogService::showPopupMenu(const PopupMenuRequest& request)
{
    if (request.maximumHeight)
        return showListPopup(request);
    QMenu menu(QApplication::activeWindow());
    addEntries(menu, request.entries, {});
    QAction* chosen = menu.exec(request.screenPosition.value_or(QCursor::pos()));
    return chosen ? chosen->data().toStringList() : QStringList();
}
