#include "ui/tools/TextWindowToolbar.h"

#include "forms/tools/ToolbarLog.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QPainter>
#include <QPalette>
#include <QToolBar>

namespace TextWindowToolbar {

namespace {

    const char* themeName(const QString& which)
    {
        if (which == QLatin1String("save"))
            return "document-save";
        if (which == QLatin1String("print"))
            return "document-print";
        return "edit-clear";
    }

    // The program's own picture, tinted with the palette's text colour so it
    // reads on light and dark toolbars alike.
    QIcon ownIcon(const QString& which)
    {
        const QIcon source(Paths::resourcesFolder() + QStringLiteral("/icons/toolbar/") + which + QStringLiteral(".svg"));
        QIcon tinted;
        const QColor colour = QApplication::palette().color(QPalette::WindowText);
        for (int size : { 16, 32 }) {
            QPixmap pixmap = source.pixmap(size, size);
            if (pixmap.isNull())
                continue;
            QPainter painter(&pixmap);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(pixmap.rect(), colour);
            painter.end();
            tinted.addPixmap(pixmap);
        }
        return tinted;
    }

} // namespace

QIcon icon(const QString& which)
{
    const QIcon themed = QIcon::fromTheme(QLatin1String(themeName(which)));
    return themed.isNull() ? ownIcon(which) : themed;
}

QToolBar* add(QMainWindow* window, const ToolbarLog& toolbar, const QList<QWidget*>& controls)
{
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("ToolbarLog1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // No line under the toolbar.
    bar->setStyleSheet(QStringLiteral("QToolBar { border: none; }"));
    const ToolbarButton* items[] = { &toolbar.ToolItem1, &toolbar.ToolItem2, &toolbar.ToolItem3 };
    for (int i = 0; i < 3 && i < controls.size(); ++i) {
        QAction* place = bar->addWidget(controls[i]);
        place->setObjectName(items[i]->Name);
        place->setText(items[i]->Caption);
        place->setEnabled(items[i]->Enabled);
    }
    window->addToolBar(Qt::TopToolBarArea, bar);
    window->setUnifiedTitleAndToolBarOnMac(true);
    return bar;
}

} // namespace TextWindowToolbar
