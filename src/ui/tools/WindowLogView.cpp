#include "ui/tools/WindowLogView.h"

#include "forms/tools/WindowLog.h"
#include "ui/kit/FormBinding.h"
#include "ui/tools/TextWindowToolbar.h"
#include "ui/kit/WindowViews.h"

#include <QMainWindow>
#include <QPlainTextEdit>
#include <QToolButton>

namespace WindowLogView {

QWidget* make(FormWindow& form)
{
    auto& log = static_cast<WindowLog&>(form);
    auto* window = new QMainWindow(nullptr);
    window->setObjectName(QStringLiteral("WindowLog"));
    window->resize(WindowLog::kWidth, WindowLog::kHeight);
    window->setMinimumSize(WindowLog::kMinimumWidth, WindowLog::kMinimumHeight);

    auto* text = new QPlainTextEdit(window);
    text->setObjectName(QStringLiteral("TextAreaLog"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FormBinding::bind(log.TextAreaLog, text);
    window->setCentralWidget(text);

    auto makeButton = [window](PushButton& control, const char* picture, const QString& tip) {
        auto* button = new QToolButton(window);
        button->setObjectName(control.name());
        button->setIcon(TextWindowToolbar::icon(QLatin1String(picture)));
        button->setIconSize(QSize(16, 16));
        button->setFixedSize(36, 24);
        button->setAutoRaise(true);
        button->setToolTip(tip);
        FormBinding::bind(control, button);
        return button;
    };
    QWidget* save = makeButton(log.PushButtonSave, "save", log.ToolbarLog1.ToolItem1.Caption);
    QWidget* print = makeButton(log.PushButtonPrint, "print", log.ToolbarLog1.ToolItem2.Caption);
    QWidget* clear = makeButton(log.PushButtonClear, "clear", log.ToolbarLog1.ToolItem3.Caption);
    TextWindowToolbar::add(window, log.ToolbarLog1, { save, print, clear });

    FormBinding::bind(form, window);
    return window;
}

void registerView() { WindowViews::registerView(QStringLiteral("WindowLog"), &make); }

} // namespace WindowLogView
