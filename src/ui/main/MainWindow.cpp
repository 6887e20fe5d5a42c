#include "ui/main/MainWindow.h"

#include "core/FileTypes.h"
#include "forms/kit/Kleuren.h"
#include "forms/main/MainWindowForm.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/BoundWidgets.h"
#include "ui/kit/ControlBinding.h"
#include "ui/kit/FormBinding.h"
#include "ui/main/MainToolbarView.h"
#include "ui/main/MainWindowCanvases.h"
#include "ui/main/AddSectionButtonsView.h"
#include "ui/main/PresetRowView.h"
#include "ui/main/DetailsPane.h"
#include "forms/main/ContainerDetails.h"
#include "forms/main/DropZonePage.h"
#include "ui/main/BatchListModel.h"
#include "ui/main/BatchListView.h"
#include "ui/main/DropZonePageView.h"
#include "ui/main/PresetRowView.h"
#include "ui/main/SettingsSidebarView.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

const char* const kSlotNames[] = { "BatchListThickSlot", "BatchListThinSlot", "DetailsPaneSlot", "SettingsSidebarSlot",
    "AddSectionButtonsSlot", "OptionSearchSlot", "PresetRowSlot", "DropZonesSlot" };

// Lays `content` over the whole of `page`, inside the margins, whatever size
// the page gets later (a page of a stack is sized only when it first shows).
void fillWith(QWidget* page, QWidget* content, const QMargins& margins = {})
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    if (content)
        layout->addWidget(content);
}

// An empty place that lays its one child over its whole area.
QWidget* makeSlot(const char* name, QWidget* parent)
{
    auto* place = new QWidget(parent);
    place->setObjectName(QLatin1String(name));
    fillWith(place, nullptr);
    return place;
}

// The opacity of a widget follows its control's AlphaValue with a short
// animation. A fading canvas paints itself fainter; any other widget gets an
// opacity effect that is switched off at full opacity.
void followAlpha(Control& control, QWidget* widget)
{
    QObject* target = widget;
    const char* property = "paintOpacity";
    QGraphicsOpacityEffect* effect = nullptr;
    if (!qobject_cast<FadingCanvas*>(widget)) {
        effect = new QGraphicsOpacityEffect(widget);
        effect->setEnabled(control.AlphaValue() < 1.0);
        widget->setGraphicsEffect(effect);
        target = effect;
        property = "opacity";
    }
    target->setProperty(property, control.AlphaValue());
    auto* animation = new QPropertyAnimation(target, property, target);
    animation->setDuration(250);
    if (effect) {
        QObject::connect(animation, &QPropertyAnimation::finished, effect, [effect, widget] {
            if (effect->opacity() < 1.0)
                return;
            effect->setEnabled(false);
            // What was made or changed under the effect while it faded (the
            // sidebar's rows of a new selection) reaches the X screen only
            // when each widget asks for its own paint again.
            for (QWidget* child : widget->findChildren<QWidget*>())
                child->update();
        });
    }
    QPointer<QObject> guard(target);
    new ControlBinding(control, { widget }, [&control, guard, effect, property, animation](ControlChange change) {
        if (change != ControlChange::Appearance || !guard)
            return;
        const double target = control.AlphaValue();
        const double now = guard->property(property).toDouble();
        if (qFuzzyCompare(now, target) && animation->state() != QAbstractAnimation::Running)
            return;
        animation->stop();
        if (effect)
            effect->setEnabled(true);
        animation->setStartValue(now);
        animation->setEndValue(target);
        animation->start();
    });
}

// Puts a widget at the control's place, in the coordinates of a parent that
// stands at `origin` in the window.
void placeAt(QWidget* widget, const Control& control, QPoint origin)
{
    widget->setGeometry(int(control.Left()) - origin.x(), int(control.Top()) - origin.y(), int(control.Width()),
        int(control.Height()));
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_form(FormWindow::instance<MainWindowForm>())
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Kivoset"));
    setAcceptDrops(true);
    build();
    resize(int(MainWindowForm::kDesignWidth), int(MainWindowForm::kDesignHeight) + m_toolbar->sizeHint().height());
    // The palette in use follows the appearance the form chooses.
    Kleuren::appearanceChanged = [](bool light) { AppearancePalette::apply(light); };
    // The window is shown and hidden with its form.
    m_formObserver = m_form.addObserver([this](FormWindowChange change) {
        if (change == FormWindowChange::Destroyed)
            m_formAlive = false;
        else if (change == FormWindowChange::Shown && isVisible() != m_form.shown())
            setVisible(m_form.shown());
    });
}

