#include "forms/main/MainWindowForm.h"

#include "core/ApplicationLog.h"
#include "forms/main/ContainerDetails.h"
#include "core/MainWindowState.h"
#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "forms/kit/ImagesArray.h"
#include "core/Functions.h"
#include "platform/KeepAwake.h"
#include "platform/Paths.h"
#include "forms/kit/FadeModule.h"
#include "forms/kit/Kleuren.h"
#include "forms/kit/WindowOpeners.h"
#include "forms/main/DropZonePage.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QSize>

#include <algorithm>
#include <QThread>

namespace {

// The toolbar items that ToolbarFadeIn disables in mode 1, and those it
// leaves enabled; "Add" follows its own rule.
const char* const kBatchToolbarItems[] = { "Remove", "Convert", "Tools", "Batch View", "Details View", "Merge",
    "Extract Subtitles", "Images To Movie", "Movie To Images" };
const char* const kToolToolbarItems[]
    = { "Display View", "Analyser", "Metrics", "Droplets", "Watch Folder", "FFmpeg Manager" };

// How a place follows its parent: the edges whose distance to the parent's
// same edge stays fixed.
enum Anchor { L = 1, T = 2, R = 4, B = 8 };

// A change of a parent's place: its left and top move, its size grows.
struct Delta {
    qint64 left = 0, top = 0, width = 0, height = 0;
};

Delta anchored(const Delta& parent, int anchors)
{
    Delta d;
    const bool l = anchors & L, r = anchors & R, t = anchors & T, b = anchors & B;
    d.left = parent.left + (r && !l ? parent.width : 0);
    d.width = l && r ? parent.width : 0;
    d.top = parent.top + (b && !t ? parent.height : 0);
    d.height = t && b ? parent.height : 0;
    return d;
}

void move(Control& c, const Delta& d)
{
    c.setBounds(c.Left() + d.left, c.Top() + d.top, c.Width() + d.width, c.Height() + d.height);
}

} // namespace

