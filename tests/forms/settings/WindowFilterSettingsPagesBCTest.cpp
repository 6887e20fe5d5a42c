// The filter window's pages from the colour curves to the audio merge and the
// metadata page: what each control stores, what the loader shows again, the
// numbers the sliders show, and the pages whose handlers do more than store.

#include "forms/settings/ChannelMapRows.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowFilterSettings.h"

#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/SliderHUDCenter.h"
#include "forms/kit/TextField.h"
#include "forms/main/FormFunctions.h"
#include "model/AudioObject.h"
#include "model/FilterObject.h"
#include "model/MetadataObject.h"
#include "model/Properties.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace {

// The fields in which two objects differ, by name.
template <class T> QStringList differences(const T& a, const T& b)
{
    QStringList names;
    for (const auto& field : T::fields()) {
        if (field.get(a) != field.get(b))
            names << QLatin1String(field.info.name);
    }
    return names;
}

class FilterPagesBC : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        item = std::make_shared<batchObject>();
        for (int i = 0; i < 2; ++i)
            item->EncodeFilterObjects.push_back(std::make_shared<FilterObject>());
        item->EncodeMetadataObjects.push_back(std::make_shared<MetadataObject>());
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        Properties::selectedFilterStream = 1;
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    static WindowFilterSettings& window() { return FormWindow::instance<WindowFilterSettings>(); }
    template <class T> static T& the(const char* name) { return *window().control<T>(QLatin1String(name)); }
    FilterObject& filter(int index = 1) const { return *item->EncodeFilterObjects[size_t(index)]; }
    MetadataObject& metadata() const { return *item->EncodeMetadataObjects.front(); }

    // Loads filter `index` into the window as the sidebar does.
    static void load(int index)
    {
        Properties::selectedFilterStream = index;
        ASSERT_TRUE(Functions::Load_WindowFilterOptions(0, index));
    }

    BatchItem item;
};

// One control set as a user would, the field it must reach and what it must
// hold there.
struct StoreCase {
    const char* control;
    RowKind kind;
    QVariant set;
    const char* field;
    QVariant stored;
};

