#include "ui/tools/WindowPreferencesView.h"

#include "forms/kit/ImagesArray.h"
#include "forms/tools/WindowPreferences.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/WindowViews.h"
#include "ui/settings/SettingsPageView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace WindowPreferencesView {

namespace {

    constexpr int kSidebarWidth = 175;
    constexpr int kEntryLeft = 10;
    constexpr int kEntryTop = 36;
    constexpr int kEntryStep = 43;
    constexpr int kEntryWidth = 154;
    constexpr int kEntryHeight = 40;
    // The highlight of the entry of the page shown, at 80 % opacity.
    const QColor kHighlight(0x14, 0x72, 0xDC, 204);

    // Theme icons that stand for the entries; the program's own pictures
    // where the theme has none.
    const char* themeIconOf(int entry)
    {
        static const char* const names[] { "preferences-system", "media-playlist-repeat", "document-properties",
            "utilities-terminal" };
        return names[std::clamp(entry, 0, 3)];
    }

    QPixmap entryPixmap(int entry)
    {
        const QIcon themed = QIcon::fromTheme(QLatin1String(themeIconOf(entry)));
        if (!themed.isNull())
            return themed.pixmap(32, 32);
        return QPixmap::fromImage(ImagesArray::picture(WindowPreferences::entryIcon(entry)));
    }

