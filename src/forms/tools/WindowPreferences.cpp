#include "forms/tools/WindowPreferences.h"

#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "core/PreferencesHooks.h"
#include "core/MainWindowState.h"
#include "forms/kit/DialogService.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowFFmpegManager.h"
#include "forms/tools/WindowSheetCreator.h"
#include "forms/tools/UpdateCheck.h"
#include "model/Properties.h"
#include "platform/OutsidePlayers.h"
#include "platform/Paths.h"
#include "platform/SystemActions.h"
#include "platform/SystemInformation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

MainWindowForm& mainWindow() { return FormWindow::instance<MainWindowForm>(); }

// The colour set's effect on the main window: its colours for the
// appearance in use, the thick list's row height ("Color set Classic" has
// lower rows) and the cells drawn anew.
void applyColourSet()
{
    MainWindowForm& window = mainWindow();
    window.SetColors(Properties::AppearanceMode == 0);
    MainWindowState& state = MainWindowState::shared();
    state.NSTableViewThickRowHeight = Preferences::shared().PrefBatchColorSet == 5 ? 166 : 170;
    state.NSTableViewThickIntercellSpacing = 0;
    window.updateCells();
}

void applyUpdateFrequency()
{
    mainWindow().ProgressUpdateTimer.setPeriod(
        MainWindowForm::progressPeriodMs(Preferences::shared().PrefUpdateFrequency));
}

// A file the preset list may delete: a ".prf" file right in the preset folder.
bool isUserPresetFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.fileName().endsWith(QStringLiteral(".prf"), Qt::CaseInsensitive))
        return false;
    const QString folder = QFileInfo(Paths::applicationDataFolder()).canonicalFilePath();
    return !folder.isEmpty() && file.canonicalPath() == folder;
}

} // namespace

WindowPreferences::WindowPreferences()
    : SettingsWindow(QStringLiteral("WindowPreferences"))
{
    setTitle(QStringLiteral("Preferences"));
    ResizeWindow(kWidth, kHeight);
    buildPages();

    RadioButton::makeGroup({ &RadioButtonAppearanceLight, &RadioButtonAppearanceDark });
    RadioButtonAppearanceLight.setValue(true);
    RadioButtonAppearanceLight.setChangeHandler([this] { RadioButtonAppearanceLight_Action(); });
    RadioButtonAppearanceDark.setChangeHandler([this] { RadioButtonAppearanceDark_Action(); });
    PrefBatchColorSet.setChangeHandler([this] { PrefBatchColorSet_Change(); });
    PrefUpdateFrequency.setChangeHandler([this] { PrefUpdateFrequency_Change(); });
    PrefClearLogAfterQuitting.setChangeHandler([this] { PrefClearLogAfterQuitting_Action(); });
    Prefffplaysettings.setChangeHandler([this] { Prefffplaysettings_Change(); });
    PrefUpdateFeedAddress.setChangeHandler([this] { PrefUpdateFeedAddress_Change(); });
    PrefUpdateFeedAddress.focusLostHandler = [this] { PrefUpdateFeedAddress_LostFocus(); };
    PrefUpdateFeedAddress.setPlaceholder(QStringLiteral("https://"));

    {
        // Design values: nothing is stored while they are set.
        DontChangeGuard guard;
        PrefCoreSelecting.setRows(
            { QStringLiteral("FFmpeg default use of CPU Cores"), QStringLiteral("Use all available CPU Cores") });
        PrefCoreSelecting.setSelectedRowIndex(0);
    }
    // The field shows the width; there is nothing to type into it.
    PrefffPlayWidth.setReadOnly(true);
    PrefOutputFolder.setReadOnly(true);
    PrefSubFolderName.setPlaceholder(QStringLiteral("Enter Sub Folder Name"));
    PrefProbeSize.setPlaceholder(QStringLiteral("Default is 50"));
    PrefProbeSize.setMask(QStringLiteral("#######"));
    PrefAnalyzeduration.setPlaceholder(QStringLiteral("Default is 100"));
    PrefAnalyzeduration.setMask(QStringLiteral("#######"));
    // Seven digits at most: a typed text of anything else is refused.
    const auto digits = [](const QString& text) {
        if (text.size() > 7)
            return false;
        for (const QChar c : text) {
            if (!c.isDigit())
                return false;
        }
        return true;
    };
    PrefProbeSize.setTypingRule(digits);
    PrefAnalyzeduration.setTypingRule(digits);

    Button1.setChangeHandler([this] { Button1_Pressed(); });
    PushButton11.setChangeHandler([this] { PushButton11_Action(); });

    UserPresetList.setHeadings({ QStringLiteral("User Preset"), QString() });
    PushButton3.setChangeHandler([this] { PushButton3_Pressed(); });
    PushButton4.setChangeHandler([this] { PushButton4_Pressed(); });

    PushButton10.setCaption(QStringLiteral("Reset Settings"));
    PushButton10.setChangeHandler([this] { PushButton10_Pressed(); });

    // Shown again, the window shows what is stored now.
    m_shownObserver = addObserver([this](FormWindowChange change) {
        if (change == FormWindowChange::Shown && shown())
            loadFromPreferences();
    });
}

