#include "model/Properties.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct VariableCase {
    const char* name;
    const char* type;
    QVariant programStart; // invalid: the type's empty value
};

// Every program-wide variable, in list order, with its kind of value.
const VariableCase kVariables[] = {
    { "batchList", "array of batchObject", 0 },
    { "selectedBatch", "integer", -1 },
    { "CopyPasteBuffer", "integer", {} },
    { "CopyPasteItem", "reference to batchObject", {} },
    { "DefaultBatchSettings", "reference to batchObject", {} },
    { "mouserowDrag", "integer", {} },
    { "dontChange", "Boolean", {} },
    { "selectedAudioStream", "integer", {} },
    { "selectedFilterStream", "integer", {} },
    { "selectedSubtitleStream", "integer", {} },
    { "selectedFolderItemCache", "file reference", {} },
    { "FFmpegPath", "file reference", {} },
    { "x26510bitsupport", "Boolean", {} },
    { "x26512bitsupport", "Boolean", {} },
    { "zscalesupport", "Boolean", {} },
    { "drawtextsupport", "Boolean", {} },
    { "mcdeintsupport", "Boolean", {} },
    { "HardburnSupport", "Boolean", {} },
    { "hasAACAudioCoreSuppport", "Boolean", {} },
    { "hash264videotoolboxSupport", "Boolean", {} },
    { "hash265videotoolboxSupport", "Boolean", {} },
    { "hasMapChannelSupport", "Boolean", {} },
    { "displayRotationSupport", "Boolean", {} },
    { "setparamsChromaLocationSupport", "Boolean", {} },
    { "curvesInterpSupport", "Boolean", {} },
    { "hasSTVParamsAvailable", "Boolean", {} },
    { "libopusAvailable", "Boolean", {} },
    { "Libsvtav1Support", "Boolean", {} },
    { "LibVidStabAvailable", "Boolean", {} },
    { "LibVorbisAvailable", "Boolean", {} },
    { "LibXvidAvailable", "Boolean", {} },
    { "ffmpegEncoders", "array of text", 0 },
    { "ffmpegHwaccels", "array of text", 0 },
    { "hardwareRenderNode", "text", {} },
    { "nvidiaDevicePresent", "Boolean", {} },
    { "TestMode", "Boolean", {} },
    { "CurrentEncodeContainer", "text", {} },
    { "CurrentEncodepreset", "text", {} },
    { "CurrentEncodepresetName", "text", {} },
    { "currentEncodeLoadMethode", "integer", {} },
    { "WatchFolderEncodeContainer", "text", {} },
    { "WatchFolderEncodepreset", "text", {} },
    { "WatchFolderEncodepresetName", "text", {} },
    { "WatchFolderEncodeLoadMethode", "integer", {} },
    { "presetlijst", "array of text", 0 },
    { "presetmenuCache", "integer", {} },
    { "bestanden", "array of file references", 0 },
    { "bestandextenties", "text", {} },
    { "isImportingFiles", "Boolean", {} },
    { "cancelImportingFiles", "Boolean", {} },
    { "defaultSourceFolder", "file reference", {} },
    { "OutputPath", "file reference", {} },
    { "doAudioPassThru", "Boolean", {} },
    { "doVideoPassThru", "Boolean", {} },
    { "doforAllFiles", "Boolean", {} },
    { "PassthruForAllNextItems", "integer", {} },
    { "defaultAudioCodec", "text", {} },
    { "defaultVideoCodec", "text", {} },
    { "AddAsSoftSubtitle", "Boolean", {} },
    { "AddAsHardSubtitle", "Boolean", {} },
    { "ConvertChaptersMode", "integer", {} },
    { "globalFolderItem", "array of file references", 0 },
    { "globalArguments", "text", {} },
    { "addFromDroplet", "Boolean", {} },
    { "addFromWatchFolder", "Boolean", {} },
    { "startEncodingAfterDroplet", "Boolean", {} },
    { "startEncodingAfterDropzone", "Boolean", {} },
    { "DropletOutputPath", "file reference", {} },
    { "dropzoneName", "text", {} },
    { "volumetoWatch", "file reference", {} },
    { "BatchThreadCounter", "integer", {} },
    { "isMakeISOorMerging", "Boolean", {} },
    { "isPaused", "Boolean", {} },
    { "showCommandlineEditing", "Boolean", {} },
    { "abortFFmpegEdit", "Boolean", {} },
    { "DonUseAudioForPreview", "Boolean", {} },
    { "removeVOBFiles", "Boolean", {} },
    { "VOBAspectratio", "text", {} },
    { "Mergeprogressmax", "integer", {} },
    { "MTIprogressmax", "integer", {} },
    { "isSaving", "Boolean", {} },
    { "isUpdating", "Boolean", {} },
    { "ProcessInfo", "reference", {} },
    { "Token", "reference", {} },
    { "vlcFolder", "file reference", {} },
    { "iinaFolder", "file reference", {} },
    { "MPVFolder", "file reference", {} },
    { "AppearanceMode", "integer", {} },
    { "ThickOrThin", "integer", {} },
    { "showContainerDetails", "Boolean", {} },
    { "subsExtractToFormat", "integer", {} },
    { "PrefClearLogAfterQuittingCache", "Boolean", {} },
    { "preferencesReset", "Boolean", {} },
    { "changetoPage", "integer", {} },
    { "animCounter", "integer", {} },
    { "IsDrawingDockIcon", "Boolean", {} },
    { "DockIconpic", "picture", {} },
    { "DockIconmask", "picture", {} },
    { "iconPicture", "picture", {} },
    { "ButtonStartImage", "picture", {} },
    { "ButtonMonitorImage", "picture", {} },
    { "winVMAF", "reference", {} },
    { "optionDatabase", "array of text", 0 },
    { "KivosetLog", "text", {} },
};