MainWindowForm::MainWindowForm()
    : FormWindow(QStringLiteral("MainWindowForm"))
{
    // The preferences keep the page shown.
    PagePanelMainWindow.setChangeHandler(
        [this] { MainWindowState::shared().PagePanelMainWindow = PagePanelMainWindow.panelIndex(); });
    QuitFFmpeg.setChangeHandler([this] { Close(); });
    PushButtonInstallFFmpeg.setCaption(QStringLiteral("Install FFmpeg"));
    PushButtonInstallFFmpeg.setChangeHandler([] { WindowOpeners::addFFmpegBinary(); });
    LabelInstallFFmpeg.setText(
        QStringLiteral("For encoding, manipulating media files you need to install the optional FFmpeg file."));
    Label1.setText(LabelInstallFFmpeg.text());
    PushButton1.setCaption(QStringLiteral("Show Detail Information"));
    PushButton2.setCaption(QStringLiteral("Install FFmpeg"));
    PushButton2.setChangeHandler([] { WindowOpeners::showAddFFmpeg(); });
    filecountLabel.setText(QStringLiteral("No Files"));
    ImportProgressBar.setVisible(false);
    ImportProgressBar.setEnabled(false);
    PushButtonCancelImport.setCaption(QStringLiteral("Cancel"));
    PushButtonCancelImport.setVisible(false);
    PushButtonCancelImport.setChangeHandler([] { Properties::cancelImportingFiles = true; });
    ToolbarItemEnabled.insert(QStringLiteral("Add"), true);
    for (const char* item : kBatchToolbarItems)
        ToolbarItemEnabled.insert(QLatin1String(item), true);
    for (const char* item : kToolToolbarItems)
        ToolbarItemEnabled.insert(QLatin1String(item), true);
    SwitchViewToZoneLater.setChangeHandler([this] { SwitchViewToZone(); });
    timedsavepreferences.setChangeHandler([] { PreferencesFile::Preferences_Save(); });
    // The preferences select the view switches' segments through the state.
    MainWindowState::shared().segmentSelected
        = [this](const QString& label, Integer segment) { myToolbar.SelectSegmentToolbarItem(label, segment); };
    SetImageToolbarItem(QStringLiteral("Convert"), 0, QStringLiteral("TBplay16"));
    SetImageToolbarItem(QStringLiteral("Convert"), 1, QStringLiteral("TBpause16"));
    // The places at the design size 1350 × 702 (left, top, width, height).
    PagePanelMainWindow.setBounds(-2, 0, 1072, 732);
    PagePanelListboxMergingISO.setBounds(-2, 0, 1072, 702);
    PagePanelThickAndThin.setBounds(-2, 0, 1072, 274);
    Canvas16Transparant.setBounds(1070, -22, 280, 726);
    PagePanelRight.setBounds(1070, 9, 280, 654);
    filecountLabel.setBounds(1141, 673, 180, 28);
    ImportProgressBar.setBounds(1141, 660, 180, 25);
    PushButtonCancelImport.setBounds(1078, 673, 51, 21);
    filterStackView.setBounds(1070, 145, 280, 518);
    PopupMenu1.setBounds(1078, 114, 228, 20);
    CanvasPreset.setBounds(1079, 115, 228, 19);
    PushButton3.setBounds(1316, 112, 26, 21);
    Canvas16.setBounds(1318, 113, 22, 22);
    filterStackView.setOrientation(StackView::vertical);
    filterStackView.setItemSpacing(0);
    filterStackView.setShowScroller(true);
    filterStackView.setAutoCollapase(false);
    filterStackView.drawBorder = false;
    filterStackView.borderColor = QColor(191, 191, 191);
    filterStackView.BackgroundColor = QColor(35, 35, 35);
    filterStackView.HasBackgroundColor = false;
    filterStackView.Transparent = true;
    filterStackView.open();
    Canvas15RightIntroCanvas.setBounds(1074, 50, 270, 245);
    Canvas15.setBounds(1070, 29, 280, 584);
    LabelInstallFFmpeg.setBounds(1080, 107, 259, 76);
    Label1.setBounds(1080, 108, 259, 76);
    PushButton1.setBounds(1126, 51, 168, 22);
    PushButton2.setBounds(1126, 188, 168, 22);
    PushButtonInstallFFmpeg.setBounds(1126, 188, 168, 22);
    CanvasProgress8.setBounds(1118, 164, 60, 60);
    CanvasProgress7.setBounds(1118, 226, 60, 60);
    CanvasProgress6.setBounds(1118, 288, 60, 60);
    CanvasProgress5.setBounds(1180, 288, 60, 60);
    CanvasProgress4.setBounds(1242, 288, 60, 60);
    CanvasProgress3.setBounds(1242, 226, 60, 60);
    CanvasProgress2.setBounds(1242, 164, 60, 60);
    CanvasProgress1.setBounds(1180, 164, 60, 60);
    for (int n = 1; n <= 8; ++n)
        CanvasProgress(n).setAlphaValue(0.2);
    frontscreenCanvas1.setBounds(474, 306, 120, 120);
    frontscreenCanvas1.setAlphaValue(0.6);
    Canvas12.setBounds(-2, -1, 1072, 702);
    ContainerDetails1.setBounds(-2, 282, 1073, 420);
    CanvasHorizontalSplitter.setBounds(-2, 274, 1072, 10);

    // The batch page's splitter: the tables above, the details pane below.
    CanvasHorizontalSplitter.DockBefore = true;
    CanvasHorizontalSplitter.DockBeforeSize = 0;
    CanvasHorizontalSplitter.DockAfter = true;
    CanvasHorizontalSplitter.DockAfterSize = 0;
    CanvasHorizontalSplitter.MinBeforeArea = 30;
    CanvasHorizontalSplitter.MinAfterArea = 20;
    // It may rise until the details pane has its full height, where the
    // window opens: the bar is never placed where it cannot move.
    CanvasHorizontalSplitter.MaxAfterArea = 702 - 274;
    CanvasHorizontalSplitter.setPositionBeforeDock(0);
    CanvasHorizontalSplitter.DrawHandles = true;
    CanvasHorizontalSplitter.HandlesColor = QColor(0, 0, 0);
    CanvasHorizontalSplitter.setSplitterColor(QColor(0x92, 0x92, 0x92));
    CanvasHorizontalSplitter.HasBackColor = false;
    CanvasHorizontalSplitter.windowSize = [this] { return QSize(int(m_windowWidth), int(m_windowHeight)); };
    CanvasHorizontalSplitter.Open = [this] {
        CanvasHorizontalSplitter.AddControl(PagePanelThickAndThin, true);
        CanvasHorizontalSplitter.AddControl(ContainerDetails1, false);
    };
    CanvasHorizontalSplitter.open();

    ImportProgressBar.setEnabled(false);
    ImportProgressBar.setVisible(false);
    PushButtonCancelImport.setCaption(QStringLiteral("Cancel"));
    PushButtonCancelImport.setVisible(false);
    PushButtonCancelImport.setChangeHandler([] { Properties::cancelImportingFiles = true; });
    LabelInstallFFmpeg.setEnabled(false);
    LabelInstallFFmpeg.setVisible(false);
    PushButtonTBThickThin.setSegments({ QString(), QString() });
    PushButtonTBThickThin.setSelectedSegmentIndex(0);

    TimerFader.setChangeHandler([this] { TimerFader_Action(); });
    TimerFaderThickThin.setChangeHandler([this] { TimerFaderThickThin_Action(); });
    TimerBlockAnimation.setChangeHandler([this] { TimerBlockAnimation_Action(); });
    HighlightRowLater.setChangeHandler([this] { highlightRow(); });
    ToolTipTimer.setChangeHandler([this] {
        if (ToolTipMethode)
            ToolTipMethode(PendingToolTip);
    });

    // The system is kept awake while the busy animation runs: from the first
    // progress tick with work until the scheduler finds nothing queued or
    // encoding.
    TimerBlockAnimation.addObserver([this](ControlChange change) {
        if (change == ControlChange::Appearance)
            KeepAwake::set(TimerBlockAnimation.RunMode() != TimerMode::Off
                && Preferences::shared().PrefStartEncodingSystemsleeps);
    });
    startUpdateCheck = [] { Functions::CheckUpdate(false); };
    setTitle(QStringLiteral("Kivoset"));

    quitProgram = [](int exitCode) {
        // Only a running program has an event loop to leave.
        if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(exitCode);
    };
}

