#include "ui/kit/MHMouseTipView.h"

#include "forms/kit/MHMouseTip.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/WindowViews.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace MHMouseTipView {

namespace {

    class TipWidget : public QWidget {
    public:
        explicit TipWidget(MHMouseTip& tip)
            : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
            , m_tip(tip)
        {
            setObjectName(QStringLiteral("MHMouseTip"));
            setAttribute(Qt::WA_ShowWithoutActivating);
            setAttribute(Qt::WA_TransparentForMouseEvents);
            follow();
            m_observer = tip.addChangeObserver([this] { follow(); });
            tip.addObserver([this](FormWindowChange change) {
                if (change == FormWindowChange::Destroyed)
                    m_alive = false;
            });
        }
        ~TipWidget() override
        {
            if (m_alive)
                m_tip.removeChangeObserver(m_observer);
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.fillRect(rect(), palette().color(QPalette::Window));
            painter.setPen(palette().color(QPalette::WindowText));
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.drawText(QRect(6, 0, width() - 6, height()), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                MHMouseTip::TipText);
        }

    private:
        void follow()
        {
            setGeometry(m_tip.Left(), m_tip.Top(), m_tip.width(), m_tip.height());
            setWindowOpacity(m_tip.alpha());
            update();
        }

        MHMouseTip& m_tip;
        int m_observer = 0;
        bool m_alive = true;
    };

} // namespace

void install()
{
    WindowViews::registerView(QStringLiteral("MHMouseTip"), [](FormWindow& form) -> QWidget* {
        auto* widget = new TipWidget(static_cast<MHMouseTip&>(form));
        FormBinding::bind(form, widget);
        return widget;
    });
    MHMouseTip::Environment env;
    env.pointer = [] { return QCursor::pos(); };
    env.screens = [] {
        QList<QRect> rects;
        for (const QScreen* screen : QGuiApplication::screens())
            rects << screen->geometry();
        return rects;
    };
    env.textWidth = [](const QString& text) { return QFontMetricsF(QApplication::font()).horizontalAdvance(text); };
    env.textHeight = [](const QString& text, int wrapWidth) {
        return QFontMetricsF(QApplication::font())
            .boundingRect(QRectF(0, 0, wrapWidth, 100000), Qt::TextWordWrap, text)
            .height();
    };
    MHMouseTip::setEnvironment(env);
}

} // namespace MHMouseTipView