// The empty value of a kind: 0, False, empty text, absent.
bool isEmptyValue(const char* type, const QVariant& v)
{
    const QString t = QLatin1String(type);
    if (t == QLatin1String("integer"))
        return v.toLongLong() == 0;
    if (t == QLatin1String("Boolean") || t.startsWith(QLatin1String("reference")))
        return !v.toBool();
    if (t == QLatin1String("text"))
        return v.toString().isEmpty();
    if (t == QLatin1String("file reference"))
        return v.value<FileRef>().isAbsent();
    if (t == QLatin1String("picture"))
        return !v.isValid() || v.isNull();
    return v.toLongLong() == 0; // arrays: their length
}

class PropertiesTest : public ::testing::Test {
protected:
    void SetUp() override { Properties::resetToProgramStart(); }
    void TearDown() override { Properties::resetToProgramStart(); }
};

} // namespace

TEST_F(PropertiesTest, EveryVariableHasItsNameKindAndProgramStartValue)
{
    const auto& table = Properties::variables();
    ASSERT_EQ(table.size(), std::size(kVariables));
    EXPECT_EQ(table.size(), 104u);
    for (size_t i = 0; i < table.size(); ++i) {
        const VariableCase& want = kVariables[i];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(table[i].name, want.name);
        EXPECT_STREQ(table[i].type, want.type);
        const QVariant value = table[i].value();
        if (want.programStart.isValid())
            EXPECT_EQ(value.toLongLong(), want.programStart.toLongLong());
        else
            EXPECT_TRUE(isEmptyValue(want.type, value)) << value.toString().toStdString();
    }
}

TEST_F(PropertiesTest, ResetEmptiesListsAndRestoresStartValues)
{
    Properties::batchList.append(std::make_shared<batchObject>());
    Properties::selectedBatch = 0;
    Properties::CopyPasteBuffer = 3;
    Properties::Mergeprogressmax = 100;
    Properties::OutputPath = FileRef("/tmp");
    Properties::optionDatabase << QStringLiteral("line");
    Properties::winVMAF = ObjectRef::adopt(new QObject);
    const auto* listBefore = &Properties::batchList;

    Properties::resetToProgramStart();

    EXPECT_EQ(&Properties::batchList, listBefore);
    EXPECT_TRUE(Properties::batchList.isEmpty());
    EXPECT_EQ(Properties::selectedBatch, -1);
    EXPECT_EQ(Properties::CopyPasteBuffer, 0);
    EXPECT_EQ(Properties::Mergeprogressmax.load(), 0);
    EXPECT_TRUE(Properties::OutputPath.isAbsent());
    EXPECT_TRUE(Properties::optionDatabase.isEmpty());
    EXPECT_TRUE(Properties::winVMAF.isAbsent());
}

TEST_F(PropertiesTest, StartupSetsSelectionOutputFolderAndExtensions)
{
    Properties::batchList.append(std::make_shared<batchObject>());
    Properties::selectedBatch = 0;

    Properties::applyStartupValues(FileRef("/home/u/Videos"));

    EXPECT_TRUE(Properties::batchList.isEmpty());
    EXPECT_EQ(Properties::selectedBatch, -1);
    EXPECT_EQ(Properties::CopyPasteBuffer, -1);
    EXPECT_EQ(Properties::OutputPath.path(), QStringLiteral("/home/u/Videos"));
    EXPECT_EQ(Properties::defaultSourceFolder.path(), QDir::homePath());

    EXPECT_EQ(Properties::CurrentEncodeContainer, QStringLiteral("MOV"));
    EXPECT_EQ(Properties::CurrentEncodepreset, QStringLiteral("MOV Container [.mov]"));
    EXPECT_EQ(Properties::CurrentEncodepresetName, QStringLiteral("MOV Container [.mov]"));
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 1);
    EXPECT_EQ(Properties::WatchFolderEncodeContainer, QStringLiteral("MOV"));
    EXPECT_EQ(Properties::WatchFolderEncodepreset, QStringLiteral("MOV Container [.mov]"));
    EXPECT_EQ(Properties::WatchFolderEncodepresetName, QStringLiteral("MOV Container [.mov]"));
    EXPECT_EQ(Properties::WatchFolderEncodeLoadMethode, 1);

    const QString& ext = Properties::bestandextenties;
    EXPECT_TRUE(ext.startsWith(QLatin1String(".prf.flv.mov.dv.vob.3gp")));
    EXPECT_TRUE(ext.contains(QLatin1String(".aifc.cdda.mm.m2t"))); // the parts follow each other directly
    EXPECT_TRUE(ext.contains(QLatin1String(".asx.wmv.wma.wm.asf.ass")));
    EXPECT_TRUE(ext.contains(QLatin1String(".360.w64.avi.mp4")));
    EXPECT_TRUE(ext.endsWith(QLatin1String(".dsf.exr.")));

    // A second start-up keeps an output folder that is already set.
    Properties::applyStartupValues(FileRef("/elsewhere"));
    EXPECT_EQ(Properties::OutputPath.path(), QStringLiteral("/home/u/Videos"));
}

TEST_F(PropertiesTest, GuardRestoresTheEditingFlagOnEveryExit)
{
    EXPECT_FALSE(Properties::dontChange);
    {
        DontChangeGuard outer;
        EXPECT_TRUE(Properties::dontChange);
        {
            DontChangeGuard inner(false);
            EXPECT_FALSE(Properties::dontChange);
        }
        EXPECT_TRUE(Properties::dontChange);
    }
    EXPECT_FALSE(Properties::dontChange);
}
