#include "ui/main/AddSectionButtonsView.h"

#include "forms/kit/ImagesArray.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Where the first row starts in the window's design coordinates: the
// buttons keep their places relative to it.
constexpr int kOriginLeft = 1078;
constexpr int kOriginTop = 39;

class ButtonCanvas : public QWidget {
public:
    ButtonCanvas(MainWindowForm& form, const AddButtonPlace& place, QWidget* parent)
        : QWidget(parent)
        , m_form(form)
        , m_place(place)
    {
        setObjectName(QStringLiteral("AddButtonSettings%1").arg(place.number));
        setToolTip(QLatin1String(place.tooltip));
        setGeometry(place.frame.translated(-kOriginLeft, -kOriginTop));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(1.0 - m_form.AddButtons.transparency(m_place.number) / 100.0);
        const QImage icon = ImagesArray::pictureOf(m_place.iconTable);
        if (!icon.isNull())
            painter.drawImage(QRect(m_place.icon, icon.size() / icon.devicePixelRatio()), icon);
        if (m_place.plusSign) {
            const QImage plus = ImagesArray::picture(QStringLiteral("plus_sign22"));
            if (!plus.isNull())
                painter.drawImage(QRect(*m_place.plusSign, QSize(8, 8)), plus);
        }
    }
    void enterEvent(QEnterEvent*) override { m_form.AddButtons.mouseEnter(m_place.number); }
    void leaveEvent(QEvent*) override { m_form.AddButtons.mouseExit(m_place.number); }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_form.AddButtons.mouseDown(m_place.number);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_form.releaseAddButton(m_place.number);
    }

private:
    MainWindowForm& m_form;
    const AddButtonPlace& m_place;
};

} // namespace

AddSectionButtonsView::AddSectionButtonsView(MainWindowForm& form, QWidget* parent)
    : QWidget(parent)
    , m_form(form)
{
    setObjectName(QStringLiteral("AddSectionButtons"));
    for (const AddButtonPlace& place : AddSectionButtons::buttons())
        new ButtonCanvas(form, place, this);
    setMinimumSize(1339 - kOriginLeft, 107 - kOriginTop);
    m_observer = form.AddButtons.addObserver([this](int number) {
        if (QWidget* canvas = button(number))
            canvas->update();
    });
}

AddSectionButtonsView::~AddSectionButtonsView() { m_form.AddButtons.removeObserver(m_observer); }

QWidget* AddSectionButtonsView::button(int number) const
{
    return findChild<QWidget*>(QStringLiteral("AddButtonSettings%1").arg(number), Qt::FindDirectChildrenOnly);
}
