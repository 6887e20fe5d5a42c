#include "ui/tools/WindowPreviewView.h"

#include "forms/tools/WindowFFmpegPlayer.h"
#include "forms/tools/WindowPreview.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/ContainerSliderView.h"
#include "ui/kit/ControlBinding.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/WindowViews.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>

namespace WindowPreviewView {

namespace {

    QWidget* makePreview(FormWindow& base)
    {
        auto& form = static_cast<WindowPreview&>(base);
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(form.className());
        window->setPalette(AppearancePalette::current());
        window->setMinimumWidth(500);
        window->setMaximumWidth(1800);
        window->resize(form.width(), form.height());

        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(7, 7, 7, 7);
        auto* slider = new ContainerSliderView(form.ContainerSlider5, window);
        new ControlBinding(form.ContainerSlider5, { slider }, [](ControlChange) {});
        layout->addWidget(slider, 1);

        auto* row = new QHBoxLayout;
        auto* mute = new QCheckBox(window);
        mute->setObjectName(form.CheckBoxMuteAudio.name());
        FormBinding::bind(form.CheckBoxMuteAudio, mute);
        row->addWidget(mute);
        row->addStretch(1);
        auto* busy = new QProgressBar(window);
        busy->setObjectName(form.ProgressBar1.name());
        busy->setRange(0, 0); // busy, without a value
        busy->setTextVisible(false);
        busy->setFixedWidth(130);
        new ControlBinding(form.ProgressBar1, { busy }, [](ControlChange) {});
        busy->setVisible(form.ProgressBar1.visible());
        row->addWidget(busy);
        auto* button = new QPushButton(window);
        button->setObjectName(form.PushButtonPreview.name());
        button->setMinimumWidth(86);
        button->setDefault(true);
        FormBinding::bind(form.PushButtonPreview, button);
        row->addWidget(button);
        layout->addLayout(row);
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        QObject::connect(escape, &QShortcut::activated, window, [&form] { form.close(); });
        return window;
    }

    // The player's picture: black, the waiting text, or the frame fitted.
    class VideoCanvas : public QWidget {
    public:
        VideoCanvas(WindowFFmpegPlayer& form, QWidget* parent)
            : QWidget(parent)
            , m_form(&form)
        {
            setObjectName(QStringLiteral("VideoCanvas"));
            setFocusPolicy(Qt::StrongFocus);
            setAttribute(Qt::WA_OpaquePaintEvent);
            QPointer<VideoCanvas> self(this);
            new ControlBinding(form.VideoCanvas, { this }, [self](ControlChange change) {
                if (!self)
                    return;
                if (change == ControlChange::Destroyed)
                    self->m_form = nullptr;
                else if (change == ControlChange::Focus)
                    self->setFocus();
                else
                    self->update();
            });
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.fillRect(rect(), Qt::black);
            if (!m_form)
                return;
            switch (m_form->picture()) {
            case WindowFFmpegPlayer::Picture::Black:
                return;
            case WindowFFmpegPlayer::Picture::Waiting:
                painter.setPen(Qt::white);
                painter.drawText(QPointF(20, 30), WindowFFmpegPlayer::waitingText());
                return;
            case WindowFFmpegPlayer::Picture::Frame: {
                const QImage& frame = m_form->currentFrame();
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(WindowFFmpegPlayer::fittedRect(frame.size(), size()), frame);
                return;
            }
            }
        }
        void keyPressEvent(QKeyEvent* event) override
        {
            if (m_form && event->key() == Qt::Key_Escape && m_form->VideoCanvas_KeyDown(27))
                return;
            QWidget::keyPressEvent(event);
        }
        void mousePressEvent(QMouseEvent*) override
        {
            if (m_form)
                m_form->VideoCanvas_MouseDown();
        }

    private:
        WindowFFmpegPlayer* m_form;
    };

    QWidget* makePlayer(FormWindow& base)
    {
        auto& form = static_cast<WindowFFmpegPlayer&>(base);
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(form.className());
        QPalette black = window->palette();
        black.setColor(QPalette::Window, Qt::black);
        window->setPalette(black);
        window->setAutoFillBackground(true);
        window->setMinimumSize(320, 180);
        window->resize(form.width(), form.height());
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new VideoCanvas(form, window));
        // The border follows the preferences at every start; the flag is set
        // while the window is still hidden.
        QPointer<QWidget> view(window);
        form.addObserver([view, &form](FormWindowChange change) {
            if (view && change == FormWindowChange::Shown && form.shown()
                && view->windowFlags().testFlag(Qt::FramelessWindowHint) != form.borderless)
                view->setWindowFlag(Qt::FramelessWindowHint, form.borderless);
        });
        window->setWindowFlag(Qt::FramelessWindowHint, form.borderless);
        return window;
    }

} // namespace

void registerViews()
{
    WindowViews::registerView(QStringLiteral("WindowPreview"), &makePreview);
    WindowViews::registerView(QStringLiteral("WindowFFmpegPlayer"), &makePlayer);
}

} // namespace WindowPreviewView
