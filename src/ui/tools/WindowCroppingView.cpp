#include "ui/tools/WindowCroppingView.h"

#include "forms/tools/WindowCropping.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/BoundWidgets.h"
#include "ui/kit/ContainerSliderView.h"
#include "ui/kit/ControlBinding.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/FormCanvas.h"
#include "ui/kit/HUDLineWidget.h"
#include "ui/kit/WindowViews.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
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

namespace WindowCroppingView {

namespace {

    // The crop canvas: paints what the form says and hands it the pointer.
    class CropCanvas : public FormCanvas<WindowCropping> {
    public:
        CropCanvas(WindowCropping& form, QWidget* parent)
            : FormCanvas(form, form.CanvasDisplay, parent)
        {
            setFocusPolicy(Qt::NoFocus);
            setMouseTracking(true);
            setMinimumSize(320, 180);
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        }

    protected:
        void resizeEvent(QResizeEvent*) override
        {
            if (form())
                form()->setCanvasSize(width(), height());
        }
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.fillRect(rect(), palette().color(QPalette::Dark));
            if (!form())
                return;
            const WindowCropping::Paint paint = form()->paint();
            const QImage& picture = form()->MovieImage.isNull() ? form()->OriginalMovieImage : form()->MovieImage;
            if (!picture.isNull() && !paint.pictureRect.isEmpty())
                painter.drawImage(paint.pictureRect, picture); // no smoothing: the pixels as they are
            if (!paint.cropShown)
                return;
            const QColor white(255, 255, 255);
            painter.setPen(QPen(white, 1));
            painter.setBrush(Qt::NoBrush);
            // Outlines inside their rectangles: a 1-point line on the last row
            // and column the rectangle covers.
            const auto outline = [&](const QRect& r) { painter.drawRect(r.adjusted(0, 0, -1, -1)); };
            outline(paint.rectangle);
            for (const QRect& handle : paint.handles)
                outline(handle);
            for (const QRect& band : paint.bands) {
                if (!band.isEmpty())
                    painter.fillRect(band, QColor(0, 0, 0, 128));
            }
            QPen dashed(QColor(255, 255, 255, 128), 1);
            dashed.setDashPattern({ 2, 3 });
            dashed.setDashOffset(1);
            painter.setPen(dashed);
            painter.drawLines(paint.raster);
        }
        void mousePressEvent(QMouseEvent* event) override
        {
            if (form() && event->button() == Qt::LeftButton)
                form()->CanvasDisplay_MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
        }
        void mouseMoveEvent(QMouseEvent* event) override
        {
            if (!form())
                return;
            const QPoint at = event->position().toPoint();
            if (event->buttons() & Qt::LeftButton) {
                setCursor(Qt::ClosedHandCursor);
                form()->CanvasDisplay_MouseDrag(at.x(), at.y());
                return;
            }
            form()->CanvasDisplay_MouseMove(at.x(), at.y());
            showPointer();
        }
        void mouseReleaseEvent(QMouseEvent* event) override
        {
            if (form() && event->button() == Qt::LeftButton) {
                const QPoint at = event->position().toPoint();
                form()->CanvasDisplay_MouseUp(at.x(), at.y());
                form()->CanvasDisplay_MouseMove(at.x(), at.y());
                showPointer();
            }
        }
        void leaveEvent(QEvent*) override
        {
            if (form())
                form()->CanvasDisplay_MouseExit();
            showPointer();
        }

    private:
        void showPointer()
        {
            switch (form() ? form()->pointer() : WindowCropping::Pointer::Arrow) {
            case WindowCropping::Pointer::Finger:
                setCursor(Qt::PointingHandCursor);
                break;
            case WindowCropping::Pointer::OpenHand:
                setCursor(Qt::OpenHandCursor);
                break;
            case WindowCropping::Pointer::Arrow:
                unsetCursor();
                break;
            }
        }

    };

    using BoundWidgets::check;
    using BoundWidgets::field;
    using BoundWidgets::label;
    using BoundWidgets::popup;

    // The slider's caption and value above its track.
    QWidget* slider(SliderHUD& control, QWidget* parent)
    {
        auto* box = new QWidget(parent);
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* value = new QLabel(box);
        QSlider* widget = BoundWidgets::slider(control, box, value);
        layout->addWidget(value);
        layout->addWidget(widget);
        return box;
    }
    QWidget* line(HUDLine& control, QWidget* parent)
    {
        auto* widget = new HUDLineWidget(&control, parent);
        widget->setObjectName(control.name());
        widget->setFixedHeight(8);
        return widget;
    }

