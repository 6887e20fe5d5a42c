// The audio, MOV/MP4 and animated GIF/APNG pages of the advanced window:
// what their rows cannot say on their own. The audio page starts with its
// design-time choices and writes nothing while it is made; its rows store
// row indices, not texts; the cover-art box finds the picture beside the
// source (or keeps none when unticked) and the button takes the user's
// picture; the MOV/MP4 page writes the general settings, and a gamma value
// ticks the colr and gama boxes on the user's change; the APNG play count
// is the combo box's text.

#include "forms/kit/CheckBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/TextField.h"
#include "forms/settings/AdvancedWindowFixture.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class AdvancedAudioMovPagesTest : public AdvancedWindowFixture {
protected:
    // A folder holding the source `name` and the files `beside` it.
    QString sourceAmong(const QString& name, const QStringList& beside)
    {
        const QString folder = TestSupport::testFolder(QStringLiteral("coverart"));
        QStringList files = beside;
        files << name;
        for (const QString& file : files) {
            QFile made(folder + u'/' + file);
            EXPECT_TRUE(made.open(QIODevice::WriteOnly));
        }
        item->sourcePath = FileRef(folder + u'/' + name);
        return folder;
    }
};

} // namespace

// Made, the page shows its design-time choices (which are not all a new
// item's values) and has written nothing into the selected item.
TEST_F(AdvancedAudioMovPagesTest, TheAudioPageStartsWithItsDesignAndWritesNothing)
{
    advanced().EncodeOption_AudioAACIntensityStereo = false;
    advanced().EncodeOption_AudioVorbisEncoder = 0;
    advanced().EncodeOption_AudioFLACCompLvl = 0;
    const AdvancedObject before = advanced();
    window();
    for (const char* ticked : { "Convert_AudioAACIntensity", "Convert_AudioAACPerceptualNoise",
             "Convert_AudioAACTemporalNoise", "Convert_AudioAC3ChannelCoupling" })
        EXPECT_TRUE(control<CheckBox>(ticked).value()) << ticked;
    for (const char* unticked : { "Convert_AudioAACForceMS", "Convert_AudioMP3Bitreserovir",
             "Convert_AudioMP3AddCoverart", "Convert_AudioWAVWriteBEXTchunk" })
        EXPECT_FALSE(control<CheckBox>(unticked).value()) << unticked;
    EXPECT_EQ(control<PopupMenu>("Convert_AudioVorbisLib").text(), "LibVorbis encoder");
    EXPECT_EQ(control<PopupMenu>("Convert_AudioOpusLib").text(), "FFmpeg native Opus encoder");
    EXPECT_EQ(control<PopupMenu>("Convert_AudioFLACBits").text(), "32bit");
    EXPECT_EQ(control<SliderHUD>("Convert_AudioFLACCompLvl").value(), 5);
    EXPECT_TRUE(control<TextField>("TextFieldCoverArtFile").readOnly()) << "the user cannot type a path";
    for (const auto& row : AdvancedObject::fields())
        EXPECT_EQ(row.get(advanced()), row.get(before)) << row.info.name;
}

