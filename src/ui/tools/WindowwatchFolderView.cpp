#include "ui/tools/WindowwatchFolderView.h"

#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowwatchFolder.h"
#include "platform/Paths.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/SwitchButton.h"
#include "ui/kit/WindowViews.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QVBoxLayout>

namespace WindowwatchFolderView {

namespace {

    constexpr int kRowHeight = 36;

    QIcon icon(const char* theme, const char* fallback)
    {
        return QIcon::fromTheme(QLatin1String(theme),
            QIcon(Paths::resourcesFolder() + QStringLiteral("/icons/watchfolder/") + QLatin1String(fallback)
                + QStringLiteral(".svg")));
    }

    // One folder: its eye (bright while watched), its path, "Encode to" and
    // its preset, and the Edit button at the right.
    class FolderDelegate : public QStyledItemDelegate {
    public:
        FolderDelegate(WindowwatchFolder& form, QObject* parent)
            : QStyledItemDelegate(parent)
            , m_form(form)
        {
        }
        int hoverRow = -1;

        QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
        {
            return { option.rect.width(), kRowHeight };
        }

        void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            const int row = index.row();
            const QRect r = option.rect;
            const QPalette& pal = option.palette;
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            if (option.state & QStyle::State_Selected)
                p->fillRect(r, pal.color(QPalette::Highlight).lighter(pal.color(QPalette::Base).lightness() < 128 ? 80 : 170));
            const QColor text = pal.color(QPalette::Text);
            p->setPen(text);
            QFont font = option.font;
            p->setFont(font);
            p->drawText(QRect(r.left() + 36, r.top() + 2, r.width() - 110, 18), Qt::AlignLeft | Qt::AlignVCenter,
                m_form.ListboxWatchFolders.cellText(row, 0));
            font.setPointSizeF(font.pointSizeF() * 0.85);
            p->setFont(font);
            p->drawText(QRect(r.left() + 36, r.top() + 19, r.width() - 110, 15), Qt::AlignLeft | Qt::AlignVCenter,
                m_form.ListboxWatchFolders.cellText(row, 1));
            const bool watched = m_form.ListboxWatchFolders.rowTag(row).toBool();
            p->setOpacity(watched ? 1.0 : 0.35);
            icon("view-visible", "eye").paint(p, QRect(r.left() + 3, r.top() + 7, 22, 22));
            p->setOpacity(0.7);
            p->setPen(pal.color(QPalette::Mid));
            p->drawLine(r.left(), r.bottom(), r.right() - 9, r.bottom());
            p->setOpacity(1.0);
            const QRect edit(r.right() - 65, r.top() + 9, 45, 18);
            p->setPen(Qt::NoPen);
            p->setBrush(row == hoverRow ? QColor(0xF0, 0xF0, 0xF0) : QColor(0xC0, 0xC0, 0xC0));
            p->drawRoundedRect(edit, 5, 5);
            p->setPen(Qt::black);
            p->drawText(edit, Qt::AlignCenter, QStringLiteral("Edit"));
            p->restore();
        }

    private:
        WindowwatchFolder& m_form;
    };

    // Clicks on a row go to the form with their place in the row.
    class FolderList : public QListWidget {
    public:
        FolderList(WindowwatchFolder& form, QWidget* parent)
            : QListWidget(parent)
            , m_form(form)
            , m_delegate(new FolderDelegate(form, this))
        {
            setItemDelegate(m_delegate);
            setMouseTracking(true);
            setFrameShape(QFrame::NoFrame);
            setUniformItemSizes(true);
            setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }

    protected:
        void mousePressEvent(QMouseEvent* event) override
        {
            const QPoint at = event->position().toPoint();
            const int row = indexAt(at).row();
            QListWidget::mousePressEvent(event);
            if (row >= 0 && event->button() == Qt::LeftButton) {
                m_form.ListboxWatchFolders_CellClick(row, at.x(), viewport()->width());
                viewport()->update();
            }
        }
        void mouseMoveEvent(QMouseEvent* event) override
        {
            const int row = indexAt(event->position().toPoint()).row();
            if (row != m_delegate->hoverRow) {
                m_delegate->hoverRow = row;
                viewport()->update();
            }
            QListWidget::mouseMoveEvent(event);
        }
        void leaveEvent(QEvent* event) override
        {
            m_delegate->hoverRow = -1;
            viewport()->update();
            QListWidget::leaveEvent(event);
        }

    private:
        WindowwatchFolder& m_form;
        FolderDelegate* m_delegate;
    };

    QPointer<QSystemTrayIcon>& trayIcon()
    {
        static QPointer<QSystemTrayIcon> tray;
        return tray;
    }

    void showMainWindow(bool visible)
    {
        MainWindowForm& main = FormWindow::instance<MainWindowForm>();
        if (visible) {
            main.show();
            if (trayIcon())
                trayIcon()->hide();
            return;
        }
        main.hide();
        auto& watch = FormWindow::instance<WindowwatchFolder>();
        if (watch.CheckBox2.value() && QSystemTrayIcon::isSystemTrayAvailable()) {
            if (!trayIcon()) {
                trayIcon() = new QSystemTrayIcon(
                    QIcon::fromTheme(QStringLiteral("kivoset"),
                        QIcon(Paths::resourcesFolder() + QStringLiteral("/icons/kivoset.svg"))));
                trayIcon()->setToolTip(QStringLiteral("Kivoset is watching folders"));
                QObject::connect(trayIcon(), &QSystemTrayIcon::activated, trayIcon(), [] {
                    auto& form = FormWindow::instance<WindowwatchFolder>();
                    form.CheckBox1.setValue(false);
                    form.CheckBox2.setValue(false);
                    FormWindow::instance<MainWindowForm>().show();
                });
            }
            trayIcon()->show();
        }
    }

} // namespace

