#include "ui/tools/WindowFFmpegManagerView.h"

#include "forms/tools/WindowFFmpegManager.h"
#include "model/Properties.h"
#include "platform/SystemActions.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/WindowViews.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace WindowFFmpegManagerView {

namespace {

    // The delete keys remove the selected program.
    class ProgramList final : public QTreeWidget {
    public:
        ProgramList(WindowFFmpegManager& form, QWidget* parent)
            : QTreeWidget(parent)
            , m_form(form)
        {
        }

    protected:
        void keyPressEvent(QKeyEvent* event) override
        {
            if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
                m_form.removeSelected(true);
            QTreeWidget::keyPressEvent(event);
        }

    private:
        WindowFFmpegManager& m_form;
    };

    // The divider between the list and the report: its grip bars on the
    // window's background; the splitter gives the left-right pointer.
    class GripHandle final : public QSplitterHandle {
    public:
        using QSplitterHandle::QSplitterHandle;

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            for (const QRectF& bar : WindowFFmpegManager::dividerGrip(width(), height()))
                painter.fillRect(bar, QColor(WindowFFmpegManager::kDividerGripColor));
        }
    };

    class GripSplitter final : public QSplitter {
    public:
        using QSplitter::QSplitter;

    protected:
        QSplitterHandle* createHandle() override { return new GripHandle(orientation(), this); }
    };

    QToolButton* signButton(PushButton& button, const char* themeIcon, QWidget* parent)
    {
        auto* widget = new QToolButton(parent);
        widget->setAutoRaise(true);
        FormBinding::bind(button, widget);
        const QIcon icon = QIcon::fromTheme(QLatin1String(themeIcon));
        if (!icon.isNull())
            widget->setIcon(icon);
        return widget;
    }

} // namespace

QWidget* make(FormWindow& form)
{
    auto& manager = static_cast<WindowFFmpegManager&>(form);
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(QStringLiteral("WindowFFmpegManager"));
    window->resize(WindowFFmpegManager::kWidth, WindowFFmpegManager::kHeight);
    window->setMinimumSize(WindowFFmpegManager::kMinimumWidth, WindowFFmpegManager::kMinimumHeight);
    auto* layout = new QVBoxLayout(window);

    auto* splitter = new GripSplitter(Qt::Horizontal, window);
    splitter->setObjectName(QStringLiteral("CanvasTrimmer"));
    splitter->setHandleWidth(WindowFFmpegManager::kDividerWidth);
    splitter->setChildrenCollapsible(false);
    auto* list = new ProgramList(manager, splitter);
    list->setRootIsDecorated(false);
    list->setAlternatingRowColors(false);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    FormBinding::bind(manager.FFmpegVersionList, list);
    // The program in use: a grey row with the text colour of the look.
    QPalette rows = list->palette();
    const QColor inUse = Properties::AppearanceMode == 1 ? QColor(0x47, 0x48, 0x48) : QColor(0xDD, 0xDD, 0xDD);
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        rows.setColor(group, QPalette::Highlight, inUse);
        rows.setColor(group, QPalette::HighlightedText, rows.color(group, QPalette::Text));
    }
    list->setPalette(rows);
    list->header()->resizeSection(0, 100);
    // The divider stops where the list is 50 or 650 points wide.
    list->setMinimumWidth(WindowFFmpegManager::kListMinimumWidth);
    list->setMaximumWidth(WindowFFmpegManager::kListMaximumWidth);
    QObject::connect(list, &QWidget::customContextMenuRequested, list, [&manager, list](const QPoint& at) {
        QMenu menu(list);
        menu.addAction(QStringLiteral("Show in ") + SystemActions::revealPlace(), [&manager] { manager.revealSelected(); });
        menu.exec(list->viewport()->mapToGlobal(at));
    });
    auto* info = new QPlainTextEdit(splitter);
    info->setReadOnly(true);
    info->setLineWrapMode(QPlainTextEdit::NoWrap);
    info->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The report reads as printed: black on white in either look.
    QPalette paper = info->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    info->setPalette(paper);
    FormBinding::bind(manager.TextAreaFFmpegInfo, info);
    splitter->addWidget(list);
    splitter->addWidget(info);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 405, 538 });
    layout->addWidget(splitter, 1);

    auto* bottom = new QHBoxLayout();
    bottom->addWidget(signButton(manager.Canvas1, "list-add", window));
    bottom->addWidget(signButton(manager.Canvas2, "list-remove", window));
    auto* diagnostic = new QPushButton(window);
    FormBinding::bind(manager.PushButton2, diagnostic);
    bottom->addWidget(diagnostic);
    bottom->addStretch();
    auto* checksumLabel = new QLabel(window);
    FormBinding::bind(manager.Label7, checksumLabel);
    bottom->addWidget(checksumLabel);
    auto* checksum = new QComboBox(window);
    FormBinding::bind(manager.PrefSHACheck, checksum);
    bottom->addWidget(checksum);
    layout->addLayout(bottom);
    FormBinding::bind(form, window);
    return window;
}

void registerView() { WindowViews::registerView(QStringLiteral("WindowFFmpegManager"), &make); }

} // namespace WindowFFmpegManagerView
