// The MPEG-TS page and the ProRes, DNxHD/DNxHR, FFV1, HAP, CineForm and
// JPEG 2000 page of the advanced window, and the VideoToolbox options of the
// hardware page: what their rows cannot say on their own. The number fields
// of the transport stream keep "-" for a value not set and check the PIDs;
// the ProRes and DNxHR profiles take their encoder, alpha plane and pixel
// format on the user's change; OP-Atom is refused for an item with video and
// audio; the JPEG 2000 options load like their neighbours.

#include "forms/kit/CheckBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/TextField.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace {

class AdvancedProductionPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        item = newItem();
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    static BatchItem newItem()
    {
        auto made = std::make_shared<batchObject>();
        made->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        made->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        made->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        return made;
    }
    static WindowAdvancedSettings& window() { return FormWindow::instance<WindowAdvancedSettings>(); }
    template <class T> static T& control(const char* name)
    {
        T* found = window().control<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return *found;
    }
    static PopupMenu& pixelFormats() { return FormWindow::instance<WindowVideoSettings>().Convert_VideoPixFormat; }
    AdvancedObject& advanced() const { return *item->EncodeAdvancedObject.front(); }
    VideoObject& stream() const { return *item->EncodeVideoStreamsObjects.front(); }

    BatchItem item;
};

} // namespace

// ---- MPEG-TS ---------------------------------------------------------------------

// The first PID is checked against 256 to 3840 when the field is left; what
// falls outside turns into "-", which is stored.
TEST_F(AdvancedProductionPagesTest, TheFirstPidOutsideItsRangeTurnsIntoThePlaceholderWhenLeft)
{
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    auto& pid = control<TextField>("VideoMpegTSStart_pid");
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        { "255", "-" },
        { "3841", "-" },
        { "256", "256" },
        { "3840", "3840" },
        { "0300", "0300" },
        { "04000", "-" } /* five characters, the value 4000 */,
        { "", "-" },
        { "-", "-" },
        { "99", "-" } /* too short for the range */,
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        pid.setText(QStringLiteral("1000"));
        pid.setText(QString::fromLatin1(c.typed));
        pid.focusLost();
        EXPECT_EQ(pid.text(), c.shown);
        EXPECT_EQ(advanced().EncodeOption_MpegTSStart_pid, c.shown);
    }
}

// The PMT's first PID is checked as it is typed: above 7936 it turns into
// "-" at once; no lower bound.
TEST_F(AdvancedProductionPagesTest, ThePmtPidAboveItsBoundTurnsIntoThePlaceholderAsItIsTyped)
{
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    auto& pmt = control<TextField>("VideoMpegTSPMTStart");
    pmt.focusReceived();
    for (const char* typed : { "8", "80", "800" }) {
        EXPECT_TRUE(pmt.type(QString::fromLatin1(typed)));
        EXPECT_EQ(advanced().EncodeOption_MpegTSPMTStart, typed);
    }
    EXPECT_TRUE(pmt.type(QStringLiteral("8000")));
    EXPECT_EQ(pmt.text(), "-");
    EXPECT_EQ(advanced().EncodeOption_MpegTSPMTStart, "-");
    for (const char* kept : { "7936", "15", "5" }) {
        pmt.setText(QString::fromLatin1(kept));
        EXPECT_EQ(advanced().EncodeOption_MpegTSPMTStart, kept);
    }
    // Digits only, five at most.
    EXPECT_FALSE(pmt.type(QStringLiteral("12a")));
    EXPECT_FALSE(pmt.type(QStringLiteral("123456")));
    EXPECT_EQ(pmt.text(), "5");

    // A stored text above the bound shows as "-" and stays in the item.
    advanced().EncodeOption_MpegTSPMTStart = QStringLiteral("9000");
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(pmt.text(), "-");
    EXPECT_EQ(advanced().EncodeOption_MpegTSPMTStart, "9000");
}

// Before any item the fields show "-"; taking the focus clears it for
// typing, and a field left empty shows and stores "-" again.
TEST_F(AdvancedProductionPagesTest, TheNumberFieldsShowThePlaceholderForAValueNotSet)
{
    const char* const fields[] { "VideoMpegTSPMTStart", "VideoMpegTSStart_pid", "VideoMpegTSPayloadSize",
        "VideoMpegTSResendHeaders", "Videompegtsmuxrate" };
    for (const char* name : fields)
        EXPECT_EQ(control<TextField>(name).text(), "-") << name;
    EXPECT_EQ(advanced().EncodeOption_MpegTSMuxrate, "") << "showing the placeholder stores nothing";

    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    const QString* stored[] { &advanced().EncodeOption_MpegTSPMTStart, &advanced().EncodeOption_MpegTSStart_pid,
        &advanced().EncodeOption_MpegTSPayloadSize, &advanced().EncodeOption_MpegTSResendHeaders,
        &advanced().EncodeOption_MpegTSMuxrate };
    for (size_t n = 0; n < std::size(fields); ++n) {
        SCOPED_TRACE(fields[n]);
        auto& field = control<TextField>(fields[n]);
        field.focusLost();
        EXPECT_EQ(field.text(), "-");
        field.focusReceived();
        EXPECT_EQ(field.text(), "");
        EXPECT_TRUE(field.type(QStringLiteral("3000")));
        EXPECT_EQ(*stored[n], "3000");
        field.setText(QString());
        field.focusLost();
        EXPECT_EQ(field.text(), "-");
        EXPECT_EQ(*stored[n], "-");
    }
}