// The rows store the row index of the text chosen, whatever the encoder in
// use has; the slider its number; the bit-reservoir box its tick.
TEST_F(AdvancedAudioMovPagesTest, AudioChoicesStoreTheirRowIndex)
{
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    struct Choice {
        const char* popup;
        const char* row;
        Integer AdvancedObject::*field;
        Integer stored;
    };
    const Choice choices[] {
        { "Convert_AudioAACEncoder", "Libfdk_AAC (AAC HE)", &AdvancedObject::EncodeOption_AudioAACEncoder, 3 },
        { "Convert_AudioAACProfile", "AAC-ELD", &AdvancedObject::EncodeOption_AudioAACProfile, 8 },
        { "Convert_AudioAACEncoderMethod", "Default fast search", &AdvancedObject::EncodeOption_AudioAACEncoderMethod,
            2 },
        { "Convert_AudioOpusLib", "LibOpus encoder", &AdvancedObject::EncodeOption_AudioOpusEncoder, 1 },
        { "Convert_AudioVorbisLib", "FFmpeg native Vorbis encoder", &AdvancedObject::EncodeOption_AudioVorbisEncoder,
            0 },
        { "Convert_AudioAC3cplStartBand", "15", &AdvancedObject::EncodeOption_AudioAC3cplStartBand, 15 },
        { "Convert_AudioAC3cplStartBand", "Auto", &AdvancedObject::EncodeOption_AudioAC3cplStartBand, 0 },
        { "Convert_AudioFLACBits", "24bit", &AdvancedObject::EncodeOption_AudioFLACBits, 1 },
        { "Convert_AudioFLACBits", "32bit", &AdvancedObject::EncodeOption_AudioFLACBits, 0 },
        { "Convert_AudioDTSProfile", "DTS HD MA", &AdvancedObject::EncodeOption_AudioDTSProfile, 4 },
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(std::string(c.popup) + " " + c.row);
        control<PopupMenu>(c.popup).setString(QString::fromLatin1(c.row));
        EXPECT_EQ(advanced().*c.field, c.stored);
    }
    auto& level = control<SliderHUD>("Convert_AudioFLACCompLvl");
    for (const Integer value : { 0, 12 }) {
        level.setValue(value);
        EXPECT_EQ(advanced().EncodeOption_AudioFLACCompLvl, value);
    }
    control<CheckBox>("Convert_AudioMP3Bitreserovir").setValue(true);
    EXPECT_TRUE(advanced().EncodeOption_AudioMP3BitReservoir);
    control<CheckBox>("Convert_AudioAC3ChannelCoupling").setValue(false);
    EXPECT_FALSE(advanced().EncodeOption_AudioAC3ChannelCoupling);
    control<CheckBox>("Convert_AudioAACIntensity").setValue(false);
    EXPECT_FALSE(advanced().EncodeOption_AudioAACIntensityStereo);
}

// Ticking finds the picture beside the source: .jpeg before .jpg before
// .png, named like the source without its extension. Unticking keeps no
// picture.
TEST_F(AdvancedAudioMovPagesTest, TheCoverArtBoxFindsThePictureBesideTheSource)
{
    struct Case {
        const char* name;
        QStringList beside;
        const char* found; // empty: none
    };
    const Case cases[] {
        { "all three", { "clip.png", "clip.jpg", "clip.jpeg" }, "clip.jpeg" },
        { "jpg before png", { "clip.png", "clip.jpg" }, "clip.jpg" },
        { "png alone", { "clip.png" }, "clip.png" },
        { "named with the source's extension", { "clip.mov.jpg", "other.jpg" }, "" },
    };
    auto& box = control<CheckBox>("Convert_AudioMP3AddCoverart");
    auto& shown = control<TextField>("TextFieldCoverArtFile");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = sourceAmong(QStringLiteral("clip.mov"), c.beside);
        advanced().EncodeOption_AudioMPAddCoverArt = false;
        advanced().EncodeOption_AudioMPAddCoverArtPath = QStringLiteral("/old/choice.png");
        ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
        EXPECT_EQ(shown.text(), "/old/choice.png") << "a load shows the stored path, looked up nowhere";

        box.setValue(true);
        EXPECT_TRUE(advanced().EncodeOption_AudioMPAddCoverArt);
        const QString expected = *c.found ? folder + u'/' + QLatin1String(c.found) : QString();
        EXPECT_EQ(advanced().EncodeOption_AudioMPAddCoverArtPath, expected);
        EXPECT_EQ(shown.text(), expected.isEmpty() ? QStringLiteral("No related image file found.") : expected);

        box.setValue(false);
        EXPECT_FALSE(advanced().EncodeOption_AudioMPAddCoverArt);
        EXPECT_EQ(advanced().EncodeOption_AudioMPAddCoverArtPath, "") << "unticked, no picture is kept";
        EXPECT_EQ(shown.text(), "");
    }
}