void MainWindowForm::StartUp()
{
    // The system's appearance only sets the default: the preferences win.
    const bool dark = systemIsDark ? systemIsDark()
                                   : QGuiApplication::instance()
            && QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    if (dark)
        Properties::AppearanceMode = 1;

    const QString movies = Paths::moviesFolder();
    Properties::applyStartupValues(FileRef(movies.isEmpty() ? Paths::desktopFolder() : movies));
    PagePanelMainWindow.setPanelIndex(1);
    Preferences::shared().PrefOutputFolder = Properties::OutputPath.path();

    const bool hadPreferences = QFile::exists(PreferencesFile::filePath());
    PreferencesFile::Preferences_Load();
    ImagesArray::InitialiseImages();
    SetColors(Properties::AppearanceMode == 0);
    Properties::selectedBatch = -1;

    for (const QString& folder : { Paths::ffmpegToolsFolder(), Paths::applicationDataFolder(),
             Paths::dropContainerFolder() })
        QDir().mkpath(folder);

    if (Properties::FFmpegPath.isAbsent()) {
        PushButtonInstallFFmpeg.setEnabled(true);
        PushButtonInstallFFmpeg.setVisible(true);
        LabelInstallFFmpeg.setEnabled(true);
        LabelInstallFFmpeg.setVisible(true);
        PagePanelMainWindow.setPanelIndex(1);
    }

    Properties::iconPicture = QVariant::fromValue(ImagesArray::picture(QStringLiteral("../icons/kivoset")));
    QImage dock(128, 128, QImage::Format_ARGB32_Premultiplied);
    dock.fill(Qt::transparent);
    Properties::DockIconpic = QVariant::fromValue(dock);
    Properties::DockIconmask = QVariant::fromValue(dock);
    Properties::selectedFolderItemCache = FileRef(Paths::desktopFolder());

    if (startUpdateCheck)
        startUpdateCheck();
    updateHomeScreen();

    // The window comes up first, so that the wizard has it behind itself.
    show();
    if (Properties::FFmpegPath.isAbsent() || !hadPreferences) {
        // The rest of the start-up waits until the wizard closes.
        WindowOpeners::runIntroduction([this] { FinishStartUp(); });
        return;
    }
    FinishStartUp();
}