const StoreCase kStoreCases[] {
    { "Convert_FilterCurvesPreset", RowKind::Popup, 7, "CurvesPreset", 7 },
    { "Convert_FilterHisteqStrength", RowKind::Slider, 55, "HisteqStrength", 55 },
    { "Convert_FilterHisteqAntibanding", RowKind::Popup, 2, "HisteqAntibanding", 2 },
    { "Convert_Filterw3fdifDeint", RowKind::Popup, 1, "w3fdifDeint", 1 },
    { "Convert_FilterVignetteAngle", RowKind::Slider, 628, "VignetteAngle", 628 },
    { "Convert_FilterVignetteAspect", RowKind::Popup, 3, "VignetteAspect", 3 },
    { "Convert_FilterVignetteDither", RowKind::CheckBox, true, "VignetteDither", true },
    { "Convert_FilterUnsharpenlumamsizex", RowKind::Slider, 7, "Unsharpenlumamsizex", 7 },
    { "Convert_FilterUnsharpenLumaAmount", RowKind::SliderCenter, 35, "UnsharpenLumaAmount", 35 },
    { "Convert_Filterhqdn3dChromaspatial", RowKind::Slider, 0, "hqdn3dChromaSpatial", 0 },
    { "Convert_Filterhqdn3dchromatmp", RowKind::Slider, 20, "hqdn3dchromatmp", 20 },
    { "Convert_FilterOwDenoiseChromaStrength", RowKind::Slider, 1000, "OwDenoiseChromaStrength", 1000 },
    { "Convert_FilterSetPTSValue", RowKind::Combo, QStringLiteral("2.0*PTS  [Slow down x2]"), "SetPTSValue",
        QStringLiteral("2.0*PTS  [Slow down x2]") },
    { "Convert_FilterFieldOrder", RowKind::Popup, 1, "FieldOrder", 1 },
    { "Convert_FilterVideoFramePackFormat", RowKind::Popup, 4, "FramePackFormat", 4 },
    // The same text has another row in the two stereo lists.
    { "Convert_Filterstereo3dInputFormat", RowKind::Popup, 12, "Stereo3dInputFormat", 12 },
    { "Convert_Filterstereo3dOutputFormat", RowKind::Popup, 30, "Stereo3dOutputFormat", 30 },
    // The EQ and smart blur fields hold the slider's value less 100; the
    // thresholds the value itself.
    { "Convert_FilterEQContrast", RowKind::SliderCenter, 300, "EQContrast", 200 },
    { "Convert_FilterEQBrightness", RowKind::SliderCenter, 0, "EQBrightness", -100 },
    { "Convert_FilterEQGamma", RowKind::Slider, 10, "EQGamma", -90 },
    { "Convert_FilterSmartBlurLumaRadius", RowKind::Slider, 500, "SmartblurLumaRadius", 400 },
    { "Convert_FilterSmartBlurChromaStrength", RowKind::SliderCenter, 150, "SmartblurChromaStrength", 50 },
    { "Convert_FilterSmartBlurLumaThreshold", RowKind::SliderCenter, 60, "SmartblurLumaThreshold", 60 },
    { "Convert_FilterAResampleDitherMethod", RowKind::Popup, 10, "AResampleDitherMethod", 10 },
    { "Convert_FilterAResampleDitherScale", RowKind::Slider, 99, "AResampleDitherScale", 99 },
    { "Convert_FilterAResampleAsync", RowKind::Combo, QStringLiteral("44100Hz"), "AResampleAsync",
        QStringLiteral("44100Hz") },
    { "Convert_FilterAResampleRematrixMaxval", RowKind::CheckBox, true, "AResamplerRematrixMaxval", true },
    { "Convert_FilterVidStabMincontrast", RowKind::Slider, 45, "VidStabMincontrast", 45 },
    { "Convert_FilterVidStabMaxshift", RowKind::Slider, -1, "VidStabMaxshift", -1 },
    { "Convert_FilterVidStabZoom", RowKind::SliderCenter, 0, "VidStabZoom", 0 },
    { "Convert_FilterVidStabInterpol", RowKind::Popup, 3, "VidStabInterpol", 3 },
    { "Convert_FilterVidStabVirtualTripod", RowKind::CheckBox, true, "VidStabVirtualTripod", true },
    { "Convert_FilterhqxScale", RowKind::Popup, 2, "hqxScale", 2 },
    { "Convert_FilterTimeCutterStart", RowKind::Combo, QStringLiteral("7.5"), "CutTimerStart", QStringLiteral("7.5") },
    { "Convert_FilterdynaudnormG", RowKind::Slider, 4, "DynaudnormG", 4 },
    { "Convert_FilterdynaudnormN", RowKind::CheckBox, true, "DynaudnormN", true },
    { "Convert_FilterDeshakeWidth", RowKind::Text, QStringLiteral("-1"), "DeShakeWidth", QStringLiteral("-1") },
    { "Convert_FilterDeshakeSearchStrategy", RowKind::Popup, 0, "DeShakeSearch", 0 },
    { "Convert_FilterFramerateFPS", RowKind::Combo, QStringLiteral("23.976fps NTSC"), "FramerateFPS",
        QStringLiteral("23.976fps NTSC") },
    { "Convert_FilterFramerateScene", RowKind::Slider, 100, "FramerateScene", 100 },
    { "Convert_FilterFramestepStep", RowKind::Combo, QStringLiteral("1000"), "FramestepStep", QStringLiteral("1000") },
    { "Convert_FilterLUT3DMode", RowKind::Popup, 2, "LUT3DMode", 2 },
    { "Convert_FilteratadenoiseB2", RowKind::Slider, 500, "atadenoiseB2", 500 },
    { "Convert_FilteratadenoiseS", RowKind::Slider, 129, "atadenoiseS", 129 },
    { "Convert_FilterGradfunStrength", RowKind::Slider, 6400, "GradfunStrength", 6400 },
    { "Convert_FilterSetSAR", RowKind::Combo, QStringLiteral("64:45"), "SetSAR", QStringLiteral("64:45") },
    { "Convert_FilterSetDAR", RowKind::Combo, QStringLiteral("2.35:1"), "SetDAR", QStringLiteral("2.35:1") },
    { "Convert_FilterBlurredBackgroundOrientation", RowKind::Popup, 1, "BlurBackgroundOrientation", 1 },
    { "Convert_FilterBlurredBackgroundBlurStrength", RowKind::Slider, 1, "BlurBackgroundBlurStrength", 1 },
    { "Convert_FilterDetelecineStartField", RowKind::Slider, 13, "DeTelecineStartFrame", 13 },
    { "Convert_FilterDetelecinePattern", RowKind::Combo, QStringLiteral("3223"), "DeTelecinePatern",
        QStringLiteral("3223") },
    { "Convert_FilterMInterpolateFPS", RowKind::Combo, QStringLiteral("30"), "minterpolateFPS", QStringLiteral("30") },
    { "Convert_FilterMInterpolateme", RowKind::Popup, 8, "minterpolatememe", 8 },
    { "Convert_FilterMInterpolatesearchparam", RowKind::Popup, 8, "minterpolatesearchparam", 8 },
    { "Convert_FilterMInterpolatescdthreshold", RowKind::Slider, 50, "minterpolatescdthreshold", 50 },
    { "Convert_FilterMInterpolateMiMode", RowKind::Popup, 1, "minterpolatemimode", 1 },
    { "Convert_FilterChannelMapLayout", RowKind::Popup, 23, "ChannelMappingLayout", 23 },
    { "Convert_FilterAMergeLayout", RowKind::Popup, 5, "AmergeLayOut", 5 },
    { "Convert_FilterAMergeLayout2", RowKind::Popup, 7, "AmergeLayOut2", 7 },
    { "Convert_FilterAMergeMode", RowKind::Popup, 1, "AmergeMode", 1 },
};

