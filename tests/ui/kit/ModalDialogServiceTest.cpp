// The GUI's dialog service: the program's texts and buttons reach the modal
// message box, and the pressed button comes back.

#include "ui/kit/ModalDialogService.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Runs `act` on the modal dialog as soon as it is up.
template <class Dialog> void whenShown(std::function<void(Dialog*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(d);
        }
    });
    timer->start();
}

QAbstractButton* buttonWithText(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* b : box->buttons()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

TEST(ModalDialogServiceTest, ShowsTheTextsAndReturnsThePressedButton)
{
    struct Case {
        const char* name;
        QString press;
        DialogButton expected;
    };
    const Case cases[] = {
        { "action", "Remove", DialogButton::Action },
        { "cancel", "Cancel", DialogButton::Cancel },
        { "alternate", "Keep Both", DialogButton::Alternate },
        { "escape", "", DialogButton::Cancel },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageDialogRequest request;
        request.icon = DialogIcon::Caution;
        request.message = "Do you want to remove all entries from the Batchlist?";
        request.explanation = "This cannot be undone.";
        request.actionCaption = "Remove";
        request.cancelVisible = true;
        request.alternateVisible = true;
        request.alternateCaption = "Keep Both";
        QString shownText, shownExplanation;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        const QString press = c.press;
        whenShown<QMessageBox>([&, press](QMessageBox* box) {
            shownText = box->text();
            shownExplanation = box->informativeText();
            shownIcon = box->icon();
            if (press.isEmpty())
                box->reject();
            else if (QAbstractButton* b = buttonWithText(box, press))
                b->click();
            else
                box->reject();
        });
        ModalDialogService service;
        EXPECT_EQ(service.showDialog(request), c.expected);
        EXPECT_EQ(shownText, request.message);
        EXPECT_EQ(shownExplanation, request.explanation);
        EXPECT_EQ(shownIcon, QMessageBox::Warning);
    }
}

TEST(ModalDialogServiceTest, FileChoosersReturnTheChoiceOrNothing)
{
    const QString folder = TestSupport::scratchDir();
    QFile existing(folder + "/in.mov");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    ModalDialogService service;

    FileChooserRequest open;
    open.kind = FileChooserKind::OpenFile;
    open.initialFolder = folder;
    open.extensions = { "mov", "mp4" };
    whenShown<QFileDialog>([](QFileDialog* d) {
        d->selectFile("in.mov");
        static_cast<QDialog*>(d)->accept(); // as the Open button does
    });
    EXPECT_EQ(service.chooseFiles(open), QStringList { folder + "/in.mov" });

    FileChooserRequest save;
    save.kind = FileChooserKind::SaveFile;
    save.initialFolder = folder;
    save.proposedName = "userpresetname";
    save.extensions = { "prf" };
    save.prompt = "Save";
    QString proposed;
    whenShown<QFileDialog>([&](QFileDialog* d) {
        proposed = d->selectedFiles().value(0);
        d->reject();
    });
    EXPECT_TRUE(service.chooseFiles(save).isEmpty());
    EXPECT_TRUE(proposed.endsWith("/userpresetname.prf")) << proposed.toStdString();

    EXPECT_EQ(ModalDialogService::nameFilter({ "mov", "MP4", "3gp" }), "Files (*.mov *.MOV *.mp4 *.MP4 *.3gp *.3GP)");
}

// A long menu that must keep to a height opens exactly at its place, going
// down, no higher than asked, and scrolls; a click chooses, Escape does not.
TEST(ModalDialogServiceTest, ALongMenuKeepsBelowItsPlaceAndScrolls)
{
    PopupMenuRequest request;
    for (int i = 0; i < 400; ++i)
        request.entries << PopupMenuEntry { QStringLiteral("-option%1 [VIDEO OPTIONS]").arg(i) };
    request.screenPosition = QPoint(300, 120);
    request.maximumHeight = 320;
    for (const bool choose : { true, false }) {
        SCOPED_TRACE(choose);
        QRect shown;
        bool scrolls = false;
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, &shown, &scrolls, choose] {
            auto* list = qobject_cast<QListWidget*>(QApplication::activePopupWidget());
            if (!list)
                return;
            timer->stop();
            timer->deleteLater();
            shown = list->geometry();
            scrolls = list->verticalScrollBar()->maximum() > 0;
            list->grab().save(QStringLiteral(KIVOSET_BINARY_DIR "/search-popup.png"));
            if (choose) {
                const QRect row = list->visualItemRect(list->item(2));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
            } else {
                QTest::keyClick(list, Qt::Key_Escape);
            }
        });
        timer->start();
        ModalDialogService service;
        const QStringList chosen = service.showPopupMenu(request);
        EXPECT_EQ(chosen, choose ? QStringList { "-option2 [VIDEO OPTIONS]" } : QStringList());
        EXPECT_EQ(shown.topLeft(), QPoint(300, 120));
        EXPECT_LE(shown.height(), 320);
        EXPECT_GT(shown.height(), 100);
        EXPECT_TRUE(scrolls);
    }
}