QWidget* make(FormWindow& form)
{
    auto& watch = static_cast<WindowwatchFolder&>(form);
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(QStringLiteral("WindowwatchFolder"));
    window->setMinimumSize(400, 200);
    window->resize(600, 286);
    auto* outer = new QHBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // The sidebar: page buttons on a darker strip, the switch at the bottom.
    auto* sidebar = new QWidget(window);
    sidebar->setObjectName(QStringLiteral("WatchFolderSidebar"));
    sidebar->setFixedWidth(66);
    sidebar->setAutoFillBackground(true);
    sidebar->setBackgroundRole(QPalette::AlternateBase);
    auto* side = new QVBoxLayout(sidebar);
    side->setContentsMargins(0, 29, 0, 8);
    side->setSpacing(4);
    auto* pages = new QButtonGroup(window);
    const struct {
        const char* theme;
        const char* fallback;
        const char* tip;
    } kButtons[] = { { "folder", "eye", "Watch Folders" }, { "text-x-generic", "log", "Log" },
        { "preferences-system", "settings", "Options" } };
    for (int page = 0; page < 3; ++page) {
        auto* button = new QToolButton(sidebar);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setIcon(icon(kButtons[page].theme, kButtons[page].fallback));
        button->setIconSize(QSize(28, 28));
        button->setFixedSize(66, 43);
        button->setToolTip(QLatin1String(kButtons[page].tip));
        button->setChecked(watch.PagePanelWatchFolder.panelIndex() == page);
        pages->addButton(button, page);
        side->addWidget(button);
    }
    side->addStretch();
    auto* onOff = new SwitchButton(sidebar);
    onOff->setObjectName(QStringLiteral("PrefEnableWatchFolder"));
    onOff->setToolTip(QStringLiteral("Watch the folders"));
    FormBinding::bind(watch.PrefEnableWatchFolder, onOff);
    side->addWidget(onOff, 0, Qt::AlignHCenter);
    outer->addWidget(sidebar);

    auto* right = new QVBoxLayout();
    right->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(window);
    title->setAlignment(Qt::AlignCenter);
    title->setFixedHeight(29);
    FormBinding::bind(watch.Label1, title);
    right->addWidget(title);

    auto* stack = new QStackedWidget(window);
    // Page 0: the folders, the add and remove buttons.
    auto* listPage = new QWidget(stack);
    auto* listLayout = new QVBoxLayout(listPage);
    listLayout->setContentsMargins(0, 0, 0, 4);
    auto* list = new FolderList(watch, listPage);
    list->setObjectName(QStringLiteral("ListboxWatchFolders"));
    FormBinding::bind(watch.ListboxWatchFolders, list);
    listLayout->addWidget(list);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(13, 0, 0, 0);
    auto* add = new QToolButton(listPage);
    add->setText(QStringLiteral("+"));
    add->setToolTip(QStringLiteral("Add a folder to watch"));
    auto* remove = new QToolButton(listPage);
    remove->setText(QStringLiteral("\u2212"));
    remove->setToolTip(QStringLiteral("Remove the selected folder"));
    for (QToolButton* b : { add, remove }) {
        b->setAutoRaise(true);
        b->setFixedSize(20, 20);
        buttons->addWidget(b);
    }
    auto* addLabel = new QLabel(listPage);
    FormBinding::bind(watch.Label2, addLabel);
    buttons->addWidget(addLabel);
    buttons->addStretch();
    listLayout->addLayout(buttons);
    QObject::connect(add, &QToolButton::clicked, list, [&watch, list] {
        watch.Canvas6_MouseUp();
        list->viewport()->update();
    });
    QObject::connect(remove, &QToolButton::clicked, list, [&watch] { watch.Canvas7_MouseUp(); });
    stack->addWidget(listPage);

    // Page 1: the log.
    auto* log = new QPlainTextEdit(stack);
    log->setFrameShape(QFrame::NoFrame);
    FormBinding::bind(watch.WatchFolderLogArea, log);
    stack->addWidget(log);

    // Page 2: the options.
    auto* options = new QWidget(stack);
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->setContentsMargins(41, 8, 8, 8);
    for (CheckBox* check : { &watch.CheckBox1, &watch.CheckBox2 }) {
        auto* box = new QCheckBox(options);
        FormBinding::bind(*check, box);
        optionsLayout->addWidget(box);
    }
    auto* note = new QLabel(options);
    note->setWordWrap(true);
    FormBinding::bind(watch.LabelTrayNote, note);
    optionsLayout->addWidget(note);
    auto* clear = new QPushButton(options);
    FormBinding::bind(watch.PushButton6, clear);
    optionsLayout->addWidget(clear, 0, Qt::AlignLeft);
    optionsLayout->addStretch();
    stack->addWidget(options);
    FormBinding::bind(watch.PagePanelWatchFolder, stack);
    QObject::connect(pages, &QButtonGroup::idClicked, window, [&watch](int page) { watch.showPage(page); });
    QObject::connect(stack, &QStackedWidget::currentChanged, pages, [pages](int page) {
        if (QAbstractButton* button = pages->button(page))
            button->setChecked(true);
    });
    right->addWidget(stack);
    outer->addLayout(right);

    FormBinding::bind(form, window);
    return window;
}

void registerView()
{
    WindowwatchFolder::trayAvailable = QSystemTrayIcon::isSystemTrayAvailable();
    WindowwatchFolder::showMainWindow = showMainWindow;
    WindowViews::registerView(QStringLiteral("WindowwatchFolder"), make);
}

} // namespace WindowwatchFolderView
