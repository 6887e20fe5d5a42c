#include "ui/settings/SettingsWindowView.h"

#include "forms/kit/Label.h"
#include "forms/kit/PagePanel.h"
#include "forms/kit/PopupMenu.h"
#include "forms/settings/SettingsWindow.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/WindowViews.h"
#include "ui/settings/AdvancedSettingsWindowView.h"
#include "ui/settings/SettingsPageView.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace SettingsWindowView {

namespace {

    constexpr int kTitleStripHeight = 20;

    class SettingsFrame : public QWidget {
    public:
        explicit SettingsFrame(SettingsWindow& form)
            : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
            , m_form(&form)
        {
            setObjectName(form.className());
            // The look of the appearance in use; a change of it follows (AppearancePalette::apply).
            setPalette(AppearancePalette::current());
            setAutoFillBackground(true);

            auto* column = new QVBoxLayout(this);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(0);
            m_title = new QLabel(this);
            m_title->setObjectName(QStringLiteral("LabelTitle"));
            m_title->setAlignment(Qt::AlignCenter);
            m_title->setFixedHeight(kTitleStripHeight);
            column->addWidget(m_title);

            Control* pageSwitch = form.pageSwitch();
            if (auto* selector = dynamic_cast<PopupMenu*>(pageSwitch)) {
                auto* combo = new QComboBox(this);
                combo->setObjectName(selector->name());
                FormBinding::bind(*selector, combo);
                auto* row = new QHBoxLayout;
                row->setContentsMargins(20, 8, 20, 0);
                row->addWidget(combo, 1);
                column->addLayout(row);
            }

            m_pages = new QStackedWidget(this);
            column->addWidget(m_pages, 1);
            if (PagePanel* panel = form.pagePanel()) {
                for (int page = 0; page < panel->pageCount(); ++page)
                    m_pages->addWidget(SettingsPageView::make(form, form.pageTable(page), form.title(), m_pages));
                FormBinding::bind(*panel, m_pages);
            } else if (pageSwitch) {
                for (const PageTable& table : form.pageTables())
                    m_pages->addWidget(SettingsPageView::make(form, &table, form.title(), m_pages));
                m_switchObserver = pageSwitch->addObserver([this](ControlChange change) {
                    if (change == ControlChange::Destroyed)
                        m_form = nullptr;
                    else
                        followPage();
                });
                m_switch = pageSwitch;
                followPage();
            } else {
                const std::span<const PageTable> tables = form.pageTables();
                m_pages->addWidget(
                    SettingsPageView::make(form, tables.empty() ? nullptr : &tables.front(), form.title(), m_pages));
            }

            m_windowObserver = form.addObserver([this](FormWindowChange change) {
                if (change == FormWindowChange::Destroyed)
                    m_form = nullptr;
                else if (change == FormWindowChange::Size)
                    followSize(true);
                else if (change == FormWindowChange::Title || change == FormWindowChange::Shown) {
                    if (change == FormWindowChange::Shown)
                        followShown();
                    showTitle();
                }
            });
            followSize(false);
            showTitle();

            // Escape closes the window from whatever control has the focus:
            // a line edit takes the key's release itself, so the frame would
            // never hear it. An open popup list or a cell being edited takes
            // Escape first, as usual.
            auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
            escape->setContext(Qt::WindowShortcut);
            connect(escape, &QShortcut::activated, this, [this] {
                if (m_form)
                    m_form->Event_KeyUp(QChar(27));
            });
        }

        ~SettingsFrame() override
        {
            if (m_form) {
                m_form->removeObserver(m_windowObserver);
                if (m_switch)
                    m_switch->removeObserver(m_switchObserver);
            }
        }

    protected:
        bool event(QEvent* event) override
        {
            if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
                showTitle();
            return QWidget::event(event);
        }

        void keyPressEvent(QKeyEvent* event) override
        {
            // Every key that reaches the window itself is taken.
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

        // The close button: the tie has asked the form already; once the
        // window is hidden the keyboard goes back to the list.
        void closeEvent(QCloseEvent* event) override
        {
            QWidget::closeEvent(event);
            if (m_form && !m_form->shown())
                m_form->closedByUser();
        }

    private:
        // The strip and the window's title show the form's title; a window whose form keeps the
        // strip's text itself (the advanced window names the page shown)
        // shows that, and a window without either (the video window) its
        // page's title.
        void showTitle()
        {
            if (!m_form || !m_pages)
                return;
            const auto* strip = dynamic_cast<const Label*>(m_form->control(QStringLiteral("LabelTitle")));
            QString title = strip ? strip->text() : m_form->title();
            if (title.isEmpty()) {
                const PageTable* table = m_form->pageTable(m_form->currentPage());
                if (!table && !m_form->pageTables().empty())
                    table = &m_form->pageTables().front();
                if (table && table->title)
                    title = QString::fromUtf16(table->title);
            }
            m_title->setText(title);
            setWindowTitle(title);
            for (auto* label : m_pages->findChildren<QLabel*>(QStringLiteral("PageTitle"))) {
                if (label->property(SettingsPageView::kFollowsWindowTitle).toBool())
                    label->setText(m_form->title());
            }
        }

        // Told before the window itself shows or hides: it opens where its
        // form places it, and on closing the form remembers a place the user
        // moved it to.
        void followShown()
        {
            if (!m_form)
                return;
            if (m_form->shown() && !isVisible()) {
                QScreen* screen = QGuiApplication::screenAt(pos());
                if (!screen)
                    screen = QGuiApplication::primaryScreen();
                const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 720);
                m_placedAt = m_form->openingPlace(frameGeometry().size(), available);
                move(m_placedAt);
            } else if (!m_form->shown() && isVisible() && pos() != m_placedAt) {
                m_form->rememberPlace(pos());
            }
        }

        void followPage()
        {
            if (!m_form)
                return;
            m_pages->setCurrentIndex(m_form->currentPage());
            showTitle();
        }

        void followSize(bool animate)
        {
            if (!m_form || m_form->width() <= 0 || m_form->height() <= 0)
                return;
            const QSize target(m_form->width(), m_form->height());
            if (!animate || !isVisible()) {
                setFixedSize(target);
                return;
            }
            auto* animation = new QVariantAnimation(this);
            animation->setDuration(150);
            animation->setStartValue(size());
            animation->setEndValue(target);
            connect(animation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { setFixedSize(value.toSize()); });
            animation->start(QAbstractAnimation::DeleteWhenStopped);
        }

        SettingsWindow* m_form;
        Control* m_switch = nullptr;
        int m_windowObserver = 0;
        int m_switchObserver = 0;
        QLabel* m_title = nullptr;
        QPoint m_placedAt;
        QStackedWidget* m_pages = nullptr;
    };

} // namespace

QWidget* make(FormWindow& form)
{
    auto* settings = dynamic_cast<SettingsWindow*>(&form);
    return settings ? new SettingsFrame(*settings) : nullptr;
}

void registerViews()
{
    for (const char* name : { "WindowSettings", "WindowVideoSettings", "WindowAudioSettings", "WindowFilterSettings" })
        WindowViews::registerView(QLatin1String(name), &make);
    // The advanced window has its category buttons and scroll area.
    WindowViews::registerView(QStringLiteral("WindowAdvancedSettings"), &AdvancedSettingsWindowView::make);
}

} // namespace SettingsWindowView
