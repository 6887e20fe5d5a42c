#pragma once

// The steps the video set-ups of every container are made of: one control of
// the video, advanced or item settings window assigned per call, each raising
// its control's handler as a user's choice would. A set-up is a sequence of
// these calls in its codec's own order.

#include "forms/kit/FormWindow.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/Properties.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace setCodecWindows {

const QStringList& standardSizeRows();
const QStringList& standardBitrateRows();
const QStringList& standardFrameRateRows();
// The six frame rates MPEG-2 video can carry, "Original" first.
inline const QStringList& mpeg2FrameRateRows()
{
    static const QStringList rows { "Original", "23.976fps NTSC", "25fps PAL", "29.97fps NTSC", "50fps", "59.94fps" };
    return rows;
}

// The same with "24fps" after them.
inline const QStringList& mpeg2FrameRateRowsWith24()
{
    static const QStringList rows = QStringList(mpeg2FrameRateRows()) << QStringLiteral("24fps");
    return rows;
}
// The standard sizes up to "5120x4096 (HSXGA)": without the 5K and 8K rows
// around it (35 rows).
const QStringList& hsxgaSizeRows();
// The standard-definition sizes of DVD, RealMedia and the like (8 rows).
const QStringList& sdSizeRows();
// The standard bitrates with "7500" in place of "9128".
const QStringList& dvdBitrateRows();
// "Original" and the three NTSC and PAL rates, the film rate written
// "23.97fps NTSC".
const QStringList& dvdFrameRateRows();

// Rows of the pixel-format popup the branches choose.
enum PixelRow : int {
    YUV411p = 2,
    YUV420p = 3,
    YUV422p = 5,
    YUV422p10le = 6,
    YUV444p = 8,
    YUV444p10le = 9,
    RGB24 = 10,
    BGR24 = 11,
    RGB48le = 12,
    UYVY422 = 20,
    RGBA = 22,
};
// Rows of the bitrate preset popup.
constexpr int kManual = 0;
constexpr int kHighQuality = 5;

struct Steps {
    WindowVideoSettings& video = FormWindow::instance<WindowVideoSettings>();
    ContainerControladvanced& advanced = FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1;
    WindowSettings& settings = FormWindow::instance<WindowSettings>();

    // All rows removed, `rows` added, then row `row` selected (none when -1).
    static void load(PopupMenu& control, const QStringList& rows, int row)
    {
        control.removeAllRows();
        control.addRows(rows);
        if (row >= 0)
            control.setSelectedRowIndex(row);
    }
    void size(const QStringList& rows, int row) { load(video.VideoResolution, rows, row); }
    void bitrate(const QStringList& rows, int row) { load(video.VideoBitrateManual, rows, row); }
    void frameRate(const QStringList& rows, int row) { load(video.VideoFPS, rows, row); }
    void mode(int button)
    {
        RadioButton* buttons[] { &video.VideoMode1, &video.VideoMode2, &video.VideoMode3 };
        // A button already on is chosen again, so that its handler stores
        // the mode in the item as well.
        buttons[button - 1]->setValue(false);
        buttons[button - 1]->setValue(true);
    }
    void crf(Integer value) { video.VideoCRF.setValue(value); }
    void crfx265(Integer value) { video.VideoCRFx265.setValue(value); }
    void quality(Integer value) { video.VideoQuality.setValue(value); }
    void pixelFormat(int row) { video.Convert_VideoPixFormat.setSelectedRowIndex(row); }
    void preset(int row) { video.VideoBitRatePreset.setSelectedRowIndex(row); }
    void loop(bool on) { advanced.Convert_AdvancedLoop.setValue(on); }
    void trellis(int row) { advanced.Convert_AdvancedTrellis.setSelectedRowIndex(row); }
    void motionEstimation(int row) { advanced.VideoMotionEstimation.setSelectedRowIndex(row); }
    void bFrames(int row) { advanced.VideoBFrames.setSelectedRowIndex(row); }
    void directPrediction(int row) { advanced.VideoDirectPrediction.setSelectedRowIndex(row); }
    void macroblockDecision(int row) { advanced.VideoMBD.setSelectedRowIndex(row); }
    void gopSize(const QString& text) { advanced.VideoGOPSize.setText(text); }
    void keyintMin(Integer value) { advanced.VideoKeyintMin.setValue(value); }
    void qcompress(Integer value) { advanced.Convert_AdvancedQcompress.setValue(value); }
    void gopAutoSet(bool on) { advanced.Convert_AdvancedGOPAutoSet.setValue(on); }
    void gopMultiplier(int row) { advanced.Convert_AdvancedGOPAutoMultiplier.setSelectedRowIndex(row); }
    void lookAhead(const QString& text) { advanced.VideoRCLookAhead.setText(text); }
    void copyTimestamps(bool on) { advanced.Convert_AdvancedCopyTimestamp.setValue(on); }
    void videoToolbox(bool on) { advanced.VideoHWVideoToolbox.setValue(on); }
    // VideoToolbox switched on only where the program has it; elsewhere the
    // step is left out, without a word, and the stream keeps its mode.
    void videoToolboxWhereAvailable()
    {
        if (Properties::hash264videotoolboxSupport || Properties::hash265videotoolboxSupport)
            advanced.VideoHWVideoToolbox.setValue(true);
    }
    void x265Preset(int row) { advanced.Videox265Preset.setSelectedRowIndex(row); }
    void x265MotionRange(Integer value) { advanced.VideoX265EMRange.setValue(value); }
    void x265MotionMethod(int row) { advanced.VideoX265ME.setSelectedRowIndex(row); }
    void x265Subme(int row) { advanced.VideoX265SUBME.setSelectedRowIndex(row); }
    void av1Encoder(int row) { advanced.Convert_AV1Encoder.setSelectedRowIndex(row); }
    void av1HierarchyLevel(int row) { advanced.Convert_AVHieLevel.setSelectedRowIndex(row); }
    void av1Preset(int row) { advanced.Convert_AV1Preset.setSelectedRowIndex(row); }
    void moovAtomFirst(bool on) { advanced.Convert_WriteMoovAtom.setValue(on); }
    void fourcc(const QString& text) { settings.VideoFOURCC.setText(text); }
    void h264Bitstream(bool on) { advanced.Convert_H264Bitstream.setValue(on); }
    void forceConstantFrameRate(bool on) { advanced.Videox264ForceConstantFPS.setValue(on); }
    void qdiff(Integer value) { advanced.Convert_AdvancedQDiff.setValue(value); }
    void forceConstantBitrate(bool on) { video.Convert_VideoForceCBR.setValue(on); }
    void gifLoops(int row) { advanced.Convert_GIFLoops.setSelectedRowIndex(row); }
    // The bitrate box emptied, without rows and disabled, for codecs that
    // take no bitrate.
    void noBitrate()
    {
        video.VideoBitrateManual.setText(QString());
        video.VideoBitrateManual.removeAllRows();
        video.VideoBitrateManual.setEnabled(false);
    }