// ---- ProRes ------------------------------------------------------------------------

TEST_F(AdvancedProductionPagesTest, TheProresProfileTakesItsEncoderAlphaPlaneAndPixelFormat)
{
    ScriptedDialogService dialogs;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    pixelFormats().setString(QStringLiteral("YUV422p10le"));
    auto& profile = control<PopupMenu>("VideoProresProfile");
    auto& encoder = control<PopupMenu>("VideoProresEncoder");
    auto& alpha = control<PopupMenu>("VideoProressAlphaBits");
    const struct {
        const char* profile;
        Integer stored;
        Integer encoder;
        Integer alphaBits;
        const char* pixelFormat;
    } cases[] = {
        { "4444XQ (ap4x)", 6, 1, 3, "YUV444p10le" },
        { "High (apch)", 4, 0, 0, "YUV444p10le" }, // the pixel format stays
        { "4444 (ap4h)", 5, 1, 3, "YUV444p10le" },
        { "Proxy (acpo)", 1, 0, 0, "YUV444p10le" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        profile.setString(QString::fromLatin1(c.profile));
        EXPECT_EQ(advanced().EncodeOption_ProresProfile, c.stored);
        EXPECT_EQ(advanced().EncodeOption_ProresEncoder, c.encoder);
        EXPECT_EQ(encoder.SelectedRowIndex(), c.encoder);
        EXPECT_EQ(advanced().EncodeOption_ProressAlphaBits, c.alphaBits);
        EXPECT_EQ(alpha.SelectedRowIndex(), c.alphaBits);
        EXPECT_EQ(stream().PixelFormat, c.pixelFormat);
    }
    // The user's own encoder afterwards stays until the profile changes.
    encoder.setSelectedRowIndex(2);
    EXPECT_EQ(advanced().EncodeOption_ProresEncoder, 2);
    control<PopupMenu>("VideoProresBitsMacro").setString(QStringLiteral("1028"));
    EXPECT_EQ(advanced().EncodeOption_ProresBitsMacro, 11);
    EXPECT_EQ(advanced().EncodeOption_ProresEncoder, 2);
    EXPECT_TRUE(dialogs.records().empty());
}

// A load shows the item's encoder and alpha plane whatever its profile, and
// leaves the video window alone.
TEST_F(AdvancedProductionPagesTest, LoadingAProresProfileShowsWhatTheItemHolds)
{
    pixelFormats().setString(QStringLiteral("YUV420p"));
    stream().PixelFormat = QStringLiteral("YUV420p");
    advanced().EncodeOption_ProresProfile = 6;
    advanced().EncodeOption_ProresEncoder = 2;
    advanced().EncodeOption_ProressAlphaBits = 1;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(control<PopupMenu>("VideoProresProfile").SelectedRowIndex(), 6);
    EXPECT_EQ(control<PopupMenu>("VideoProresEncoder").SelectedRowIndex(), 2);
    EXPECT_EQ(control<PopupMenu>("VideoProressAlphaBits").SelectedRowIndex(), 1);
    EXPECT_EQ(pixelFormats().text(), "YUV420p");
    EXPECT_EQ(stream().PixelFormat, "YUV420p");
    EXPECT_EQ(advanced().EncodeOption_ProresEncoder, 2);
}

TEST_F(AdvancedProductionPagesTest, AnEmptiedVendorIdShowsAndStoresThePlaceholder)
{
    advanced().EncodeOption_ProresVendor = QStringLiteral("apl0");
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    auto& vendor = control<TextField>("VideoProresVendor");
    EXPECT_EQ(vendor.text(), "apl0");
    vendor.setText(QString());
    EXPECT_EQ(vendor.text(), "-");
    EXPECT_EQ(advanced().EncodeOption_ProresVendor, "-");
    vendor.setText(QStringLiteral("x"));
    EXPECT_EQ(advanced().EncodeOption_ProresVendor, "x");
    // Another item with no vendor shows "-" and keeps its empty text.
    BatchItem other = newItem();
    Properties::batchList.append(other);
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(1));
    EXPECT_EQ(vendor.text(), "-");
    EXPECT_EQ(other->EncodeAdvancedObject.front()->EncodeOption_ProresVendor, "");
}

