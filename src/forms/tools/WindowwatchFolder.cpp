#include "forms/tools/WindowwatchFolder.h"

#include "core/ApplicationLog.h"
#include "core/Preferences.h"
#include "core/UnattendedRun.h"
#include "forms/kit/DialogService.h"
#include "platform/FolderWatcher.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

// The kinds of file a watched folder takes: audio, video, stills, preset and
// subtitle files, each as a dot and its extension.
const QString& extensionList()
{
    static const QString list = QStringLiteral(
        ".prf.flv.mov.dv.vob.3gp.mkv.mka.mod.3g2.mtv.roq.gsm.mj2.mpc.mp4.m4v.mpe.mpeg.mpg.m1s.m1v.m1a.m75.m15.mp2.mpm."
        "mpv.mpa.m4a.m4b.m4r.mp3.swa.aac.adts.wav.bwf.flac.ogg.ac3.eac3.mp1.ape.wv.dca.ea3.mpc.mlp.sox.r3d.ogm.aiff.aif."
        "aifc"
        ".cdda.mm.m2t.m2ts.ts.tod.mts.swf.nuv.pva.nsv.mvi.mlp.flic.fli.avs.flc.mxf.dvd.divx.xvid.h264.h265.hevc.264.265."
        "smk.qcp.oma.sox.ogm.ogv.trp.webm.rm.r3d.vdr.evo.gxf.cavs.rmvb.dvr-ms.amv.avi.wtv.wmv.wma.wm.asf.wvx.wmx.wax.asx"
        ".wmv.wma.wm.asf.ass.wvx.wmx.wax.asx.mpe.mpeg.mpg.m1s.m1v.m1a.m75.m15.mp2.mpm.mpv.mpa.caf.str.pss.m4s.dav.drc."
        "gifv.mng.yuv.m4p.svi.f4a.f4b.360.w64"
        ".avi.mp4.m4v.mpeg.mkv.mka.dv.divx.xvid.mov.sgi.mpg.mjpeg.ts.ps.m2ts.vob.mxf.webm.gfx.flv.ogg.3gp.ogv.asf.rm.cavs."
        "amv.mtv.h264.h265.m2v.mts.wmv.gif.png.bmp.jpg.jpeg.tif.tiff.ogm.mp3.aac.m4a.wav.pcm.wma.flac.alac.dts.dpx.thd."
        "aax.pvr.braw.opus.dtshd.xvag.avif.dsf.exr.m4b.");
    return list;
}

bool takenKind(const QFileInfo& file)
{
    const QString extension = file.suffix();
    return !extension.isEmpty() && extensionList().contains(extension, Qt::CaseInsensitive);
}

qint64 clockNow() { return WindowwatchFolder::now ? WindowwatchFolder::now() : QDateTime::currentMSecsSinceEpoch(); }

} // namespace

// ---- One watched folder ----

watchfolderClass::watchfolderClass() = default;
watchfolderClass::~watchfolderClass() = default;

void watchfolderClass::WatchFolderSetup(
    const QString& folder, std::function<void()> changed, std::function<void()> vanished)
{
    volumetoWatch = folder;
    m_watcher = std::make_unique<FolderWatcher>(folder, std::move(changed), std::move(vanished));
    WatchFolderisEnable = true;
}

void watchfolderClass::WatchFolderStop() { m_watcher.reset(); }

bool watchfolderClass::WatchFolderisRunning() const { return m_watcher && m_watcher->running(); }

// ---- The window ----

