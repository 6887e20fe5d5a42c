#include "ui/tools/SheetCreatorView.h"

#include "forms/tools/ContactSheet.h"
#include "forms/tools/WindowSheetCreator.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/ControlBinding.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/WindowViews.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QWidget>

namespace SheetCreatorView {

namespace {

    // The mock-up of the sheet: background, header lines with placeholders,
    // the thumbnails as rectangles with their shadows and time stamps, at
    // the sheet's own scale from the top-left corner.
    class PreviewCanvas : public QWidget {
    public:
        PreviewCanvas(WindowSheetCreator& form, QWidget* parent)
            : QWidget(parent)
            , m_form(form)
        {
            setObjectName(form.CanvasPreviewDisplay.name());
            setFocusPolicy(Qt::NoFocus);
            (new ControlBinding(form.CanvasPreviewDisplay, { this }, [this](ControlChange) { update(); }))->refresh();
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            const ContactSheet::Settings s = m_form.settings();
            m_form.gapSize = s.gapSlider - 1;
            const ContactSheet::Preview preview = ContactSheet::previewFor(s);
            QPainter painter(this);
            painter.fillRect(rect(), s.background);
            QFont font = painter.font();
            font.setPointSize(12);
            painter.setFont(font);
            painter.setPen(s.text);
            for (const auto& line : preview.header)
                painter.drawText(10, line.baseline, line.text);
            ContactSheet::ShadowPictures shadows(s.blurRadius, s.background, s.shadow);
            for (size_t i = 0; i < preview.thumbnails.size(); ++i) {
                const QRectF& r = preview.thumbnails[i];
                if (s.shadows) {
                    const QImage shadow = shadows.of(int(r.width()), int(r.height()));
                    painter.drawImage(
                        QPointF(r.x() - s.blurRadius + s.shadowOffset, r.y() - s.blurRadius + s.shadowOffset), shadow);
                }
                painter.fillRect(r, s.background);
                painter.setPen(QPen(s.text, 1));
                painter.drawRect(r);
            }
            for (const QPointF& at : preview.stamps)
                painter.drawText(at, QStringLiteral("00:00:00"));
        }

    private:
        WindowSheetCreator& m_form;
    };

    // The window: the settings strip on top, the canvas taking the rest.
    class SheetWindow : public QWidget {
    public:
        SheetWindow(WindowSheetCreator& form)
            : QWidget(nullptr, Qt::Window)
            , m_form(form)
        {
        }
        QWidget* canvas = nullptr;
        QWidget* fileField = nullptr;
        QWidget* setButton = nullptr;
        QWidget* progress = nullptr;
        QWidget* cancel = nullptr;
        QWidget* title = nullptr;

    protected:
        void resizeEvent(QResizeEvent* event) override
        {
            const int w = event->size().width();
            const int grow = w - 880;
            if (canvas)
                canvas->setGeometry(0, 328, w, std::max(0, event->size().height() - 328));
            if (fileField)
                fileField->setGeometry(199, 295, 569 + grow, 22);
            if (setButton)
                setButton->move(780 + grow, 297);
            if (progress)
                progress->setGeometry(20, 296, 740 + grow, 20);
            if (cancel)
                cancel->move(780 + grow, 296);
            if (title)
                title->setGeometry(0, 0, w, 24);
            QWidget::resizeEvent(event);
        }

    private:
        WindowSheetCreator& m_form;
    };

    template <class Widget, class ControlT> Widget* placed(ControlT& control, QWidget* parent, int x, int y, int w, int h)
    {
        auto* widget = new Widget(parent);
        widget->setObjectName(control.name());
        FormBinding::bind(control, widget);
        widget->setGeometry(x, y, w, h);
        return widget;
    }

    QLabel* caption(Label& control, QWidget* parent, int x, int y, int w, int h, bool right = false)
    {
        auto* label = placed<QLabel>(control, parent, x, y, w, h);
        label->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        return label;
    }

    QGroupBox* group(Label& title, QWidget* parent, int x, int y, int w, int h)
    {
        auto* box = new QGroupBox(title.text(), parent);
        box->setObjectName(title.name());
        box->setGeometry(x, y, w, h);
        box->lower();
        return box;
    }

