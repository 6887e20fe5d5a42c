#include "ui/tools/EditorWindowViews.h"

#include "forms/kit/FormWindow.h"
#include "forms/kit/PushButton.h"
#include "forms/tools/WindowColorAdjustments.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/WindowViews.h"
#include "ui/tools/WindowCroppingView.h"
#include "ui/tools/WindowTrimmingNewView.h"
#include "ui/tools/WindowPreviewView.h"
#include "ui/tools/editors/CurvesEditorWidget.h"
#include "ui/tools/editors/RectEditorWindowView.h"
#include "ui/tools/editors/WindowColorAdjustmentsView.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace EditorWindowViews {

namespace {

    QWidget* make(FormWindow& form)
    {
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(form.className());
        window->setPalette(AppearancePalette::current());
        window->resize(form.width() > 0 ? form.width() : 640, form.height() > 0 ? form.height() : 480);

        auto* layout = new QVBoxLayout(window);
        auto* title = new QLabel(form.title(), window);
        title->setObjectName(QStringLiteral("LabelTitle"));
        title->setAlignment(Qt::AlignCenter);
        layout->addWidget(title);

        // Where the editor shows the item's frame; it paints the window's
        // dark base until a frame is there.
        auto* display = new QFrame(window);
        display->setObjectName(QStringLiteral("CanvasDisplay"));
        display->setFrameShape(QFrame::StyledPanel);
        display->setAutoFillBackground(true);
        display->setBackgroundRole(QPalette::Dark);
        auto* colour = dynamic_cast<WindowColorAdjustments*>(&form);
        if (colour) {
            // The colour window's right column: the tone curves with their
            // channel popup and the button that clears the chosen channel.
            auto* row = new QHBoxLayout;
            row->addWidget(display, 1);
            auto* column = new QVBoxLayout;
            auto* channel = new QComboBox(window);
            channel->setObjectName(colour->PopupMenuCurvesEditor.name());
            FormBinding::bind(colour->PopupMenuCurvesEditor, channel);
            column->addWidget(channel);
            auto* curves = new CurvesEditorWidget(colour->myCanvasCurvesEditor1, window);
            curves->setFixedSize(205, 205);
            column->addWidget(curves);
            auto* clear = new QPushButton(window);
            clear->setObjectName(colour->PushButton1.name());
            FormBinding::bind(colour->PushButton1, clear);
            column->addWidget(clear, 0, Qt::AlignRight);
            column->addStretch(1);
            row->addLayout(column);
            layout->addLayout(row, 1);
        } else {
            layout->addWidget(display, 1);
        }

        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        for (Control* control : form.controls()) {
            auto* button = dynamic_cast<PushButton*>(control);
            if (!button || (colour && button == &colour->PushButton1))
                continue;
            auto* widget = new QPushButton(window);
            widget->setObjectName(button->name());
            FormBinding::bind(*button, widget);
            buttons->addWidget(widget);
        }
        layout->addLayout(buttons);
        return window;
    }

} // namespace

void registerViews()
{
    for (const char* name :
         { "WindowOverlay", "WindowDelogo", "WindowColorAdjustments" })
        WindowViews::registerView(QLatin1String(name), &make);
    WindowTrimmingNewView::registerView();
    // The overlay, logo and colour editors have views of their own.
    RectEditorWindowView::registerViews();
    WindowColorAdjustmentsView::registerView();
    WindowPreviewView::registerViews();
    WindowCroppingView::registerView();
}

} // namespace EditorWindowViews
