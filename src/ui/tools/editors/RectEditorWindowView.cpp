#include "ui/tools/editors/RectEditorWindowView.h"

#include "forms/tools/WindowDelogo.h"
#include "forms/tools/WindowOverlay.h"
#include "forms/tools/editors/RectGeometry.h"
#include "model/FilterObject.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/BoundWidgets.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/FormCanvas.h"
#include "ui/kit/WindowViews.h"
#include "ui/tools/editors/EditorFrameLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

namespace RectEditorWindowView {

namespace {

    // The display canvas: the frame centred in its height, the rectangle's
    // picture, its frame and handles, and the raster.
    class DisplayCanvas : public FormCanvas<RectEditorWindow> {
    public:
        DisplayCanvas(RectEditorWindow& form, bool isOverlay, QWidget* parent)
            : FormCanvas(form, form.CanvasDisplay, parent)
            , m_isOverlay(isOverlay)
        {
            setMinimumSize(480, 270);
            setMouseTracking(true);
            setAutoFillBackground(true);
            setBackgroundRole(QPalette::Dark);
        }

    protected:
        int frameTop() const { return form() ? (height() - form()->canvasHeight()) / 2 : 0; }
        QPoint toCanvas(const QPointF& point) const { return QPoint(int(point.x()), int(point.y()) - frameTop()); }

        void resizeEvent(QResizeEvent*) override
        {
            if (form())
                form()->setCanvasWidth(width());
        }
        void mousePressEvent(QMouseEvent* event) override
        {
            if (form() && event->button() == Qt::LeftButton)
                form()->CanvasDisplay_MouseDown(toCanvas(event->position()));
        }
        void mouseMoveEvent(QMouseEvent* event) override
        {
            if (!form())
                return;
            if (event->buttons() & Qt::LeftButton)
                form()->CanvasDisplay_MouseDrag(toCanvas(event->position()));
            else
                form()->CanvasDisplay_MouseMove(toCanvas(event->position()));
            showCursor();
        }
        void mouseReleaseEvent(QMouseEvent* event) override
        {
            if (form() && event->button() == Qt::LeftButton)
                form()->CanvasDisplay_MouseUp(toCanvas(event->position()));
        }
        void showCursor()
        {
            switch (form()->cursor()) {
            case RectEditorWindow::Cursor::OpenHand:
                setCursor(Qt::OpenHandCursor);
                break;
            case RectEditorWindow::Cursor::ClosedHand:
                setCursor(Qt::ClosedHandCursor);
                break;
            case RectEditorWindow::Cursor::FourWay:
                setCursor(Qt::SizeAllCursor);
                break;
            case RectEditorWindow::Cursor::Arrow:
                unsetCursor();
                break;
            }
        }

        void paintEvent(QPaintEvent*) override
        {
            if (!form())
                return;
            QPainter painter(this);
            const RectEditorWindow& form = *FormCanvas::form();
            if (form.MovieImage.isNull()) {
                painter.setPen(palette().color(QPalette::BrightText));
                painter.drawText(rect(), Qt::AlignCenter,
                    form.frameError().isEmpty() ? QString() : QStringLiteral("No frame: ") + form.frameError());
                return;
            }
            painter.translate(0, frameTop());
            painter.drawImage(QPoint(0, 0), form.MovieImage);
            const QRect frame(QPoint(0, 0), form.MovieImage.size());
            if (!form.CheckBoxHideRaster.value()) {
                const int parts = form.PopupMenuRasterSize.SelectedRowIndex() == 1 ? 4 : 3;
                painter.setPen(QPen(QColor(255, 255, 255, 90), 1, Qt::DashLine));
                painter.drawLines(RectGeometry::rasterLines(QSizeF(frame.size()), parts));
            }
            if (!form.area.exists() || form.donotdrawoverlayarea)
                return;
            const QRect area = form.area.area();
            if (m_isOverlay && !form.OverlayImage.isNull()) {
                painter.setOpacity(1.0 - form.SliderTransparancy.value() / 100.0);
                painter.drawImage(area.topLeft(), form.OverlayImage);
                painter.setOpacity(1.0);
            } else {
                painter.fillRect(area, QColor(255, 64, 64, 70));
            }
            if (form.CheckBoxHideBounderies.value())
                return;
            // A dark line under a light one reads on any picture.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(0, 0, 0, 200), 3));
            painter.drawRect(area.adjusted(0, 0, -1, -1));
            painter.setPen(QPen(QColor(255, 210, 0), 1));
            painter.drawRect(area.adjusted(0, 0, -1, -1));
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(QColor(255, 210, 0));
            for (const RectEditor::Grip grip : { RectEditor::Grip::TopLeft, RectEditor::Grip::TopRight,
                     RectEditor::Grip::BottomLeft, RectEditor::Grip::BottomRight })
                painter.drawRect(form.area.handle(grip).adjusted(0, 0, -1, -1));
        }