// The three encoder choices beside the page store into the same field; the
// page's own choice shows the item's encoder at the next load.
TEST_F(AdvancedProductionPagesTest, TheEncoderChoicesBesideThePageStoreTheItemsEncoder)
{
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    ContainerControladvanced& c = window().ContainerControladvanced1;
    for (PopupMenu* popup : { &c.VideoProresEncoder3, &c.VideoProresEncoder4, &c.VideoProresEncoder5 }) {
        EXPECT_EQ(popup->SelectedRowIndex(), -1);
        EXPECT_EQ(popup->rowCount(), 3);
    }
    c.VideoProresEncoder3.setSelectedRowIndex(2);
    EXPECT_EQ(advanced().EncodeOption_ProresEncoder, 2);
    EXPECT_EQ(control<PopupMenu>("VideoProresEncoder").SelectedRowIndex(), 0);
    c.VideoProresEncoder5.setSelectedRowIndex(1);
    EXPECT_EQ(advanced().EncodeOption_ProresEncoder, 1);
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(control<PopupMenu>("VideoProresEncoder").SelectedRowIndex(), 1);
    EXPECT_EQ(c.VideoProresEncoder3.SelectedRowIndex(), 2) << "no load sets them";
    // While a load runs they store nothing.
    {
        DontChangeGuard guard;
        c.VideoProresEncoder4.setSelectedRowIndex(0);
    }
    EXPECT_EQ(advanced().EncodeOption_ProresEncoder, 1);
}

// ---- DNxHD and DNxHR ---------------------------------------------------------------