    // Source size and frame rate from the standard lists, "2048" chosen.
    void standardLists()
    {
        size(standardSizeRows(), 1);
        bitrate(standardBitrateRows(), 3);
        frameRate(standardFrameRateRows(), 0);
    }
    // The standard sizes and bitrates with the frame rates `frameRates`,
    // "Original" chosen in both and bitrate row `bitrateRow`.
    void lists(int bitrateRow, const QStringList& frameRates)
    {
        size(standardSizeRows(), 1);
        bitrate(standardBitrateRows(), bitrateRow);
        frameRate(frameRates, 0);
    }
    // The PAL DVD choices of the DVD lists: "720x576 (PAL)", "7500", "25fps PAL".
    void palDvdLists()
    {
        size(sdSizeRows(), 6);
        bitrate(dvdBitrateRows(), 5);
        frameRate(dvdFrameRateRows(), 2);
    }
};

// One codec's defaults in a container's video set-up.
struct VideoBranch {
    const char16_t* key;
    std::function<void()> apply;
};

// The frame of every container's video set-up: false, changing nothing, when
// the selected item has no video stream; with `refillLists` the container's
// extensions and video codec rows (no row selected); then the branch whose
// key equals `codecKey` (letter case ignored; the first in the table), if any.
bool runVideoSetup(const QString& containerKey, const QStringList& extensions, const std::vector<VideoBranch>& branches,
    const QString& codecKey, bool refillLists);

// Step sequences that several containers' codecs share.

// H.264 and its kin: constant quality factor 20, the x264 options, the pixel
// format row `pixelRow`, "High Quality", three B-frames and no FOURCC.
void x264Defaults(int pixelRow);
// MPEG-1 and MPEG-2 video: bitrate row `bitrateRow`, their own frame rates,
// copied timestamps and EPZS motion estimation.
void mpegVideoDefaults(int bitrateRow, const QStringList& frameRates);
// ProRes: bitrate mode without bitrate rows; the bitrate box ends empty and
// unusable.
void proresDefaults();
// Bitrate mode on the standard lists, loop filter off, trellis, motion
// estimation and B-frames on their first rows, the pixel format row
// `pixelRow` after the trellis (-1: none), "High Quality" and no FOURCC.
void bitrateModeDefaults(int pixelRow);
// The same with the pixel format (-1: none) just before the preset.
void intraBeforePresetDefaults(int pixelRow);

// The H.265 steps every container shares: quality factor 25 (2500), the x265
// options up to the preset "Faster".
void x265Opening();
// H.265: the opening, then the "hvc1" tag;
// VideoToolbox where the program has it, then quality 55.
void x265Defaults();
// The AV1 encoder row the set-ups choose: "SVT-AV1" where the program has
// it, else "AOM-AV1", the encoder the compiler would fall back to.
int av1EncoderRow();
// The PAL DVD choices in bitrate mode with copied timestamps (VOB,
// RealMedia, AVS): "High Quality" before or after "YUV420p" as the codec has
// it, and the tag emptied where asked.
void palDvdDefaults(bool presetFirst, bool clearTag);

// DNxHD: the three HD sizes, bitrate mode with the DNxHD bitrates on
// "Manual", the DNxHD frame rates and "YUV422p".
void dnxhdDefaults();
// The six frame rates DNxHD carries, "23.976fps NTSC" first.
const QStringList& dnxhdFrameRateRows();

// AV1: quality factor 38, the AV1 encoder with "4 Level", preset 10 and the
// GOP multiplier "x10", the four options reset and the moov atom first.
void av1Defaults();

} // namespace setCodecWindows
