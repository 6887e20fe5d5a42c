#include "ui/tools/WindowAddFFmpegView.h"

#include "forms/tools/WindowAddFFmpeg.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/WindowViews.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace WindowAddFFmpegView {

QWidget* make(FormWindow& form)
{
    auto& add = static_cast<WindowAddFFmpeg&>(form);
    auto* window = new QWidget(nullptr, Qt::Dialog);
    window->setObjectName(QStringLiteral("WindowAddFFmpeg"));
    window->setWindowTitle(QStringLiteral("Install FFmpeg"));
    auto* layout = new QVBoxLayout(window);
    auto* text = new QLabel(QStringLiteral("Choose a working FFmpeg file."), window);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    auto* choose = new QPushButton(window);
    FormBinding::bind(add.PushButton1, choose);
    layout->addWidget(choose);
    FormBinding::bind(form, window);
    return window;
}

void registerView() { WindowViews::registerView(QStringLiteral("WindowAddFFmpeg"), &make); }

} // namespace WindowAddFFmpegView
