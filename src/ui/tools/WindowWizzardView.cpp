#include "ui/tools/WindowWizzardView.h"

#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "tools/MainEngineThumbnail.h"
#include "tools/WindowWizzard.h"
#include "ui/kit/ControlBinding.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/WindowViews.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

namespace WindowWizzardView {

namespace {

    // The source's picture, two thirds of its size, centred, with the
    // playing time under it; a placeholder until the picture is in.
    class Thumbnail final : public QWidget {
    public:
        explicit Thumbnail(QWidget* parent)
            : QWidget(parent)
        {
            setFixedSize(238, 176);
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            const Integer selected = Properties::selectedBatch;
            if (selected < 0 || selected >= Properties::batchList.size())
                return;
            const batchObject& item = *Properties::batchList.at(selected);
            QPainter painter(this);
            painter.setPen(palette().color(QPalette::WindowText));
            const QImage picture = MainEngineThumbnail::pictureOf(item);
            QFont font = painter.font();
            if (!picture.isNull()) {
                const int w = int(picture.width() / 1.5);
                const int h = int(picture.height() / 1.5);
                const QRectF target(width() / 2.0 - w / 2.0, int((height() - h) / 2), w, h);
                painter.drawImage(target, picture);
            } else {
                font.setPointSize(11);
                painter.setFont(font);
                painter.drawText(QPointF(50, 60), MainEngineThumbnail::creatingText());
            }
            painter.drawText(QPointF(90, height() - painter.fontMetrics().descent()), item.PlayTime);
        }
    };

    QGroupBox* streamGroup(const QString& title, PopupMenu& popup, QList<QWidget*> below, QWidget* parent)
    {
        auto* group = new QGroupBox(title, parent);
        auto* layout = new QVBoxLayout(group);
        auto* combo = new QComboBox(group);
        combo->setMinimumWidth(500);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        FormBinding::bind(popup, combo);
        layout->addWidget(combo);
        auto* row = new QHBoxLayout();
        for (QWidget* w : below)
            row->addWidget(w);
        row->addStretch();
        layout->addLayout(row);
        return group;
    }

    void present(WindowWizzard& wizard)
    {
        QWidget* view = WindowViews::viewOf(wizard);
        if (!view)
            return;
        if (FormWindow::hasInstance<MainWindowForm>()) {
            if (QWidget* main = WindowViews::viewOf(FormWindow::instance<MainWindowForm>())) {
                const QWidget* table = main->findChild<QWidget*>(QStringLiteral("NSTableViewThick"));
                view->move(WindowWizzard::placement(
                    main->geometry(), table ? table->width() : main->width(), view->size()));
            }
        }
        QEventLoop loop;
        const int observer = wizard.addObserver([&wizard, &loop](FormWindowChange change) {
            if (change == FormWindowChange::Shown && !wizard.shown())
                loop.quit();
        });
        if (wizard.shown())
            loop.exec();
        wizard.removeObserver(observer);
    }

} // namespace

QWidget* make(FormWindow& form)
{
    auto& wizard = static_cast<WindowWizzard&>(form);
    // Modal, without a close box: Continue, Skip and "Don't show anymore" close it.
    auto* window = new QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setObjectName(QStringLiteral("WindowWizzard"));
    window->setWindowModality(Qt::ApplicationModal);
    window->resize(WindowWizzard::kWidth, WindowWizzard::kHeight);

    auto* layout = new QVBoxLayout(window);
    auto* top = new QHBoxLayout();
    auto* thumbnail = new Thumbnail(window);
    (new ControlBinding(wizard.Canvas2, { thumbnail }, [thumbnail](ControlChange) { thumbnail->update(); }));
    top->addWidget(thumbnail, 0, Qt::AlignTop);

    auto* groups = new QVBoxLayout();
    auto* videoCopy = new QCheckBox(window);
    FormBinding::bind(wizard.RadioButtonVideoPassthru, videoCopy);
    groups->addWidget(streamGroup(QStringLiteral("Video"), wizard.PopupMenuSelectVideoStream, { videoCopy }, window));
    auto* audioCopy = new QCheckBox(window);
    FormBinding::bind(wizard.RadioButtonAudioPassthru, audioCopy);
    groups->addWidget(streamGroup(QStringLiteral("Audio"), wizard.PopupMenuSelectAudioStream, { audioCopy }, window));
    auto* soft = new QRadioButton(window);
    FormBinding::bind(wizard.RadioButtonSubSoft, soft);
    auto* hard = new QRadioButton(window);
    FormBinding::bind(wizard.RadioButtonSubHard, hard);
    groups->addWidget(
        streamGroup(QStringLiteral("Subtitles"), wizard.PopupMenuSelectSubtitleStream, { soft, hard }, window));
    top->addLayout(groups, 1);
    layout->addLayout(top);

    auto* buttons = new QHBoxLayout();
    auto* dontShow = new QCheckBox(window);
    FormBinding::bind(wizard.CheckBoxDontshowanymore, dontShow);
    auto* forAll = new QCheckBox(window);
    FormBinding::bind(wizard.CheckBoxDoForAllFiles, forAll);
    auto* skip = new QPushButton(window);
    FormBinding::bind(wizard.PushButton2, skip);
    skip->setDefault(true);
    auto* next = new QPushButton(window);
    next->setAutoDefault(false);
    // Continue lets what is pending run (for at most 50 ms) before the window closes.
    QObject::connect(next, &QPushButton::clicked, window, [&wizard] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        wizard.PushButton1.press();
    });
    next->setText(wizard.PushButton1.caption());
    buttons->addWidget(dontShow);
    buttons->addWidget(forAll);
    buttons->addStretch();
    buttons->addWidget(skip);
    buttons->addWidget(next);
    layout->addLayout(buttons);
    FormBinding::bind(form, window);
    return window;
}

void registerView()
{
    WindowViews::registerView(QStringLiteral("WindowWizzard"), &make);
    WindowWizzard::setModalPresenter(&present);
}

} // namespace WindowWizzardView