    // The sidebar's backdrop: a shade apart from the pages, in either look.
    class Sidebar : public QWidget {
    public:
        using QWidget::QWidget;

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            const QColor window = palette().color(QPalette::Window);
            painter.fillRect(rect(), AppearancePalette::isDark(palette()) ? window.darker(135) : window.darker(106));
            painter.setPen(palette().color(QPalette::Mid));
            painter.drawLine(width() - 1, 0, width() - 1, height());
        }
    };

    // One sidebar entry, painted from the window's form; presses go there.
    class SidebarEntry : public QWidget {
    public:
        SidebarEntry(WindowPreferences& form, int index, QWidget* parent)
            : QWidget(parent)
            , m_form(&form)
            , m_index(index)
            , m_icon(entryPixmap(index))
        {
            setObjectName(form.entry(index).name());
            setFocusPolicy(Qt::NoFocus);
            setCursor(Qt::PointingHandCursor);
            setToolTip(WindowPreferences::entryCaption(index));
            m_observer = form.entry(index).addObserver([this](ControlChange change) {
                if (change == ControlChange::Destroyed)
                    m_form = nullptr;
                else
                    update();
            });
        }
        ~SidebarEntry() override
        {
            if (m_form)
                m_form->entry(m_index).removeObserver(m_observer);
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            if (!m_form)
                return;
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            const bool highlighted = m_form->entryHighlighted(m_index);
            if (highlighted) {
                QPainterPath path;
                path.addRoundedRect(QRectF(rect()), 5, 5);
                painter.fillPath(path, kHighlight);
            }
            painter.drawPixmap(QRect(2, 4, 32, 32), m_icon);
            QFont font = painter.font();
            font.setPixelSize(13);
            painter.setFont(font);
            // White on the blue highlight; the palette's text elsewhere.
            painter.setPen(highlighted ? QColor(Qt::white) : palette().color(QPalette::WindowText));
            painter.drawText(40, 25, WindowPreferences::entryCaption(m_index));
        }
        void mousePressEvent(QMouseEvent* event) override
        {
            if (m_form && event->button() == Qt::LeftButton && m_form->entryMouseDown(m_index))
                event->accept();
        }
        // The release acts wherever the pointer is let go.
        void mouseReleaseEvent(QMouseEvent* event) override
        {
            if (m_form && event->button() == Qt::LeftButton)
                m_form->entryMouseUp(m_index);
            event->accept();
        }

    private:
        WindowPreferences* m_form;
        int m_index;
        QPixmap m_icon;
        int m_observer = 0;
    };

    // Backspace and Delete in the preset list reach the window's form; the
    // list handles the key as well.
    class PresetKeys : public QObject {
    public:
        PresetKeys(WindowPreferences& form, QObject* parent)
            : QObject(parent)
            , m_form(&form)
        {
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            Q_UNUSED(watched);
            if (event->type() == QEvent::KeyPress && m_form) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                if (key == Qt::Key_Backspace)
                    m_form->UserPresetList_KeyDown(QChar(8));
                else if (key == Qt::Key_Delete)
                    m_form->UserPresetList_KeyDown(QChar(127));
            }
            return false;
        }

    private:
        WindowPreferences* m_form;
    };

    QWidget* page(WindowPreferences& form, const PageTable& table, QWidget* parent)
    {
        auto* box = new QWidget(parent);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(20, 22, 20, 12);
        column->setSpacing(6);
        auto* title = new QLabel(QString::fromUtf16(table.title), box);
        title->setObjectName(QStringLiteral("PageTitle"));
        QFont font = title->font();
        font.setPixelSize(20);
        font.setBold(true);
        title->setFont(font);
        column->addWidget(title);
        QWidget* rows = SettingsPageView::make(form, &table, QString(), box);
        rows->layout()->setContentsMargins(0, 6, 0, 0);
        column->addWidget(rows, 1);
        return box;
    }

    void fitPresetList(WindowPreferences& form, QWidget* window)
    {
        auto* list = window->findChild<QTreeWidget*>(form.UserPresetList.name());
        if (!list)
            return;
        list->setMinimumSize(0, 560);
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        list->setAlternatingRowColors(true);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // The second column holds the file's path and is not shown.
        list->setColumnHidden(1, true);
        list->header()->setStretchLastSection(false);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        list->installEventFilter(new PresetKeys(form, list));
    }

    QWidget* make(FormWindow& base)
    {
        auto& form = static_cast<WindowPreferences&>(base);
        auto* window = new QWidget(
            nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        window->setObjectName(form.className());
        window->setPalette(AppearancePalette::current());
        window->setAutoFillBackground(true);
        window->setFixedSize(WindowPreferences::kWidth, WindowPreferences::kHeight);

        auto* row = new QHBoxLayout(window);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);

        auto* sidebar = new Sidebar(window);
        sidebar->setObjectName(QStringLiteral("Canvas1"));
        sidebar->setFixedWidth(kSidebarWidth);
        for (int entry = 0; entry < WindowPreferences::kEntryCount; ++entry) {
            auto* widget = new SidebarEntry(form, entry, sidebar);
            widget->setGeometry(kEntryLeft, kEntryTop + entry * kEntryStep, kEntryWidth, kEntryHeight);
        }
        auto* reset = new QPushButton(sidebar);
        reset->setObjectName(form.PushButton10.name());
        FormBinding::bind(form.PushButton10, reset);
        reset->setGeometry(8, WindowPreferences::kHeight - 52, kEntryWidth + 2, 32);
        row->addWidget(sidebar);

        auto* pages = new QStackedWidget(window);
        pages->setObjectName(form.PagePanel1.name());
        for (const PageTable& table : form.pageTables())
            pages->addWidget(page(form, table, pages));
        FormBinding::bind(form.PagePanel1, pages);
        row->addWidget(pages, 1);

        fitPresetList(form, window);
        // The destination folder's path takes the rest of its line.
        if (auto* folder = window->findChild<QLineEdit*>(form.PrefOutputFolder.name()))
            folder->setMinimumWidth(330);
        // A web address is read from its start.
        if (auto* feed = window->findChild<QLineEdit*>(form.PrefUpdateFeedAddress.name())) {
            feed->setMinimumWidth(300);
            feed->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        FormBinding::bind(form, window);
        return window;
    }

} // namespace

void registerView() { WindowViews::registerView(QStringLiteral("WindowPreferences"), &make); }

} // namespace WindowPreferencesView
