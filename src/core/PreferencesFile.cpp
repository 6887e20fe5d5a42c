#include "core/PreferencesFile.h"

#include "core/ApplicationLog.h"
#include "core/AtomicFile.h"
#include "core/IsSavingGuard.h"
#include "core/KeyTextStore.h"
#include "core/MainWindowState.h"
#include "core/Preferences.h"
#include "core/PreferencesHooks.h"
#include "core/TextRules.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <exception>
#include <optional>

namespace PreferencesFile {

namespace {

using KeyTextStore::Document;
using KeyTextStore::Writer;

const QString kDamagedSuffix = QStringLiteral(".damaged");

// The output folder the preferences named, while it is missing and the
// Movies folder stands in for it in this run.
struct OutputFolderStandIn {
    FileRef folder;
    QString chosenShellForm;
};
OutputFolderStandIn& outputFolderStandIn()
{
    static OutputFolderStandIn standIn;
    return standIn;
}

// The container and preset every start begins with, and the fall-back of a
// selection that names nothing or a user preset that has gone.
void applyDefaultSelection()
{
    Properties::CurrentEncodeContainer = QStringLiteral("MOV");
    Properties::CurrentEncodepreset = QStringLiteral("MOV Container [.mov]");
    Properties::CurrentEncodepresetName = QStringLiteral("MOV Container [.mov]");
    Properties::currentEncodeLoadMethode = 1;
}

// A popup's row set from the file: a change runs the popup's effect.
void setRow(Integer& row, Integer value, const std::function<void()>& changed = {})
{
    if (row == value)
        return;
    row = value;
    if (changed)
        changed();
}

Integer numberIn(const QString& value) { return TextRules::integerValue(value); }

QString index(qsizetype i) { return QString::number(i); }

// ---- Writing -------------------------------------------------------------

void writeEncodingAndPrograms(Writer& w, const Preferences& p)
{
    w.addText(QStringLiteral("currentEncodeContainer"), Properties::CurrentEncodeContainer);
    w.addText(QStringLiteral("currentEncodepreset"), Properties::CurrentEncodepreset);
    w.addText(QStringLiteral("currentEncodepresetName"), Properties::CurrentEncodepresetName);
    w.addInteger(QStringLiteral("currentEncodeLoadMethode"), Properties::currentEncodeLoadMethode);
    w.addText(QStringLiteral("WatchFolderEncodeContainer"), Properties::WatchFolderEncodeContainer);
    w.addText(QStringLiteral("WatchFolderEncodepreset"), Properties::WatchFolderEncodepreset);
    w.addText(QStringLiteral("WatchFolderEncodepresetName"), Properties::WatchFolderEncodepresetName);
    w.addInteger(QStringLiteral("WatchFolderEncodeLoadMethode"), Properties::WatchFolderEncodeLoadMethode);

    const auto& list = p.FFmpegVersionList;
    w.addInteger(QStringLiteral("FFmpegBinaryCount"), list.rows.size());
    // A run of neighbouring rows with the same path is written once.
    QString lastPath;
    for (qsizetype i = 0; i < list.rows.size(); ++i) {
        const FFmpegProgramRow& row = list.rows[i];
        if (row.path.compare(lastPath, Qt::CaseInsensitive) == 0)
            continue;
        w.addText(QStringLiteral("FFmpegBinaryName"), row.name, index(i));
        w.addText(QStringLiteral("FFmpegBinaryPath"), row.path, index(i));
        w.addBoolean(QStringLiteral("FFmpegBinaryDefault"), i == list.SelectedRowIndex, index(i));
        lastPath = row.path;
    }
}

// The file stores a code for the preview player: rows from 2 on are written
// one higher, so the code 2 never occurs.
Integer previewPlayerCode(Integer row) { return row >= 2 ? row + 1 : row; }
Integer previewPlayerRow(Integer code)
{
    if (code == 2)
        return 0;
    return code >= 3 ? code - 1 : code;
}

void writeGeneralAndOutput(Writer& w, const Preferences& p)
{
    w.addBoolean(QStringLiteral("PrefEditCommandLine"), p.PrefEditCommandLine);
    w.addLine();
    w.addBoolean(QStringLiteral("PrefAutoShowFFmpegLog"), p.PrefAutoShowFFmpegLog);
    w.addLine();
    w.addLine(Properties::AppearanceMode != 0 ? QStringLiteral("RadioButtonAppearance 1")
                                              : QStringLiteral("RadioButtonAppearance 0"));
    w.addInteger(QStringLiteral("PrefMaxBatchThreads"), p.PrefMaxBatchThreads);
    w.addInteger(QStringLiteral("PrefCoreSelecting"), p.PrefCoreSelecting);
    w.addInteger(QStringLiteral("PrefNotifications"), p.PrefNotifications);
    w.addInteger(QStringLiteral("PrefUpdateFrequency"), p.PrefUpdateFrequency);
    w.addInteger(QStringLiteral("PrefPreviewPlayer"), previewPlayerCode(p.PrefPreviewPlayer));
    w.addBoolean(QStringLiteral("PrefShowDockIconProgress"), p.PrefShowDockIconProgress);
    w.addBoolean(QStringLiteral("PrefSCloseSettingsWindowWhenConverting"), p.PrefSCloseSettingsWindowWhenConverting);
    w.addBoolean(QStringLiteral("PrefStartEncodingAfterAddingFiles"), p.PrefStartEncodingAfterAddingFiles);
    w.addBoolean(QStringLiteral("PrefOutputFolderSameAsSource"), p.PrefOutputFolderSameAsSource);
    w.addBoolean(QStringLiteral("PrefOverwriteFiles"), p.PrefOverwriteFiles);
    w.addBoolean(QStringLiteral("PrefDeleteTargetFile"), p.PrefDeleteTargetFile);
    w.addBoolean(QStringLiteral("PrefDeleteTargetFileafterError"), p.PrefDeleteTargetFileafterError);
    w.addBoolean(QStringLiteral("PrefKeepDate"), p.PrefKeepDate);
    w.addBoolean(QStringLiteral("PrefAddToiTunes"), p.PrefAddToiTunes);
    w.addInteger(QStringLiteral("PrefAfterFinished"), p.PrefAfterFinished);
    if (!Properties::OutputPath.isAbsent()) {
        // The folder stands in for a chosen one that is missing in this run:
        // the choice is what is kept.
        const OutputFolderStandIn& standIn = outputFolderStandIn();
        w.addText(QStringLiteral("outputPath"),
            !standIn.chosenShellForm.isEmpty() && Properties::OutputPath == standIn.folder
                ? standIn.chosenShellForm
                : ShellWords::escape(Properties::OutputPath.path()));
    }
    w.addBoolean(QStringLiteral("PlayNotification"), p.PrefPlayNotification);
    w.addInteger(QStringLiteral("PrefDVDRegion"), p.PrefDVDRegion);
    w.addInteger(QStringLiteral("PrefSubsCharsetEncoding"), p.PrefSubsCharsetEncoding);
    w.addBoolean(QStringLiteral("PrefEnableWatchFolder"), p.PrefEnableWatchFolder);
    w.addBoolean(QStringLiteral("TestMode"), Properties::TestMode);
}

void writeNamingProbingPreview(Writer& w, const Preferences& p)
{
    w.addBoolean(QStringLiteral("PrefSendtoTrash"), p.PrefSendtoTrash);
    w.addBoolean(QStringLiteral("PrefCreateThumbnail"), p.PrefCreateThumbnail);
    w.addBoolean(QStringLiteral("PrefCreateThumbnailSheet"), p.PrefCreateThumbnailSheet);
    w.addText(QStringLiteral("PrefCreateThumbnailWidth"), p.PrefCreateThumbnailWidth);
    w.addText(QStringLiteral("PrefCreateThumbnailHeight"), p.PrefCreateThumbnailHeight);
    // The subtitle-extraction window's format popup mirrors this variable.
    w.addInteger(QStringLiteral("SubsExtractToFormat"), Properties::subsExtractToFormat);
    w.addInteger(QStringLiteral("PrefSubsAutoAdding"), p.PrefSubsAutoAdding);
    w.addBoolean(QStringLiteral("PrefStartEncodingSystemsleeps"), p.PrefStartEncodingSystemsleeps);
    w.addBoolean(QStringLiteral("PrefEditMessageMetadataRotate"), p.PrefEditMessageMetadataRotate);
    w.addBoolean(QStringLiteral("PrefOpenOptionWindow"), p.PrefOpenOptionWindow);
    w.addBoolean(QStringLiteral("PrefShowPassthruWizard"), p.PrefShowPassthruWizard);
    w.addBoolean(QStringLiteral("PrefPrefix"), p.PrefPrefix);
    w.addText(QStringLiteral("PrefPrefixText"), p.PrefPrefixText);
    w.addBoolean(QStringLiteral("PrefSuffix"), p.PrefSuffix);
    w.addText(QStringLiteral("PrefSuffixText"), p.PrefSuffixText);
    w.addBoolean(QStringLiteral("PrefAskForFileName"), p.PrefAskForFileName);
    w.addText(QStringLiteral("PrefProbeSize"), p.PrefProbeSize);
    w.addText(QStringLiteral("PrefAnalyzeduration"), p.PrefAnalyzeduration);
    w.addBoolean(QStringLiteral("PrefHideScreenshot"), p.PrefHideScreenshot);
    w.addBoolean(QStringLiteral("PrefUseSubFolder"), p.PrefUseSubFolder);
    w.addText(QStringLiteral("PrefSubFolderName"), p.PrefSubFolderName);
    w.addInteger(QStringLiteral("ViewPage"), MainWindowState::shared().PagePanelMainWindow);
    w.addBoolean(QStringLiteral("PrefSwitchtoBatchView"), p.PrefSwitchtoBatchView);
    w.addBoolean(QStringLiteral("PrefClearLogAfterQuitting"), p.PrefClearLogAfterQuitting);
    w.addBoolean(QStringLiteral("PrefShowExtendendInfo"), p.PrefShowExtendendInfo);
    w.addInteger(QStringLiteral("PrefSHACheck"), p.PrefSHACheck);
    w.addInteger(QStringLiteral("PrefBatchColorSet"), p.PrefBatchColorSet);
    w.addInteger(QStringLiteral("Prefffplaysettings"), p.Prefffplaysettings);
    w.addText(QStringLiteral("PrefffPlayWidth"), p.PrefffPlayWidth);
    w.addBoolean(QStringLiteral("PrefSwitchShowPreviewBorder"), p.PrefSwitchShowPreviewBorder);
    w.addText(QStringLiteral("PrefUpdateFeedAddress"), p.PrefUpdateFeedAddress);
}

void writeColour(Writer& w, const QString& key, const Colour& colour)
{
    w.addInteger(key + QStringLiteral("Red"), colour.red());
    w.addInteger(key + QStringLiteral("Green"), colour.green());
    w.addInteger(key + QStringLiteral("Blue"), colour.blue());
}

void writeSheetAndView(Writer& w, const Preferences& p)
{
    w.addInteger(QStringLiteral("ThumbnailMode"), p.PopupMenuThumbnailMode);
    w.addInteger(QStringLiteral("PopupMenuTimePostion"), p.PopupMenuTimePostion);
    w.addText(QStringLiteral("ThumbnailCanvasSize"), p.ComboBoxCanvasSize);
    w.addText(QStringLiteral("SheetThumbnailWidth"), p.TextFieldThumbnailWidth);
    w.addText(QStringLiteral("SheetThumbnailHeight"), p.TextFieldThumbnailHeight);
    w.addBoolean(QStringLiteral("ShowThumbnailTime"), p.CheckBoxShowThumbnailTime);
    w.addBoolean(QStringLiteral("CheckBoxFileName"), p.CheckBoxFileName);
    // Written a second time; a lookup only ever sees the first.
    w.addBoolean(QStringLiteral("ShowThumbnailTime"), p.CheckBoxShowThumbnailTime);
    w.addBoolean(QStringLiteral("CheckBoxFileSize"), p.CheckBoxFileSize);
    w.addBoolean(QStringLiteral("CheckBoxDuration"), p.CheckBoxDuration);
    w.addBoolean(QStringLiteral("CheckBoxResolution"), p.CheckBoxResolution);
    w.addBoolean(QStringLiteral("CheckBoxVideoCodec"), p.CheckBoxVideoCodec);
    w.addBoolean(QStringLiteral("CheckBoxAudioCodec"), p.CheckBoxAudioCodec);
    // Not read back: the height comes from SheetThumbnailHeight.
    w.addText(QStringLiteral("ThumbnailHeight"), p.TextFieldThumbnailHeight);
    w.addInteger(QStringLiteral("ThumbnailSliderRows"), p.SliderRows);
    w.addInteger(QStringLiteral("ThumbnailSliderColumns"), p.SliderColumns);
    w.addInteger(QStringLiteral("ThumbnailSliderGaps"), p.SliderGaps);
    w.addInteger(QStringLiteral("ThumbnailImageFormat"), p.PopupMenuImageFormat);
    writeColour(w, QStringLiteral("ThumbsTextColor"), p.ThumbsTextColor);
    writeColour(w, QStringLiteral("ThumbsBackgroundColor"), p.ThumbsBackgroundColor);
    writeColour(w, QStringLiteral("ThumbsBackShadowColor"), p.ThumbsBackShadowColor);
    w.addBoolean(QStringLiteral("CheckBoxShadows"), p.CheckBoxShadows);
    w.addBoolean(QStringLiteral("showContainerDetails"), Properties::showContainerDetails);
    w.addInteger(QStringLiteral("ThickOrThin"), Properties::ThickOrThin);
}

// The switches that a save finding no file turns on (or off) first.
void applyFirstSaveDefaults(Preferences& p)
{
    p.PrefShowDockIconProgress = true;
    p.PrefSCloseSettingsWindowWhenConverting = true;
    p.PrefStartEncodingSystemsleeps = true;
    p.PrefOpenOptionWindow = true;
    p.PrefShowPassthruWizard = false;
    p.PrefEditMessageMetadataRotate = true;
    p.PrefDeleteTargetFile = true;
    p.PrefDeleteTargetFileafterError = true;
}

// ---- Reading -------------------------------------------------------------

void readAppearance(const Document& doc, Preferences& p)
{
    // Light only when the file says so; a missing line means dark.
    const bool light = doc.contains(u"RadioButtonAppearance 0");
    Properties::AppearanceMode = light ? 0 : 1;
    p.RadioButtonAppearanceLight = light;
    p.RadioButtonAppearanceDark = !light;
}

// A plain path as the ffmpeg manager keeps it; empty when it names no file.
QString existingProgram(const QString& pathText)
{
    const QFileInfo info(pathText);
    return !pathText.isEmpty() && info.isAbsolute() && info.isFile() ? pathText : QString();
}

void readEncodingAndPrograms(Document& doc, Preferences& p)
{
    Properties::CurrentEncodeContainer = doc.getKeyString(u"currentEncodeContainer ");
    Properties::CurrentEncodepreset = doc.getKeyString(u"currentEncodepreset ");
    if (doc.contains(u"currentEncodepresetName "))
        doc.cutReadFrom(u"currentEncodepresetName", 24, &Properties::CurrentEncodepresetName);
    Properties::currentEncodeLoadMethode = numberIn(doc.getKeyString(u"currentEncodeLoadMethode "));
    if (Properties::currentEncodeLoadMethode == 0 && !Properties::CurrentEncodepresetName.isEmpty()) {
        const QString presetFile = Paths::applicationDataFolder() + QLatin1Char('/')
            + Properties::CurrentEncodepresetName + QStringLiteral(".prf");
        if (!QFileInfo(presetFile).isFile())
            applyDefaultSelection();
    }
    if (Properties::CurrentEncodeContainer.isEmpty() || Properties::CurrentEncodepreset.isEmpty()
        || Properties::CurrentEncodepresetName.isEmpty())
        applyDefaultSelection();

    Properties::WatchFolderEncodeContainer = doc.getKeyString(u"WatchFolderEncodeContainer ");
    Properties::WatchFolderEncodepreset = doc.getKeyString(u"WatchFolderEncodepreset ");
    Properties::WatchFolderEncodepresetName = doc.getKeyString(u"WatchFolderEncodepresetName ");
    Properties::WatchFolderEncodeLoadMethode = numberIn(doc.getKeyString(u"WatchFolderEncodeLoadMethode "));
    if (Properties::WatchFolderEncodeContainer.isEmpty()) {
        Properties::WatchFolderEncodeContainer = Properties::CurrentEncodeContainer;
        Properties::WatchFolderEncodepreset = Properties::CurrentEncodepreset;
        Properties::WatchFolderEncodepresetName = Properties::CurrentEncodepresetName;
        Properties::WatchFolderEncodeLoadMethode = Properties::currentEncodeLoadMethode;
    }

    auto& list = p.FFmpegVersionList;
    QString countText;
    const Integer count = doc.cutReadFrom(u"FFmpegBinaryCount", 18, &countText) ? numberIn(countText) : 0;
    // Indexes 0 to the count, the count included. Once no path entry is left
    // in the text, no later index can add a row.
    for (Integer i = 0; i <= count && doc.contains(u"FFmpegBinaryPath"); ++i) {
        QString name;
        const QString nameKey = QStringLiteral("FFmpegBinaryName") + index(i) + QLatin1Char(' ');
        doc.cutReadFrom(nameKey, nameKey.size(), &name);
        QString pathText;
        const QString pathKey = QStringLiteral("FFmpegBinaryPath") + index(i) + QLatin1Char(' ');
        if (!doc.cutReadFrom(pathKey, pathKey.size(), &pathText) || existingProgram(pathText).isEmpty())
            continue;
        list.rows.append({ name, pathText });
        QString isDefault;
        const QString defaultKey = QStringLiteral("FFmpegBinaryDefault") + index(i) + QLatin1Char(' ');
        if (doc.cutReadFrom(defaultKey, defaultKey.size(), &isDefault) && isDefault == QLatin1String("1")) {
            list.SelectedRowIndex = list.rows.size() - 1;
            Properties::FFmpegPath = FileRef(pathText);
        }
    }

    if (!list.rows.isEmpty()) {
        if (list.SelectedRowIndex < 0 || list.SelectedRowIndex >= list.rows.size()) {
            list.SelectedRowIndex = 0;
            const QString first = existingProgram(list.rows.first().path);
            if (!first.isEmpty())
                Properties::FFmpegPath = FileRef(first);
        }
    } else {
        const QString own = Paths::ffmpegToolsFolder() + QStringLiteral("/FFmpeg");
        if (QFileInfo(own).isFile()) {
            list.rows.append({ QStringLiteral("FFmpeg"), own });
            list.SelectedRowIndex = 0;
            Properties::FFmpegPath = FileRef(own);
        }
    }
}

// The folder a shell-form path names, or empty.
QString folderFromShellForm(const QString& shellForm)
{
    const ShellWords::SplitResult words = ShellWords::split(shellForm);
    if (!words.ok() || words.words.size() != 1)
        return QString();
    const QFileInfo info(words.words.first());
    return info.isAbsolute() && info.isDir() ? words.words.first() : QString();
}

void readOutputPath(Document& doc, Preferences& p)
{
    if (!doc.contains(u"outputPath "))
        return;
    QString shellForm;
    doc.cutReadFrom(u"outputPath", 11, &shellForm);
    QString folder = folderFromShellForm(shellForm);
    outputFolderStandIn() = {};
    if (folder.isEmpty()) {
        folder = Paths::moviesFolder();
        if (!shellForm.trimmed().isEmpty())
            outputFolderStandIn() = { FileRef(folder), shellForm };
    }
    Properties::OutputPath = FileRef(folder);
    p.PrefOutputFolder = QDir::toNativeSeparators(folder);
}

void readGeneralAndOutput(Document& doc, Preferences& p, const PreferencesHooks& hooks)
{
    auto row = [&doc](QStringView key) { return numberIn(doc.getKeyString(key)); };
    // Switches whose design state is on are tested for "0", the others for "1",
    // so an absent entry gives each its design state.
    auto offWhenZero = [&doc](QStringView zeroText) { return !doc.contains(zeroText); };

    p.PrefEditCommandLine = doc.getKeyBoolean(u"PrefEditCommandLine 1");
    p.PrefAutoShowFFmpegLog = doc.getKeyBoolean(u"PrefAutoShowFFmpegLog 1");
    setRow(p.PrefMaxBatchThreads, row(u"PrefMaxBatchThreads "));
    setRow(p.PrefCoreSelecting, row(u"PrefCoreSelecting "));
    setRow(p.PrefNotifications, row(u"PrefNotifications "));
    setRow(p.PrefUpdateFrequency, row(u"PrefUpdateFrequency "), hooks.PrefUpdateFrequencyChanged);
    setRow(p.PrefPreviewPlayer, previewPlayerRow(row(u"PrefPreviewPlayer ")));
    p.PrefShowDockIconProgress = offWhenZero(u"PrefShowDockIconProgress 0");
    p.PrefSCloseSettingsWindowWhenConverting = offWhenZero(u"PrefSCloseSettingsWindowWhenConverting 0");
    p.PrefStartEncodingAfterAddingFiles = doc.getKeyBoolean(u"PrefStartEncodingAfterAddingFiles 1");
    p.PrefOutputFolderSameAsSource = doc.getKeyBoolean(u"PrefOutputFolderSameAsSource 1");
    p.PrefOverwriteFiles = doc.getKeyBoolean(u"PrefOverwriteFiles 1");
    p.PrefDeleteTargetFile = offWhenZero(u"PrefDeleteTargetFile 0");
    p.PrefDeleteTargetFileafterError = offWhenZero(u"PrefDeleteTargetFileafterError 0");
    p.PrefKeepDate = doc.getKeyBoolean(u"PrefKeepDate 1");
    p.PrefAddToiTunes = doc.getKeyBoolean(u"PrefAddToiTunes 1");
    setRow(p.PrefAfterFinished, row(u"PrefAfterFinished "));
    readOutputPath(doc, p);
    p.PrefPlayNotification = doc.getKeyBoolean(u"PlayNotification 1");
    setRow(p.PrefDVDRegion, row(u"PrefDVDRegion "));
    setRow(p.PrefSubsCharsetEncoding, row(u"PrefSubsCharsetEncoding "));
    // PrefEnableWatchFolder is not restored: the watch folders start off, as
    // turning them on takes the user's step (checks and messages).
    Properties::TestMode = doc.getKeyBoolean(u"TestMode 1");
}

// A thumbnail size below 5 (absent, empty or not a number included) takes
// the fall-back text, blank and all.
QString thumbnailSize(const QString& value, const QString& fallback)
{
    return TextRules::numberValue(value) < 5 ? fallback : value;
}

QString orIfEmpty(const QString& value, const QString& fallback) { return value.isEmpty() ? fallback : value; }

void readNamingProbingPreview(const Document& doc, Preferences& p, const PreferencesHooks& hooks)
{
    auto text = [&doc](QStringView key) { return doc.getKeyString(key); };
    auto row = [&doc](QStringView key) { return numberIn(doc.getKeyString(key)); };
    MainWindowState& mainWindow = MainWindowState::shared();

    p.PrefSendtoTrash = doc.getKeyBoolean(u"PrefSendtoTrash 1");
    p.PrefCreateThumbnail = doc.getKeyBoolean(u"PrefCreateThumbnail 1");
    p.PrefCreateThumbnailSheet = doc.getKeyBoolean(u"PrefCreateThumbnailSheet 1");
    p.PrefCreateThumbnailWidth = thumbnailSize(text(u"PrefCreateThumbnailWidth "), QStringLiteral(" 320"));
    p.PrefCreateThumbnailHeight = thumbnailSize(text(u"PrefCreateThumbnailHeight "), QStringLiteral(" 180"));
    Properties::subsExtractToFormat = row(u"SubsExtractToFormat ");
    setRow(p.PrefSubsAutoAdding, row(u"PrefSubsAutoAdding "));
    p.PrefStartEncodingSystemsleeps = !doc.contains(u"PrefStartEncodingSystemsleeps 0");
    p.PrefEditMessageMetadataRotate = !doc.contains(u"PrefEditMessageMetadataRotate 0");
    p.PrefOpenOptionWindow = doc.getKeyBoolean(u"PrefOpenOptionWindow 1");
    p.PrefShowPassthruWizard = doc.getKeyBoolean(u"PrefShowPassthruWizard 1");
    p.PrefPrefix = doc.getKeyBoolean(u"PrefPrefix 1");
    p.PrefPrefixText = text(u"PrefPrefixText ");
    p.PrefSuffix = doc.getKeyBoolean(u"PrefSuffix 1");
    p.PrefSuffixText = text(u"PrefSuffixText ");
    p.PrefAskForFileName = doc.getKeyBoolean(u"PrefAskForFileName 1");
    p.PrefProbeSize = orIfEmpty(text(u"PrefProbeSize "), QStringLiteral("50"));
    p.PrefAnalyzeduration = orIfEmpty(text(u"PrefAnalyzeduration "), QStringLiteral("100"));
    p.PrefHideScreenshot = doc.getKeyBoolean(u"PrefHideScreenshot 1");
    p.PrefUseSubFolder = doc.getKeyBoolean(u"PrefUseSubFolder 1");
    p.PrefSubFolderName = orIfEmpty(text(u"PrefSubFolderName "), QStringLiteral("Converted"));
    // Only the drop-zone page is restored.
    if (text(u"ViewPage ") == QLatin1String("4")) {
        mainWindow.SelectSegmentToolbarItem(QStringLiteral("Display View"), 1);
        mainWindow.PagePanelMainWindow = 4;
    }
    p.PrefSwitchtoBatchView = doc.getKeyBoolean(u"PrefSwitchtoBatchView 1");
    p.PrefShowExtendendInfo = doc.getKeyBoolean(u"PrefShowExtendendInfo 1");
    setRow(p.PrefSHACheck, row(u"PrefSHACheck "));
    setRow(p.PrefBatchColorSet, row(u"PrefBatchColorSet "), hooks.PrefBatchColorSetChanged);
    p.PrefClearLogAfterQuitting = doc.getKeyBoolean(u"PrefClearLogAfterQuitting 1");
    Properties::PrefClearLogAfterQuittingCache = p.PrefClearLogAfterQuitting;
    // "Color set Classic" has lower rows in the thick batch table.
    mainWindow.NSTableViewThickRowHeight = p.PrefBatchColorSet == 5 ? 166 : 170;
    mainWindow.NSTableViewThickIntercellSpacing = 0;
    setRow(p.Prefffplaysettings, row(u"Prefffplaysettings "), hooks.PrefffplaysettingsChanged);
    p.PrefffPlayWidth = orIfEmpty(text(u"PrefffPlayWidth "), QStringLiteral("800"));
    p.PrefSwitchShowPreviewBorder = doc.getKeyBoolean(u"PrefSwitchShowPreviewBorder 1");
    p.PrefUpdateFeedAddress = text(u"PrefUpdateFeedAddress ");
}

Colour readColour(const Document& doc, const QString& key)
{
    auto component = [&](const char* part) {
        const Integer value = numberIn(doc.getKeyString(key + QLatin1String(part) + QLatin1Char(' ')));
        return quint32(std::clamp<Integer>(value, 0, 255));
    };
    const quint32 red = component("Red");
    const quint32 green = component("Green");
    const quint32 blue = component("Blue");
    return Colour { (red << 16) | (green << 8) | blue };
}

void readSheetAndView(const Document& doc, Preferences& p)
{
    auto text = [&doc](QStringView key) { return doc.getKeyString(key); };
    auto number = [&doc](QStringView key) { return numberIn(doc.getKeyString(key)); };

    // The contact-sheet settings are read only when the file has them all,
    // marked by a sheet size.
    if (!text(u"ThumbnailCanvasSize ").isEmpty()) {
        p.PopupMenuThumbnailMode = number(u"ThumbnailMode ");
        p.PopupMenuTimePostion = number(u"PopupMenuTimePostion ");
        p.ComboBoxCanvasSize = text(u"ThumbnailCanvasSize ");
        p.TextFieldThumbnailWidth = orIfEmpty(text(u"SheetThumbnailWidth "), QStringLiteral("200"));
        p.TextFieldThumbnailHeight = text(u"SheetThumbnailHeight ");
        p.CheckBoxShowThumbnailTime = doc.getKeyBoolean(u"ShowThumbnailTime 1");
        p.CheckBoxFileName = doc.getKeyBoolean(u"CheckBoxFileName 1");
        p.CheckBoxFileSize = doc.getKeyBoolean(u"CheckBoxFileSize 1");
        p.CheckBoxDuration = doc.getKeyBoolean(u"CheckBoxDuration 1");
        p.CheckBoxResolution = doc.getKeyBoolean(u"CheckBoxResolution 1");
        p.CheckBoxVideoCodec = doc.getKeyBoolean(u"CheckBoxVideoCodec 1");
        p.CheckBoxAudioCodec = doc.getKeyBoolean(u"CheckBoxAudioCodec 1");
        p.SliderRows = number(u"ThumbnailSliderRows ");
        p.SliderColumns = number(u"ThumbnailSliderColumns ");
        p.SliderGaps = number(u"ThumbnailSliderGaps ");
        p.PopupMenuImageFormat = number(u"ThumbnailImageFormat ");
        p.ThumbsTextColor = readColour(doc, QStringLiteral("ThumbsTextColor"));
        p.ThumbsBackgroundColor = readColour(doc, QStringLiteral("ThumbsBackgroundColor"));
        p.ThumbsBackShadowColor = readColour(doc, QStringLiteral("ThumbsBackShadowColor"));
        p.CheckBoxShadows = doc.getKeyBoolean(u"CheckBoxShadows 1");
    }

    MainWindowState& mainWindow = MainWindowState::shared();
    Properties::showContainerDetails = doc.getKeyBoolean(u"showContainerDetails 1");
    if (Properties::FFmpegPath.isAbsent()) {
        // Nothing to show details of without an ffmpeg program; the variable
        // keeps what the file says.
        mainWindow.ContainerDetails1Visible = false;
        mainWindow.CanvasHorizontalSplitterVisible = false;
        mainWindow.MoveSplitter(0, 425);
        mainWindow.SelectSegmentToolbarItem(QStringLiteral("Details View"), 0);
    } else if (!Properties::showContainerDetails) {
        mainWindow.MoveSplitter(0, 425);
        mainWindow.SelectSegmentToolbarItem(QStringLiteral("Details View"), 0);
    } else {
        mainWindow.MoveSplitter(0, 25);
        mainWindow.SelectSegmentToolbarItem(QStringLiteral("Details View"), 1);
    }

    Properties::ThickOrThin = doc.getKeyBoolean(u"ThickOrThin 1") ? 1 : 0;
    mainWindow.SelectSegmentToolbarItem(QStringLiteral("Batch View"), Properties::ThickOrThin);
}

// ---- First start ---------------------------------------------------------

QSize mainScreenSize()
{
    if (const auto& hook = PreferencesHooks::shared().mainScreenSize)
        return hook();
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return screen->size();
    return QSize();
}

void registerFirstProgram(Preferences& p, const QString& name, const QString& listedPath, const QString& inUse)
{
    p.FFmpegVersionList.rows.append({ name, listedPath });
    p.FFmpegVersionList.SelectedRowIndex = 0;
    Properties::FFmpegPath = FileRef(inUse);
}

// An ffmpeg program for a first start: the program's own copy, else a copy of
// an earlier installation's program, else the system's ffmpeg on PATH.
void searchFFmpeg(Preferences& p)
{
    const QString own = Paths::ffmpegToolsFolder() + QStringLiteral("/FFmpeg");
    const QString earlier = QFileInfo(Paths::applicationDataFolder()).dir().filePath(QStringLiteral("Orvanti6/FFmpeg"));
    if (QFileInfo(own).isFile()) {
        registerFirstProgram(p, QStringLiteral("FFmpeg"), own, own);
    } else if (QFileInfo(earlier).isFile()) {
        QFile::copy(earlier, own);
        registerFirstProgram(p, QStringLiteral("FFmpeg"), own, earlier);
    } else {
        const QString system = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (!system.isEmpty())
            registerFirstProgram(p, QFileInfo(system).fileName(), system, system);
    }
}

void firstRun(Preferences& p)
{
    MainWindowState& mainWindow = MainWindowState::shared();
    const QSize screen = mainScreenSize();
    if (!screen.isEmpty())
        MainWindowState::firstRunGeometry(
            screen.width(), screen.height(), &mainWindow.Width, &mainWindow.Height, &mainWindow.Left, &mainWindow.Top);

    if (Properties::FFmpegPath.isAbsent()) {
        mainWindow.NSTableViewThickRowHeight = 170;
        mainWindow.NSTableViewThickIntercellSpacing = 0;
        mainWindow.ContainerDetails1Visible = false;
        mainWindow.CanvasHorizontalSplitterVisible = false;
        mainWindow.MoveSplitter(0, 425);
        mainWindow.SelectSegmentToolbarItem(QStringLiteral("Details View"), 0);
        Properties::ThickOrThin = 0;
    }

    try {
        searchFFmpeg(p);
    } catch (const std::exception& error) {
        ApplicationLog::addEntry(QStringLiteral("Looking for an ffmpeg program failed"),
            QString::fromLocal8Bit(error.what()) + QLatin1Char('\n'));
    }

    Preferences_Save();
}

// The file's text, or nothing when it cannot be read or is not a whole
// preferences document (empty, binary data, not UTF-8, cut short). An empty
// file is what a crash or a full disk leaves while the file is written: read
// as intact it would leave the program without its ffmpeg program.
std::optional<QString> readIntactText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.isEmpty() || bytes.contains('\0'))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    if (!QStringView(text).trimmed().endsWith(u"</plist>", Qt::CaseInsensitive))
        return std::nullopt;
    return text;
}