// Another value than the case sets, so setting it is a real change.
QVariant otherValue(const StoreCase& c)
{
    if (c.kind == RowKind::CheckBox)
        return !c.set.toBool();
    return c.set == QVariant(3) ? QVariant(1) : QVariant(3);
}

QVariant storedField(const SettingsWindow& window, const char* field)
{
    return window.fieldValue({ Section::Filter, field });
}

} // namespace

TEST_F(FilterPagesBC, EveryControlStoresIntoTheEditedFilterOnlyAndNotWhileDontChangeIsSet)
{
    for (const StoreCase& c : kStoreCases) {
        SCOPED_TRACE(c.control);
        Control& control = the<Control>(c.control);
        {
            DontChangeGuard quiet;
            SettingsWindow::assign(control, c.kind, c.set);
        }
        if (storedField(window(), c.field) == c.stored && c.stored != QVariant(0))
            ADD_FAILURE() << "stored while dontChange was set";
        // From another value, so the change is a real one.
        SettingsWindow::assign(control, c.kind, otherValue(c));
        SettingsWindow::assign(control, c.kind, c.set);
        EXPECT_EQ(storedField(window(), c.field).toString(), c.stored.toString());
    }
    EXPECT_EQ(differences(*item->EncodeFilterObjects[0], FilterObject()), QStringList()) << "the other filter";
}