WindowPreferences::~WindowPreferences() = default;

void WindowPreferences::Event_Open()
{
    // One row per processor the system reports, after the two design rows.
    for (int cores = 1; cores <= SystemInformation::processorCount(); ++cores)
        PrefCoreSelecting.addRow(QStringLiteral("Use %1 Cores").arg(cores));
    PrefPreviewPlayer_Open();
    loadFromPreferences();
}

// ---- Loading ----------------------------------------------------------------

void WindowPreferences::loadFromPreferences()
{
    Preferences& prefs = Preferences::shared();
    // The appearance and the output folder are the program's; the stored
    // copies follow them.
    prefs.RadioButtonAppearanceLight = Properties::AppearanceMode == 0;
    prefs.RadioButtonAppearanceDark = Properties::AppearanceMode != 0;
    if (!Properties::OutputPath.isAbsent())
        prefs.PrefOutputFolder = QDir::toNativeSeparators(Properties::OutputPath.path());

    DontChangeGuard guard;
    for (const PageTable& table : pageTables()) {
        for (const PageRow& row : table.rows) {
            if (!row.field.isSet())
                continue;
            Control* found = FormWindow::control(row.name());
            const QVariant value = fieldValue(row.field);
            if (found && value.isValid())
                assign(*found, row.kind, value);
        }
    }
}

// ---- General page -----------------------------------------------------------

void WindowPreferences::applyAppearance(bool light)
{
    const Integer mode = light ? 0 : 1;
    Preferences& prefs = Preferences::shared();
    prefs.RadioButtonAppearanceLight = light;
    prefs.RadioButtonAppearanceDark = !light;
    // Loading shows the mode; only the user's choice changes it.
    if (Properties::dontChange || Properties::AppearanceMode == mode)
        return;
    Properties::AppearanceMode = mode;
    // The colours for the new look; the views follow them (every window's
    // palette with them).
    MainWindowForm& window = mainWindow();
    window.SetColors(light);
    window.updateCells();
}

void WindowPreferences::RadioButtonAppearanceLight_Action() { applyAppearance(true); }

void WindowPreferences::RadioButtonAppearanceDark_Action() { applyAppearance(false); }

void WindowPreferences::PrefBatchColorSet_Change()
{
    if (Properties::dontChange)
        return;
    Preferences::shared().PrefBatchColorSet = PrefBatchColorSet.SelectedRowIndex();
    applyColourSet();
}

void WindowPreferences::PrefUpdateFrequency_Change()
{
    if (Properties::dontChange || PrefUpdateFrequency.SelectedRowIndex() < 0)
        return;
    Preferences::shared().PrefUpdateFrequency = PrefUpdateFrequency.SelectedRowIndex();
    applyUpdateFrequency();
}

void WindowPreferences::PrefClearLogAfterQuitting_Action()
{
    if (Properties::dontChange)
        return;
    Preferences::shared().PrefClearLogAfterQuitting = PrefClearLogAfterQuitting.state();
    Properties::PrefClearLogAfterQuittingCache = PrefClearLogAfterQuitting.state();
}

void WindowPreferences::Prefffplaysettings_Change()
{
    // Row 0 "Original" keeps the picture's size; the width then means nothing.
    PrefffPlayWidth.setEnabled(Prefffplaysettings.SelectedRowIndex() != 0);
    if (!Properties::dontChange)
        Preferences::shared().Prefffplaysettings = Prefffplaysettings.SelectedRowIndex();
}