WindowwatchFolder::WindowwatchFolder()
    : FormWindow(QStringLiteral("WindowwatchFolder"))
{
    ResizeWindow(600, 286);
    Label1.setText(QStringLiteral("Kivoset Watch Folders"));
    Label2.setText(QStringLiteral("Add Folders"));
    CheckBox1.setCaption(QStringLiteral("Hide Kivoset"));
    CheckBox2.setCaption(QStringLiteral("Hide Dock Icon"));
    PushButton6.setCaption(QStringLiteral("Clear Log"));
    WatchFolderLogArea.setReadOnly(true);
    ListboxWatchFolders.setHeadings({ QStringLiteral("Folder"), QStringLiteral("Preset") });

    PrefEnableWatchFolder.setChangeHandler([this] { switchChanged(); });
    TimerWatchFolder.setChangeHandler([this] { TimerWatchFolder_Action(); });
    CheckBox1.setChangeHandler([this] {
        if (showMainWindow)
            showMainWindow(!CheckBox1.value());
    });
    // "Hide Dock Icon": the main window hides and a tray icon brings it back
    // (the view keeps the icon); without a tray the box stays off.
    CheckBox2.setChangeHandler([this] {
        if (showMainWindow && trayAvailable)
            showMainWindow(!CheckBox2.value());
    });
    PushButton6.setChangeHandler([this] {
        WatchFolderLogArea.setText(QString());
        DialogService::message(QStringLiteral("Watch Folder log is now cleared!"));
    });
}

WindowwatchFolder::~WindowwatchFolder() { WatchFolderList::setWatchedFolders({}); }

void WindowwatchFolder::Event_Open()
{
    CheckBox2.setEnabled(trayAvailable);
    LabelTrayNote.setText(trayAvailable ? QString()
                                        : QStringLiteral("No system tray here: the main window cannot be hidden "
                                                         "to a tray icon."));
    LabelTrayNote.setVisible(!trayAvailable);
    loadWatchFolder();
}

bool WindowwatchFolder::loadWatchFolder()
{
    bool logFound = false;
    const QString log = WatchFolderList::loadLog(&logFound);
    if (logFound)
        WatchFolderLogArea.setText(log);
    const QList<WatchFolderList::Folder> folders = WatchFolderList::load();
    if (folders.isEmpty())
        return false;
    watchFolderItem.clear();
    for (const WatchFolderList::Folder& stored : folders) {
        auto folder = std::make_shared<watchfolderClass>();
        folder->volumetoWatch = stored.path;
        folder->WatchFolderPreset = stored.preset;
        folder->WatchFolderisEnable = stored.enabled;
        watchFolderItem << folder;
        if (folder->WatchFolderisEnable)
            setupFolder(*folder);
    }
    refreshRows();
    publishFolders();
    return true;
}

bool WindowwatchFolder::saveWatchFolder()
{
    QList<WatchFolderList::Folder> folders;
    for (const auto& folder : watchFolderItem)
        folders << WatchFolderList::Folder { folder->volumetoWatch, folder->WatchFolderPreset, folder->WatchFolderisEnable };
    QString error;
    if (!WatchFolderList::save(folders, WatchFolderLogArea.text(), &error)) {
        ApplicationLog::addEntry(QStringLiteral("The watch folders could not be saved : ") + error);
        return false;
    }
    return true;
}

void WindowwatchFolder::stopWatching()
{
    TimerWatchFolder.setRunMode(TimerMode::Off);
    for (const auto& folder : watchFolderItem)
        folder->WatchFolderStop();
}

void WindowwatchFolder::setupFolder(watchfolderClass& folder)
{
    watchfolderClass* target = &folder;
    folder.WatchFolderSetup(
        folder.volumetoWatch,
        [this, target] { scanFolder(*target); },
        [this, target] {
            const QString line = QStringLiteral("The watch folder ") + target->volumetoWatch
                + QStringLiteral(" is gone: it is skipped.");
            addLogLine(line);
            ApplicationLog::addEntry(line);
        });
}

void WindowwatchFolder::refreshRows()
{
    std::vector<ListBox::NewRow> rows;
    for (const auto& folder : watchFolderItem)
        rows.push_back({ { folder->volumetoWatch, QStringLiteral("Encode to ") + folder->WatchFolderPreset },
            folder->WatchFolderisEnable });
    const int selected = ListboxWatchFolders.SelectedRowIndex();
    ListboxWatchFolders.replaceRows(std::move(rows));
    if (selected >= 0 && selected < ListboxWatchFolders.rowCount())
        ListboxWatchFolders.setSelectedRowIndex(selected);
}

void WindowwatchFolder::publishFolders()
{
    QStringList folders;
    for (const auto& folder : watchFolderItem)
        folders << folder->volumetoWatch;
    WatchFolderList::setWatchedFolders(folders);
}

