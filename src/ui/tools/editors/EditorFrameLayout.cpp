#include "ui/tools/editors/EditorFrameLayout.h"

#include "forms/kit/ContainerSlider.h"
#include "ui/kit/ContainerSliderView.h"
#include "ui/kit/ControlBinding.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace EditorFrameLayout {

QHBoxLayout* pictureRow(QWidget* window, QLabel* title, QWidget* canvas, ContainerSlider& slider)
{
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    title->setObjectName(QStringLiteral("LabelTitle"));
    outer->addWidget(title);
    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->setContentsMargins(11, 0, 0, 0);
    left->addWidget(canvas, 1);
    auto* sliderView = new ContainerSliderView(slider, window);
    new ControlBinding(slider, { sliderView }, [](ControlChange) {});
    left->addWidget(sliderView);
    row->addLayout(left, 1);
    auto* line = new QFrame(window);
    line->setObjectName(QStringLiteral("LineRightSide"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    row->addWidget(line);
    outer->addLayout(row, 1);
    return row;
}

} // namespace EditorFrameLayout
