#include "ui/tools/WindowTrimmingNewView.h"

#include "forms/tools/WindowTrimmingNew.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/ContainerSliderView.h"
#include "ui/kit/ControlBinding.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/FormCanvas.h"
#include "ui/kit/WindowViews.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace WindowTrimmingNewView {

namespace {

    // Paints the window's still, fitted and centred; the placeholder while
    // there is none.
    class PreviewCanvas : public FormCanvas<WindowTrimmingNew> {
    public:
        PreviewCanvas(WindowTrimmingNew& form, QWidget* parent)
            : FormCanvas(form, form.CanvasPreview, parent)
        {
            setFocusPolicy(Qt::NoFocus);
            setMinimumSize(320, 180);
        }

    protected:
        void resizeEvent(QResizeEvent*) override
        {
            if (form())
                form()->setCanvasPreviewSize(width(), height());
        }
        void paintEvent(QPaintEvent*) override
        {
            if (!form())
                return;
            QPainter painter(this);
            const QImage& still = form()->mCurrentPreviewImage;
            if (still.isNull()) {
                painter.drawImage(QPoint(0, 0), form()->CreatePreviewPlaceholder());
                return;
            }
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(WindowTrimmingNew::fittedRect(still.size(), size()), still);
        }
    };

    // A pair of small arrows that never take the focus.
    QWidget* arrows(UpDownArrows& control, QWidget* parent)
    {
        auto* box = new QWidget(parent);
        box->setObjectName(control.name());
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (const bool up : { true, false }) {
            auto* button = new QToolButton(box);
            button->setObjectName(control.name() + (up ? QStringLiteral("Up") : QStringLiteral("Down")));
            button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
            button->setFocusPolicy(Qt::NoFocus);
            button->setAutoRaise(true);
            button->setFixedSize(14, 11);
            QObject::connect(button, &QToolButton::clicked, box, [&control, up] {
                if (up)
                    control.pressUp();
                else
                    control.pressDown();
            });
            layout->addWidget(button);
        }
        new ControlBinding(control, { box }, [](ControlChange) { });
        return box;
    }

    // The slider with the arrows placed beside its time fields.
    class SliderWithArrows : public QWidget {
    public:
        SliderWithArrows(WindowTrimmingNew& form, QWidget* parent)
            : QWidget(parent)
            , m_slider(new ContainerSliderView(form.ContainerSlider1, this))
            , m_startArrows(arrows(form.UpDownArrows1, this))
            , m_endArrows(arrows(form.UpDownArrows2, this))
        {
            new ControlBinding(form.ContainerSlider1, { m_slider }, [](ControlChange) { });
            setMinimumHeight(m_slider->sizeHint().height());
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        }
        QSize sizeHint() const override { return m_slider->sizeHint(); }

    protected:
        void resizeEvent(QResizeEvent*) override
        {
            m_slider->setGeometry(rect());
            // Beside the slider's time fields, which sit in its bottom
            // corners (102 and 103 pixels wide, 22 high, 3 from the bottom).
            const int top = height() - 25;
            m_startArrows->setGeometry(102 + 4, top, 14, 22);
            m_endArrows->setGeometry(width() - 103 - 18, top, 14, 22);
            m_startArrows->raise();
            m_endArrows->raise();
        }

    private:
        ContainerSliderView* m_slider;
        QWidget* m_startArrows;
        QWidget* m_endArrows;
    };

    QWidget* make(FormWindow& base)
    {
        auto& form = static_cast<WindowTrimmingNew&>(base);
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(form.className());
        window->setPalette(AppearancePalette::current());
        window->resize(form.width(), form.height());

        auto* layout = new QVBoxLayout(window);
        auto* title = new QLabel(window);
        title->setObjectName(QStringLiteral("LabelTitle"));
        title->setAlignment(Qt::AlignCenter);
        FormBinding::bind(form.Label1, title);
        layout->addWidget(title);
        auto* note = new QLabel(window);
        note->setObjectName(QStringLiteral("LabelNote"));
        note->setAlignment(Qt::AlignCenter);
        note->setWordWrap(true);
        FormBinding::bind(form.LabelNote, note);
        layout->addWidget(note);
        layout->addWidget(new PreviewCanvas(form, window), 1);
        layout->addWidget(new SliderWithArrows(form, window));
        note->setVisible(!form.LabelNote.text().isEmpty());
        form.LabelNote.addObserver([note = QPointer<QLabel>(note), &form](ControlChange change) {
            if (note && change != ControlChange::Destroyed)
                note->setVisible(!form.LabelNote.text().isEmpty());
        });
        return window;
    }

} // namespace

void registerView()
{
    WindowViews::registerView(QStringLiteral("WindowTrimmingNew"), &make);
}

} // namespace WindowTrimmingNewView
