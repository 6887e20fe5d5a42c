// The x264 and x265 pages of the advanced window: what their rows cannot
// say on their own. A profile takes the pixel format it is made for into the
// video window (by the row's text), only on the user's choice; the Dolby
// Vision profile asks about a constant rate factor; the tone-mapping file
// button keeps the file and shows its name; the sliders show what they
// store their own way.

#include "forms/kit/CheckBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/SliderHUDCenter.h"
#include "forms/kit/TextField.h"
#include "forms/settings/AdvancedWindowFixture.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace {

class AdvancedX26xPagesTest : public AdvancedWindowFixture {
protected:
    static PopupMenu& pixelFormats() { return FormWindow::instance<WindowVideoSettings>().Convert_VideoPixFormat; }
};

} // namespace

// Profile → pixel format, for both encoders: the video window shows the
// format and the item's stream holds it. Profiles that need none leave the
// user's format alone.
TEST_F(AdvancedX26xPagesTest, AProfileTakesItsPixelFormatIntoTheVideoWindow)
{
    struct Case {
        const char* popup;
        const char* profile;
        const char* format; // nullptr: the format stays
    };
    const Case cases[] {
        { "Videox264Profile", "Baseline", nullptr },
        { "Videox264Profile", "High", nullptr },
        { "Videox264Profile", "High10", "YUV420p10le" },
        { "Videox264Profile", "High422", "YUV422p" },
        { "Videox264Profile", "High444", "YUV444p" },
        { "Videox265Profile", "Disable", nullptr },
        { "Videox265Profile", "Main", "YUV420p" },
        { "Videox265Profile", "Mainstillpicture", "YUV420p" },
        { "Videox265Profile", "Main444-8", "YUV444p" },
        { "Videox265Profile", "Main444-Stillpicture", "YUV444p" },
        { "Videox265Profile", "Main10", "YUV420p10le" },
        { "Videox265Profile", "Main10-Intra", "YUV420p10le" },
        { "Videox265Profile", "Main422-10", "YUV422p10le" },
        { "Videox265Profile", "Main444-10-Intra", "YUV444p10le" },
        // The 12-bit formats libx265 takes are the little-endian ones.
        { "Videox265Profile", "Main12", "YUV420p12le" },
        { "Videox265Profile", "Main422-12-Intra", "YUV422p12le" },
        { "Videox265Profile", "Main444-12", "YUV444p12le" },
    };
    ScriptedDialogService dialogs;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.popup) + " " + c.profile);
        pixelFormats().setString(QStringLiteral("Gray"));
        ASSERT_EQ(stream().PixelFormat, "Gray");
        auto& popup = control<PopupMenu>(c.popup);
        popup.setSelectedRowIndex(0);
        popup.setString(QString::fromLatin1(c.profile));
        ASSERT_EQ(popup.text(), QString::fromLatin1(c.profile));
        const QString expected = c.format ? QString::fromLatin1(c.format) : QStringLiteral("Gray");
        EXPECT_EQ(pixelFormats().text(), expected);
        EXPECT_EQ(stream().PixelFormat, expected);
    }
    EXPECT_EQ(advanced().EncodeOption_265Profile, 17);
    EXPECT_EQ(advanced().EncodeOption_264Profile, 6);
}

// By the row's text: a menu whose rows a codec set-up has shifted still gets
// the right row, and a format the menu hides for the encoder is not chosen.
TEST_F(AdvancedX26xPagesTest, TheCouplingFindsItsRowByTextAndKeepsToVisibleRows)
{
    PopupMenu& formats = pixelFormats();
    formats.setRows({ QStringLiteral("Default"), QStringLiteral("YUV444p"), QStringLiteral("YUV420p10le") });
    formats.setSelectedRowIndex(0);
    control<PopupMenu>("Videox264Profile").setString(QStringLiteral("High10"));
    EXPECT_EQ(formats.SelectedRowIndex(), 2);
    EXPECT_EQ(stream().PixelFormat, "YUV420p10le");
    formats.setRowVisible(1, false);
    control<PopupMenu>("Videox264Profile").setString(QStringLiteral("High444"));
    EXPECT_EQ(formats.text(), "YUV420p10le");
}

