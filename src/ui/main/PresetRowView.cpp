#include "ui/main/PresetRowView.h"

#include "forms/kit/ImagesArray.h"
#include "tools/UserPresetSaving.h"

#include <QPainter>
#include <QPushButton>

namespace {

// The row's left edge in the window's design coordinates.
constexpr int kRowLeft = 1078;
constexpr int kRowTop = 112;

// The save picture of the current appearance, at (3, 3) in its natural size;
// the button under it takes the pointer.
class SavePictureCanvas : public QWidget {
public:
    explicit SavePictureCanvas(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("Canvas16"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(1318 - kRowLeft, 113 - kRowTop, 22, 22);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QImage picture = ImagesArray::pictureOf("SaveAs");
        if (picture.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(3, 3), picture.size() / picture.devicePixelRatio()), picture);
    }
};

} // namespace

PresetRowView::PresetRowView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PresetRow"));
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("PushButton3"));
    m_save->setToolTip(QStringLiteral("Save User preset"));
    m_save->setFocusPolicy(Qt::NoFocus);
    m_save->setGeometry(1316 - kRowLeft, 112 - kRowTop, 26, 21);
    new SavePictureCanvas(this);
    connect(m_save, &QPushButton::clicked, this, [] { UserPresetSaving::PushButton3_Pressed(); });
}
