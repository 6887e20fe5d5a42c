#include "ui/tools/JoinWindowViews.h"

#include "forms/tools/WindowIMT.h"
#include "forms/tools/WindowMakeISO.h"
#include "forms/tools/WindowMerging.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/BoundWidgets.h"
#include "ui/kit/ControlBinding.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/WindowViews.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QWidget>

namespace JoinWindowViews {

namespace {

    QWidget* newSheet(FormWindow& form, int width, int height)
    {
        auto* window = new QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        window->setObjectName(form.className());
        window->setPalette(AppearancePalette::current());
        window->setWindowModality(Qt::WindowModal);
        window->setFixedSize(width, height);
        return window;
    }

    using BoundWidgets::progress;

    QLabel* caption(Label& control, QWidget* parent, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
    {
        return BoundWidgets::label(control, parent, alignment);
    }

    QLabel* heading(Label& control, QWidget* parent)
    {
        auto* label = caption(control, parent, Qt::AlignLeft | Qt::AlignVCenter);
        QFont font = label->font();
        font.setPointSize(18);
        label->setFont(font);
        return label;
    }

    // Buttons keep their own width whatever shows beside them.
    QPushButton* button(PushButton& control, QWidget* parent)
    {
        auto* widget = BoundWidgets::make<QPushButton>(control, parent);
        widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        widget->setMinimumWidth(110);
        return widget;
    }

    // A field that takes up to `digits` digits.
    QLineEdit* digitsField(TextField& field, QWidget* parent, int digits)
    {
        auto* edit = BoundWidgets::make<QLineEdit>(field, parent);
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,%1}|NA").arg(digits)), edit));
        return edit;
    }

} // namespace

QWidget* makeImagesToMovie(FormWindow& form)
{
    auto& w = static_cast<WindowIMT&>(form);
    QWidget* window = newSheet(form, 746, 278);
    window->setWindowTitle(w.title());
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->addWidget(heading(w.Label7, window));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->addWidget(caption(w.Label3, window), 0, 0);
    grid->addWidget(digitsField(w.ImageSourceStart, window, 8), 0, 1);
    grid->addWidget(caption(w.Label2, window), 0, 2);
    grid->addWidget(BoundWidgets::make<QComboBox>(w.ImageSourceFrameDuration, window), 0, 3);
    grid->addWidget(caption(w.Label4, window), 1, 0);
    grid->addWidget(digitsField(w.ImageSourceEnd, window, 9), 1, 1);
    grid->addWidget(BoundWidgets::make<QCheckBox>(w.ImageSourceLoop, window), 1, 3);
    grid->addWidget(caption(w.Label6, window), 2, 0);
    grid->addWidget(BoundWidgets::make<QComboBox>(w.ImageSourceFPS, window), 2, 1);
    grid->addWidget(BoundWidgets::make<QCheckBox>(w.ImageSourceTransparancy, window), 2, 3);
    grid->addWidget(caption(w.Label5, window), 3, 0);
    grid->addWidget(BoundWidgets::make<QComboBox>(w.ImageSourceLength, window), 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = BoundWidgets::make<QPushButton>(w.imageStartButton1, window);
    auto* start = BoundWidgets::make<QPushButton>(w.imageStartButton, window);
    start->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(start);
    layout->addLayout(buttons);
    return window;
}

QWidget* makeMerging(FormWindow& form)
{
    auto& w = static_cast<WindowMerging&>(form);
    QWidget* window = newSheet(form, 748, 428);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->addWidget(heading(w.Label1, window));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    const std::pair<Label*, Label*> facts[] = { { &w.StartText391112, &w.mergeFilesLabel },
        { &w.StartText391113, &w.mergeVideoCodecLabel }, { &w.StartText3911, &w.mergerresolutionLabel },
        { &w.StartText39111, &w.mergeFPSLabel }, { &w.StartText3911131, &w.mergeAudioCodecLabel } };
    int row = 0;
    for (const auto& [name, value] : facts) {
        grid->addWidget(caption(*name, window), row, 0);
        grid->addWidget(caption(*value, window, Qt::AlignLeft | Qt::AlignVCenter), row, 1);
        ++row;
    }
    grid->addWidget(caption(w.StartText391111, window), row, 0);
    grid->addWidget(BoundWidgets::make<QComboBox>(w.MergeModeOptions, window), row++, 1);
    grid->addWidget(BoundWidgets::make<QCheckBox>(w.MergingSameFormatAsSource, window), row++, 1);
    grid->addWidget(caption(w.mergePresetLabel, window, Qt::AlignLeft | Qt::AlignVCenter), row++, 1);
    auto* choose = BoundWidgets::make<QPushButton>(w.HUDButtonStartMakeISO1111, window);
    choose->setAutoDefault(false);
    grid->addWidget(choose, row++, 1, Qt::AlignLeft);
    grid->addWidget(BoundWidgets::make<QCheckBox>(w.MergingCopySubtitles, window), row++, 1);
    grid->addWidget(BoundWidgets::make<QCheckBox>(w.MergingCopyAllStreams, window), row++, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(0, 200);
    layout->addLayout(grid);
    layout->addStretch(1);

    auto* running = new QHBoxLayout;
    running->addWidget(caption(w.LabelTimeElapsed, window));
    running->addWidget(progress(w.MergeProgressBar, window), 1);
    running->addWidget(caption(w.LabelTimeLeft, window, Qt::AlignLeft | Qt::AlignVCenter));
    running->addWidget(button(w.HUDButtonStopMakeISO, window));
    layout->addLayout(running);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(caption(w.LabelFileSize, window, Qt::AlignCenter), 1);
    buttons->addStretch(1);
    auto* cancel = button(w.HUDButtonCancelMakeISO, window);
    cancel->setAutoDefault(false);
    auto* start = button(w.HUDButtonStartMakeISO, window);
    start->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(start);
    layout->addLayout(buttons);
    return window;
}

QWidget* makeDiscImage(FormWindow& form)
{
    auto& w = static_cast<WindowMakeISO&>(form);
    QWidget* window = newSheet(form, 748, 428);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(24, 14, 24, 14);
    layout->addWidget(heading(w.Label1, window));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    const std::pair<Label*, Label*> facts[] = { { &w.StartText3911121, &w.mergeFilesLabel1 },
        { &w.StartText3911132, &w.mergeVideoCodecLabel1 }, { &w.StartText391114, &w.mergerresolutionLabel1 },
        { &w.StartText391115, &w.mergeFPSLabel1 }, { &w.StartText39111311, &w.mergeAudioCodecLabel1 } };
    int row = 0;
    for (const auto& [name, value] : facts) {
        grid->addWidget(caption(*name, window), row, 0);
        grid->addWidget(caption(*value, window, Qt::AlignLeft | Qt::AlignVCenter), row, 1);
        ++row;
    }
    const std::pair<Label*, PopupMenu*> options[] = { { &w.StartText39111411, &w.VideoDVDPALNTSC },
        { &w.StartText3911141, &w.VideoDVDSARForce }, { &w.StartText39112, &w.VideoDVDBorders },
        { &w.StartText391, &w.VideoDVDChapters } };
    for (const auto& [name, popup] : options) {
        grid->addWidget(caption(*name, window), row, 0);
        grid->addWidget(BoundWidgets::make<QComboBox>(*popup, window), row++, 1, Qt::AlignLeft);
    }
    grid->addWidget(BoundWidgets::make<QCheckBox>(w.VideoDVDWriting, window), row++, 1);
    grid->addWidget(BoundWidgets::make<QCheckBox>(w.VideoDVDRemoveVOBfiles, window), row++, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(0, 220);
    layout->addLayout(grid);
    auto* place = caption(w.LabelImageFile, window, Qt::AlignLeft | Qt::AlignVCenter);
    place->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(place);
    layout->addStretch(1);

    auto* running = new QHBoxLayout;
    running->addWidget(caption(w.LabelTimeElapsed1, window));
    running->addWidget(progress(w.MakeIsoProgressBar, window), 1);
    running->addWidget(caption(w.LabelTimeLeft1, window, Qt::AlignLeft | Qt::AlignVCenter));
    layout->addLayout(running);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(caption(w.LabelFileSize1, window, Qt::AlignCenter), 1);
    buttons->addStretch(1);
    auto* cancel = button(w.HUDButtonCancelMakeISO1, window);
    cancel->setAutoDefault(false);
    auto* stop = button(w.HUDButtonStopMakeISO1, window);
    auto* start = button(w.HUDButtonStartMakeISO1, window);
    start->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(stop);
    buttons->addWidget(start);
    layout->addLayout(buttons);
    return window;
}

void registerViews()
{
    WindowViews::registerView(QStringLiteral("WindowIMT"), makeImagesToMovie);
    WindowViews::registerView(QStringLiteral("WindowMerging"), makeMerging);
    WindowViews::registerView(QStringLiteral("WindowMakeISO"), makeDiscImage);
}

} // namespace JoinWindowViews