    private:
        bool m_isOverlay;
    };

    using BoundWidgets::button;
    using BoundWidgets::check;
    using BoundWidgets::field;
    using BoundWidgets::label;
    using BoundWidgets::popup;

    QFrame* separator(QWidget* parent)
    {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }

    // The side panel. Offsets and sizes stand in a grid of captions and
    // values; the overlay's own rows only in its window.
    QWidget* sidePanel(RectEditorWindow& form, WindowOverlay* overlay, WindowDelogo* delogo, QWidget* parent)
    {
        auto* panel = new QWidget(parent);
        panel->setObjectName(QStringLiteral("CanvasEffect"));
        panel->setFixedWidth(228);
        auto* column = new QVBoxLayout(panel);
        column->setContentsMargins(8, 8, 8, 8);
        column->addWidget(button(overlay ? overlay->Button2 : delogo->Button3, panel));
        column->addWidget(separator(panel));
        if (overlay) {
            auto* value = new QLabel(panel);
            value->setFixedWidth(104);
            QSlider* slider = BoundWidgets::slider(form.SliderTransparancy, panel, value);
            auto* row = new QHBoxLayout;
            row->addWidget(value);
            row->addWidget(slider, 1);
            column->addLayout(row);
        }
        auto* grid = new QGridLayout;
        int line = 0;
        const auto add = [&](QWidget* caption, QWidget* widget) {
            grid->addWidget(caption, line, 0);
            grid->addWidget(widget, line, 1);
            ++line;
        };
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
        if (overlay)
            add(label(form.Label13, panel, right), popup(form.PopupMenuPosition, panel));
        add(label(form.Label12, panel, right), field(form.TextFieldOffsetX, panel));
        add(label(form.Label8, panel, right), field(form.TextFieldOffsetY, panel));
        if (overlay)
            add(label(form.Label11, panel, right), label(form.LabelOriginalSize, panel));
        add(label(form.Label10, panel, right), label(form.LabelNewSize, panel));
        column->addLayout(grid);
        column->addWidget(separator(panel));
        if (overlay) {
            column->addWidget(check(form.CheckBoxScale, panel));
            column->addWidget(check(overlay->CheckBoxKeepAspectRatio, panel));
            column->addWidget(check(overlay->CheckBoxLoop, panel));
            column->addWidget(separator(panel));
        }
        column->addWidget(check(form.CheckBoxHideBounderies, panel));
        column->addWidget(check(form.CheckBoxHideRaster, panel));
        auto* raster = new QHBoxLayout;
        raster->addWidget(label(form.Label16, panel, right));
        raster->addWidget(popup(form.PopupMenuRasterSize, panel));
        column->addLayout(raster);
        if (overlay) {
            column->addWidget(separator(panel));
            column->addWidget(label(form.LabelFileType, panel));
            QLabel* path = label(form.TextFieldPath, panel);
            path->setWordWrap(true);
            column->addWidget(path);
        }
        column->addStretch(1);
        column->addWidget(button(form.ButtonRemove, panel));
        column->addWidget(button(form.ButtonPreview, panel));
        return panel;
    }

    QWidget* make(FormWindow& base)
    {
        auto& form = static_cast<RectEditorWindow&>(base);
        auto* overlay = dynamic_cast<WindowOverlay*>(&base);
        auto* delogo = dynamic_cast<WindowDelogo*>(&base);
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(form.className());
        window->setPalette(AppearancePalette::current());
        window->resize(form.width(), form.height());
        window->setMinimumSize(960, 650);

        auto* title = label(form.LabelTitle, window, Qt::AlignCenter);
        auto* canvas = new DisplayCanvas(form, overlay != nullptr, window);
        QHBoxLayout* row = EditorFrameLayout::pictureRow(window, title, canvas, form.ContainerSlider4);
        row->addWidget(sidePanel(form, overlay, delogo, window));
        return window;
    }

} // namespace

void registerViews()
{
    WindowViews::registerView(QStringLiteral("WindowOverlay"), &make);
    WindowViews::registerView(QStringLiteral("WindowDelogo"), &make);
}

} // namespace RectEditorWindowView