// The button's picture is stored and shown, the box left as it is; a
// cancel changes nothing; ticking afterwards looks beside the source again.
TEST_F(AdvancedAudioMovPagesTest, TheImageButtonTakesTheUsersPicture)
{
    ScriptedDialogService dialogs;
    const QString folder = sourceAmong(QStringLiteral("song.flac"), { "song.jpg" });
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    auto& button = control<PushButton>("PushButton2");
    auto& shown = control<TextField>("TextFieldCoverArtFile");

    dialogs.answerFile(QStringLiteral("/pictures/front cover.png"));
    button.press();
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records().at(0).message, "Select an cover art image file.");
    EXPECT_EQ(dialogs.records().at(0).chooser.extensions, QStringList({ "png", "jpg", "jpeg" }));
    EXPECT_EQ(advanced().EncodeOption_AudioMPAddCoverArtPath, "/pictures/front cover.png");
    EXPECT_EQ(shown.text(), "/pictures/front cover.png");
    EXPECT_FALSE(advanced().EncodeOption_AudioMPAddCoverArt) << "the button does not switch the cover on";
    EXPECT_FALSE(control<CheckBox>("Convert_AudioMP3AddCoverart").value());

    dialogs.answerFile(QString());
    button.press();
    EXPECT_EQ(advanced().EncodeOption_AudioMPAddCoverArtPath, "/pictures/front cover.png");
    EXPECT_EQ(shown.text(), "/pictures/front cover.png");

    control<CheckBox>("Convert_AudioMP3AddCoverart").setValue(true);
    EXPECT_EQ(advanced().EncodeOption_AudioMPAddCoverArtPath, folder + QStringLiteral("/song.jpg"));
    // Chosen after the box was ticked, the user's picture stays.
    dialogs.answerFile(QStringLiteral("/pictures/back.jpeg"));
    button.press();
    EXPECT_EQ(advanced().EncodeOption_AudioMPAddCoverArtPath, "/pictures/back.jpeg");
    EXPECT_TRUE(advanced().EncodeOption_AudioMPAddCoverArt);
}

// The page edits the general settings; the advanced settings stay as they
// were. A gamma value ticks the colr and gama boxes, which store true;
// "Disable" and unticking leave the other controls alone.
TEST_F(AdvancedAudioMovPagesTest, TheMovPageWritesTheGeneralSettingsAndGammaTicksItsAtoms)
{
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    const AdvancedObject before = advanced();
    auto& gamma = control<PopupMenu>("Convert_mov_gamma");
    auto& colr = control<CheckBox>("Convert_write_colr");
    auto& gama = control<CheckBox>("Convert_write_writegama");

    gamma.setString(QStringLiteral("Disable"));
    EXPECT_FALSE(colr.value());
    EXPECT_FALSE(general().EncodeOption_write_colr);

    struct Gamma {
        const char* row;
        Integer stored;
    };
    for (const Gamma& g : { Gamma { "2.2", 7 }, Gamma { "1.0", 1 }, Gamma { "4.0", 16 } }) {
        SCOPED_TRACE(g.row);
        colr.setValue(false);
        gama.setValue(false);
        gamma.setString(QString::fromLatin1(g.row));
        EXPECT_EQ(general().Convert_mov_gamma, g.stored);
        EXPECT_TRUE(colr.value());
        EXPECT_TRUE(gama.value());
        EXPECT_TRUE(general().EncodeOption_write_colr);
        EXPECT_TRUE(general().EncodeOption_writegama);
    }
    gama.setValue(false);
    EXPECT_FALSE(general().EncodeOption_writegama);
    EXPECT_EQ(general().Convert_mov_gamma, 16) << "unticking the box keeps the gamma";
    gamma.setString(QStringLiteral("Disable"));
    EXPECT_TRUE(colr.value()) << "Disable unticks nothing";
    EXPECT_EQ(general().Convert_mov_gamma, 0);

    const std::pair<const char*, Boolean GeneralObject::*> boxes[] {
        { "Convert_WriteMoovAtom", &GeneralObject::EncodeOption_WriteMoovAtom },
        { "Convert_WriteSeparateMoov", &GeneralObject::EncodeOption_WriteSeparateMoov },
        { "Convert_MetadataMOVTags", &GeneralObject::CopyMOVtags },
        { "Convert_AddRTP", &GeneralObject::EncodeOption_AddRTP },
        { "Convert_Disable_chpl", &GeneralObject::EncodeOption_DisableChpl },
        { "Convert_empty_moov", &GeneralObject::EncodeOption_empty_moov },
        { "Convert_frag_keyframe", &GeneralObject::EncodeOption_frag_keyframe },
        { "Convert_frag_frag_every_frame", &GeneralObject::EncodeOption_frag_every_frame },
        { "Convert_omit_tfhd_offset", &GeneralObject::Convert_omit_tfhd_offset },
        { "Convert_default_base_moof", &GeneralObject::Convert_default_base_moof },
        { "Convert_delay_moov", &GeneralObject::Convert_delay_moov },
        { "Convert_global_sidx", &GeneralObject::Convert_global_sidx },
        { "Convert_skip_sidx", &GeneralObject::Convert_skip_sidx },
        { "Convert_empty_hdlr_name", &GeneralObject::Convert_empty_hdlr_name },
        { "Convert_Forcewritingtimecode", &GeneralObject::Convert_ForceWritingTimecode },
    };
    for (const auto& [box, field] : boxes) {
        SCOPED_TRACE(box);
        const GeneralObject was = general();
        control<CheckBox>(box).setValue(true);
        EXPECT_TRUE(general().*field);
        // Its own field and no other.
        general().*field = false;
        for (const auto& row : GeneralObject::fields())
            EXPECT_EQ(row.get(general()), row.get(was)) << row.info.name;
    }
    for (const auto& row : AdvancedObject::fields())
        EXPECT_EQ(row.get(advanced()), row.get(before)) << row.info.name;
}