TEST_F(FilterPagesBC, LoadingAFilterShowsWhatItsControlsStoredAndWritesNothing)
{
    for (const StoreCase& c : kStoreCases) {
        SettingsWindow::assign(the<Control>(c.control), c.kind, otherValue(c));
        SettingsWindow::assign(the<Control>(c.control), c.kind, c.set);
    }
    const FilterObject edited = filter(1);
    load(0); // a fresh filter moves every control
    load(1);
    EXPECT_FALSE(Properties::dontChange);
    EXPECT_EQ(differences(filter(1), edited), QStringList());
    EXPECT_EQ(differences(*item->EncodeFilterObjects[0], FilterObject()), QStringList());
    for (const StoreCase& c : kStoreCases) {
        SCOPED_TRACE(c.control);
        const QVariant shown = SettingsWindow::valueOf(the<Control>(c.control), c.kind,
            c.set.typeId() == QMetaType::QString ? FieldType::Text
                : c.kind == RowKind::CheckBox    ? FieldType::Boolean
                                                 : FieldType::Integer);
        EXPECT_EQ(shown.toString(), c.set.toString());
    }
}

TEST_F(FilterPagesBC, SlidersShowTheNumberTheFilterReceivesHoweverThePageWasReached)
{
    struct Case {
        const char* control;
        Integer value;
        const char* shown;
    };
    const Case cases[] {
        { "Convert_FilterEQContrast", 400, "2" },
        { "Convert_FilterEQContrast", 300, "1" },
        { "Convert_FilterEQGamma", 10, "0.1" },
        { "Convert_FilterSmartBlurLumaThreshold", 0, "-30" },
        { "Convert_FilterSmartBlurLumaRadius", 5, "0.1" }, // clamped to 10
        { "Convert_FilterUnsharpenLumaAmount", 35, "-1.5" },
        { "Convert_FilterVidStabMincontrast", 30, "0.3" },
        { "Convert_FilterVidStabZoom", 0, "-100" },
        { "Convert_FilterAResampleCutoff", 97, "0.97" },
        { "Convert_FilterGradfunStrength", 120, "1.2" },
        { "Convert_FilteratadenoiseA1", 2, "0.02" },
        { "Convert_FilteratadenoiseS", 33, "33" },
    };
    // Shown the same straight after the window is built and after a load.
    for (const bool loaded : { false, true }) {
        if (loaded)
            load(0);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.control) + (loaded ? " after a load" : " as built"));
            auto& slider = the<SliderControl>(c.control);
            slider.setValue(c.value);
            EXPECT_EQ(slider.displayText(), QLatin1String(c.shown));
        }
    }
}