// Loading shows what the item holds: no profile reaches the video window,
// no question is asked, and the sliders take their own display.
TEST_F(AdvancedX26xPagesTest, LoadingMovesNothingOutsideTheWindow)
{
    ScriptedDialogService dialogs;
    advanced().EncodeOption_264Profile = 6;
    advanced().EncodeOption_265Profile = 13;
    advanced().EncodeOption_265DolbyVisionProfile = 2;
    advanced().EncodeOption_264AQStrength = 150;
    advanced().EncodeOption_265psyrd = 137;
    advanced().EncodeOption_265AQStrength = 50;
    advanced().EncodeOption_Chromaoffset = 20;
    advanced().EncodeOption_265NRIntra = 2500;
    advanced().EncodeOption_264Level = QStringLiteral("4.1");
    advanced().EncodeOption_264Partitions = QString();
    stream().videomode = 2;
    stream().PixelFormat = QStringLiteral("YUV420p");
    pixelFormats().setString(QStringLiteral("YUV420p"));
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(pixelFormats().text(), "YUV420p");
    EXPECT_EQ(stream().PixelFormat, "YUV420p");
    EXPECT_EQ(stream().videomode, 2);
    EXPECT_TRUE(dialogs.records().empty());

    EXPECT_EQ(control<PopupMenu>("Videox264Profile").text(), "High444");
    EXPECT_EQ(control<PopupMenu>("Videox265Profile").text(), "Main12");
    EXPECT_EQ(control<PopupMenu>("VideoX265DolbyVisionProfile").text(), "8.1");
    EXPECT_EQ(control<SliderHUD>("Videox264AQStrengthSlider").displayText(), "1.5");
    EXPECT_EQ(control<SliderHUD>("VideoX265PSYRD").displayText(), "1.37");
    EXPECT_EQ(control<SliderHUD>("VideoX265AQStrength").displayText(), "0.5");
    // The chroma offset shows at the nearer end; the item keeps +20.
    EXPECT_EQ(control<SliderHUDCenter>("Convert_Advancedchromaoffset").value(), 24);
    EXPECT_EQ(control<SliderHUDCenter>("Convert_Advancedchromaoffset").displayText(), "12");
    EXPECT_EQ(advanced().EncodeOption_Chromaoffset, 20);
    EXPECT_EQ(control<SliderHUD>("VideoX265NRIntra").value(), 2000);
    EXPECT_EQ(advanced().EncodeOption_265NRIntra, 2500);
    EXPECT_EQ(control<PopupMenu>("Videox264Level").text(), "4.1");
    EXPECT_EQ(control<PopupMenu>("Videox264Partitions").text(), "Default");
    EXPECT_EQ(advanced().EncodeOption_264Partitions, "");
}