void MainWindowForm::FinishStartUp()
{
    if (StartUpFinished)
        return;
    StartUpFinished = true;
    WindowOpeners::prepareSettingsWindows();
    DropZonePage::shared().InitiateDropZone();
    Functions::initialiseSearchDataBase();
    ApplicationLog::Log_Load();
}

ListBox& MainWindowForm::shownBatchTable()
{
    return PagePanelThickAndThin.panelIndex() == 1 ? NSTableViewThin : NSTableViewThick;
}

int MainWindowForm::progressPeriodMs(Integer updateFrequencyRow)
{
    switch (updateFrequencyRow) {
    case 0:
        return 1000;
    case 2:
        return 250;
    default:
        return 500;
    }
}

void MainWindowForm::updateCells() { m_cellObservers.tell(-1); }

void MainWindowForm::rebuildCell(qsizetype row) { m_cellObservers.tell(int(row)); }

void MainWindowForm::populateBatchListbox()
{
    // Rows are added for the items appended since the last fill; only a list
    // that changed otherwise (items removed or moved) is listed anew. Either
    // way each table tells its observers once.
    const qsizetype count = Properties::batchList.size();
    const qsizetype listed = qsizetype(m_listedItems.size());
    bool appended = listed <= count && NSTableViewThick.rowCount() == listed && NSTableViewThin.rowCount() == listed;
    for (qsizetype i = 0; appended && i < listed; ++i)
        appended = m_listedItems[size_t(i)] == Properties::batchList.at(i).get();
    const qsizetype first = appended ? listed : 0;

    std::vector<ListBox::NewRow> rows;
    rows.reserve(size_t(count - first));
    for (qsizetype i = first; i < count; ++i)
        rows.push_back({ { Properties::batchList.at(i)->sourcePath.name() }, QVariant::fromValue(qint64(i)) });
    if (!appended)
        m_listedItems.clear();
    for (qsizetype i = first; i < count; ++i)
        m_listedItems.push_back(Properties::batchList.at(i).get());
    if (appended && rows.empty()) {
        // The same items: their rows are drawn anew.
        updateStatusDisplay();
        return;
    }
    for (ListBox* table : { &NSTableViewThick, &NSTableViewThin }) {
        if (appended)
            table->appendRows(rows);
        else
            table->replaceRows(rows);
    }
    if (appended && m_countedStatus) {
        // Items just added are neither queued nor encoding: only the number
        // of files changes, and the new rows are drawn as they come.
        showFileCount();
        Functions::updateStatusDetailDisplay(Properties::selectedBatch);
        return;
    }
    updateStatusDisplay();
}

void MainWindowForm::FadeAndChangePanel(Integer page)
{
    FadeModule::FadeOut(PagePanelMainWindow);
    FadeModule::FadeOut(PagePanelRight);
    Properties::changetoPage = page;
    TimerFader.setRunMode(TimerMode::Single);
}

void MainWindowForm::FadeAndSwitchPanel(Integer page)
{
    FadeModule::FadeOut(PagePanelMainWindow);
    Properties::changetoPage = page;
    TimerFader.setRunMode(TimerMode::Single);
}

void MainWindowForm::FadeAndSwitchPanelThickThin(Integer page)
{
    FadeModule::FadeOut(PagePanelThickAndThin);
    Properties::changetoPage = page;
    TimerFaderThickThin.setRunMode(TimerMode::Single);
}