// Keeps a damaged file under another name, so the first save does not
// overwrite it and the user can still look at it.
void setDamagedFileAside(const QString& path)
{
    const QString kept = path + kDamagedSuffix;
    QFile::remove(kept);
    QFile::rename(path, kept);
    ApplicationLog::addEntry(QStringLiteral("The preferences could not be read"),
        QStringLiteral("The file %1 is unreadable or damaged. Kivoset starts with its default "
                       "settings; the old file is kept as %2.\n")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(kept)));
}

} // namespace

QString filePath() { return Paths::applicationDataFolder() + QStringLiteral("/com.quorvex.kivoset5.plist"); }

bool Preferences_Save()
{
    const IsSavingGuard saving;
    if (!saving.acquired())
        return false;
    DontChangeGuard dontChange;

    Preferences& p = Preferences::shared();
    const QString path = filePath();
    if (!QFileInfo::exists(path))
        applyFirstSaveDefaults(p);

    Writer writer;
    writeEncodingAndPrograms(writer, p);
    writeGeneralAndOutput(writer, p);
    writeNamingProbingPreview(writer, p);
    writeSheetAndView(writer, p);
    // A failed write leaves the old file whole; the log says why.
    QString error;
    if (!AtomicFile::write(path, writer.finish().toUtf8(), &error))
        ApplicationLog::addEntry(QStringLiteral("The preferences could not be saved"),
            QStringLiteral("The file %1 could not be written (%2). The file keeps its earlier settings.\n")
                .arg(QDir::toNativeSeparators(path), error));
    return true;
}