// What the controls store: rows as indices or texts, the centred slider less
// its middle, hundredths undivided.
TEST_F(AdvancedX26xPagesTest, TheControlsStoreTheirValuesTheirWay)
{
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    control<PopupMenu>("Videox264DeblockBeta").setString(QStringLiteral("-6"));
    EXPECT_EQ(advanced().EncodeOption_264DeblockBeta, 0);
    control<PopupMenu>("Videox264DeblockBeta").setString(QStringLiteral("6"));
    EXPECT_EQ(advanced().EncodeOption_264DeblockBeta, 12);
    auto& chroma = control<SliderHUDCenter>("Convert_Advancedchromaoffset");
    chroma.setValue(0);
    EXPECT_EQ(advanced().EncodeOption_Chromaoffset, -12);
    EXPECT_EQ(chroma.displayText(), "-12");
    chroma.setValue(12);
    EXPECT_EQ(advanced().EncodeOption_Chromaoffset, 0);
    control<PopupMenu>("Videox264Partitions").setString(QStringLiteral("All"));
    EXPECT_EQ(advanced().EncodeOption_264Partitions, "All");
    control<PopupMenu>("Videox264Partitions").setString(QStringLiteral("Default"));
    EXPECT_EQ(advanced().EncodeOption_264Partitions, "Default");
    control<PopupMenu>("Videox264Level").setString(QStringLiteral("4.1"));
    EXPECT_EQ(advanced().EncodeOption_264Level, "4.1");
    control<PopupMenu>("Videox264Level").setString(QStringLiteral("Disable"));
    EXPECT_EQ(advanced().EncodeOption_264Level, "Disable");
    control<SliderHUD>("Videox264AQStrengthSlider").setValue(150);
    EXPECT_EQ(advanced().EncodeOption_264AQStrength, 150);
    control<PopupMenu>("VideoX265maxref").setString(QStringLiteral("16"));
    EXPECT_EQ(advanced().EncodeOption_265maxref, 15);
    control<PopupMenu>("Videox265RDOQLevel").setString(QStringLiteral("Disable"));
    EXPECT_EQ(advanced().EncodeOption_265rdoqlevel, 1);
    control<PopupMenu>("Videox265Level").setString(QStringLiteral("8.5"));
    EXPECT_EQ(advanced().EncodeOption_265Level, 14);
    control<SliderHUD>("VideoX265PicStruct").setValue(-5);
    EXPECT_EQ(advanced().EncodeOption_265picstruct, -1);
    control<SliderHUD>("VideoX265PSYRD").setValue(250);
    EXPECT_EQ(advanced().EncodeOption_265psyrd, 250);
    EXPECT_EQ(control<SliderHUD>("VideoX265PSYRD").displayText(), "2.5");
}

// Dolby Vision against a constant rate factor: "Disable CRF" puts the stream
// in bitrate mode at "High Quality"; Cancel puts the popup back; nothing is
// asked outside constant quality factor mode or for "Disabled".
TEST_F(AdvancedX26xPagesTest, DolbyVisionAsksAboutTheConstantRateFactor)
{
    ScriptedDialogService dialogs;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    auto& profile = control<PopupMenu>("VideoX265DolbyVisionProfile");
    WindowVideoSettings& video = FormWindow::instance<WindowVideoSettings>();

    stream().videomode = 3;
    profile.setString(QStringLiteral("8.1"));
    EXPECT_EQ(advanced().EncodeOption_265DolbyVisionProfile, 2);
    EXPECT_TRUE(dialogs.records().empty());

    stream().videomode = 2;
    profile.setString(QStringLiteral("Disabled"));
    EXPECT_EQ(advanced().EncodeOption_265DolbyVisionProfile, 0);
    EXPECT_TRUE(dialogs.records().empty());

    dialogs.answer(DialogButton::Cancel);
    profile.setString(QStringLiteral("5.0"));
    ASSERT_EQ(dialogs.records().size(), 1u);
    const MessageDialogRequest& asked = dialogs.records().at(0).dialog;
    EXPECT_EQ(asked.message, "Dolby Vision encoding does not work when Constant Rate Factor is enabled.");
    EXPECT_EQ(asked.actionCaption, "Disable CRF");
    EXPECT_EQ(asked.defaultButton, DialogButton::Action);
    EXPECT_EQ(asked.icon, DialogIcon::Caution);
    EXPECT_TRUE(asked.cancelVisible);
    EXPECT_FALSE(asked.alternateVisible);
    EXPECT_EQ(profile.SelectedRowIndex(), 0);
    EXPECT_EQ(advanced().EncodeOption_265DolbyVisionProfile, 0);
    EXPECT_EQ(stream().videomode, 2);

    stream().CRFx265 = 2300;
    dialogs.answer(DialogButton::Action);
    profile.setString(QStringLiteral("5.0"));
    EXPECT_EQ(dialogs.records().size(), 2u);
    EXPECT_EQ(advanced().EncodeOption_265DolbyVisionProfile, 1);
    EXPECT_EQ(stream().videomode, 3);
    EXPECT_EQ(stream().bitratePreset, 5);
    EXPECT_EQ(stream().CRFx265, 2300);
    EXPECT_TRUE(video.VideoMode3.value());
    EXPECT_EQ(video.VideoBitRatePreset.SelectedRowIndex(), 5);
}

