#include "ui/tools/WindowIntroductionView.h"

#include "forms/tools/WindowIntroduction.h"
#include "platform/Paths.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/FormBinding.h"
#include "ui/main/MainWindow.h"
#include "ui/kit/WindowViews.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QWidget>

namespace WindowIntroductionView {

namespace {

    QFont thinFont(int points)
    {
        QFont font(QStringLiteral("Helvetica Neue"));
        font.setFamilies({ QStringLiteral("Helvetica Neue"), QStringLiteral("DejaVu Sans") });
        font.setWeight(QFont::Light);
        font.setPointSize(points);
        return font;
    }

    // The wizard's own buttons: a purple rounded bar with white text, drawn
    // lighter while the pointer is over it. They act on release, like any
    // button.
    class WizardButton : public QAbstractButton {
    public:
        WizardButton(int textLeft, QWidget* parent)
            : QAbstractButton(parent)
            , m_textLeft(textLeft)
        {
            setFocusPolicy(Qt::NoFocus);
            setAttribute(Qt::WA_Hover);
            setCursor(Qt::PointingHandCursor);
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            if (underMouse())
                p.setOpacity(0.8);
            QPainterPath path;
            path.addRoundedRect(QRectF(rect()), 5, 5);
            p.fillPath(path, QColor(0x94, 0x37, 0xFF));
            p.setPen(Qt::white);
            // The caption keeps its designed place while it fits; a wider
            // face is set smaller and centred rather than cut.
            QFont font = thinFont(14);
            int advance = QFontMetrics(font).horizontalAdvance(text());
            while (advance > width() - 12 && font.pointSize() > 8) {
                font.setPointSize(font.pointSize() - 1);
                advance = QFontMetrics(font).horizontalAdvance(text());
            }
            p.setFont(font);
            const int left
                = m_textLeft >= 0 && m_textLeft + advance <= width() - 4 ? m_textLeft : (width() - advance) / 2;
            p.drawText(QPoint(left, 18 + (height() - 28) / 2), text());
        }

    private:
        int m_textLeft;
    };

    // The close cross: two lines in the text colour.
    class CrossButton : public QAbstractButton {
    public:
        using QAbstractButton::QAbstractButton;

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            if (underMouse())
                p.setOpacity(0.6);
            p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
            p.drawLine(QPointF(0, 0), QPointF(width(), height()));
            p.drawLine(QPointF(width(), 0), QPointF(0, height()));
        }
    };

    // A label whose text is set smaller until it fits its box: the system's
    // sans face is wider than the designed thin face, and a text cut in the
    // middle of a word (or running under the next line) says nothing.
    class FittingLabel : public QLabel {
    public:
        FittingLabel(int points, QWidget* parent)
            : QLabel(parent)
            , m_points(points)
        {
        }

    protected:
        void paintEvent(QPaintEvent* event) override
        {
            if (m_fittedText != text() || m_fittedSize != size()) {
                m_fittedText = text();
                m_fittedSize = size();
                QFont fitted = font();
                fitted.setPointSize(m_points);
                while (fitted.pointSize() > 8 && !fits(fitted))
                    fitted.setPointSize(fitted.pointSize() - 1);
                if (fitted != font())
                    setFont(fitted);
            }
            QLabel::paintEvent(event);
        }

    private:
        bool fits(const QFont& candidate) const
        {
            const QFontMetrics metrics(candidate);
            if (!wordWrap())
                return metrics.horizontalAdvance(text()) <= width();
            const QRect needed
                = metrics.boundingRect(QRect(0, 0, width(), 100000), Qt::TextWordWrap | alignment(), text());
            return needed.height() <= height();
        }

        int m_points;
        QString m_fittedText;
        QSize m_fittedSize;
    };

