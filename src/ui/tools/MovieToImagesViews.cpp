#include "ui/tools/MovieToImagesViews.h"

#include "forms/tools/WindowExtractSubtitles.h"
#include "forms/tools/WindowMTI.h"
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
#include <QVBoxLayout>
#include <QWidget>

namespace MovieToImagesViews {

namespace {

    QWidget* newDialog(FormWindow& form, int width, int height)
    {
        auto* window = new QWidget(nullptr, Qt::Dialog);
        window->setObjectName(form.className());
        window->setPalette(AppearancePalette::current());
        window->setWindowModality(Qt::ApplicationModal);
        window->resize(width, height);
        return window;
    }

    using BoundWidgets::progress;

    QLabel* label(Label& control, QWidget* parent, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
    {
        return BoundWidgets::label(control, parent, alignment);
    }

} // namespace

QWidget* makeMovieToImages(FormWindow& form)
{
    auto& w = static_cast<WindowMTI&>(form);
    QWidget* window = newDialog(form, 460, 320);
    auto* layout = new QVBoxLayout(window);
    auto* title = label(w.LabelTitle, window, Qt::AlignCenter);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);

    auto* grid = new QGridLayout;
    grid->addWidget(label(w.LabelFormat, window), 0, 0);
    grid->addWidget(BoundWidgets::make<QComboBox>(w.imageFormat, window), 0, 1, 1, 3);
    grid->addWidget(label(w.LabelSize, window), 1, 0);
    grid->addWidget(BoundWidgets::make<QComboBox>(w.imageResolution, window), 1, 1, 1, 3);
    auto* size = new QHBoxLayout;
    size->addWidget(BoundWidgets::make<QLineEdit>(w.imagesWidth, window));
    size->addWidget(label(w.LabelX, window, Qt::AlignCenter));
    size->addWidget(BoundWidgets::make<QLineEdit>(w.imagesHeight, window));
    grid->addLayout(size, 2, 1, 1, 3);
    grid->addWidget(label(w.LabelTimeFrame, window), 3, 0);
    grid->addWidget(BoundWidgets::make<QComboBox>(w.imageFrames, window), 3, 1, 1, 2);
    grid->addWidget(BoundWidgets::make<QLineEdit>(w.imagesFramesSecs, window), 3, 3);
    grid->addWidget(label(w.LabelNumbering, window), 4, 0);
    grid->addWidget(BoundWidgets::make<QComboBox>(w.imageNumbering, window), 4, 1);
    grid->addWidget(BoundWidgets::make<QCheckBox>(w.imagesExportToFolder, window), 4, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(progress(w.MTIProgressBar, window), 1);
    auto* close = BoundWidgets::make<QPushButton>(w.imageStartButton1, window);
    auto* start = BoundWidgets::make<QPushButton>(w.imageStartButton, window);
    start->setDefault(true);
    buttons->addWidget(close);
    buttons->addWidget(start);
    layout->addLayout(buttons);
    return window;
}

QWidget* makeExtractSubtitles(FormWindow& form)
{
    auto& w = static_cast<WindowExtractSubtitles&>(form);
    QWidget* window = newDialog(form, 500, 152);
    window->setFixedSize(500, 152);
    auto* layout = new QVBoxLayout(window);
    auto* grid = new QGridLayout;
    grid->addWidget(label(w.Label1, window), 0, 0);
    grid->addWidget(BoundWidgets::make<QComboBox>(w.ListSubtitlesStreams, window), 0, 1);
    grid->addWidget(label(w.Label2, window), 1, 0);
    auto* format = BoundWidgets::make<QComboBox>(w.ExtractToFormat, window);
    grid->addWidget(format, 1, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(progress(w.ProgressBar1, window), 1);
    auto* cancel = BoundWidgets::make<QPushButton>(w.PushButton2, window);
    auto* extract = BoundWidgets::make<QPushButton>(w.PushButton1, window);
    // Neither button answers Return.
    cancel->setAutoDefault(false);
    extract->setAutoDefault(false);
    buttons->addWidget(cancel);
    buttons->addWidget(extract);
    layout->addLayout(buttons);
    return window;
}

void registerViews()
{
    WindowViews::registerView(QStringLiteral("WindowMTI"), makeMovieToImages);
    WindowViews::registerView(QStringLiteral("WindowExtractSubtitles"), makeExtractSubtitles);
}

} // namespace MovieToImagesViews