TEST_F(FilterPagesBC, FileButtonsKeepPlainPathsAndACancelKeepsTheEarlierChoice)
{
    ScriptedDialogService dialogs;
    const QString curves = QStringLiteral("/home/me/My Curves/it's $warm.acv");
    dialogs.answerFile(curves);
    the<PushButton>("PushButton6").press();
    EXPECT_EQ(filter().CurvesASVFile.path(), curves);
    EXPECT_EQ(filter().CurvesASVFileDisplay, "it's $warm.acv");
    EXPECT_EQ(the<TextField>("Convert_FilterCurvesASVFile").text(), "it's $warm.acv");
    EXPECT_EQ(dialogs.records().back().chooser.title, "Select .asv/.acv file.");
    EXPECT_EQ(dialogs.records().back().chooser.extensions, QStringList({ "asv", "acv" }));
    dialogs.answerFile(QString());
    the<PushButton>("PushButton6").press();
    EXPECT_EQ(filter().CurvesASVFile.path(), curves);

    const QString second = QStringLiteral("/media/right eye (1).mov");
    dialogs.answerFile(second);
    the<PushButton>("PushButton8").press();
    EXPECT_EQ(filter().FramePackExternalFile, second) << "stored plain, not shell-escaped";
    EXPECT_EQ(the<TextField>("Convert_FramePackExternalFileDisplay").text(), second);
    {
        DontChangeGuard quiet; // "C" acts all the same
        the<PushButton>("PushButton9").press();
    }
    EXPECT_TRUE(filter().FramePackExternalFile.isEmpty());
    EXPECT_TRUE(the<TextField>("Convert_FramePackExternalFileDisplay").text().isEmpty());

    const QString lut = QStringLiteral("/home/me/LUTs/film look's.cube");
    dialogs.answerFile(lut);
    the<PushButton>("PushButton11").press();
    EXPECT_EQ(filter().LUT3DFile.path(), lut);
    EXPECT_EQ(the<TextField>("Convert_FilterLUT3DFIle").text(), lut);
    EXPECT_TRUE(dialogs.records().back().chooser.extensions.contains(QStringLiteral("cube")));
    EXPECT_TRUE(dialogs.records().back().chooser.initialFolder.endsWith(QStringLiteral("luts")))
        << "opens among the built-in tables";
    // A filter without a table shows no path, not the last one.
    load(0);
    EXPECT_TRUE(the<TextField>("Convert_FilterLUT3DFIle").text().isEmpty());
    load(1);
    EXPECT_EQ(the<TextField>("Convert_FilterLUT3DFIle").text(), lut);
    EXPECT_EQ(the<TextField>("Convert_FilterCurvesASVFile").text(), "it's $warm.acv");
    // A preset brings the curves file without the name shown: its path is.
    filter().CurvesASVFileDisplay.clear();
    load(1);
    EXPECT_EQ(the<TextField>("Convert_FilterCurvesASVFile").text(), curves);
    load(0);
    EXPECT_TRUE(the<TextField>("Convert_FilterCurvesASVFile").text().isEmpty());
}

TEST_F(FilterPagesBC, MetadataPageStoresValuesAsTypedAndRefusesKeysThatWouldSplitTheWord)
{
    ScriptedDialogService dialogs;
    ASSERT_TRUE(Functions::Load_WindowMetadataOptions(0));
    EXPECT_EQ(the<TextField>("Convert_MetadataEpisodeIDName").text(), "Episode_ID");
    EXPECT_EQ(the<TextField>("Convert_MetadataTrackNumberName").text(), "Track");

    const QString value = QStringLiteral("  Ünïcödé \"quoted\" 'single' $x `y` \\ = end  ");
    the<TextField>("Convert_MetadataTitle").setText(value);
    EXPECT_EQ(metadata().Title, value);
    SettingsWindow::assign(the<Control>("Convert_MetadataCopy"), RowKind::CheckBox, true);
    SettingsWindow::assign(the<Control>("Convert_MetadataRemove"), RowKind::CheckBox, true);
    EXPECT_TRUE(metadata().Copy && metadata().Remove);

    struct KeyCase {
        const char* typed;
        const char* stored; // what the key holds afterwards
        bool refused;
    };
    const KeyCase keys[] {
        { "Episode ID", "EpisodeID", false },
        { " My\tKey ", "My\tKey", false },
        { "", "", false },
        { "a=b", "", true },
        { "two\nlines", "", true },
        { "ARTIST", "ARTIST", false },
    };
    auto& keyField = the<TextField>("Convert_MetadataEpisodeIDName");
    for (const KeyCase& k : keys) {
        SCOPED_TRACE(k.typed);
        const QString before = metadata().EpisodeIDKeyName;
        const qsizetype messages = dialogs.messages().size();
        keyField.setText(QString::fromUtf8(k.typed));
        if (k.refused) {
            EXPECT_EQ(metadata().EpisodeIDKeyName, before);
            EXPECT_EQ(keyField.text(), before) << "the field shows the kept key again";
            EXPECT_EQ(dialogs.messages().size(), messages + 1);
        } else {
            EXPECT_EQ(metadata().EpisodeIDKeyName, QString::fromUtf8(k.stored));
            EXPECT_EQ(keyField.text(), QString::fromUtf8(k.stored));
        }
    }
    EXPECT_EQ(metadata().EpisodeID, QString()) << "a key change leaves the value";

    // Loading shows keys without blanks and writes nothing back.
    metadata().AlbumKeyName = QStringLiteral("Al bum");
    const MetadataObject before = metadata();
    ASSERT_TRUE(Functions::Load_WindowMetadataOptions(0));
    EXPECT_EQ(the<TextField>("Convert_MetadataAlbumName").text(), "Album");
    EXPECT_EQ(differences(metadata(), before), QStringList());
    EXPECT_EQ(the<TextField>("Convert_MetadataTitle").text(), value);
}

