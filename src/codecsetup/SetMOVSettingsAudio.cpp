#include "codecsetup/SetMOVSettingsAudio.h"

#include "codecsetup/AudioSetup.h"
#include "core/TextRules.h"
#include "forms/main/FormFunctions.h"
#include "forms/kit/FormWindow.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "model/Properties.h"

#include <optional>

namespace setCodecWindows {

namespace {

    // The audio codec lists; row 0 of each copies the source's audio.
    enum class CodecList { A, B, C, D, E, F, G, H, I, J, K, L, M };

    QStringList codecRows(CodecList list)
    {
        switch (list) {
        case CodecList::A:
            return { "PassThru", "AAC", "AC3", "EAC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE",
                "ALAC", "DTS", "MP2", "MP3" };
        case CodecList::B:
            return { "PassThru", "AAC", "MP3", "MP2", "AC3", "PCM_S16LE" };
        case CodecList::C:
            return { "PassThru", "AAC", "MP3", "MP2" };
        case CodecList::D:
            return { "PassThru", "AAC" };
        case CodecList::E:
            return { "PassThru", "AAC", "MP3" };
        case CodecList::F:
            return { "PassThru", "ALAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "FLAC", "MP3", "VORBIS" };
        case CodecList::G:
            return { "PassThru", "AC3", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" };
        case CodecList::H:
            return { "PassThru", "AC3", "ALAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" };
        case CodecList::I:
            return { "PassThru", "AAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" };
        case CodecList::J:
            return { "PassThru", "AAC", "MP3", "AC3" };
        case CodecList::K:
            return { "PassThru", "AAC", "MP3", "AC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" };
        case CodecList::L:
            return { "PassThru", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" };
        case CodecList::M:
            return { "PassThru", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "AAC", "ALAC", "FLAC" };
        }
        return {};
    }

    // "Original" keeps the source's rate.
    enum class RateList { To96k, To192k, To48k, Only48k };

    QStringList rateRows(RateList list)
    {
        switch (list) {
        case RateList::To96k:
            return { "Original", "22050Hz", "32000Hz", "44100Hz", "48000Hz", "96000Hz" };
        case RateList::To192k:
            return { "Original", "22050Hz", "32000Hz", "44100Hz", "48000Hz", "96000Hz", "192000Hz" };
        case RateList::To48k:
            return { "Original", "22050Hz", "32000Hz", "44100Hz", "48000Hz" };
        case RateList::Only48k:
            return { "48000Hz" };
        }
        return {};
    }

    enum class ChannelList { All, MonoStereo, StereoOnly };

    QStringList channelRows(ChannelList list)
    {
        switch (list) {
        case ChannelList::All:
            // The ninth row is seven channels, "7".
            return { "Original", "Mono", "Stereo", "Dolby Surround", "Dolby Pro Logic II", "4.0", "5.0", "5.1", "7",
                "7.1" };
        case ChannelList::MonoStereo:
            return { "Mono", "Stereo" };
        case ChannelList::StereoOnly:
            return { "Stereo" };
        }
        return {};
    }

    QStringList bitrateRows()
    {
        return { "Original", "64kbit/s", "96kbit/s", "128kbit/s", "160kbit/s", "192kbit/s", "256kbit/s", "320kbit/s",
            "384kbit/s", "448kbit/s", "512kbit/s", "640kbit/s", "768kbit/s", "1411kbit/s", "1536kbit/s" };
    }

    // The advanced video option a video codec resets.
    enum class AdvancedReset { None, LoopOff, MotionEstimation };

    struct MovAudioRow {
        const char16_t* videoCodec;
        CodecList codecs;
        int defaultRow;
        bool fixedRow; // the default row is chosen whatever the stream holds
        RateList rates;
        ChannelList channels;
        int channelRow;
        bool enableBitrate;
        AdvancedReset reset;
    };

    constexpr bool kFixed = true;
    constexpr bool kEnable = true;
    using C = CodecList;
    using R = RateList;
    using Ch = ChannelList;
    using Reset = AdvancedReset;

    // Tested from the top; letter case is ignored.
    constexpr MovAudioRow kMovAudioRows[] = {
        { u"PassThru", C::A, 1, false, R::To96k, Ch::All, 0, false, Reset::None },
        { u"H264", C::A, 1, false, R::To192k, Ch::All, 0, false, Reset::LoopOff },
        { u"H264RGB", C::A, 1, false, R::To192k, Ch::All, 0, false, Reset::LoopOff },
        { u"H265", C::A, 1, false, R::To192k, Ch::All, 0, kEnable, Reset::LoopOff },
        { u"H266", C::A, 1, false, R::To192k, Ch::All, 0, kEnable, Reset::LoopOff },
        { u"MPEG2VIDEO", C::B, 1, false, R::To192k, Ch::All, 0, kEnable, Reset::MotionEstimation },
        { u"MPEG1VIDEO", C::C, 1, false, R::To48k, Ch::MonoStereo, 1, kEnable, Reset::None },
        { u"QUICKTIME RLE", C::D, 1, false, R::To96k, Ch::All, 0, kEnable, Reset::None },
        { u"MPEG4", C::C, 1, false, R::To96k, Ch::All, 0, kEnable, Reset::MotionEstimation },
        { u"SVQ1", C::E, 1, false, R::To96k, Ch::All, 0, false, Reset::None },
        { u"FFV1", C::D, 1, false, R::To96k, Ch::All, 0, false, Reset::None },
        { u"PRORES", C::F, 2, false, R::To192k, Ch::All, 0, false, Reset::None },
        { u"DNxHD", C::G, 2, false, R::To192k, Ch::All, 0, false, Reset::None },
        { u"DNxHR", C::G, 2, false, R::To192k, Ch::All, 0, false, Reset::None },
        { u"V210", C::H, 3, false, R::To192k, Ch::All, 0, false, Reset::None },
        { u"V308", C::H, 1, false, R::To192k, Ch::All, 0, false, Reset::None },
        { u"V410", C::H, 3, false, R::To192k, Ch::All, 0, false, Reset::None },
        { u"DVVIDEO", C::I, 2, false, R::Only48k, Ch::StereoOnly, 0, false, Reset::None },
        { u"AVRP", C::G, 2, false, R::To192k, Ch::All, 0, false, Reset::None },
        { u"R10K", C::G, 2, false, R::To192k, Ch::All, 0, false, Reset::None },
        { u"MJPEG", C::J, 1, false, R::To96k, Ch::All, 0, false, Reset::None },
        { u"JPEG2000", C::J, 1, false, R::To96k, Ch::All, 0, false, Reset::None },
        { u"Y41P", C::H, 3, false, R::To192k, Ch::All, 0, false, Reset::None },
        { u"YUV4", C::H, 3, false, R::To192k, Ch::All, 0, false, Reset::None },
        { u"RAWVIDEO", C::K, 4, false, R::To192k, Ch::All, 0, false, Reset::None },
        { u"HUFFYUV", C::G, 1, false, R::To192k, Ch::All, 0, false, Reset::None },
        { u"V408", C::H, 3, false, R::To192k, Ch::All, 0, false, Reset::None },
        { u"UTVIDEO", C::L, 1, false, R::To192k, Ch::All, 0, false, Reset::None },
        { u"AVUI", C::G, 2, false, R::To192k, Ch::All, 0, false, Reset::None },
        { u"HAP", C::M, 1, kFixed, R::To192k, Ch::All, 0, false, Reset::None },
        { u"CINEFORM HD", C::L, 1, false, R::To192k, Ch::All, 0, false, Reset::None },
        { u"DXV", C::L, 1, false, R::To192k, Ch::All, 0, false, Reset::None },
    };

    const MovAudioRow* movAudioRowFor(const QString& videoCodecKey)
    {
        for (const MovAudioRow& row : kMovAudioRows) {
            if (TextRules::equals(videoCodecKey, row.videoCodec))
                return &row;
        }
        return nullptr;
    }

    void fillWindow(const MovAudioRow& row)
    {
        auto& window = FormWindow::instance<WindowAudioSettings>();
        window.Convert_AudioSync.setSelectedRowIndex(1);

        auto& advanced = FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1;
        if (row.reset == AdvancedReset::LoopOff)
            advanced.Convert_AdvancedLoop.setValue(false);
        else if (row.reset == AdvancedReset::MotionEstimation)
            advanced.VideoMotionEstimation.setSelectedRowIndex(0);

        // The codec first: its handler sets the enabled states the other
        // lists keep.
        const QStringList codecs = codecRows(row.codecs);
        window.Convert_AudioCodec.setRows(codecs);
        const Integer codecRow = row.fixedRow
            ? row.defaultRow
            : checkAnfSetAudioCodec(codecs, Properties::selectedBatch, Properties::selectedAudioStream, row.defaultRow);
        window.Convert_AudioCodec.setSelectedRowIndex(int(codecRow));

        window.Convert_AudioSampleRate.setRows(rateRows(row.rates));
        window.Convert_AudioSampleRate.setSelectedRowIndex(0);

        window.Convert_AudioBitrate.setRows(bitrateRows());
        window.Convert_AudioBitrate.setSelectedRowIndex(0);
        if (row.enableBitrate)
            window.Convert_AudioBitrate.setEnabled(true);

        window.Convert_AudioChannels.setRows(channelRows(row.channels));
        window.Convert_AudioChannels.setSelectedRowIndex(row.channelRow);
    }

} // namespace

QStringList movAudioCodecRows(const QString& videoCodecKey)
{
    const MovAudioRow* row = movAudioRowFor(videoCodecKey);
    return codecRows(row ? row->codecs : CodecList::A);
}

bool SetMOVSettingsAudio(const QString& videoCodecKey)
{
    const BatchItem item = Functions::selectedItem();
    if (!item)
        return false;
    // Without an audio stream there is nothing the choices could be written
    // into: the handlers stay quiet while the lists are filled.
    std::optional<DontChangeGuard> quiet;
    if (item->EncodeAudioStreamsObjects.empty())
        quiet.emplace(true);
    if (const MovAudioRow* row = movAudioRowFor(videoCodecKey))
        fillWindow(*row);
    return true;
}

} // namespace setCodecWindows
