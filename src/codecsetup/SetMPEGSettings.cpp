// The MPEG program file set-ups (".mpg"): MPEG-1 and MPEG-2 video and the
// audio choices beside them. The MPEG TS and MPEG PS containers run these
// first when their video codec is chosen, then their own.

#include "codecsetup/AudioChoices.h"
#include "codecsetup/ContainerSetups.h"
#include "codecsetup/VideoSetupSteps.h"

namespace setCodecWindows {

namespace {

    const QStringList kFrameRates { "Original", "23.976fps NTSC", "25fps PAL", "29.97fps NTSC" };

    // MPEG-2 sets the advanced options before the lists; its quality factor
    // goes to the slider's minimum.
    void mpeg2()
    {
        Steps s;
        s.crf(-1);
        s.loop(false);
        s.trellis(0);
        s.copyTimestamps(true);
        s.motionEstimation(0);
        s.size(standardSizeRows(), 1);
        s.bitrate(standardBitrateRows(), 4);
        s.mode(3);
        s.frameRate(kFrameRates, 0);
        s.preset(kHighQuality);
        s.fourcc(QString());
        s.bFrames(0);
    }

    void mpeg1()
    {
        Steps s;
        s.lists(3, kFrameRates);
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        s.copyTimestamps(true);
        s.motionEstimation(0);
        s.preset(kHighQuality);
        s.fourcc(QString());
        s.bFrames(0);
    }

    const std::vector<VideoBranch>& videoBranches()
    {
        static const std::vector<VideoBranch> table {
            { u"MPEG2VIDEO", mpeg2 },
            { u"MPEG1VIDEO", mpeg1 },
        };
        return table;
    }

    using namespace AudioChoices;

    const QStringList kCodecs { "PassThru", "MP3", "MP2", "AC3", "PCM_S16BE", "PCM_DVD", "DTS" };

    // Every row keeps the stream's codec where the list offers it, else "AC3".
    const std::vector<Row>& audioTable()
    {
        const QStringList* b15 = &bitrates15();
        constexpr auto kNone = AdvancedReset::None;
        static const std::vector<Row> rows {
            { u"PassThru", kCodecs, u"AC3", false, &rates192k(), 0, b15, 0, &allChannels(), 0, kNone, true },
            { u"MPEG2VIDEO", kCodecs, u"AC3", false, &rates192k(), 0, b15, 0, &allChannels(), 0, kNone, true },
            { u"MPEG1VIDEO", { "PassThru", "MP3", "MP2", "AC3" }, u"AC3", false, &rates48k(), 0, b15, 0, &monoStereo(),
                1, kNone, true },
        };
        return rows;
    }

} // namespace

bool SetMPEGSettingsVideo(const QString& codecKey, bool refillLists)
{
    static const QStringList kExtensions { ".mpg", ".mpeg", ".m2v" };
    return runVideoSetup(QStringLiteral("MPEG"), kExtensions, videoBranches(), codecKey, refillLists);
}

bool SetMPEGSettingsAudio(const QString& videoCodecKey) { return apply(audioTable(), videoCodecKey); }

QStringList mpegAudioCodecRows(const QString& videoCodecKey)
{
    return codecRows(audioTable(), videoCodecKey, u"MPEG2VIDEO");
}

} // namespace setCodecWindows