    QWidget* make(FormWindow& base)
    {
        auto& form = static_cast<WindowCropping&>(base);
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(form.className());
        window->setPalette(AppearancePalette::current());
        window->setMinimumSize(940, 630);
        window->resize(form.width(), form.height());

        auto* row = new QHBoxLayout(window);
        row->setContentsMargins(8, 0, 0, 8);
        row->setSpacing(4);

        // The frame and the timeline.
        auto* left = new QVBoxLayout;
        // The editors' title label goes by one name.
        auto* title = label(form.Label13, window, Qt::AlignCenter);
        title->setObjectName(QStringLiteral("LabelTitle"));
        left->addWidget(title);
        left->addWidget(new CropCanvas(form, window), 1);
        auto* strip = new ContainerSliderView(form.ContainerSlider3, window);
        strip->setObjectName(form.ContainerSlider3.name());
        new ControlBinding(form.ContainerSlider3, { strip }, [](ControlChange) {});
        left->addWidget(strip);
        row->addLayout(left, 1);

        // The line between them and the settings column.
        auto* divider = new QFrame(window);
        divider->setObjectName(QStringLiteral("LineRightSide"));
        divider->setFrameShape(QFrame::VLine);
        divider->setFrameShadow(QFrame::Plain);
        row->addWidget(divider);

        auto* column = new QWidget(window);
        column->setObjectName(QStringLiteral("CanvasEffect"));
        column->setFixedWidth(222);
        column->setAutoFillBackground(true);
        column->setBackgroundRole(QPalette::AlternateBase);
        auto* side = new QVBoxLayout(column);
        side->setContentsMargins(10, 10, 10, 10);
        side->setSpacing(5);
        side->addWidget(label(form.Label3, column));
        side->addWidget(popup(form.Convert_FilterAutoCropTypes, column));
        side->addWidget(line(form.HUDLine3, column));
        auto* modulus = new QFormLayout;
        modulus->addRow(label(form.Label8, column, Qt::AlignRight | Qt::AlignVCenter),
            popup(form.Convert_FilterCropModulus, column));
        side->addLayout(modulus);
        side->addWidget(slider(form.Convert_FilterAutoCropThreshold, column));
        side->addWidget(slider(form.Convert_FilterAutoCropReset, column));
        side->addWidget(line(form.HUDLine7, column));
        side->addWidget(label(form.Label1, column));
        auto* square = new QFormLayout;
        square->addRow(label(form.Label2, column, Qt::AlignRight | Qt::AlignVCenter),
            popup(form.Convert_FilterSquarePixelMode, column));
        side->addLayout(square);
        side->addWidget(line(form.HUDLine4, column));
        auto* edges = new QFormLayout;
        edges->addRow(
            label(form.Label6, column, Qt::AlignRight | Qt::AlignVCenter), field(form.Convert_FilterCropTop, column));
        edges->addRow(label(form.Label7, column, Qt::AlignRight | Qt::AlignVCenter),
            field(form.Convert_FilterCropBottom, column));
        edges->addRow(
            label(form.Label4, column, Qt::AlignRight | Qt::AlignVCenter), field(form.Convert_FilterCropLeft, column));
        edges->addRow(
            label(form.Label5, column, Qt::AlignRight | Qt::AlignVCenter), field(form.Convert_FilterCropRight, column));
        side->addLayout(edges);
        side->addWidget(line(form.HUDLine5, column));
        side->addWidget(check(form.Convert_FilterCropRescale, column));
        auto* sizes = new QFormLayout;
        sizes->addRow(
            label(form.Label11, column, Qt::AlignRight | Qt::AlignVCenter), label(form.LabelOriginalSize, column));
        sizes->addRow(label(form.Label10, column, Qt::AlignRight | Qt::AlignVCenter), label(form.LabelNewSize, column));
        side->addLayout(sizes);
        side->addWidget(line(form.HUDLine6, column));
        side->addWidget(label(form.Label12, column));
        side->addWidget(popup(form.PopupMenu4, column));
        side->addWidget(line(form.HUDLine8, column));
        side->addWidget(check(form.Convert_FilterCropHideRaster, column));
        auto* raster = new QFormLayout;
        raster->addRow(
            label(form.Label14, column, Qt::AlignRight | Qt::AlignVCenter), popup(form.PopupMenuRasterSize, column));
        side->addLayout(raster);
        side->addStretch(1);
        auto* status = label(form.LabelStatus, column);
        status->setWordWrap(true);
        side->addWidget(status);
        side->addWidget(BoundWidgets::button(form.ButtonCancelDetection, column));
        QPushButton* preview = BoundWidgets::button(form.ButtonPreview, column);
        preview->setAutoDefault(false);
        side->addWidget(preview);
        row->addWidget(column);
        return window;
    }

} // namespace

void registerView() { WindowViews::registerView(QStringLiteral("WindowCropping"), &make); }

} // namespace WindowCroppingView