const QString WindowPreferences::kFeedAddressRefused = QStringLiteral(
    "The update feed address must be an HTTPS address (https://...).\n\n"
    "Kivoset checks for updates over encrypted connections only. The address was not taken.");

void WindowPreferences::PrefUpdateFeedAddress_Change()
{
    if (Properties::dontChange)
        return;
    // Taken as typed once it is one to ask; a half-typed address waits.
    const QString address = PrefUpdateFeedAddress.text().trimmed();
    if (address.isEmpty() || UpdateCheck::allowedAddress(address))
        Preferences::shared().PrefUpdateFeedAddress = address;
}

void WindowPreferences::PrefUpdateFeedAddress_LostFocus()
{
    const QString address = PrefUpdateFeedAddress.text().trimmed();
    if (address.isEmpty() || UpdateCheck::allowedAddress(address))
        return;
    DialogService::message(kFeedAddressRefused);
    DontChangeGuard guard;
    PrefUpdateFeedAddress.setText(Preferences::shared().PrefUpdateFeedAddress);
}

void WindowPreferences::PrefPreviewPlayer_Open()
{
    PrefPreviewPlayer.setRowVisible(kPlayerQuickTime, false);
    PrefPreviewPlayer.setRowVisible(kPlayerIINA, false);
    const QString vlc = OutsidePlayers::programPath(QString(), u"vlc");
    const QString mpv = OutsidePlayers::programPath(QString(), u"mpv");
    PrefPreviewPlayer.setRowEnabled(kPlayerVLC, !vlc.isEmpty());
    PrefPreviewPlayer.setRowEnabled(kPlayerMPV, !mpv.isEmpty());
    Properties::vlcFolder = vlc.isEmpty() ? FileRef() : FileRef(vlc);
    Properties::MPVFolder = mpv.isEmpty() ? FileRef() : FileRef(mpv);
}

// ---- Converting page --------------------------------------------------------

void WindowPreferences::Button1_Pressed()
{
    FileChooserRequest request;
    request.kind = FileChooserKind::Folder;
    request.title = QStringLiteral("Destination Folder");
    request.message = QStringLiteral("Choose Destination Folder");
    request.prompt = QStringLiteral("Select");
    request.initialFolder = Paths::moviesFolder();
    const QString chosen = DialogService::chooseFile(request);
    if (chosen.isEmpty())
        return;
    const QFileInfo folder(chosen);
    if (!folder.isDir() || !folder.isWritable()) {
        MessageDialogRequest warning;
        warning.icon = DialogIcon::Caution;
        warning.message = folder.absoluteFilePath() + QStringLiteral("/\r\ryou do not have writting permission for this folder");
        DialogService::current().showDialog(warning);
        return;
    }
    const QString path = folder.absoluteFilePath();
    Properties::OutputPath = FileRef(path);
    Preferences::shared().PrefOutputFolder = QDir::toNativeSeparators(path);
    {
        DontChangeGuard guard;
        PrefOutputFolder.setText(QDir::toNativeSeparators(path));
    }
    if (!Properties::batchList.isEmpty())
        DialogService::message(QStringLiteral("The new destination folder will be used for newly added batch "
                                              "files.\n\nThe current batch file(s) will use the previous "
                                              "destination folder."));
}

void WindowPreferences::PushButton11_Action()
{
    WindowSheetCreator& sheets = FormWindow::instance<WindowSheetCreator>();
    sheets.PushButtonCreate.setVisible(false);
    sheets.PushButtonSet.setVisible(false);
    sheets.TextFieldFile.setVisible(false);
    sheets.LabelCreateFile.setVisible(false);
    sheets.ProgressBarCreator.setVisible(false);
    sheets.show();
}

// ---- Preset Manager page ----------------------------------------------------

bool WindowPreferences::LoadUserPresetsintoList()
{
    const QDir folder(Paths::applicationDataFolder());
    const QFileInfoList entries = folder.entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    if (entries.size() < 2)
        return false;
    std::vector<ListBox::NewRow> rows;
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().endsWith(QStringLiteral(".prf"), Qt::CaseInsensitive))
            rows.push_back({ { entry.fileName(), entry.absoluteFilePath() }, {} });
    }
    UserPresetList.replaceRows(std::move(rows));
    return false;
}