// A load shows the boxes as the item holds them, whatever its gamma; with
// no item selected a gamma value still ticks them and writes nowhere.
TEST_F(AdvancedAudioMovPagesTest, ALoadShowsTheAtomBoxesAsTheItemHoldsThem)
{
    general().Convert_mov_gamma = 3;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(control<PopupMenu>("Convert_mov_gamma").text(), "1.4");
    EXPECT_FALSE(control<CheckBox>("Convert_write_colr").value());
    EXPECT_FALSE(control<CheckBox>("Convert_write_writegama").value());
    EXPECT_FALSE(general().EncodeOption_write_colr);
    EXPECT_EQ(general().Convert_mov_gamma, 3);

    Properties::selectedBatch = -1;
    control<PopupMenu>("Convert_mov_gamma").setString(QStringLiteral("3.0"));
    EXPECT_TRUE(control<CheckBox>("Convert_write_colr").value());
    EXPECT_FALSE(general().EncodeOption_write_colr);
    EXPECT_EQ(general().Convert_mov_gamma, 3);
}

// The play count is the combo box's text: a row's, one typed, or none. A
// new item takes the first rows' texts into itself when it is loaded.
TEST_F(AdvancedAudioMovPagesTest, TheApngPlayCountIsTheTextAndANewItemTakesTheDefaults)
{
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(advanced().EncodeOption_APNGLoop, "Indefinitely");
    EXPECT_EQ(advanced().EncodeOption_GIFLoops, "Indefinitely");
    EXPECT_EQ(advanced().EncodeOption_GIFLoopDelay, "No delay");
    EXPECT_EQ(control<ComboBox>("Convert_GIFLoopDelay").text(), "No delay");
    auto& plays = control<ComboBox>("Convert_APNGLoop");
    EXPECT_EQ(plays.text(), "Indefinitely");
    plays.setString(QStringLiteral("15"));
    EXPECT_EQ(advanced().EncodeOption_APNGLoop, "15");
    plays.setText(QStringLiteral("12"));
    EXPECT_EQ(advanced().EncodeOption_APNGLoop, "12");
    plays.setText(QString());
    EXPECT_EQ(advanced().EncodeOption_APNGLoop, "");
    control<CheckBox>("Convert_GIFAlpha").setValue(true);
    EXPECT_TRUE(advanced().EncodeOption_GIFAlpha);
    EXPECT_EQ(advanced().EncodeOption_GIFLoops, "Indefinitely") << "the GIF loop count is another field";
}