    QLabel* label(Label& control, QWidget* page, QRect place, int points, bool wrap = false)
    {
        auto* widget = new FittingLabel(wrap ? points - 3 : points, page);
        widget->setGeometry(place);
        // The long texts are set a little smaller: the system's sans face is
        // wider than the designed thin face and must fit the same box.
        widget->setFont(thinFont(wrap ? points - 3 : points));
        widget->setAlignment(Qt::AlignHCenter | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
        widget->setWordWrap(wrap);
        FormBinding::bind(control, widget);
        return widget;
    }

    QAbstractButton* button(PushButton& control, QWidget* page, QRect place, int textLeft)
    {
        auto* widget = new WizardButton(textLeft, page);
        widget->setGeometry(place);
        FormBinding::bind(control, widget);
        return widget;
    }

    void logo(QWidget* page, QRect place, const QIcon& icon)
    {
        auto* widget = new QLabel(page);
        widget->setGeometry(place);
        widget->setPixmap(icon.pixmap(place.size()));
        widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    void radios(RadioGroup& group, QWidget* page, std::initializer_list<QRect> places)
    {
        QList<QAbstractButton*> buttons;
        for (const QRect& place : places) {
            auto* radio = new QRadioButton(page);
            radio->setGeometry(place);
            buttons << radio;
        }
        FormBinding::bind(group, buttons);
    }

    QIcon programLogo()
    {
        return QIcon::fromTheme(QStringLiteral("kivoset"),
            QIcon(Paths::resourcesFolder() + QStringLiteral("/icons/kivoset.svg")));
    }

} // namespace

QWidget* make(FormWindow& form)
{
    auto& wizard = static_cast<WindowIntroduction&>(form);
    // A title bar without buttons: the wizard's own cross closes it.
    auto* window = new QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setObjectName(QStringLiteral("WindowIntroduction"));
    window->setFixedSize(WindowIntroduction::kWidth, WindowIntroduction::kHeight);

    auto* pages = new QStackedWidget(window);
    pages->setGeometry(0, 0, WindowIntroduction::kWidth, WindowIntroduction::kHeight);
    QList<QWidget*> page;
    for (int i = 0; i < 4; ++i) {
        page << new QWidget(pages);
        pages->addWidget(page.last());
    }

    logo(page[0], { 308, 18, 128, 128 }, programLogo());
    label(wizard.Label1, page[0], { 129, 146, 487, 52 }, 34);
    label(wizard.Label2, page[0], { 45, 197, 679, 154 }, 16, true);
    button(wizard.Canvas2, page[0], { 296, 409, 153, 28 }, -1);

    logo(page[1], { 321, 24, 103, 107 },
        QIcon::fromTheme(QStringLiteral("applications-multimedia"), programLogo()));
    label(wizard.Label12, page[1], { 0, 126, 744, 56 }, 34);
    label(wizard.Label11, page[1], { 20, 185, 713, 143 }, 16, true);
    label(wizard.Label3, page[1], { 18, 330, 706, 31 }, 18);
    label(wizard.Label4, page[1], { 18, 356, 706, 30 }, 16);
    label(wizard.LabelSystemFFmpeg, page[1], { 18, 386, 706, 22 }, 11);
    button(wizard.CanvasInstallFFmpegText, page[1], { 46, 414, 130, 28 }, 24);
    auto* system = new QPushButton(page[1]);
    system->setGeometry(257, 414, 230, 28);
    FormBinding::bind(wizard.PushButtonUseSystemFFmpeg, system);
    button(wizard.CanvasSkipButtonFFmpeg, page[1], { 568, 414, 130, 28 }, 28);

    logo(page[2], { 308, 18, 128, 128 }, programLogo());
    label(wizard.Label13, page[2], { 0, 141, 744, 56 }, 34);
    label(wizard.Label6, page[2], { 20, 197, 706, 68 }, 16, true);
    radios(wizard.RadioButtonsAppearance, page[2], { { 196, 290, 130, 20 }, { 463, 290, 130, 20 } });
    button(wizard.CanvasSkipButtonFFplay, page[2], { 559, 414, 130, 28 }, 36);

    logo(page[3], { 308, 18, 128, 128 }, programLogo());
    label(wizard.Label14, page[3], { 0, 141, 744, 56 }, 34);
    label(wizard.Label7, page[3], { 0, 197, 744, 68 }, 16, true);
    radios(wizard.RadioButtonsImportWizard, page[3], { { 196, 290, 150, 20 }, { 448, 290, 160, 20 } });
    button(wizard.CanvasSkipButtonFFplay1, page[3], { 559, 414, 130, 28 }, 36);

    FormBinding::bind(wizard.PagePanelIntroduction, pages);

    auto* cross = new CrossButton(window);
    cross->setGeometry(11, 10, 20, 20);
    cross->setFocusPolicy(Qt::NoFocus);
    cross->setAttribute(Qt::WA_Hover);
    FormBinding::bind(wizard.Canvas12, cross);

    FormBinding::bind(form, window);
    return window;
}

void registerView()
{
    WindowViews::registerView(QStringLiteral("WindowIntroduction"), &make);
    WindowIntroduction::applyMainWindowAppearance = [](bool light) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* main = qobject_cast<MainWindow*>(top)) {
                main->setPalette(AppearancePalette::of(light));
                main->update();
            }
        }
    };
}

} // namespace WindowIntroductionView