MainWindow::~MainWindow()
{
    Kleuren::appearanceChanged = nullptr;
    if (!m_formAlive)
        return;
    m_form.removeObserver(m_formObserver);
    m_form.removeCellObserver(m_cellObserver);
    m_form.ToolTipMethode = nullptr;
    m_form.contentScreenOrigin = nullptr;
}

QWidget* MainWindow::slot(Slot which) const { return m_slots.value(int(which)); }

void MainWindow::setSlotWidget(Slot which, QWidget* view)
{
    QWidget* place = slot(which);
    if (!place || !view)
        return;
    while (QLayoutItem* item = place->layout()->takeAt(0)) {
        if (QWidget* old = item->widget())
            old->deleteLater();
        delete item;
    }
    view->setParent(place);
    place->layout()->addWidget(view);
    view->show();
}

void MainWindow::build()
{
    MainWindowForm& f = m_form;

    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("myToolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    MainToolbarView::build(m_toolbar, f.myToolbar);

    // The content area is the window of the design: 1350 × 702 at the start,
    // never smaller than the form's minimum.
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("MainWindowCentral"));
    m_content->setMinimumSize(int(MainWindowForm::kMinimumWidth), int(MainWindowForm::kMinimumHeight));
    m_content->installEventFilter(this);
    setCentralWidget(m_content);
    for (const char* name : kSlotNames)
        m_slots << makeSlot(name, m_content);

    // Left: the main page panel.
    auto* mainPages = new QStackedWidget(m_content);
    mainPages->setObjectName(QStringLiteral("PagePanelMainWindow"));
    auto* batchPage = new QWidget(mainPages);
    auto* homePage = new QWidget(mainPages);
    homePage->setObjectName(QStringLiteral("Canvas1"));
    mainPages->addWidget(batchPage);
    mainPages->addWidget(homePage);
    mainPages->addWidget(new QWidget(mainPages));
    mainPages->addWidget(new QWidget(mainPages));
    auto* zonesPage = new QWidget(mainPages);
    mainPages->addWidget(zonesPage);
    FormBinding::bind(f.PagePanelMainWindow, mainPages);
    followAlpha(f.PagePanelMainWindow, mainPages);

    auto* batchArea = new QStackedWidget(batchPage);
    batchArea->setObjectName(QStringLiteral("PagePanelListboxMergingISO"));
    auto* tablesPage = new QWidget(batchArea);
    batchArea->addWidget(tablesPage);
    batchArea->addWidget(new QWidget(batchArea));
    batchArea->addWidget(new QWidget(batchArea));
    auto* imagesPage = new QWidget(batchArea);
    batchArea->addWidget(imagesPage);
    fillWith(imagesPage, new ImagesToMovieCanvas(imagesPage));
    fillWith(batchPage, batchArea);
    FormBinding::bind(f.PagePanelListboxMergingISO, batchArea);

    auto* tables = new QStackedWidget(tablesPage);
    tables->setObjectName(QStringLiteral("PagePanelThickAndThin"));
    tables->setFocusPolicy(Qt::NoFocus);
    slot(Slot::BatchListThick)->setParent(tables);
    slot(Slot::BatchListThin)->setParent(tables);
    tables->addWidget(slot(Slot::BatchListThick));
    tables->addWidget(slot(Slot::BatchListThin));
    FormBinding::bind(f.PagePanelThickAndThin, tables);
    followAlpha(f.PagePanelThickAndThin, tables);
    auto* splitter = new SplitterBar(f.CanvasHorizontalSplitter, tablesPage);
    slot(Slot::DetailsPane)->setParent(tablesPage);

    // The batch list: one model, the thick and the thin rows.
    auto* batchModel = new BatchListModel(this);
    setSlotWidget(Slot::BatchListThick, new BatchListView(BatchListActions::Table::Thick, batchModel));
    setSlotWidget(Slot::BatchListThin, new BatchListView(BatchListActions::Table::Thin, batchModel));

    // The settings sidebar: the rows' widgets come from the sidebar's maker.
    setSlotWidget(Slot::SettingsSidebar, new SettingsSidebarView(f.filterStackView));
    setSlotWidget(Slot::AddSectionButtons, new AddSectionButtonsView(f));
    setSlotWidget(Slot::PresetRow, new PresetRowView(f));
    f.contentScreenOrigin = [this] { return m_content->mapToGlobal(QPoint(0, 0)); };
    setSlotWidget(Slot::DetailsPane, new DetailsPane(FormWindow::instance<ContainerDetails>()));
    setSlotWidget(Slot::DropZones, new DropZonePageView(DropZonePage::shared()));

    auto* home = new HomeScreenCanvas(f, homePage);
    followAlpha(f.frontscreenCanvas1, home);
    fillWith(zonesPage, slot(Slot::DropZones), QMargins(7, 30, 7, 0));

    // Right: the column with its page panel and the status strip.
    auto* column = new BackdropCanvas(m_content);
    auto* rightPages = new QStackedWidget(column);
    rightPages->setObjectName(QStringLiteral("PagePanelRight"));
    QList<QWidget*> right;
    for (int i = 0; i < 6; ++i) {
        right << new QWidget(rightPages);
        rightPages->addWidget(right.last());
    }
    FormBinding::bind(f.PagePanelRight, rightPages);
    followAlpha(f.PagePanelRight, rightPages);
    auto* welcome = new WelcomeCanvas(right[0]);
    for (Slot s : { Slot::OptionSearch, Slot::AddSectionButtons, Slot::PresetRow, Slot::SettingsSidebar })
        slot(s)->setParent(right[1]);
    QList<QWidget*> squares;
    for (int n = 1; n <= 8; ++n) {
        auto* square = new ProgressSquare(right[2]);
        square->setObjectName(QStringLiteral("CanvasProgress%1").arg(n));
        followAlpha(f.CanvasProgress(n), square);
        squares << square;
    }
    auto makeLabel = [](Label& control, QWidget* parent) {
        auto* label = BoundWidgets::label(control, parent, Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFont(MainWindowCanvases::textFont(14, QFont::Light));
        return label;
    };
    const auto makeButton = &BoundWidgets::button;
    QLabel* label1 = makeLabel(f.Label1, right[3]);
    QPushButton* button1 = makeButton(f.PushButton1, right[3]);
    QPushButton* button2 = makeButton(f.PushButton2, right[3]);
    QLabel* installLabel = makeLabel(f.LabelInstallFFmpeg, right[4]);
    QPushButton* installButton = makeButton(f.PushButtonInstallFFmpeg, right[4]);
    auto* select = new SelectItemCanvas(right[5]);

    auto* counter = BoundWidgets::label(f.filecountLabel, column, Qt::AlignRight | Qt::AlignVCenter);
    counter->setFont(MainWindowCanvases::textFont(13));
    // The import's bar has no maximum: it shows that work goes on.
    QProgressBar* busy = BoundWidgets::progress(f.ImportProgressBar, column);
    auto* cancel = makeButton(f.PushButtonCancelImport, column);
    cancel->setFont(MainWindowCanvases::textFont(10));

    // The compact-or-full toggle sits in the toolbar.
    auto* toggle = new QWidget(m_toolbar);
    toggle->setObjectName(QStringLiteral("PushButtonTBThickThin"));
    auto* toggleLayout = new QHBoxLayout(toggle);
    toggleLayout->setContentsMargins(0, 0, 0, 0);
    toggleLayout->setSpacing(0);
    QList<QToolButton*> segments;
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(toggle);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setText(i == 0 ? QStringLiteral("Full") : QStringLiteral("Compact"));
        b->setToolTip(QStringLiteral("Show batch view as compact or full."));
        toggleLayout->addWidget(b);
        segments << b;
        connect(b, &QToolButton::clicked, this, [this, i] {
            m_form.PushButtonTBThickThin.setSelectedSegmentIndex(i);
            m_form.PushButtonTBThickThin_Action(i);
        });
    }
    auto* toggleBinding = new ControlBinding(f.PushButtonTBThickThin, { toggle }, [&f, segments](ControlChange) {
        for (int i = 0; i < segments.size(); ++i)
            segments[i]->setChecked(f.PushButtonTBThickThin.selectedSegmentIndex() == i);
    });
    toggleBinding->refresh();
    m_toolbar->addWidget(toggle);

    f.ToolTipMethode = [](const QString& text) { QToolTip::showText(QCursor::pos(), text); };

    // Every place that the form computes.
    auto placeAll = [=, this] {
        MainWindowForm& g = m_form;
        const int width = m_content->width();
        const int height = m_content->height();
        const int columnLeft = width - int(MainWindowForm::kRightColumnWidth);
        mainPages->setGeometry(0, 0, columnLeft, height);
        const QPoint areaOrigin(int(g.PagePanelListboxMergingISO.Left()), int(g.PagePanelListboxMergingISO.Top()));
        placeAt(tables, g.PagePanelThickAndThin, areaOrigin);
        placeAt(splitter, g.CanvasHorizontalSplitter, areaOrigin);
        placeAt(slot(Slot::DetailsPane), g.ContainerDetails1, areaOrigin);
        placeAt(home, g.frontscreenCanvas1, QPoint(int(g.PagePanelMainWindow.Left()), int(g.PagePanelMainWindow.Top())));

        column->setGeometry(columnLeft, 0, int(MainWindowForm::kRightColumnWidth), height);
        const QPoint columnOrigin(int(g.Canvas16Transparant.Left()), 0);
        placeAt(rightPages, g.PagePanelRight, columnOrigin);
        placeAt(counter, g.filecountLabel, columnOrigin);
        // Right-aligned, it may use the column's whole width to its left:
        // "5 Files  0 Queued  1 Encoding" is wider than its designed box.
        counter->setGeometry(QRect(QPoint(8, counter->y()), counter->geometry().bottomRight()));
        placeAt(busy, g.ImportProgressBar, columnOrigin);
        placeAt(cancel, g.PushButtonCancelImport, columnOrigin);
        const QPoint pageOrigin(int(g.PagePanelRight.Left()), int(g.PagePanelRight.Top()));
        placeAt(welcome, g.Canvas15RightIntroCanvas, pageOrigin);
        placeAt(select, g.Canvas15, pageOrigin);
        placeAt(label1, g.Label1, pageOrigin);
        placeAt(button1, g.PushButton1, pageOrigin);
        placeAt(button2, g.PushButton2, pageOrigin);
        placeAt(installLabel, g.LabelInstallFFmpeg, pageOrigin);
        placeAt(installButton, g.PushButtonInstallFFmpeg, pageOrigin);
        for (int n = 1; n <= 8; ++n)
            placeAt(squares[n - 1], g.CanvasProgress(n), pageOrigin);
        // The item settings page: the search field, the add-section buttons,
        // the preset row, and the sidebar below them down to the strip.
        const int pageLeft = int(g.PagePanelRight.Left());
        slot(Slot::OptionSearch)->setGeometry(1082 - 1070, 12 - 9, 259, 22);
        slot(Slot::AddSectionButtons)->setGeometry(1078 - 1070, 39 - 9, 266, 70);
        slot(Slot::PresetRow)->setGeometry(1078 - 1070, 112 - 9, 264, 23);
        // Its size comes from the page, never from the stack's own size: the
        // sidebar's view sizes the stack to itself, and reading that back
        // kept the view at whatever size it had before it was first placed
        // (wider than the page, where it did not show at all).
        const int sidebarLeft = int(g.filterStackView.Left()) - pageLeft;
        const int sidebarTop = int(g.filterStackView.Top()) - pageOrigin.y();
        slot(Slot::SettingsSidebar)
            ->setGeometry(sidebarLeft, sidebarTop, std::max(0, int(g.PagePanelRight.Width()) - sidebarLeft),
                std::max(0, int(g.PagePanelRight.Height()) - sidebarTop));
    };
    m_placeAll = placeAll;
    // A control that moves places them all again; it shows or hides only its
    // own widget (hiding the details pane must never hide the window's
    // content).
    const std::pair<Control*, QWidget*> placed[] = { { &f.frontscreenCanvas1, home },
        { &f.CanvasHorizontalSplitter, splitter }, { &f.ContainerDetails1, slot(Slot::DetailsPane) },
        { &f.PagePanelThickAndThin, tables }, { &f.CanvasProgress1, squares[0] } };
    for (const auto& [control, widget] : placed)
        new ControlBinding(*control, { widget }, [this](ControlChange change) {
            if (change == ControlChange::Appearance)
                this->placeAll();
        });
    m_cellObserver = f.addCellObserver([this](int) {
        for (Slot s : { Slot::BatchListThick, Slot::BatchListThin })
            slot(s)->update();
    });
}

void MainWindow::placeAll()
{
    if (m_placeAll)
        m_placeAll();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content && event->type() == QEvent::Resize) {
        m_form.Event_Resizing(m_content->width(), m_content->height());
        m_form.Event_Resized(m_content->width(), m_content->height());
        placeAll();
    }
    return QMainWindow::eventFilter(watched, event);
}

namespace {

// The dropped files that the window takes, in drag order.
QList<FileRef> droppedFiles(const QMimeData* data)
{
    QList<FileRef> files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && FileTypes1::admits(url.toLocalFile()))
            files << FileRef(url.toLocalFile());
    }
    return files;
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedFiles(event->mimeData()).isEmpty())
        return;
    m_form.Event_DragEnter();
    event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

void MainWindow::dragLeaveEvent(QDragLeaveEvent*) { m_form.Event_DragExit(); }

void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<FileRef> files = droppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    m_form.Event_DropObject(files);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing goes through the form, which may refuse it.
    if (m_form.Event_CancelClose())
        event->ignore();
    else
        event->accept();
}
