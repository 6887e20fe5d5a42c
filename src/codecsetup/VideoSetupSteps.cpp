#include "codecsetup/VideoSetupSteps.h"

#include "codecsetup/setCodecWindows.h"
#include "core/TextRules.h"
#include "forms/main/FormFunctions.h"
#include "model/AdvancedTables.h"

namespace setCodecWindows {

bool runVideoSetup(const QString& containerKey, const QStringList& extensions, const std::vector<VideoBranch>& branches,
    const QString& codecKey, bool refillLists)
{
    const BatchItem item = Functions::selectedItem();
    if (!item || item->EncodeVideoStreamsObjects.empty())
        return false;
    if (refillLists) {
        FormWindow::instance<WindowSettings>().Convert_FileExtension.setRows(extensions);
        FormWindow::instance<WindowVideoSettings>().Convert_VideoCodec.setRows(videoCodecRows(containerKey));
    }
    for (const VideoBranch& branch : branches) {
        if (TextRules::equals(codecKey, branch.key)) {
            branch.apply();
            break;
        }
    }
    return true;
}

const QStringList& hsxgaSizeRows()
{
    static const QStringList rows = [] {
        QStringList sizes = standardSizeRows();
        for (const char* size : { "5120x2160 (5K UW)", "5120x2880 (5K UHD)", "7680x3200 (8K UW)", "7680x4320 (8K UHD)",
                 "8192x4320 (True 8K)" })
            sizes.removeAll(QLatin1String(size));
        return sizes;
    }();
    return rows;
}

const QStringList& sdSizeRows()
{
    static const QStringList rows { "Ignore", "Original", "Custom", "352x240 (QNTSC)", "352x288 (QPAL)",
        "720x480 (NTSC)", "720x576 (PAL)", "768x576 (SPAL)" };
    return rows;
}

const QStringList& dvdBitrateRows()
{
    static const QStringList rows = [] {
        QStringList bitrates = standardBitrateRows();
        bitrates[5] = QStringLiteral("7500");
        return bitrates;
    }();
    return rows;
}

const QStringList& dvdFrameRateRows()
{
    static const QStringList rows { "Original", "23.97fps NTSC", "25fps PAL", "29.97fps NTSC" };
    return rows;
}

// H.264, H.264 RGB and H.266: constant quality factor 20 and the x264 options.
void x264Defaults(int pixelRow)
{
    Steps s;
    s.standardLists();
    s.mode(2);
    s.crf(20);
    s.trellis(1);
    s.gopSize(QStringLiteral("Auto"));
    s.keyintMin(0);
    s.qcompress(50);
    s.gopAutoSet(true);
    s.lookAhead(QStringLiteral("Auto"));
    s.motionEstimation(7);
    s.videoToolbox(false);
    s.pixelFormat(pixelRow);
    s.preset(kHighQuality);
    s.bFrames(5);
    s.fourcc(QString());
}

// MPEG-1 and MPEG-2 video: their own frame rates, copied timestamps.
void mpegVideoDefaults(int bitrateRow, const QStringList& frameRates)
{
    Steps s;
    s.size(standardSizeRows(), 1);
    s.bitrate(standardBitrateRows(), bitrateRow);
    s.frameRate(frameRates, 0);
    s.mode(3);
    s.loop(false);
    s.trellis(0);
    s.copyTimestamps(true);
    s.motionEstimation(0);
    s.bFrames(0);
    s.preset(kHighQuality);
    s.fourcc(QString());
}

// ProRes carries no bitrate option: the bitrate box ends empty and disabled.
void proresDefaults()
{
    Steps s;
    s.size(standardSizeRows(), 1);
    s.mode(3);
    s.preset(kManual);
    s.video.VideoBitrateManual.setText(QString());
    s.video.VideoBitrateManual.removeAllRows();
    s.video.VideoBitrateManual.setEnabled(false);
    s.preset(kHighQuality);
    s.frameRate(standardFrameRateRows(), 0);
    s.trellis(0);
    s.gopSize(QStringLiteral("Auto"));
    s.keyintMin(0);
    s.lookAhead(QStringLiteral("Auto"));
    s.motionEstimation(0);
    s.bFrames(0);
    s.preset(kHighQuality);
    s.loop(false);
    s.pixelFormat(YUV422p10le);
    s.fourcc(QString());
}

// The shape most intra and uncompressed codecs share: the standard lists,
// bitrate mode, the four options reset, an optional pixel format (-1: none),
// "High Quality" and no FOURCC.
void bitrateModeDefaults(int pixelRow)
{
    Steps s;
    s.standardLists();
    s.mode(3);
    s.loop(false);
    s.trellis(0);
    if (pixelRow >= 0)
        s.pixelFormat(pixelRow);
    s.motionEstimation(0);
    s.bFrames(0);
    s.preset(kHighQuality);
    s.fourcc(QString());
}

// JPEG-LS, CineForm HD and DXV: the pixel format (-1: none) just before the
// preset.
void intraBeforePresetDefaults(int pixelRow)
{
    Steps s;
    s.standardLists();
    s.mode(3);
    s.loop(false);
    s.trellis(0);
    s.motionEstimation(0);
    s.bFrames(0);
    if (pixelRow >= 0)
        s.pixelFormat(pixelRow);
    s.preset(kHighQuality);
    // JPEG-LS also empties the FOURCC: a tag left by an earlier codec (such
    // as "hvc1") would mislabel the stream.
    s.fourcc(QString());
}

void palDvdDefaults(bool presetFirst, bool clearTag)
{
    Steps s;
    s.palDvdLists();
    s.mode(3);
    s.loop(false);
    s.trellis(0);
    s.copyTimestamps(true);
    s.motionEstimation(0);
    if (presetFirst) {
        s.preset(kHighQuality);
        s.pixelFormat(YUV420p);
    } else {
        s.pixelFormat(YUV420p);
        s.preset(kHighQuality);
    }
    if (clearTag)
        s.fourcc(QString());
}

int av1EncoderRow()
{
    return Properties::Libsvtav1Support ? int(AdvancedTables::Av1Encoder::SvtAv1)
                                        : int(AdvancedTables::Av1Encoder::AomAv1);
}

// The x265 opening every container's H.265 defaults share, up to the x265
// preset "Faster".
void x265Opening()
{
    Steps s;
    s.standardLists();
    s.mode(2);
    s.crfx265(2500);
    s.trellis(1);
    s.gopSize(QStringLiteral("Auto"));
    s.keyintMin(0);
    s.gopAutoSet(true);
    s.lookAhead(QStringLiteral("Auto"));
    s.qcompress(60);
    s.motionEstimation(7);
    s.pixelFormat(YUV420p);
    s.loop(false);
    s.preset(kHighQuality);
    s.x265MotionRange(57);
    s.x265MotionMethod(1);
    s.x265Subme(2);
    s.bFrames(6);
    s.x265Preset(4);
}

// H.265: the x265 options and the "hvc1" tag; VideoToolbox where the
// program has it, then the quality slider's own value.
void x265Defaults()
{
    x265Opening();
    Steps s;
    s.videoToolbox(false);
    s.fourcc(QStringLiteral("hvc1"));
    s.videoToolboxWhereAvailable();
    s.quality(55);
}

// AV1: quality factor 38 with SVT-AV1 (where the program has it) and its
// options, the moov atom first.
void av1Defaults()
{
    Steps s;
    s.standardLists();
    s.mode(2);
    s.crf(38);
    s.av1Encoder(av1EncoderRow());
    s.av1HierarchyLevel(1);
    s.av1Preset(10);
    s.gopMultiplier(2);
    s.loop(false);
    s.trellis(0);
    s.motionEstimation(0);
    s.bFrames(0);
    s.moovAtomFirst(true);
    s.preset(kHighQuality);
    s.fourcc(QString());
}

} // namespace setCodecWindows