TEST_F(FilterPagesBC, ChannelRowsFollowTheSourceLayoutWord)
{
    const struct {
        const char* description;
        QStringList names;
    } cases[] {
        { "Stream #0:1: Audio: aac, 48000 Hz, stereo, fltp", { "Front Left", "Front Right" } },
        { "Stream #0:1: Audio: ac3, 48000 Hz, 5.1(side), fltp",
            { "Front Left", "Front Right", "Front Center", "Center Sub", "Side Left", "Side Right" } },
        { "Stream #0:1: Audio: pcm, 8000 Hz, mono, s16", { "Front Center" } },
        { "Stream #0:1: Audio: pcm, 8000 Hz, 3 channels, s16", { "Channel 1", "Channel 2", "Channel 3" } },
        { "no audio here", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(ChannelMapRows::channelNames(QLatin1String(c.description)), c.names);
    }
}

TEST_F(FilterPagesBC, ChannelLayoutShowsItsPositionsAndRestoresTheStoredChannels)
{
    item->AudioStreams = QStringLiteral("Stream #0:1(eng): Audio: ac3, 48000 Hz, 5.1, fltp, 384 kb/s\n");
    item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
    item->EncodeAudioStreamsObjects.back()->streamID = 0;
    filter().ChannelMappingLayout = 12;
    filter().ChannelMappingMC = 3;
    filter().ChannelMappingBL = 9; // a row the list lacks
    load(1);
    EXPECT_EQ(filter().ChannelMappingLayout, 12) << "loading stores nothing";
    const struct {
        const char* popup;
        const char* label;
        const char* text; // null: hidden
        int row;
    } positions[] {
        { "ChannelMapFrontLeft", "LabelFL", "Front Left", 0 },
        { "ChannelMapFrontCenter", "LabelFC", "Front Center", 0 },
        { "ChannelMapFrontRight", "LabelFR", "Front Right", 0 },
        { "ChannelMapMidLeft", "LabelML", "Back Left", 0 },
        { "ChannelMapMidCenter", "LabelMC", "Center Sub", 3 },
        { "ChannelMapMidRight", "LabelMR", "Back Right", 0 },
        { "ChannelMapBackLeft", "LabelBL", nullptr, -1 },
        { "ChannelMapBackRight", "LabelBR", nullptr, 0 },
    };
    for (const auto& p : positions) {
        SCOPED_TRACE(p.popup);
        EXPECT_EQ(the<PopupMenu>(p.popup).visible(), p.text != nullptr);
        EXPECT_EQ(the<Label>(p.label).visible(), p.text != nullptr);
        if (p.text)
            EXPECT_EQ(the<Label>(p.label).text(), QLatin1String(p.text));
        EXPECT_EQ(the<PopupMenu>(p.popup).rowCount(), 6);
        EXPECT_EQ(the<PopupMenu>(p.popup).SelectedRowIndex(), p.row);
    }

    // The user's layout: the refill's rows reach the fields, then the layout.
    the<PopupMenu>("Convert_FilterChannelMapLayout").setSelectedRowIndex(0);
    EXPECT_EQ(filter().ChannelMappingLayout, 0);
    EXPECT_EQ(filter().ChannelMappingFR, 1);
    EXPECT_EQ(filter().ChannelMappingMC, 0);
    EXPECT_TRUE(the<PopupMenu>("ChannelMapFrontCenter").visible());
    EXPECT_EQ(the<Label>("LabelFC").text(), "Mono");
    EXPECT_FALSE(the<PopupMenu>("ChannelMapFrontLeft").visible());
}

TEST_F(FilterPagesBC, MotionInterpolationModeEnablesTheCompensationControlsAlsoWhileLoading)
{
    const char* dependent[] { "Convert_FilterMInterpolatemcmode", "Convert_FilterMInterpolatememode",
        "Convert_FilterMInterpolateme", "Convert_FilterMInterpolatembsize", "Convert_FilterMInterpolatesearchparam",
        "Convert_FilterMInterpolatevsmbc" };
    filter().minterpolatemimode = 0;
    filter().minterpolatememe = 5;
    load(1);
    for (const char* name : dependent)
        EXPECT_FALSE(the<Control>(name).enabled()) << name;
    EXPECT_TRUE(the<Control>("Convert_FilterMInterpolatescdthreshold").enabled());
    the<PopupMenu>("Convert_FilterMInterpolateMiMode").setSelectedRowIndex(2);
    for (const char* name : dependent)
        EXPECT_TRUE(the<Control>(name).enabled()) << name;
    EXPECT_EQ(filter().minterpolatemimode, 2);
    EXPECT_EQ(filter().minterpolatememe, 5) << "disabling kept the choice";
}

TEST_F(FilterPagesBC, AudioMergeKeepsItsStreamsByIdentityWhenTheStreamListChanges)
{
    item->AudioStreams = QStringLiteral("Stream #0:1(eng): Audio: aac, 48000 Hz, stereo, fltp\n"
                                        "Stream #0:2(fre): Audio: aac, 48000 Hz, stereo, fltp\n");
    item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
    load(1);
    auto& input1 = the<PopupMenu>("Convert_FilterAMerge1");
    EXPECT_EQ(input1.rows(),
        QStringList({ "Disable", "Stream #0:1(eng): Audio: aac, 48000 Hz, stereo, fltp",
            "Stream #0:2(fre): Audio: aac, 48000 Hz, stereo, fltp" }));
    input1.setSelectedRowIndex(2);
    EXPECT_EQ(filter().AMerge1, 2);
    EXPECT_EQ(filter().AmergeStr1, "Stream #0:2(fre): Audio: aac, 48000 Hz, stereo, fltp");

    // A second output stream taken from an external file puts its stream in
    // front of the source's: the kept stream is found where it now stands.
    auto external = std::make_shared<AudioObject>();
    external->ExternalFile = FileRef("/media/voice.wav");
    external->AudioExternalFileFFmpegOutput
        = QStringLiteral("Input #0, wav, from 'voice.wav':\n  Stream #0:0: Audio: pcm_s16le, 8000 Hz, mono, s16\n");
    item->EncodeAudioStreamsObjects.insert(item->EncodeAudioStreamsObjects.begin(), external);
    load(1);
    EXPECT_EQ(input1.text(), "Stream #0:2(fre): Audio: aac, 48000 Hz, stereo, fltp");
    EXPECT_EQ(input1.SelectedRowIndex(), 3);
    EXPECT_EQ(filter().AMerge1, 2) << "loading stores nothing";
    EXPECT_EQ(the<PopupMenu>("Convert_FilterAMerge0").SelectedRowIndex(), 0) << "an untouched input: its row";

    // The source popup shows one nested page; the layouts label and enable.
    EXPECT_EQ(window().PagePanelAMerge.panelIndex(), 0);
    EXPECT_FALSE(the<Control>("Convert_FilterAMergeExtAudio0").visible());
    the<PopupMenu>("Convert_FilterAMergeMode").setSelectedRowIndex(1);
    EXPECT_EQ(window().PagePanelAMerge.panelIndex(), 1);
    EXPECT_TRUE(the<Control>("Convert_FilterAMergeExtAudio0").visible());
    EXPECT_FALSE(input1.visible());
    EXPECT_EQ(filter().AmergeMode, 1);
    the<PopupMenu>("Convert_FilterAMergeLayout").setSelectedRowIndex(5);
    EXPECT_EQ(the<Label>("channelLayoutName4").text(), "LFE");
    EXPECT_TRUE(the<Control>("Convert_FilterAMerge5").enabled());
    EXPECT_FALSE(the<Control>("Convert_FilterAMerge6").enabled());
    the<PopupMenu>("Convert_FilterAMergeLayout").setSelectedRowIndex(0);
    EXPECT_TRUE(the<Control>("Convert_FilterAMerge0").enabled());
    EXPECT_FALSE(the<Control>("Convert_FilterAMerge2").enabled());
    EXPECT_EQ(the<Label>("channelLayoutName4").text(), "LFE") << "a label the layout does not name keeps its text";

    ScriptedDialogService dialogs;
    dialogs.answerFile(QStringLiteral("/media/left side.wav"));
    the<PushButton>("Convert_FilterAMergeExtAudio0").press();
    EXPECT_EQ(filter().AMergeExtFile0.path(), "/media/left side.wav");
    EXPECT_EQ(the<TextField>("Convert_FilterAMergeExtAudioDisplay0").text(), "left side.wav");
    EXPECT_EQ(dialogs.records().back().chooser.title, "Select media file");
}

TEST_F(FilterPagesBC, PageChoiceFindsThePagesByFilterName)
{
    const struct {
        const char* name;
        int page;
        int height;
    } cases[] {
        { "Resample", 49, 355 },
        { "Video Stabilization", 50, 580 },
        { "Frame Rate (by Interpolating)", 55, 210 },
        { "Frame Rate Motion Interpolation", 65, 380 },
        { "LUT 3D", 57, 130 },
        { "Gradfun", 59, 100 },
        { "Set DAR", 61, 80 },
        { "Channel Mapping", 62, 240 },
        { "Audio Merge", 66, 400 },
        { "Color EQ Adjustment", 47, 175 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Functions::showWindowFilter(QLatin1String(c.name));
        EXPECT_EQ(window().PagePanel1.panelIndex(), c.page);
        EXPECT_EQ(window().height(), c.height);
    }
}

// HDMI frame packing needs views of 720 or 1080 lines: the stereo 3D page
// says so when the selected item's source cannot give them, whether the
// user chose the rows or a filter brought them, and still stores the choice.
TEST_F(FilterPagesBC, TheStereo3dPageSaysWhenHdmiCannotBeMadeFromTheSource)
{
    const struct {
        const char* resolution;
        int input;
        int output;
        bool note;
    } cases[] {
        { "320x240", 0, 32, true },
        { "1920x1080", 0, 32, false },
        { "1280x1440", 4, 32, false },
        { "1280x720", 4, 32, true },
        { "", 0, 32, true },
        { "320x240", 0, 31, false },
    };
    auto& input = the<PopupMenu>("Convert_Filterstereo3dInputFormat");
    auto& output = the<PopupMenu>("Convert_Filterstereo3dOutputFormat");
    const Label& note = the<Label>("Convert_Filterstereo3dHdmiNote");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.resolution) + " " + std::to_string(c.input) + ":" + std::to_string(c.output));
        item->VideoResolution = QString::fromLatin1(c.resolution);
        output.setSelectedRowIndex(0);
        input.setSelectedRowIndex(c.input);
        output.setSelectedRowIndex(c.output);
        EXPECT_EQ(note.visible(), c.note) << "chosen";
        EXPECT_EQ(filter().Stereo3dInputFormat, c.input);
        EXPECT_EQ(filter().Stereo3dOutputFormat, c.output);

        load(0); // a fresh filter: no HDMI, no note
        EXPECT_FALSE(note.visible());
        load(1);
        EXPECT_EQ(note.visible(), c.note) << "loaded";
    }
}
