#include "ui/tools/WindowAskDropZoneNameView.h"

#include "forms/tools/WindowAskDropZoneName.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/WindowViews.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace WindowAskDropZoneNameView {

QWidget* make(FormWindow& form)
{
    auto& dialog = static_cast<WindowAskDropZoneName&>(form);
    auto* window = new QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setObjectName(QStringLiteral("WindowAskDropZoneName"));
    window->setWindowModality(Qt::ApplicationModal);
    window->setFixedSize(348, 96);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(20, 20, 20, 16);
    auto* name = new QLineEdit(window);
    name->setObjectName(QStringLiteral("TextFieldName"));
    // Black on white in either appearance.
    QPalette paper = name->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    name->setPalette(paper);
    FormBinding::bind(dialog.TextFieldName, name);
    layout->addWidget(name);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    auto* cancel = new QPushButton(window);
    FormBinding::bind(dialog.PushButton2, cancel);
    auto* create = new QPushButton(window);
    create->setDefault(true);
    create->setAutoDefault(true);
    FormBinding::bind(dialog.PushButton1, create);
    buttons->addWidget(cancel);
    buttons->addWidget(create);
    layout->addLayout(buttons);
    // Tab goes from the name to Create, then to Cancel.
    QWidget::setTabOrder(name, create);
    QWidget::setTabOrder(create, cancel);
    QObject::connect(name, &QLineEdit::returnPressed, create, &QPushButton::click);
    FormBinding::bind(form, window);
    // Centred on the main screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    return window;
}

void registerView() { WindowViews::registerView(QStringLiteral("WindowAskDropZoneName"), make); }

} // namespace WindowAskDropZoneNameView