void WindowwatchFolder::addLogLine(const QString& line) { WatchFolderLogArea.appendText(line + u'\n'); }

// ---- The switch and the close question ----

void WindowwatchFolder::switchChanged()
{
    if (m_settingSwitch)
        return;
    Preferences::shared().PrefEnableWatchFolder = PrefEnableWatchFolder.state();
    if (!PrefEnableWatchFolder.state()) {
        TimerWatchFolder.setRunMode(TimerMode::Off);
        return;
    }
    if (watchFolderItem.isEmpty()) {
        DialogService::message(
            QStringLiteral("There are no watch folders.\n\nPlease add at least one folder to watch."));
        m_settingSwitch = true;
        PrefEnableWatchFolder.setState(false);
        m_settingSwitch = false;
        Preferences::shared().PrefEnableWatchFolder = false;
        return;
    }
    TimerWatchFolder.setRunMode(TimerMode::Single);
}

bool WindowwatchFolder::closeRequested(bool)
{
    if (TimerWatchFolder.RunMode() != TimerMode::Off) {
        MessageDialogRequest request;
        request.icon = DialogIcon::Caution;
        request.message = QStringLiteral(
            "Watchfolder is enabled! Closing the Watchfolder window will disable scanning selected folders.");
        request.actionCaption = QStringLiteral("Close and Disable Watchfolder.");
        request.alternateVisible = true;
        request.alternateCaption = QStringLiteral("Do not close");
        const DialogButton answer = DialogService::current().showDialog(request);
        if (answer == DialogButton::Alternate)
            return true;
        if (answer == DialogButton::Action)
            PrefEnableWatchFolder.setState(false);
    }
    if ((CheckBox1.value() || CheckBox2.value()) && showMainWindow)
        showMainWindow(true);
    saveWatchFolder();
    return false;
}

// ---- Folders ----

void WindowwatchFolder::Canvas6_MouseUp()
{
    FileChooserRequest request;
    request.kind = FileChooserKind::Folder;
    request.title = QStringLiteral("Set Watch Folder");
    request.message = QStringLiteral("Folder");
    request.prompt = QStringLiteral("Select Folder To Watch");
    request.initialFolder = Paths::moviesFolder();
    const QString chosen = DialogService::chooseFile(request);
    if (!chosen.isEmpty())
        addFolder(chosen);
}

bool WindowwatchFolder::addFolder(const QString& chosen)
{
    const QFileInfo info(chosen);
    if (!info.isDir())
        return false;
    const QString folder = QDir::cleanPath(info.absoluteFilePath());
    if (!info.isWritable()) {
        MessageDialogRequest request;
        request.icon = DialogIcon::Caution;
        request.message = folder + QStringLiteral("/\r\ryou do not have writting permission for this folder");
        DialogService::current().showDialog(request);
        return false;
    }
    const QDir dir(folder);
    if (dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size() >= 2) {
        DialogService::message(QStringLiteral("This folder is not empty.\n\nFirst remove all files from the folder."));
        return false;
    }
    for (const auto& watched : watchFolderItem) {
        if (QString::compare(watched->volumetoWatch, folder, Qt::CaseInsensitive) == 0) {
            DialogService::message(folder + QStringLiteral(" already added as a Watchfolder"));
            return false;
        }
    }
    // An output folder inside it would make the folder convert its own
    // outputs: the outputs then go to the output folder instead, so that
    // one may not lie inside the new folder either (checked at each start).
    auto entry = std::make_shared<watchfolderClass>();
    entry->volumetoWatch = folder;
    entry->WatchFolderPreset = QStringLiteral("MOV Container [.mov]");
    watchFolderItem << entry;
    setupFolder(*entry);
    refreshRows();
    publishFolders();
    return true;
}

void WindowwatchFolder::Canvas7_MouseUp()
{
    const int row = ListboxWatchFolders.SelectedRowIndex();
    if (row < 0 || row >= watchFolderItem.size())
        return;
    if (watchFolderItem.at(row)->WatchFolderisEnable)
        watchFolderItem.at(row)->WatchFolderStop();
    watchFolderItem.removeAt(row);
    ListboxWatchFolders.removeRow(row);
    publishFolders();
}

