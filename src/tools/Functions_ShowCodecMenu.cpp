#include "tools/Functions_ShowCodecMenu.h"

#include "codecsetup/CodecMenuRows.h"
#include "codecsetup/Functions_CodecMenu.h"
#include "codecsetup/SetMOVSettingsAudio.h"
#include "codecsetup/setCodecWindows.h"
#include "core/ApplicationLog.h"
#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/ContainerDetails.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowMediaInfo.h"
#include "forms/tools/WindowMerging.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "platform/ShellWords.h"
#include "presets/Functions_UserPresetsLoad.h"
#include "tools/BatchListActions.h"
#include "tools/UserPresetSaving.h"
#include "tools/WindowWizzard.h"

#include <QFileInfo>

namespace Functions {

namespace {

    using CodecMenuRows::Steps;

    MainWindowForm& mainWindow() { return FormWindow::instance<MainWindowForm>(); }

    // Every step works on the item selected at that moment.
    void ensureVideoStream()
    {
        const BatchItem item = selectedItem();
        if (item && !checkIfAlreadyAdded(QStringLiteral("Video"), false))
            item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    }

    void runRow(const CodecMenuRows::Row& row)
    {
        CloseAllWindows();
        if (row.steps == Steps::AudioOnly) {
            UserPresets_Load(row.presetName, 1);
            row.audioOnlySetup();
            mainWindow().populateSettingsListbox();
            return;
        }
        ensureVideoStream();
        if (row.steps == Steps::PresetFirst)
            UserPresets_Load(row.presetName, 1);
        setCodecWindows::setWindow(row.containerKey, 0);
        if (!row.codecKey.isEmpty()) {
            setCodecWindows::SetMOVSettingsVideo(row.codecKey, false);
            setCodecWindows::SetMOVSettingsAudio(row.codecKey);
        }
        if (row.steps != Steps::PresetFirst)
            UserPresets_Load(row.presetName, 1);
        if (row.steps == Steps::VideoWithWizard && Preferences::shared().PrefShowPassthruWizard)
            FormWindow::instance<WindowWizzard>().InitialiseWizard(true);
        mainWindow().populateSettingsListbox();
    }

    // A user preset is found by its menu name; a file saved as
    // "preset <name>.prf" is listed as <name> and found under that name too.
    QString userPresetFileName(const QString& menuText)
    {
        if (findPresetFile(menuText, 0).isEmpty()) {
            const QString prefixed = QStringLiteral("preset ") + menuText;
            if (!findPresetFile(prefixed, 0).isEmpty())
                return prefixed;
        }
        return menuText;
    }

    void runUserPreset(const QString& menuText)
    {
        if (const BatchItem item = selectedItem())
            item->EncodePresetLoadMethode = 0;
        UserPresets_Load(userPresetFileName(menuText), 0);
        if (const BatchItem item = selectedItem())
            setCodecWindows::setWindow(item->EncodeContainer, 1);
        mainWindow().populateSettingsListbox();
    }

    void finish(const QString& menuText)
    {
        Properties::dontChange = false;
        if (const BatchItem item = selectedItem())
            item->EncodePresetName = menuText;
        PreferencesFile::Preferences_Save();
        MainWindowForm& main = mainWindow();
        main.updateCells();
        updateStatusDetailDisplay(Properties::selectedBatch);
        main.CanvasPreset.Invalidate();
    }

    // The container and built-in preset that the merge gives a source
    // extension, and the output extension it keeps.
    struct SourceFormat {
        const char* extension;
        const char* containerKey;
        const char* presetName;
        const char* outputExtension; // null: the preset's
    };

    // clang-format off
    constexpr SourceFormat kSourceFormats[] = {
        { "mp4", "MP4", "MP4 Container [.mp4]", nullptr },
        { "m4v", "MP4", "MP4 Container [.mp4]", nullptr },
        { "mov", "MOV", "MOV Container [.mov]", nullptr },
        { "mkv", "MKV", "MATROSKA Container [.mkv]", nullptr },
        { "avi", "AVI", "AVI Container [.avi]", nullptr },
        { "mpg", "MPEG", "MPEG Container [.mpg]", nullptr },
        { "ts", "MPEG TS", "MPEG TS Container [.ts]", nullptr },
        { "ps", "MPEG PS", "MPEG PS Container [.ps]", nullptr },
        { "m2ts", "AVCHD", "AVCHD Container [.m2ts]", nullptr },
        { "vob", "VOB", "VOB Container [.vob]", nullptr },
        { "mxf", "MXF", "MXF Container [.mxf]", nullptr },
        { "webm", "WEBM", "WEBM Container [.webm]", nullptr },
        { "gxf", "GXF", "GXF Container [.gxf]", nullptr },
        { "flv", "FLV", "FLV Container [.flv]", nullptr },
        { "ASF", "ASF", "ASF Container [.asf]", nullptr },
        { "dvr-ms", "ASF", "ASF Container [.asf]", ".dvr-ms" },
        { "wmv", "ASF", "ASF Container [.asf]", ".wmv" },
    };
    // clang-format on