void WindowPreferences::removeSelectedPresets()
{
    for (int row = UserPresetList.rowCount() - 1; row >= 0; --row) {
        if (!UserPresetList.Selected(row))
            continue;
        // Only a preset file of the preset folder goes; a row naming anything
        // else loses its row and nothing more.
        const QString path = UserPresetList.cellText(row, 1);
        if (isUserPresetFile(path))
            QFile::remove(path);
        UserPresetList.removeRow(row);
        Properties::presetmenuCache = 0;
    }
}

void WindowPreferences::PushButton3_Pressed() { SystemActions::current().openFolder(Paths::applicationDataFolder()); }

void WindowPreferences::PushButton4_Pressed() { removeSelectedPresets(); }

bool WindowPreferences::UserPresetList_KeyDown(QChar key)
{
    if (key == QChar(8) || key == QChar(127))
        removeSelectedPresets();
    return false;
}

// ---- Sidebar ----------------------------------------------------------------

Canvas& WindowPreferences::entry(int index)
{
    Canvas* entries[] { &CanvasGeneral, &CanvasGeneral1, &CanvasGeneral2, &CanvasGeneral3 };
    return *entries[std::clamp(index, 0, kEntryCount - 1)];
}

QString WindowPreferences::entryCaption(int index)
{
    static const QStringList captions { QStringLiteral("General"), QStringLiteral("Converting"),
        QStringLiteral("Preset Manager"), QStringLiteral("FFmpeg Manager") };
    return captions.value(index);
}

QString WindowPreferences::entryIcon(int index)
{
    static const QStringList icons { QStringLiteral("prefgeneral32"), QStringLiteral("prefconvert32"),
        QStringLiteral("prefpresets32"), QStringLiteral("prefmanager32") };
    return icons.value(index);
}

bool WindowPreferences::entryHighlighted(int index) const
{
    if (index == kFFmpegManagerEntry)
        return ActivePane == 3;
    return ActivePane != 3 && PagePanel1.panelIndex() == index;
}

bool WindowPreferences::entryMouseDown(int index)
{
    if (index == kFFmpegManagerEntry) {
        ActivePane = 3;
        refreshButtons();
    }
    return true;
}

void WindowPreferences::entryMouseUp(int index)
{
    if (index != kFFmpegManagerEntry) {
        PagePanel1.setPanelIndex(index);
        refreshButtons();
        if (index == kPresetManagerPage)
            LoadUserPresetsintoList();
        return;
    }
    WindowFFmpegManager::showForProgramInUse();
    ActivePane = 0;
    refreshButtons();
}

void WindowPreferences::refreshButtons()
{
    for (int index = 0; index < kEntryCount; ++index)
        entry(index).Invalidate();
}

// ---- Reset and closing ------------------------------------------------------

void WindowPreferences::PushButton10_Pressed()
{
    const QString file = PreferencesFile::filePath();
    if (QFileInfo::exists(file) && !QFile::remove(file))
        QFile::remove(file);
    Properties::preferencesReset = true;
    DialogService::message(QStringLiteral("All settings are now reset.\n\nPlease Quit Kivoset and restart."));
    dontsave = true;
    close();
}

bool WindowPreferences::Event_CancelClose(bool appQuitting)
{
    if (appQuitting)
        return false;
    if (dontsave) {
        dontsave = false;
        hide();
        return true;
    }
    // After a reset nothing writes the file back from this window: the next
    // start begins with the default settings.
    if (!Properties::preferencesReset)
        PreferencesFile::Preferences_Save();
    hide();
    if (FormWindow::hasInstance<WindowSheetCreator>())
        FormWindow::instance<WindowSheetCreator>().hide();
    return true;
}

bool WindowPreferences::saveAtQuit()
{
    if (Properties::preferencesReset)
        return false;
    return PreferencesFile::Preferences_Save();
}

void WindowPreferences::installHooks()
{
    PreferencesHooks& hooks = PreferencesHooks::shared();
    hooks.PrefUpdateFrequencyChanged = [] { applyUpdateFrequency(); };
    hooks.PrefBatchColorSetChanged = [] { applyColourSet(); };
    // The window, when it exists, shows the loaded row and its effect.
    hooks.PrefffplaysettingsChanged = [] {
        if (FormWindow::hasInstance<WindowPreferences>())
            FormWindow::instance<WindowPreferences>().loadFromPreferences();
    };
}