// After a fade: with an ffmpeg program, the batch list brings the item
// settings to the right-hand side and the home screen the welcome page; the
// right side fades in and the cells are redrawn.
void MainWindowForm::rightPageFollows(Integer page)
{
    if (!Properties::FFmpegPath.isAbsent()) {
        if (page == 0 && PagePanelRight.panelIndex() != 1)
            PagePanelRight.setPanelIndex(1);
        else if (page == 1 && PagePanelRight.panelIndex() != 0)
            PagePanelRight.setPanelIndex(0);
    }
    FadeModule::FadeIn(PagePanelRight);
    updateCells();
}

void MainWindowForm::TimerFader_Action()
{
    const Integer page = Properties::changetoPage;
    PagePanelMainWindow.setPanelIndex(int(page));
    FadeModule::FadeIn(PagePanelMainWindow);
    rightPageFollows(page);
}

void MainWindowForm::TimerFaderThickThin_Action()
{
    const Integer page = Properties::changetoPage;
    PagePanelThickAndThin.setPanelIndex(int(page));
    FadeModule::FadeIn(PagePanelThickAndThin);
    // Thick or thin, the batch list shows: the right side follows the main
    // page, never the table's number (thin rows are 1, the home screen's).
    rightPageFollows(PagePanelMainWindow.panelIndex());
}

void MainWindowForm::TimerBlockAnimation_Action()
{
    const int step = int(Properties::animCounter);
    const int lit = step + 1;
    const int previous = step == 0 ? 8 : step;
    if (step == 0) {
        AnimationProgressModule::FadeIn(CanvasProgress(lit));
        AnimationProgressModule::FadeOut(CanvasProgress(previous));
    } else {
        AnimationProgressModule::FadeOut(CanvasProgress(previous));
        AnimationProgressModule::FadeIn(CanvasProgress(lit));
    }
    Properties::animCounter = (step + 1) % 8;
}

Canvas& MainWindowForm::CanvasProgress(int n)
{
    Canvas* squares[] = { &CanvasProgress1, &CanvasProgress2, &CanvasProgress3, &CanvasProgress4, &CanvasProgress5,
        &CanvasProgress6, &CanvasProgress7, &CanvasProgress8 };
    return *squares[std::clamp(n, 1, 8) - 1];
}

void MainWindowForm::PushButtonTBThickThin_Action(int segment)
{
    if (Properties::FFmpegPath.isAbsent()) {
        WindowOpeners::showInstallFFmpegPage();
        return;
    }
    if (segment != 0 && segment != 1)
        return;
    if (PagePanelMainWindow.panelIndex() == 0)
        FadeAndSwitchPanelThickThin(segment);
    Properties::ThickOrThin = segment;
    PreferencesFile::Preferences_Save();
    HighlightRowLater.setRunMode(TimerMode::Single);
}

void MainWindowForm::PushButtonTBThickThin_MouseEnter()
{
    if (PushButtonTBThickThin.enabled())
        showToolTip(QStringLiteral("Show batch view as compact or full."), true);
}

void MainWindowForm::PushButtonTBThickThin_MouseExit() { showToolTip(QString(), false); }

void MainWindowForm::highlightRow()
{
    // Only the table that shows; a row number that names no row selects none.
    if (PagePanelThickAndThin.panelIndex() == 0)
        NSTableViewThick.setListIndex(int(Properties::selectedBatch));
    else if (PagePanelThickAndThin.panelIndex() == 1)
        NSTableViewThin.setListIndex(int(Properties::selectedBatch));
}

void MainWindowForm::showToolTip(const QString& text, bool show)
{
    if (!show) {
        ToolTipTimer.setRunMode(TimerMode::Off);
        return;
    }
    // A pending tip is replaced: one deferred call at a time.
    PendingToolTip = text;
    ToolTipTimer.setRunMode(TimerMode::Single);
}

void MainWindowForm::SetColors(bool light) { Kleuren::SetColors(light, Preferences::shared().PrefBatchColorSet); }

bool MainWindowForm::Event_DragEnter()
{
    if (PagePanelMainWindow.panelIndex() == 1)
        FadeInMedia();
    return true;
}

void MainWindowForm::Event_DragExit()
{
    if (PagePanelMainWindow.panelIndex() == 1)
        FadeOutMedia();
}