TEST_F(AdvancedX26xPagesTest, TheToneMappingButtonKeepsTheFileAndShowsItsName)
{
    ScriptedDialogService dialogs;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    auto& button = control<PushButton>("PushButton1");
    auto& shown = control<TextField>("VideoX265dhdr10InfoFile");
    dialogs.answerFile(QStringLiteral("/media/grades/scene one.json"));
    button.press();
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records().at(0).message, "Select tone mapping information json file.");
    EXPECT_EQ(dialogs.records().at(0).chooser.extensions, QStringList { QStringLiteral("json") });
    EXPECT_EQ(advanced().EncodeOption_265ToneMappingFile.path(), "/media/grades/scene one.json");
    EXPECT_EQ(advanced().EncodeOption_265ToneMappingFiledisplay, "scene one.json");
    EXPECT_EQ(shown.text(), "scene one.json");
    // A cancel keeps the choice.
    dialogs.answerFile(QString());
    button.press();
    EXPECT_EQ(advanced().EncodeOption_265ToneMappingFiledisplay, "scene one.json");
    EXPECT_EQ(shown.text(), "scene one.json");
    // Another item without a file shows none.
    advanced().EncodeOption_265ToneMappingFiledisplay.clear();
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(shown.text(), "");
}

// The mastering display: the box enables its fields and presets (also on a
// load), a preset fills the ten fields and their numbers go into the item, a
// comma is a decimal point, and a field whose text is no number of its range
// is refused there with a note, the item keeping its number.
TEST_F(AdvancedX26xPagesTest, TheMasteringDisplayFieldsAreFilledCheckedAndStored)
{
    const char* fields[] { "VideoX265MasterRX", "VideoX265MasterRY", "VideoX265MasterGX", "VideoX265MasterGY",
        "VideoX265MasterBX", "VideoX265MasterBY", "VideoX265MasterWPX", "VideoX265MasterWPY", "VideoX265MasterLMax",
        "VideoX265MasterLMin" };
    advanced().EncodeOption_265MasterDisplay = true;
    advanced().EncodeOption_265MaxCLL = false;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    for (const char* name : fields)
        EXPECT_TRUE(control<TextField>(name).enabled()) << name;
    EXPECT_TRUE(control<PopupMenu>("PopupMenu1").enabled());
    EXPECT_FALSE(control<TextField>("VideoX265MaxCLLValue").enabled());
    EXPECT_EQ(control<TextField>("VideoX265MasterWPX").text(), "0.3127");

    // Presets: the texts exactly, the numbers in the item.
    control<PopupMenu>("PopupMenu1").setString(QStringLiteral("Rec.709"));
    const char* texts[] { "0.640", "0.330", "0.30", "0.60", "0.150", "0.060", "0.3127", "0.329", "1000", "0.0000" };
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(control<TextField>(fields[i]).text(), texts[i]) << fields[i];
    const AdvancedObject& a = advanced();
    const double stored[] { a.EncodeOption_265MasterRX, a.EncodeOption_265MasterRY, a.EncodeOption_265MasterGX,
        a.EncodeOption_265MasterGY, a.EncodeOption_265MasterBX, a.EncodeOption_265MasterBY,
        a.EncodeOption_265MasterWPX, a.EncodeOption_265MasterWPY, a.EncodeOption_265MasterLMax,
        a.EncodeOption_265MasterLMin };
    const double expected[] { 0.64, 0.33, 0.3, 0.6, 0.15, 0.06, 0.3127, 0.329, 1000, 0 };
    for (int i = 0; i < 10; ++i)
        EXPECT_DOUBLE_EQ(stored[i], expected[i]) << fields[i];
    control<PopupMenu>("PopupMenu1").setString(QStringLiteral("Rec.2020"));
    EXPECT_DOUBLE_EQ(advanced().EncodeOption_265MasterGY, 0.797);

    // A comma is the decimal point.
    auto& white = control<TextField>("VideoX265MasterWPX");
    white.setText(QStringLiteral("0,3127"));
    EXPECT_EQ(white.text(), "0.3127");
    EXPECT_DOUBLE_EQ(advanced().EncodeOption_265MasterWPX, 0.3127);

    // Refused at the field: no number, out of range, minimum not below maximum.
    struct Refused {
        const char* field;
        const char* text;
    };
    const Refused refused[] { { "VideoX265MasterRX", "abc" }, { "VideoX265MasterRX", "1.5" },
        { "VideoX265MasterGY", "-0.1" }, { "VideoX265MasterLMax", "0" }, { "VideoX265MasterLMin", "1000" },
        { "VideoX265MasterLMin", "x" } };
    for (const Refused& r : refused) {
        SCOPED_TRACE(std::string(r.field) + " " + r.text);
        const AdvancedObject before = advanced();
        auto& field = control<TextField>(r.field);
        const QString was = field.text();
        field.setText(QString::fromLatin1(r.text));
        EXPECT_FALSE(field.note().isEmpty());
        EXPECT_DOUBLE_EQ(advanced().EncodeOption_265MasterRX, before.EncodeOption_265MasterRX);
        EXPECT_DOUBLE_EQ(advanced().EncodeOption_265MasterGY, before.EncodeOption_265MasterGY);
        EXPECT_DOUBLE_EQ(advanced().EncodeOption_265MasterLMax, before.EncodeOption_265MasterLMax);
        EXPECT_DOUBLE_EQ(advanced().EncodeOption_265MasterLMin, before.EncodeOption_265MasterLMin);
        field.setText(was);
        EXPECT_TRUE(field.note().isEmpty());
    }
    // A maximum brought down to the minimum or below refuses the minimum at
    // its field; raised again, the minimum is stored.
    auto& maximum = control<TextField>("VideoX265MasterLMax");
    auto& minimum = control<TextField>("VideoX265MasterLMin");
    minimum.setText(QStringLiteral("500"));
    EXPECT_TRUE(minimum.note().isEmpty());
    EXPECT_DOUBLE_EQ(advanced().EncodeOption_265MasterLMin, 500);
    maximum.setText(QStringLiteral("400"));
    EXPECT_DOUBLE_EQ(advanced().EncodeOption_265MasterLMax, 400);
    EXPECT_FALSE(minimum.note().isEmpty());
    minimum.setText(QStringLiteral("600"));
    EXPECT_DOUBLE_EQ(advanced().EncodeOption_265MasterLMin, 500) << "refused while not below the maximum";
    maximum.setText(QStringLiteral("1000"));
    EXPECT_TRUE(minimum.note().isEmpty());
    EXPECT_DOUBLE_EQ(advanced().EncodeOption_265MasterLMin, 600);
    minimum.setText(QStringLiteral("0.005"));

    // The leading number of a text: "0.68 red" stores 0.68.
    control<TextField>("VideoX265MasterRX").setText(QStringLiteral("0.68 red"));
    EXPECT_DOUBLE_EQ(advanced().EncodeOption_265MasterRX, 0.68);

    // The light levels: whole numbers.
    control<CheckBox>("VideoX265MaxCLL").setValue(true);
    EXPECT_TRUE(control<TextField>("VideoX265MaxCLLValue").enabled());
    control<TextField>("VideoX265MaxCLLValue").setText(QStringLiteral("1000.9"));
    EXPECT_EQ(advanced().EncodeOption_265MaxCLLValue, 1000);
    // The box off: fields and presets disabled, texts kept.
    control<CheckBox>("VideoX265MasterDisplay").setValue(false);
    EXPECT_FALSE(control<TextField>("VideoX265MasterRX").enabled());
    EXPECT_FALSE(control<PopupMenu>("PopupMenu1").enabled());
    EXPECT_EQ(control<TextField>("VideoX265MasterRX").text(), "0.68 red");
}
