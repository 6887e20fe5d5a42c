#include "ui/settings/AdvancedSettingsWindowView.h"

#include "forms/kit/ImagesArray.h"
#include "forms/kit/PagePanel.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/FormBinding.h"
#include "ui/settings/SettingsPageView.h"

#include <QEnterEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

namespace AdvancedSettingsWindowView {

namespace {

    // Theme icons standing for the category pictures, where a theme has them;
    // our own pictures otherwise.
    const char* themeIconFor(const char* table)
    {
        struct Entry {
            const char* table;
            const char* theme;
        };
        static constexpr Entry kEntries[] {
            { "video26", "video-x-generic" },
            { "volume26", "audio-volume-high" },
            { "color261", "preferences-desktop-color" },
            { "hardware261", "computer" },
            { "dasg261", "network-transmit-receive" },
            { "segments261", "edit-cut" },
            { "filter261", "view-filter" },
            { "decode261", "media-playback-start" },
        };
        for (const Entry& entry : kEntries) {
            if (qstrcmp(entry.table, table) == 0)
                return entry.theme;
        }
        return "";
    }

    // A category button: its picture, its label at 70 % and, while hovered
    // or while its category is shown, a 10 % wash over all of it, in the
    // palette's text colour.
    class CategoryButton : public QWidget {
    public:
        CategoryButton(WindowAdvancedSettings& form, int number, QWidget* parent)
            : QWidget(parent)
            , m_form(&form)
            , m_number(number)
            , m_button(WindowAdvancedSettings::categoryButtons()[size_t(number - 1)])
        {
            setObjectName(QStringLiteral("LeftCanvasButton%1").arg(number));
            setToolTip(QString::fromUtf16(m_button.tooltip));
            setFocusPolicy(Qt::NoFocus);
            setAttribute(Qt::WA_Hover);
            setFixedSize(WindowAdvancedSettings::kButtonWidth, WindowAdvancedSettings::kButtonHeight);
        }

        void forget() { m_form = nullptr; }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.drawPixmap(m_button.iconAt, picture());
            const QColor text = palette().color(QPalette::WindowText);
            painter.setOpacity(0.7);
            painter.setPen(text);
            const QFont font = labelFont(painter.font());
            painter.setFont(font);
            const QFontMetricsF metrics(font);
            for (size_t line = 0; line < m_button.lines.size(); ++line) {
                if (!m_button.lines[line])
                    continue;
                const QString label = QString::fromUtf16(m_button.lines[line]);
                const qreal left = width() / 2.0 - metrics.horizontalAdvance(label) / 2.0;
                painter.drawText(QPointF(left, m_button.baselines[line]), label);
            }
            if (m_form && m_form->buttonHighlighted(m_number)) {
                painter.setOpacity(0.1);
                painter.fillRect(rect(), text);
            }
        }

        void enterEvent(QEnterEvent*) override
        {
            if (m_form)
                m_form->LeftCanvasButton_MouseEnter(m_number);
        }

        void leaveEvent(QEvent*) override
        {
            if (m_form)
                m_form->LeftCanvasButton_MouseExit(m_number);
        }

        void mousePressEvent(QMouseEvent* event) override
        {
            if (!m_form || event->button() != Qt::LeftButton)
                return;
            // The menu opens at the button's left edge, 10 points below its top.
            const QPoint menuAt = mapToGlobal(QPoint(0, 10));
            m_pressTaken = m_form->LeftCanvasButton_MouseDown(m_number, menuAt);
        }

        void mouseReleaseEvent(QMouseEvent* event) override
        {
            // A taken press acts on its release, wherever that lands.
            if (m_form && m_pressTaken && event->button() == Qt::LeftButton)
                m_form->LeftCanvasButton_MouseUp(m_number);
            m_pressTaken = false;
        }

    private:
        // 8 points, or smaller where this font's letters are wider than the
        // button: a label is never wrapped, shortened or cut.
        QFont labelFont(QFont font) const
        {
            for (qreal points = 8; points >= 5; points -= 0.5) {
                font.setPointSizeF(points);
                const QFontMetricsF metrics(font);
                bool fits = true;
                for (const char16_t* line : m_button.lines)
                    fits = fits && (!line || metrics.horizontalAdvance(QString::fromUtf16(line)) <= width() - 2);
                if (fits)
                    break;
            }
            return font;
        }

        QPixmap picture() const
        {
            const bool dark = AppearancePalette::isDark(palette());
            // Our own pictures are drawn for either look; a theme's icon
            // stands in only where ours is missing.
            const QImage own = ImagesArray::picture(QString::fromLatin1(pictureName(dark)));
            if (!own.isNull())
                return QPixmap::fromImage(own);
            return QIcon::fromTheme(QLatin1String(themeIconFor(m_button.icon))).pixmap(26, 26);
        }

