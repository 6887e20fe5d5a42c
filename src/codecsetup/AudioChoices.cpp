#include "codecsetup/AudioChoices.h"

#include "codecsetup/AudioSetup.h"
#include "core/FFmpegCapabilities.h"
#include "core/TextRules.h"
#include "forms/kit/CodecChoices.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "model/ModelTables.h"
#include "model/Properties.h"

#include <optional>

namespace setCodecWindows::AudioChoices {

const QStringList& rates192k()
{
    static const QStringList rows { "Original", "22050Hz", "32000Hz", "44100Hz", "48000Hz", "96000Hz", "192000Hz" };
    return rows;
}

const QStringList& rates96k()
{
    static const QStringList rows { "Original", "22050Hz", "32000Hz", "44100Hz", "48000Hz", "96000Hz" };
    return rows;
}

const QStringList& rates48k()
{
    static const QStringList rows { "Original", "22050Hz", "32000Hz", "44100Hz", "48000Hz" };
    return rows;
}

const QStringList& bitrates15()
{
    static const QStringList rows { "Original", "64kbit/s", "96kbit/s", "128kbit/s", "160kbit/s", "192kbit/s",
        "256kbit/s", "320kbit/s", "384kbit/s", "448kbit/s", "512kbit/s", "640kbit/s", "768kbit/s", "1411kbit/s",
        "1536kbit/s" };
    return rows;
}

const QStringList& bitrates13()
{
    static const QStringList rows = bitrates15().mid(0, 13);
    return rows;
}

const QStringList& bitrates11()
{
    static const QStringList rows = bitrates15().mid(0, 11);
    return rows;
}

const QStringList& bitrates8()
{
    static const QStringList rows { "Original", "96kbit/s", "128kbit/s", "160kbit/s", "192kbit/s", "256kbit/s",
        "320kbit/s", "512kbit/s" };
    return rows;
}

const QStringList& allChannels()
{
    static const QStringList rows { "Original", "Mono", "Stereo", "Dolby Surround", "Dolby Pro Logic II", "4.0", "5.0",
        "5.1", "7", "7.1" };
    return rows;
}

const QStringList& monoStereo()
{
    static const QStringList rows { "Mono", "Stereo" };
    return rows;
}

const Row* find(const std::vector<Row>& table, const QString& videoCodecKey)
{
    for (const Row& row : table) {
        if (TextRules::equals(videoCodecKey, row.videoCodec))
            return &row;
    }
    return nullptr;
}

QStringList offeredCodecs(const Row& row) { return FFmpegCapabilities::encodableAudioRows(row.codecs); }

QStringList codecRows(const std::vector<Row>& table, const QString& videoCodecKey, const char16_t* fallbackKey)
{
    const Row* row = find(table, videoCodecKey);
    if (!row)
        row = find(table, QString::fromUtf16(fallbackKey));
    return row ? offeredCodecs(*row) : QStringList();
}

namespace {

    void load(PopupMenu& control, const QStringList& rows, int row)
    {
        control.setRows(rows);
        control.setSelectedRowIndex(row);
    }

} // namespace

void fill(const Row& row)
{
    auto& window = FormWindow::instance<WindowAudioSettings>();
    window.Convert_AudioSync.setSelectedRowIndex(row.syncRow);

    auto& advanced = FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1;
    if (row.reset == AdvancedReset::LoopOff)
        advanced.Convert_AdvancedLoop.setValue(false);
    else if (row.reset == AdvancedReset::MotionEstimationFirst)
        advanced.VideoMotionEstimation.setSelectedRowIndex(0);

    QStringList codecs = offeredCodecs(row);
    // PassThru only where the source's audio may go into the container, and
    // only codecs the container's muxer takes.
    if (const BatchItem item = Functions::selectedItem()) {
        if (!CodecChoices::passThruFits(*item))
            codecs.removeIf([](const QString& codec) { return TextRules::equals(codec, u"PassThru"); });
        codecs.removeIf([&item](const QString& codec) {
            return !ModelTables::audioCodecFits(item->EncodeContainer, codec);
        });
    }
    const Integer defaultRow = std::max<Integer>(0, codecs.indexOf(QString::fromUtf16(row.defaultCodec)));
    const Integer codecRow = row.alwaysDefault
        ? defaultRow
        : checkAnfSetAudioCodec(codecs, Properties::selectedBatch, Properties::selectedAudioStream, defaultRow);
    load(window.Convert_AudioCodec, codecs, int(codecRow));

    load(window.Convert_AudioSampleRate, *row.rates, row.rateRow);
    load(window.Convert_AudioBitrate, *row.bitrates, row.bitrateRow);
    if (row.enableBitrate)
        window.Convert_AudioBitrate.setEnabled(true);
    load(window.Convert_AudioChannels, *row.channels, row.channelRow);
    window.offerEncoderRows();
}

bool apply(const std::vector<Row>& table, const QString& videoCodecKey)
{
    const BatchItem item = Functions::selectedItem();
    if (!item)
        return false;
    // Without an audio stream there is nothing the choices could be written
    // into: the handlers stay quiet while the lists are filled, and the flag
    // is as the caller had it afterwards.
    std::optional<DontChangeGuard> quiet;
    if (item->EncodeAudioStreamsObjects.empty())
        quiet.emplace(true);
    if (const Row* row = find(table, videoCodecKey))
        fill(*row);
    return true;
}

} // namespace setCodecWindows::AudioChoices
