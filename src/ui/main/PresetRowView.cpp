#include "ui/main/PresetRowView.h"

#include "forms/kit/ImagesArray.h"
#include "forms/kit/Kleuren.h"
#include "forms/main/MainWindowForm.h"
#include "ui/kit/BoundWidgets.h"
#include "ui/main/MainWindowCanvases.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// The row's origin on the right-hand page panel: its controls keep their
// places relative to it.
constexpr int kOriginLeft = 1078 - 1070;
constexpr int kOriginTop = 112 - 9;

QRect placeOf(const MainWindowForm& form, const Control& control)
{
    return QRect(int(control.Left() - form.PagePanelRight.Left()) - kOriginLeft,
        int(control.Top() - form.PagePanelRight.Top()) - kOriginTop, int(control.Width()), int(control.Height()));
}

// The preset name over the popup; a press is always taken, the release opens
// the menu.
class PresetCanvas : public QWidget {
public:
    PresetCanvas(MainWindowForm& form, QWidget* parent)
        : QWidget(parent)
        , m_form(form)
    {
        setObjectName(form.CanvasPreset.name());
        setAttribute(Qt::WA_TranslucentBackground);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QString text = m_form.CanvasPresetText();
        if (text.isEmpty())
            return;
        QPainter p(this);
        p.setFont(MainWindowCanvases::textFont(12));
        p.setPen(Kleuren::colorGeneralText);
        p.drawText(10, 12, p.fontMetrics().elidedText(text, Qt::ElideRight, 205));
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_form.CanvasPreset_MouseUp();
    }

private:
    MainWindowForm& m_form;
};

// The save picture over the button; clicks pass through to the button.
class SavePicture : public QWidget {
public:
    explicit SavePicture(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("Canvas16"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QImage& picture = ImagesArray::forAppearance(ImagesArray::SaveAs);
        if (picture.isNull())
            return;
        QPainter p(this);
        p.drawImage(QPoint(3, 3), picture);
    }
};

} // namespace

PresetRowView::PresetRowView(MainWindowForm& form, QWidget* parent)
    : QWidget(parent)
    , m_form(form)
{
    setObjectName(QStringLiteral("PresetRow"));
    auto* popup = BoundWidgets::popup(form.PopupMenu1, this);
    popup->setFocusPolicy(Qt::NoFocus);
    popup->setGeometry(placeOf(form, form.PopupMenu1));
    m_canvas = new PresetCanvas(form, this);
    m_canvas->setGeometry(placeOf(form, form.CanvasPreset));
    auto* save = BoundWidgets::button(form.PushButton3, this);
    save->setFocusPolicy(Qt::NoFocus);
    save->setGeometry(placeOf(form, form.PushButton3));
    save->setToolTip(QStringLiteral("Save User preset"));
    auto* picture = new SavePicture(this);
    picture->setGeometry(placeOf(form, form.Canvas16));

    // The name follows the selection (the sidebar is rebuilt for it) and the
    // item's preset (its cells are redrawn).
    m_canvasObserver = form.CanvasPreset.addObserver([this](ControlChange change) {
        if (change == ControlChange::Destroyed)
            m_formAlive = false;
        else
            m_canvas->update();
    });
    m_sidebarObserver = form.filterStackView.addObserver([this](ControlChange) { m_canvas->update(); });
    m_cellObserver = form.addCellObserver([this](int) { m_canvas->update(); });
}

PresetRowView::~PresetRowView()
{
    if (!m_formAlive)
        return;
    m_form.CanvasPreset.removeObserver(m_canvasObserver);
    m_form.filterStackView.removeObserver(m_sidebarObserver);
    m_form.removeCellObserver(m_cellObserver);
}
