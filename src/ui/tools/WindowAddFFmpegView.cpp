#include "ui/tools/WindowAddFFmpegView.h"

#include "forms/tools/WindowAddFFmpeg.h"
#include "platform/Paths.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/WindowViews.h"

#include <QEventLoop>
#include <QFrame>
#include <QPointer>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace WindowAddFFmpegView {

namespace {

    QLabel* wrapped(Label& label, QWidget* parent)
    {
        auto* widget = new QLabel(parent);
        widget->setWordWrap(true);
        FormBinding::bind(label, widget);
        return widget;
    }

    QPushButton* link(PushButton& button, QWidget* parent)
    {
        auto* widget = new QPushButton(parent);
        widget->setFlat(true);
        widget->setCursor(Qt::PointingHandCursor);
        QFont font = widget->font();
        font.setUnderline(true);
        widget->setFont(font);
        FormBinding::bind(button, widget);
        return widget;
    }

    QPushButton* tall(PushButton& button, QWidget* parent)
    {
        auto* widget = new QPushButton(parent);
        widget->setMinimumHeight(35);
        FormBinding::bind(button, widget);
        return widget;
    }

} // namespace

QWidget* make(FormWindow& form)
{
    auto& add = static_cast<WindowAddFFmpeg&>(form);
    auto* window = new QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setObjectName(QStringLiteral("WindowAddFFmpeg"));
    window->setWindowTitle(QStringLiteral("Install FFmpeg"));
    window->setFixedWidth(WindowAddFFmpeg::kWidth);
    auto* layout = new QVBoxLayout(window);

    auto* logo = new QLabel(window);
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(QIcon::fromTheme(QStringLiteral("kivoset"),
        QIcon(Paths::resourcesFolder() + QStringLiteral("/icons/kivoset.svg")))
                        .pixmap(64, 64));
    layout->addWidget(logo);
    auto* heading = new QLabel(window);
    heading->setAlignment(Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    FormBinding::bind(add.Label1, heading);
    layout->addWidget(heading);

    auto* ways = new QFrame(window);
    ways->setFrameShape(QFrame::StyledPanel);
    auto* waysLayout = new QVBoxLayout(ways);
    waysLayout->addWidget(wrapped(add.Label2, ways));
    waysLayout->addWidget(wrapped(add.Label5, ways));
    auto* links = new QHBoxLayout();
    links->addWidget(link(add.PushButton8, ways));
    links->addWidget(link(add.PushButton6, ways));
    links->addStretch();
    waysLayout->addLayout(links);
    layout->addWidget(ways);

    auto* actions = new QFrame(window);
    actions->setFrameShape(QFrame::StyledPanel);
    auto* actionsLayout = new QVBoxLayout(actions);
    QPushButton* recommended = tall(add.PushButton1, actions);
    recommended->setDefault(true);
    actionsLayout->addWidget(recommended);
    auto* systemRow = new QHBoxLayout();
    systemRow->addWidget(tall(add.PushButton2, actions), 1);
    auto* help = new QPushButton(actions);
    help->setFixedWidth(35);
    FormBinding::bind(add.PushButton11, help);
    systemRow->addWidget(help);
    actionsLayout->addLayout(systemRow);
    actionsLayout->addWidget(tall(add.PushButton4, actions));
    layout->addWidget(actions);
    FormBinding::bind(form, window);
    return window;
}

void registerView()
{
    WindowViews::registerView(QStringLiteral("WindowAddFFmpeg"), &make);
    // Opened from the ffmpeg manager the window holds every other window of
    // the program until it closes; opened otherwise it is an ordinary one.
    WindowAddFFmpeg::setModalPresenter([](WindowAddFFmpeg& add) {
        QWidget* view = WindowViews::viewOf(add);
        if (!add.shown() || !view)
            return;
        // Modality takes effect when a window is shown.
        view->hide();
        view->setWindowModality(Qt::ApplicationModal);
        view->show();
        QPointer<QWidget> still(view);
        QEventLoop loop;
        bool gone = false;
        const int observer = add.addObserver([&add, &loop, &gone](FormWindowChange change) {
            gone |= change == FormWindowChange::Destroyed;
            if (gone || (change == FormWindowChange::Shown && !add.shown()))
                loop.quit();
        });
        if (add.shown())
            loop.exec();
        if (gone)
            return;
        add.removeObserver(observer);
        if (still) {
            const bool visible = still->isVisible();
            still->hide();
            still->setWindowModality(Qt::NonModal);
            if (visible)
                still->show();
        }
    });
}

} // namespace WindowAddFFmpegView