TEST_F(AdvancedProductionPagesTest, TheDnxhrProfileTakesThePixelFormatItNeeds)
{
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    auto& profile = control<PopupMenu>("VideoDNxHRProfile");
    const struct {
        int row;
        const char* pixelFormat;
    } cases[] = { { 3, "YUV422p10le" }, { 0, "YUV422p10le" }, { 4, "YUV444p10le" }, { 1, "YUV444p10le" },
        { 2, "YUV444p10le" }, { 3, "YUV422p10le" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        profile.setSelectedRowIndex(c.row);
        EXPECT_EQ(advanced().EncodeOption_DNXHRProfile, c.row);
        EXPECT_EQ(stream().PixelFormat, c.pixelFormat);
    }
    // A load moves no pixel format.
    advanced().EncodeOption_DNXHRProfile = 4;
    stream().PixelFormat = QStringLiteral("YUV420p");
    pixelFormats().setString(QStringLiteral("YUV420p"));
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(profile.SelectedRowIndex(), 4);
    EXPECT_EQ(pixelFormats().text(), "YUV420p");
}

TEST_F(AdvancedProductionPagesTest, OpAtomIsRefusedForAnItemWithVideoAndAudio)
{
    const QString refusal
        = "More then one stream found to encode.\n\nThere must be exactly one stream for MXF OP-Atom.";
    const struct {
        const char* name;
        bool video;
        bool audio;
        bool stored;
    } cases[] = {
        { "video and audio", true, true, false },
        { "video only", true, false, true },
        { "audio only", false, true, true },
        { "no stream", false, false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogService dialogs;
        item->EncodeVideoStreamsObjects.clear();
        item->EncodeAudioStreamsObjects.clear();
        if (c.video)
            item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        if (c.audio)
            item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
        advanced().EncodeOption_DNXHDOPAtom = false;
        ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
        auto& box = control<CheckBox>("VideoDNXHDopatom");
        box.setValue(true);
        EXPECT_EQ(box.value(), c.stored);
        EXPECT_EQ(advanced().EncodeOption_DNXHDOPAtom, c.stored);
        EXPECT_EQ(dialogs.messages(), c.stored ? QStringList() : QStringList { refusal });
    }
    // Unticking is always stored, without a message; a load of a ticked box
    // asks nothing.
    ScriptedDialogService dialogs;
    advanced().EncodeOption_DNXHDOPAtom = true;
    item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    auto& box = control<CheckBox>("VideoDNXHDopatom");
    EXPECT_TRUE(box.value());
    box.setValue(false);
    EXPECT_FALSE(advanced().EncodeOption_DNXHDOPAtom);
    EXPECT_TRUE(dialogs.records().empty());
}

// ---- FFV1, HAP, CineForm, JPEG 2000 ------------------------------------------------

TEST_F(AdvancedProductionPagesTest, ANewItemShowsTheDefaultsAndAnotherItemItsOwnValues)
{
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    const struct {
        const char* control;
        const char* shown;
    } popups[] = { { "VideoFFVCoder", "Golomb-Rice" }, { "VideoFFVVersion", "Version 1" }, { "VideoHAPQuality", "HAP" },
        { "VideoHAPCompressor", "Snappy" }, { "VideoCineformQuality", "Low" }, { "VideoJPEG2000Profile", "JPEG2000" },
        { "VideoJPEG2000CinemaMode", "OFF" }, { "VideoJPEG2000Order", "lrcp" },
        { "VideoDNxHRProfile", "DNxHR LB      Low bandwidth" } };
    for (const auto& p : popups)
        EXPECT_EQ(control<PopupMenu>(p.control).text(), p.shown) << p.control;
    EXPECT_EQ(control<SliderHUD>("VideoHAPChunks").value(), 4);
    EXPECT_EQ(control<SliderHUD>("VideoJPEG2000NumRes").value(), 6);
    EXPECT_EQ(control<SliderHUD>("VideoJPEG2000FixedQuality").displayText(), "0");
    EXPECT_FALSE(control<CheckBox>("VideoJPEG2000Irreversible").value());

    // The user's edits reach this item; the next shows its own.
    control<PopupMenu>("VideoCineformQuality").setString(QStringLiteral("Film Scan 3+"));
    control<PopupMenu>("VideoJPEG2000Profile").setString(QStringLiteral("Cinema4k"));
    control<SliderHUD>("VideoJPEG2000FixedQuality").setValue(45);
    control<SliderHUD>("VideoHAPChunks").setValue(99);
    control<PopupMenu>("VideoFFVVersion").setString(QStringLiteral("Version 3"));
    EXPECT_EQ(advanced().EncodeOption_CineformQuality, 11);
    EXPECT_EQ(advanced().EncodeOption_JPEG2000Profile, 2);
    EXPECT_EQ(advanced().EncodeOption_JPEG2000CinemaMode, 0) << "each popup on its own";
    EXPECT_EQ(advanced().EncodeOption_JPEG2000FixedQuality, 45);
    EXPECT_EQ(control<SliderHUD>("VideoJPEG2000FixedQuality").displayText(), "0.45");
    EXPECT_EQ(advanced().EncodeOption_HAPChunks, 64);
    EXPECT_EQ(advanced().EncodeOption_FFVVersion, 1);

    BatchItem other = newItem();
    other->EncodeAdvancedObject.front()->EncodeOption_JPEG2000NumRes = 0;
    other->EncodeAdvancedObject.front()->EncodeOption_JPEG2000FixedQuality = 50;
    Properties::batchList.append(other);
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(1));
    EXPECT_EQ(control<SliderHUD>("VideoJPEG2000NumRes").value(), 0);
    EXPECT_EQ(control<SliderHUD>("VideoJPEG2000FixedQuality").displayText(), "0.5");
    EXPECT_EQ(control<PopupMenu>("VideoJPEG2000Profile").text(), "JPEG2000");
    EXPECT_EQ(control<PopupMenu>("VideoCineformQuality").text(), "Low");
}

// ---- VideoToolbox options of the hardware page -----------------------------------

TEST_F(AdvancedProductionPagesTest, TheVideoToolboxOptionsShowOnlyWithVideoToolboxAndKeepTheirValues)
{
    const char* const options[] { "Convert_VideoHWVTAlpha", "VideoHWVideoToolboxPriospeed",
        "VideoHWVideoToolboxspatialAQ" };
    advanced().EncodeOptionHWVTAlpha = 50;
    advanced().EncodeOption_HWVideoToolboxSpacialAQ = true;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    for (const char* name : options)
        EXPECT_FALSE(window().FormWindow::control(QString::fromLatin1(name))->visible()) << name;
    auto& alpha = control<SliderHUD>("Convert_VideoHWVTAlpha");
    EXPECT_EQ(alpha.value(), 50);
    EXPECT_EQ(alpha.displayText(), "0.5");
    EXPECT_TRUE(control<CheckBox>("VideoHWVideoToolboxspatialAQ").value());
    alpha.setValue(75);
    EXPECT_EQ(advanced().EncodeOptionHWVTAlpha, 75);
    control<CheckBox>("VideoHWVideoToolboxPriospeed").setValue(true);
    EXPECT_TRUE(advanced().EncodeOption_HWVideoToolboxPrioSpeed);
    EXPECT_TRUE(advanced().EncodeOption_HWVideoToolboxSpacialAQ);

    Properties::hash265videotoolboxSupport = true;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    for (const char* name : options)
        EXPECT_TRUE(window().FormWindow::control(QString::fromLatin1(name))->visible()) << name;
}