    void slider(SliderHUD& control, Label& value, QWidget* parent, int x, int y, int lx, int ly, int lw)
    {
        auto* widget = new QSlider(Qt::Horizontal, parent);
        widget->setObjectName(control.name());
        widget->setTickPosition(QSlider::TicksBelow);
        FormBinding::bind(control, widget, nullptr);
        widget->setGeometry(x, y, 100, 30);
        caption(value, parent, lx, ly, lw, 20);
    }

} // namespace

QWidget* make(FormWindow& form)
{
    auto& w = static_cast<WindowSheetCreator&>(form);
    auto* window = new SheetWindow(w);
    window->setObjectName(form.className());
    window->setPalette(AppearancePalette::current());
    window->setMinimumSize(880, 400);
    window->resize(880, 850);

    auto* title = caption(w.LabelTitle, window, 0, 0, 880, 24);
    title->setAlignment(Qt::AlignCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    window->title = title;

    group(w.GroupThumbnails, window, 10, 37, 394, 250);
    group(w.GroupColors, window, 416, 37, 214, 117);
    group(w.GroupShadow, window, 416, 159, 214, 128);
    group(w.GroupHeader, window, 638, 37, 235, 117);
    group(w.GroupSave, window, 638, 159, 235, 56);

    caption(w.LabelMode, window, 64, 64, 55, 20, true);
    placed<QComboBox>(w.PopupMenuThumbnailMode, window, 131, 63, 264, 24);
    caption(w.LabelImageSize, window, 34, 94, 85, 20, true);
    placed<QComboBox>(w.ComboBoxCanvasSize, window, 131, 92, 136, 24);
    caption(w.Label7, window, 19, 124, 100, 20, true);
    placed<QLineEdit>(w.TextFieldThumbnailWidth, window, 131, 122, 60, 22);
    placed<QLineEdit>(w.TextFieldThumbnailHeight, window, 207, 122, 60, 22);
    placed<QCheckBox>(w.CheckBoxShowThumbnailTime, window, 131, 150, 200, 20);
    caption(w.LabelPosition, window, 131, 175, 60, 20);
    placed<QComboBox>(w.PopupMenuTimePostion, window, 196, 173, 199, 24);
    caption(w.LabelRowsCaption, window, 131, 198, 60, 18);
    slider(w.SliderRows, w.LabelRows, window, 131, 212, 236, 218, 24);
    caption(w.LabelColumnsCaption, window, 271, 198, 67, 18);
    slider(w.SliderColumns, w.LabelColumns, window, 271, 212, 376, 218, 24);
    caption(w.LabelGapsCaption, window, 131, 240, 75, 18);
    slider(w.SliderGaps, w.LabelGaps, window, 131, 253, 236, 259, 24);

    caption(w.LabelTextColor, window, 424, 66, 110, 20, true);
    placed<QPushButton>(w.CanvasTextColor, window, 548, 65, 68, 21);
    caption(w.LabelBackgroundColor, window, 424, 95, 110, 20, true);
    placed<QPushButton>(w.CanvasBackgroundColor, window, 548, 94, 68, 21);
    caption(w.LabelShadowColor, window, 424, 123, 110, 20, true);
    placed<QPushButton>(w.CanvasShadowColor, window, 548, 123, 68, 21);

    placed<QCheckBox>(w.CheckBoxShadows, window, 436, 178, 160, 20);
    caption(w.LabelOffsetCaption, window, 438, 201, 60, 18);
    slider(w.SliderShadowOffSet, w.LabelShadowOffset, window, 438, 215, 543, 221, 25);
    caption(w.LabelBlurCaption, window, 438, 241, 72, 18);
    slider(w.SliderBlurRadius, w.LabelBlurRadius, window, 438, 254, 543, 260, 25);

    placed<QCheckBox>(w.CheckBoxFileName, window, 649, 64, 105, 20);
    placed<QCheckBox>(w.CheckBoxFileSize, window, 649, 94, 105, 20);
    placed<QCheckBox>(w.CheckBoxDuration, window, 649, 124, 105, 20);
    placed<QCheckBox>(w.CheckBoxResolution, window, 757, 64, 111, 20);
    placed<QCheckBox>(w.CheckBoxVideoCodec, window, 757, 94, 111, 20);
    placed<QCheckBox>(w.CheckBoxAudioCodec, window, 757, 124, 111, 20);

    caption(w.LabelImageFormat, window, 646, 183, 89, 20, true);
    placed<QComboBox>(w.PopupMenuImageFormat, window, 748, 181, 111, 24);

    placed<QPushButton>(w.PushButtonCreate, window, 20, 295, 106, 24);
    caption(w.LabelCreateFile, window, 138, 297, 49, 20, true);
    window->fileField = placed<QLineEdit>(w.TextFieldFile, window, 199, 295, 569, 22);
    window->setButton = placed<QPushButton>(w.PushButtonSet, window, 780, 295, 80, 24);
    auto* bar = new QProgressBar(window);
    bar->setObjectName(w.ProgressBarCreator.name());
    bar->setGeometry(20, 296, 740, 20);
    (new ControlBinding(w.ProgressBarCreator, { bar }, [&w, bar](ControlChange) {
        bar->setRange(0, w.ProgressBarCreator.Maximum());
        bar->setValue(w.ProgressBarCreator.Value());
    }))->refresh();
    window->progress = bar;
    window->cancel = placed<QPushButton>(w.PushButtonCancelSheet, window, 780, 294, 80, 24);

    auto* canvas = new PreviewCanvas(w, window);
    canvas->setGeometry(0, 328, 880, 522);
    window->canvas = canvas;
    return window;
}

void registerViews() { WindowViews::registerView(QStringLiteral("WindowSheetCreator"), make); }

} // namespace SheetCreatorView