void MainWindowForm::Event_DropObject(const QList<FileRef>& items)
{
    if (PagePanelMainWindow.panelIndex() == 4 || items.isEmpty())
        return;
    FadeOutMedia();
    Properties::mouserowDrag = -1;
    if (ProccesDragItem)
        ProccesDragItem(items);
    else
        droppedItems = items;
}

void MainWindowForm::frontscreenCanvas1_MouseUp()
{
    if (!Properties::isImportingFiles && AddFiles)
        AddFiles();
}

qint64 MainWindowForm::ringTop(int square, qint64 rightPanelHeight)
{
    const double third = double(rightPanelHeight) / 3.0;
    switch (square) {
    case 1:
    case 2:
    case 8:
        return qint64(third);
    case 3:
    case 7:
        return qint64(third + 62);
    default:
        return qint64(third + 124);
    }
}

void MainWindowForm::placeProgressRing()
{
    const qint64 h = PagePanelRight.Height();
    for (int n = 1; n <= 8; ++n)
        CanvasProgress(n).setTop(ringTop(n, h));
}

void MainWindowForm::updateHomeScreen()
{
    Canvas& target = frontscreenCanvas1;
    const double w = double(target.Width());
    const double h = double(target.Height());
    const qint64 left = qint64(double(m_windowWidth) * 0.5 - w * 0.5 - 140);
    const qint64 top = qint64(double(m_windowHeight) * 0.5 - h * 0.5 - 10);
    const qint64 side = qint64(double(m_windowHeight) / 3.0);
    target.setBounds(left, top, side, side);
}

void MainWindowForm::moveAnchored(qint64 dw, qint64 dh)
{
    const Delta window { 0, 0, dw, dh };
    // The main page panel and the pages inside it stretch with the window.
    move(PagePanelMainWindow, anchored(window, L | T | R | B));
    move(PagePanelListboxMergingISO, anchored(window, L | T | R | B));
    move(PagePanelThickAndThin, anchored(window, L | T | R | B));
    move(Canvas12, anchored(window, L | T | R | B));
    move(ContainerDetails1, anchored(window, L | R | B));
    move(CanvasHorizontalSplitter, anchored(window, L | R | B));
    move(frontscreenCanvas1, anchored(window, R | B));
    // The right column keeps its width and moves with the right edge.
    const Delta column = anchored(window, T | R | B);
    move(Canvas16Transparant, column);
    move(filecountLabel, anchored(window, R | B));
    move(ImportProgressBar, anchored(window, R | B));
    move(PushButtonCancelImport, anchored(window, R | B));
    move(filterStackView, anchored(window, T | R | B));
    const Delta right = anchored(column, T | R | B);
    move(PagePanelRight, right);
    move(Canvas15RightIntroCanvas, anchored(right, T | R));
    move(Canvas15, anchored(right, L | T | R | B));
    move(LabelInstallFFmpeg, anchored(right, L | T));
    move(PushButtonInstallFFmpeg, anchored(right, T | R));
    move(Label1, anchored(right, L | T));
    move(PushButton1, anchored(right, T | R));
    move(PushButton2, anchored(right, T | R));
    for (Control* c : std::initializer_list<Control*> { &PopupMenu1, &CanvasPreset, &PushButton3, &Canvas16 })
        move(*c, anchored(right, L | T));
    for (int n = 1; n <= 8; ++n)
        move(CanvasProgress(n), anchored(right, L | T));
}

void MainWindowForm::placeForResize(qint64 width, qint64 height)
{
    width = std::max(width, kMinimumWidth);
    height = std::max(height, kMinimumHeight);
    if (width != m_windowWidth || height != m_windowHeight) {
        const qint64 dw = width - m_windowWidth;
        const qint64 dh = height - m_windowHeight;
        m_windowWidth = width;
        m_windowHeight = height;
        moveAnchored(dw, dh);
    }
}

void MainWindowForm::Event_Resizing(qint64 width, qint64 height)
{
    placeForResize(width, height);
    if (PagePanelMainWindow.panelIndex() != 0)
        updateHomeScreen();
    placeProgressRing();
}

