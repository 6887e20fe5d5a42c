#include "ui/tools/editors/WindowColorAdjustmentsView.h"

#include "forms/tools/WindowColorAdjustments.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/BoundWidgets.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/FormCanvas.h"
#include "ui/kit/WindowViews.h"
#include "ui/tools/editors/CurvesEditorWidget.h"
#include "ui/tools/editors/EditorFrameLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

namespace WindowColorAdjustmentsView {

namespace {

    // The preview: the picture at its own size, at the left, centred in the
    // canvas's height, never smoothed.
    class PreviewCanvas : public FormCanvas<WindowColorAdjustments> {
    public:
        PreviewCanvas(WindowColorAdjustments& form, QWidget* parent)
            : FormCanvas(form, form.CanvasPreview, parent)
        {
            setMinimumSize(480, 270);
            setAutoFillBackground(true);
            setBackgroundRole(QPalette::Dark);
        }

    protected:
        void resizeEvent(QResizeEvent*) override
        {
            if (form())
                form()->setCanvasPreviewWidth(width());
        }
        void paintEvent(QPaintEvent*) override
        {
            if (!form())
                return;
            const QImage& picture = form()->showOriginal ? form()->originalPic : form()->previewPic;
            if (picture.isNull())
                return;
            QPainter painter(this);
            painter.drawImage(QPointF(0, height() * 0.5 - picture.height() * 0.5), picture);
        }

    private:
    };

    QWidget* make(FormWindow& base)
    {
        auto& form = static_cast<WindowColorAdjustments&>(base);
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(form.className());
        window->setPalette(AppearancePalette::current());
        window->resize(form.width(), form.height());
        window->setMinimumSize(940, 870);

        auto* title = new QLabel(window);
        FormBinding::bind(form.Label1, title);
        title->setAlignment(Qt::AlignCenter);
        auto* canvas = new PreviewCanvas(form, window);
        QHBoxLayout* row = EditorFrameLayout::pictureRow(window, title, canvas, form.ContainerSlider2);

        auto* panel = new QWidget(window);
        panel->setObjectName(QStringLiteral("CanvasEffect"));
        panel->setFixedWidth(220);
        auto* column = new QVBoxLayout(panel);
        column->setContentsMargins(6, 6, 6, 6);
        column->setSpacing(3);
        // One line per slider: its caption with its number, then the track.
        const auto addSlider = [panel, column](SliderControl& control) {
            auto* line = new QHBoxLayout;
            line->setSpacing(4);
            auto* value = new QLabel(panel);
            value->setFixedWidth(134);
            QSlider* widget = BoundWidgets::slider(control, panel, value);
            line->addWidget(value);
            line->addWidget(widget, 1);
            column->addLayout(line);
        };
        const auto popup = [panel](PopupMenu& control) { return BoundWidgets::popup(control, panel); };
        const auto button = [panel](PushButton& control) { return BoundWidgets::button(control, panel); };
        const auto label = [panel](Label& control) { return BoundWidgets::label(control, panel); };
        for (SliderControl* control :
            std::initializer_list<SliderControl*> { &form.ImageBrightness, &form.ImageContrast, &form.ImageSaturation,
                &form.ImageGamma, &form.ImageVibrance, &form.ImageShadows, &form.ImageBlack, &form.ImageWhite,
                &form.ImageTemperature, &form.ImageColorLevelR, &form.ImageColorLevelG, &form.ImageColorLevelB })
            addSlider(*control);

        // The tone curves with their channel popup and the button that
        // clears the chosen channel.
        auto* channelRow = new QHBoxLayout;
        channelRow->addWidget(popup(form.PopupMenuCurvesEditor), 1);
        channelRow->addWidget(button(form.PushButton1));
        column->addLayout(channelRow);
        auto* curves = new CurvesEditorWidget(form.myCanvasCurvesEditor1, panel);
        curves->setFixedSize(205, 205);
        column->addWidget(curves, 0, Qt::AlignHCenter);

        addSlider(form.ImageVignette);
        column->addWidget(BoundWidgets::check(form.ImageVignetteFlicker, panel));
        addSlider(form.ImageUnsharp);
        addSlider(form.ImageNoise);
        addSlider(form.ImageRotate);

        column->addWidget(label(form.Label2));
        auto* spaces = new QHBoxLayout;
        spaces->addWidget(popup(form.PopupMenuColorSpaceIN), 1);
        spaces->addWidget(label(form.Label3));
        spaces->addWidget(popup(form.PopupMenuColorspaceOUT), 1);
        column->addLayout(spaces);
        column->addWidget(label(form.Label4));
        column->addWidget(popup(form.PopupMenuLUTS));
        column->addStretch(1);
        column->addWidget(button(form.ButtonPreview));
        // Compare shows the unadjusted frame while it is held down.
        auto* compare = new QPushButton(form.PushButton4.caption(), panel);
        compare->setObjectName(form.PushButton4.name());
        QObject::connect(compare, &QPushButton::pressed, compare, [&form] { form.PushButton4_MouseDown(); });
        QObject::connect(compare, &QPushButton::released, compare, [&form] { form.PushButton4_MouseUp(); });
        column->addWidget(compare);
        column->addWidget(button(form.PushButton3));
        row->addWidget(panel);
        return window;
    }

} // namespace

void registerView() { WindowViews::registerView(QStringLiteral("WindowColorAdjustments"), &make); }

} // namespace WindowColorAdjustmentsView