void WindowwatchFolder::ListboxWatchFolders_CellClick(int row, int x, int width)
{
    if (row < 0 || row >= watchFolderItem.size())
        return;
    watchfolderClass& folder = *watchFolderItem.at(row);
    if (x >= 1 && x <= 22) {
        folder.WatchFolderisEnable = !folder.WatchFolderisEnable;
        if (folder.WatchFolderisEnable)
            setupFolder(folder);
        else
            folder.WatchFolderStop();
        ListboxWatchFolders.setRowTag(row, folder.WatchFolderisEnable);
    }
    if (x > width - 65 && x < width)
        selectPreset(row);
}

void WindowwatchFolder::selectPreset(int row)
{
    if (row < 0 || row >= watchFolderItem.size() || !chooseMenuEntry)
        return;
    const std::optional<QString> entry = chooseMenuEntry();
    if (!entry || entry->isEmpty())
        return;
    // The name is kept as the menu shows it and resolved at each hand-over,
    // so a user preset changed later is used as it is then.
    watchFolderItem.at(row)->WatchFolderPreset = *entry;
    ListboxWatchFolders.setCellText(row, 1, QStringLiteral("Encode to ") + *entry);
}

// ---- Listing and hand-over ----

void WindowwatchFolder::scanFolder(const watchfolderClass& folder)
{
    const QDir dir(folder.volumetoWatch);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    // The files of one walk are listed last to first, as they always were.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        const QFileInfo& file = *it;
        if (file.isSymLink() || !takenKind(file))
            continue;
        const QString path = file.absoluteFilePath();
        auto listed = std::find_if(m_pending.begin(), m_pending.end(),
            [&path](const Pending& p) { return QString::compare(p.path, path, Qt::CaseInsensitive) == 0; });
        if (listed == m_pending.end()) {
            m_pending.append({ path, folder.WatchFolderPreset });
            continue;
        }
        // A handled file that has been replaced under its name is new.
        if (listed->handled && (file.size() != listed->handledSize || file.lastModified() != listed->handledModified)) {
            *listed = Pending { path, folder.WatchFolderPreset };
        }
    }
}

void WindowwatchFolder::TimerWatchFolder_Action()
{
    TimerWatchFolder.setRunMode(TimerMode::Off);
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        Pending& file = m_pending[i];
        if (file.handled)
            continue;
        const QFileInfo info(file.path);
        if (!info.exists())
            continue;
        const qint64 size = info.size();
        const qint64 at = clockNow();
        const bool settled = size > 0 && size == file.checkedSize && at - file.checkedAt >= kSettleMs
            && !FolderWatcher::openForWriting(file.path);
        if (!settled) {
            if (size != file.checkedSize || file.checkedSize < 0) {
                file.checkedSize = size;
                file.checkedAt = at;
            }
            continue;
        }
        const QString path = file.path;
        const QString preset = file.preset;
        WatchFolderLogArea.appendText(logEntry(QDateTime::currentDateTime(), path, preset));
        QString refusal;
        const SendResult result = sendToApp ? sendToApp(path, preset, &refusal) : SendResult::Later;
        Pending& sent = m_pending[i]; // the send may have listed more files
        if (result == SendResult::Later)
            continue;
        sent.handled = true;
        sent.handledSize = size;
        sent.handledModified = info.lastModified();
        if (result == SendResult::Refused) {
            // Once, not at every look.
            addLogLine(QStringLiteral("Not sent: ") + refusal + u'\n');
            UnattendedRun::noteFailure(path, refusal);
        }
    }
    if (PrefEnableWatchFolder.state())
        TimerWatchFolder.setRunMode(TimerMode::Single);
}

QString WindowwatchFolder::logEntry(const QDateTime& when, const QString& path, const QString& preset)
{
    const QLocale locale;
    return locale.toString(when.date(), QLocale::ShortFormat) + u' ' + locale.toString(when.time(), QLocale::ShortFormat)
        + QStringLiteral("  -  ") + path + u'\n' + QStringLiteral("Sent to Kivoset for encoding to ") + preset
        + u'\n' + u'\n';
}
