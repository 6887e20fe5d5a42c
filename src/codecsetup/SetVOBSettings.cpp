// The DVD video object set-ups (".vob"): MPEG-1 and MPEG-2 video on the PAL
// DVD lists, and the DVD audio choices.

#include "codecsetup/AudioChoices.h"
#include "codecsetup/ContainerSetups.h"
#include "codecsetup/VideoSetupSteps.h"

namespace setCodecWindows {

namespace {

    const std::vector<VideoBranch>& videoBranches()
    {
        static const std::vector<VideoBranch> table {
            { u"MPEG2VIDEO", [] { palDvdDefaults(true, true); } },
            { u"MPEG1VIDEO", [] { palDvdDefaults(false, true); } },
        };
        return table;
    }

    using namespace AudioChoices;

    const QStringList kDvdCodecs { "PassThru", "PCM_S16BE", "PCM_DVD", "AC3", "DTS", "MP2" };

    // Every row keeps the stream's codec where the list offers it, else
    // "PCM_S16BE".
    const std::vector<Row>& audioTable()
    {
        const QStringList* b13 = &bitrates13();
        const QStringList* c10 = &allChannels();
        constexpr auto kNone = AdvancedReset::None;
        static const std::vector<Row> rows {
            { u"PassThru", kDvdCodecs, u"PCM_S16BE", false, &rates96k(), 0, b13, 0, c10, 0, kNone, true },
            { u"MPEG2VIDEO", kDvdCodecs, u"PCM_S16BE", false, &rates96k(), 0, b13, 0, c10, 0, kNone, true },
            { u"MPEG1VIDEO", { "PassThru", "PCM_S16BE", "AC3", "DTS", "MP2" }, u"PCM_S16BE", false, &rates48k(), 0, b13,
                0, c10, 1, kNone, true },
        };
        return rows;
    }

} // namespace

bool SetVOBSettingsVideo(const QString& codecKey, bool refillLists)
{
    static const QStringList kExtensions { ".vob" };
    return runVideoSetup(QStringLiteral("VOB"), kExtensions, videoBranches(), codecKey, refillLists);
}

bool SetVOBSettingsAudio(const QString& videoCodecKey) { return apply(audioTable(), videoCodecKey); }

QStringList vobAudioCodecRows(const QString& videoCodecKey)
{
    return codecRows(audioTable(), videoCodecKey, u"MPEG2VIDEO");
}

} // namespace setCodecWindows
