#include "core/Functions.h"

#include "core/TextRules.h"
#include "model/AudioObject.h"
#include "model/batchObject.h"

namespace Functions {

namespace {

    // An audio rate above this counts as a lossless one, which the target
    // size plans with a usual encoded rate.
    constexpr Integer kLosslessAudioKbps = 1000;
    constexpr Integer kPlannedLosslessAudioKbps = 200;
    constexpr Integer kLeastVideoKbps = 5;

} // namespace

double durationSeconds(const QString& playTime)
{
    // The parts are taken by their places in hh:mm:ss.ff.
    const int colon = TextRules::position(playTime, u":");
    const QString hours = TextRules::left(playTime, colon - 1);
    const QString minutes = TextRules::mid(playTime, colon + 1, 2);
    const QString seconds = TextRules::right(playTime, 5);
    return TextRules::numberValue(hours) * 3600 + TextRules::numberValue(minutes) * 60
        + TextRules::numberValue(seconds);
}

Integer outputAudioBitrateKbps(const batchObject& item)
{
    Integer total = 0;
    for (const auto& stream : item.EncodeAudioStreamsObjects) {
        if (!stream)
            continue;
        // A stream without a bitrate of its own (copied, lossless or left to
        // the source) carries the source's.
        Integer kbps = TextRules::integerValue(stream->bitrate);
        if (kbps <= 0)
            kbps = TextRules::integerValue(item.AudioBitrate);
        if (kbps > kLosslessAudioKbps)
            kbps = kPlannedLosslessAudioKbps;
        total += std::max<Integer>(kbps, 0);
    }
    return total;
}

std::optional<Integer> targetSizeVideoBitrateKbps(const QString& sizeText, double seconds, Integer audioKbps)
{
    if (!(seconds > 0))
        return std::nullopt;
    const Integer sizeKilobytes = TextRules::truncated(TextRules::numberValue(sizeText) * 1024);
    const Integer bitrateKbps = TextRules::truncated(double(sizeKilobytes) / seconds * 8) - audioKbps;
    return std::max(bitrateKbps, kLeastVideoKbps);
}

} // namespace Functions