void MainWindowForm::Event_Resized(qint64 width, qint64 height)
{
    placeForResize(width, height);
    // Rows are painted by delegates at the table's current width: nothing is
    // cached per row that would need rebuilding; the rows are repainted.
    if (PagePanelMainWindow.panelIndex() == 0)
        updateCells();
    else
        updateHomeScreen();
    placeProgressRing();
}


void MainWindowForm::startOrStopItem(batchObject& item, AfterStop afterStop)
{
    switch (item.currentStatus()) {
    case batchObject::kStatusQueued:
        item.requestStop();
        updateStatusDisplay();
        break;
    case batchObject::kStatusEncoding:
        item.requestStop();
        updateStatusDisplay();
        if (PagePanelRight.panelIndex() != 1)
            PagePanelRight.setPanelIndex(1);
        if (afterStop == AfterStop::RebuildSidebar)
            populateSettingsListbox();
        else
            updateCells();
        break;
    case batchObject::kStatusIdle:
        StartEncodingTimer.setRunMode(TimerMode::Single);
        break;
    default:
        break;
    }
}

void MainWindowForm::updateStatusDisplay()
{
    if (Properties::batchList.isEmpty()) {
        filecountLabel.setText(QStringLiteral("No Files"));
        return;
    }
    m_queuedCount = 0;
    m_encodingCount = 0;
    for (const BatchItem& item : Properties::batchList) {
        m_queuedCount += item->currentStatus() == batchObject::kStatusQueued;
        m_encodingCount += item->isConverting();
    }
    m_countedStatus = true;
    showFileCount();
    updateCells();
    Functions::updateStatusDetailDisplay(Properties::selectedBatch);
}

void MainWindowForm::showFileCount()
{
    const qsizetype count = Properties::batchList.size();
    QString line = QStringLiteral("%1 %2     %3 Queued")
                       .arg(count)
                       .arg(count == 1 ? QStringLiteral("File") : QStringLiteral("Files"))
                       .arg(m_queuedCount);
    if (m_encodingCount > 0)
        line += QStringLiteral("     %1 Encoding").arg(m_encodingCount);
    filecountLabel.setText(line);
}

MainWindowForm::~MainWindowForm() { MainWindowState::shared().segmentSelected = nullptr; }

void MainWindowForm::ToolbarFadeIn(Integer mode, bool withAdd)
{
    for (const char* item : kBatchToolbarItems)
        DisableToolBarItem(QLatin1String(item), mode == 0);
    for (const char* item : kToolToolbarItems)
        DisableToolBarItem(QLatin1String(item), true);
    // The list-view switch needs no batch item.
    PushButtonTBThickThin.setEnabled(true);
    SearchFieldEnabled = mode == 0;
    if (mode != 0)
        DisableToolBarItem(QStringLiteral("Add"), !withAdd);
    else if (withAdd)
        DisableToolBarItem(QStringLiteral("Add"), true);
}

void MainWindowForm::DisableToolBarItem(const QString& label, bool enabled)
{
    ToolbarItemEnabled[label] = enabled;
    myToolbar.DisableToolBarItem(label, enabled);
}

void MainWindowForm::SelectSegmentToolbarItem(const QString& label, Integer segment)
{
    MainWindowState::shared().SelectSegmentToolbarItem(label, segment);
}

void MainWindowForm::SetImageToolbarItem(const QString& label, Integer segment, const QString& picture)
{
    ToolbarItemPictures[label][segment] = picture;
    myToolbar.SetImageToolbarItem(label, segment, picture);
}

bool MainWindowForm::Event_CancelClose(bool appQuitting)
{
    for (const BatchItem& item : Properties::batchList) {
        if (item->isConverting())
            return true;
    }
    if (Properties::isSaving)
        return true;
    if (Properties::PrefClearLogAfterQuittingCache)
        ApplicationLog::Log_Save();
    WindowOpeners::stopPreviewPlayer();
    hide();
    // A quitting program leaves its event loop on its own.
    if (!appQuitting && quitProgram)
        quitProgram(0);
    return false;
}