        // The resource of the button's picture table for the look.
        const char* pictureName(bool dark) const
        {
            for (const ImagesArray::TableNames& names : ImagesArray::tableNames()) {
                if (qstrcmp(names.table, m_button.icon) == 0)
                    return dark ? names.dark : names.light;
            }
            return "";
        }

        WindowAdvancedSettings* m_form;
        int m_number;
        const AdvancedCategoryButton& m_button;
        bool m_pressTaken = false;
    };

    class AdvancedFrame : public QWidget {
    public:
        explicit AdvancedFrame(WindowAdvancedSettings& form)
            : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
            , m_form(&form)
        {
            setObjectName(form.className());
            // The look is chosen once, when the window is made.
            setPalette(AppearancePalette::current());
            setFixedSize(form.width(), form.height());

            // The backdrop: a plain palette-coloured plane under everything.
            auto* backdrop = new QWidget(this);
            backdrop->setObjectName(QStringLiteral("NSVisualEffectView1"));
            backdrop->setAutoFillBackground(true);
            backdrop->setGeometry(rect());

            for (int number = 1; number <= WindowAdvancedSettings::kButtonCount; ++number) {
                auto* button = new CategoryButton(form, number, backdrop);
                button->move(
                    0, WindowAdvancedSettings::kButtonsTop + WindowAdvancedSettings::kButtonHeight * (number - 1));
                m_buttons.append(button);
            }

            auto* title = new QLabel(backdrop);
            title->setObjectName(QStringLiteral("LabelTitle"));
            title->setGeometry(84, 2, form.width() - 84, 20);
            FormBinding::bind(form.LabelTitle, title);

            m_scroll = new QScrollArea(this);
            m_scroll->setObjectName(QStringLiteral("ContainerControladvanced1"));
            m_scroll->setFrameShape(QFrame::NoFrame);
            m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            m_scroll->setWidgetResizable(false);
            m_scroll->setGeometry(WindowAdvancedSettings::kContainerLeft, WindowAdvancedSettings::kContainerTop,
                WindowAdvancedSettings::kContainerWidth, WindowAdvancedSettings::kContainerHeight);
            m_pages = new QStackedWidget;
            m_pages->setObjectName(QStringLiteral("AdvancedPanel"));
            PagePanel& panel = form.ContainerControladvanced1.AdvancedPanel;
            for (int page = 0; page < panel.pageCount(); ++page)
                m_pages->addWidget(SettingsPageView::make(form, form.pageTable(page), form.title(), m_pages));
            FormBinding::bind(panel, m_pages);
            m_scroll->setWidget(m_pages);

            m_observer = form.addObserver([this](FormWindowChange change) {
                if (change == FormWindowChange::Destroyed)
                    forgetForm();
            });
            form.buttonsChanged = [this] { repaintButtons(); };
            form.scrollViewChanged = [this] { followContainer(); };
            followContainer();
        }

        ~AdvancedFrame() override
        {
            if (m_form) {
                m_form->removeObserver(m_observer);
                m_form->buttonsChanged = nullptr;
                m_form->scrollViewChanged = nullptr;
            }
            forgetForm();
        }

    protected:
        void keyPressEvent(QKeyEvent* event) override
        {
            if (m_form)
                m_form->Event_KeyDown(event->text().isEmpty() ? QChar() : event->text().front());
            event->accept();
        }

        void keyReleaseEvent(QKeyEvent* event) override
        {
            if (m_form && event->key() == Qt::Key_Escape)
                m_form->Event_KeyUp(QChar(27));
            event->accept();
        }

    private:
        void forgetForm()
        {
            m_form = nullptr;
            for (CategoryButton* button : std::as_const(m_buttons))
                button->forget();
        }

        void repaintButtons()
        {
            for (CategoryButton* button : std::as_const(m_buttons))
                button->update();
        }

        // The scroll area's content is the container at its height, shown
        // from its top.
        void followContainer()
        {
            if (!m_form)
                return;
            const int height = int(
                std::max<qint64>(m_form->ContainerControladvanced1.height, WindowAdvancedSettings::kContainerHeight));
            const bool scrolls = height > m_scroll->height();
            const int width = m_scroll->width() - (scrolls ? m_scroll->verticalScrollBar()->sizeHint().width() : 0);
            m_pages->setFixedSize(width, height);
            m_scroll->verticalScrollBar()->setValue(0);
            repaintButtons();
        }

        WindowAdvancedSettings* m_form;
        int m_observer = 0;
        QList<CategoryButton*> m_buttons;
        QScrollArea* m_scroll = nullptr;
        QStackedWidget* m_pages = nullptr;
    };

} // namespace

QWidget* make(FormWindow& form)
{
    auto* advanced = dynamic_cast<WindowAdvancedSettings*>(&form);
    return advanced ? new AdvancedFrame(*advanced) : nullptr;
}

} // namespace AdvancedSettingsWindowView