    void PushButton1_Pressed()
    {
        const BatchItem item = selectedItem();
        if (!item || mainWindow().ClickedRow == -1 || item->isConverting())
            return;
        WindowMediaInfo::ReadMediaFile(ShellWords::escape(item->sourcePath.path()), false);
    }

    void MergingSameFormatAsSource_ValueChanged()
    {
        WindowMerging& merging = FormWindow::instance<WindowMerging>();
        merging.HUDButtonStartMakeISO1111.setEnabled(!merging.MergingSameFormatAsSource.value());
        checkContainerSettings();
    }

    // "Choose Format": the menu for the first item, whose preset name the
    // window then shows.
    void HUDButtonStartMakeISO1111_Pressed()
    {
        WindowMerging& merging = FormWindow::instance<WindowMerging>();
        Properties::selectedBatch = 0;
        Show_Codec_Menu(0, merging.HUDButtonStartMakeISO1111.Left(), merging.HUDButtonStartMakeISO1111.Top());
        if (!Properties::batchList.isEmpty())
            merging.mergePresetLabel.setText(Properties::batchList.first()->EncodePresetName);
    }

} // namespace

bool Show_Codec_Menu(Integer relativeToWindow, Integer x, Integer y)
{
    if (!selectedItem())
        return false;
    if (const std::optional<QString> chosen = Show_Base_Codec_Menu(relativeToWindow, x, y))
        applyCodecMenuChoice(*chosen);
    return false;
}

bool applyCodecMenuChoice(const QString& menuText)
{
    const BatchItem item = selectedItem();
    if (!item)
        return false;
    const CodecMenuRows::Row* row = CodecMenuRows::find(menuText);
    // Without its preset file a row would leave the item with a new
    // container set up over codecs it has not got.
    if (row && findPresetFile(row->presetName, 1).isEmpty()) {
        const QString message = QStringLiteral("The preset \"%1\" is not installed.").arg(menuText);
        ApplicationLog::addEntry(message);
        DialogService::message(message);
        return false;
    }
    // Record the choice.
    item->EncodePreset = menuText;
    Properties::dontChange = true;
    item->EncodePresetLoadMethode = 1;
    if (row)
        runRow(*row);
    else
        runUserPreset(menuText);
    finish(menuText);
    return true;
}

bool checkContainerSettings()
{
    if (!FormWindow::instance<WindowMerging>().MergingSameFormatAsSource.value() || Properties::batchList.isEmpty())
        return true;
    const BatchItem first = Properties::batchList.first();
    if (first->sourcePath.isAbsent())
        return true;
    const QString extension = QFileInfo(first->sourcePath.path()).suffix();
    if (TextRules::equals(extension, first->EncodeContainer))
        return true;
    Properties::selectedBatch = 0;
    for (const SourceFormat& format : kSourceFormats) {
        if (!TextRules::equals(extension, QString::fromLatin1(format.extension)))
            continue;
        setCodecWindows::setWindow(QString::fromLatin1(format.containerKey), 0);
        UserPresets_Load(QString::fromLatin1(format.presetName), 1);
        mainWindow().populateSettingsListbox();
        if (format.outputExtension)
            first->EncodeFileExtension = QString::fromLatin1(format.outputExtension);
        break;
    }
    return true;
}

void installCodecMenuHooks()
{
    MainWindowForm& main = mainWindow();
    main.Show_Codec_Menu = [](Integer mode, Integer x, Integer y) { Show_Codec_Menu(mode, x, y); };
    main.PushButton3.setChangeHandler(&UserPresetSaving::PushButton3_Pressed);
    main.PushButton1.setChangeHandler(&PushButton1_Pressed);
    FormWindow::instance<ContainerDetails>().Show_Codec_Menu
        = [](Integer mode, Integer x, Integer y) { Show_Codec_Menu(mode, x, y); };
    BatchListActions::Show_Codec_Menu = [](int screenX, int screenY) { Show_Codec_Menu(0, screenX, screenY); };
    WindowMerging& merging = FormWindow::instance<WindowMerging>();
    merging.MergingSameFormatAsSource.setChangeHandler(&MergingSameFormatAsSource_ValueChanged);
    merging.HUDButtonStartMakeISO1111.setChangeHandler(&HUDButtonStartMakeISO1111_Pressed);
}

} // namespace Functions