bool Preferences_Load()
{
    DontChangeGuard dontChange;
    Preferences& p = Preferences::shared();

    std::optional<QString> text;
    try {
        const QString folder = Paths::applicationDataFolder();
        if (!QFileInfo(folder).isDir()) {
            ApplicationLog::addEntry(QStringLiteral("The preferences could not be read"),
                QStringLiteral("The folder %1 cannot be made.\n").arg(folder));
            return true;
        }
        const QString path = filePath();
        if (QFileInfo::exists(path)) {
            text = readIntactText(path);
            if (!text)
                setDamagedFileAside(path);
        }
        if (!text) {
            firstRun(p);
            return true;
        }
    } catch (const std::exception& error) {
        ApplicationLog::addEntry(QStringLiteral("The preferences could not be read"),
            QString::fromLocal8Bit(error.what()) + QLatin1Char('\n'));
        return true;
    }

    MainWindowState& mainWindow = MainWindowState::shared();
    mainWindow.ContainerDetails1Visible = true;
    mainWindow.CanvasHorizontalSplitterVisible = true;

    // Entries read before an error stay applied; the rest keep their values.
    try {
        const PreferencesHooks& hooks = PreferencesHooks::shared();
        Document doc(*text);
        readAppearance(doc, p);
        readEncodingAndPrograms(doc, p);
        readGeneralAndOutput(doc, p, hooks);
        readNamingProbingPreview(doc, p, hooks);
        readSheetAndView(doc, p);
    } catch (const std::exception& error) {
        ApplicationLog::addEntry(QStringLiteral("Not all preferences could be read"),
            QString::fromLocal8Bit(error.what()) + QLatin1Char('\n'));
    }
    return true;
}

} // namespace PreferencesFile
