// The audio filter chain: the walk over an item's filter list, the handler of
// each audio filter kind, and the option that the command line gets.

#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AudioFilterSteps.h"
#include "encode/commandline/FilterEscape.h"
#include "forms/kit/DialogService.h"
#include "forms/settings/FilterValueRanges.h"
#include "model/AudioObject.h"
#include "model/FilterTables.h"
#include "model/Properties.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace EncodeFunctions {

namespace {

    using Handler = void (*)(AudioFilterCompile&, const FilterObject&);

    struct AudioFilterKind {
        FilterTables::FilterType type;
        Handler handler;
    };

    // The audio kinds and their handlers. "Pad Frames" is a video filter
    // whose audio side delays the audio by the frames it adds at the start.
    constexpr AudioFilterKind kAudioFilterKinds[] = {
        { FilterTables::FilterType::PadFrames, addPadFramesAudio },
        { FilterTables::FilterType::AudioTempo, addAudioTempo },
        { FilterTables::FilterType::Earwax, addEarwax },
        { FilterTables::FilterType::EbuR128, addEbuR128 },
        { FilterTables::FilterType::AudioFadeInFadeOut, addAudioFades },
        { FilterTables::FilterType::AdjustVolume, addAdjustVolume },
        { FilterTables::FilterType::BauerStereoToBinaural, addBs2b },
        { FilterTables::FilterType::DynamicNormalizer, addDynamicNormalizer },
        { FilterTables::FilterType::Resample, addResample },
        { FilterTables::FilterType::ChannelMapping, addChannelMapping },
        { FilterTables::FilterType::AudioMerge, addAudioMerge },
        { FilterTables::FilterType::AudioReverse, addAudioReverse },
        { FilterTables::FilterType::AudioDelay, addAudioDelay },
        { FilterTables::FilterType::SetAudioPts, addSetAudioPts },
        { FilterTables::FilterType::LoudnessNormalization, addLoudnessNormalization },
        { FilterTables::FilterType::Declick, addDeclick },
        { FilterTables::FilterType::Exciter, addExciter },
        { FilterTables::FilterType::DcShift, addDcShift },
    };

    Handler handlerOf(const FilterObject& filter)
    {
        for (const AudioFilterKind& kind : kAudioFilterKinds) {
            if (FilterTables::isType(filter, kind.type))
                return kind.handler;
        }
        return nullptr;
    }

    bool hasAudioFilter(const batchObject& item)
    {
        return std::any_of(item.EncodeFilterObjects.begin(), item.EncodeFilterObjects.end(),
            [](const auto& f) { return f && f->filterEnabled && handlerOf(*f); });
    }

    // Items already told that their copied audio takes no filters. Held
    // weakly: a removed item leaves the list at the next look.
    std::vector<std::weak_ptr<batchObject>>& itemsToldOfCopiedAudio()
    {
        static std::vector<std::weak_ptr<batchObject>> told;
        return told;
    }

    void tellOnce(const BatchItem& item, const QString& text)
    {
        auto& told = itemsToldOfCopiedAudio();
        told.erase(std::remove_if(told.begin(), told.end(), [](const auto& w) { return w.expired(); }), told.end());
        for (const auto& w : told) {
            if (w.lock() == item)
                return;
        }
        told.push_back(item);
        DialogService::message(text);
    }

} // namespace

void AudioFilterCompile::add(const QString& filter)
{
    if (filter.isEmpty())
        return;
    const QString kept = keepFilterValuesInRange(filter);
    if (kept.isEmpty())
        return;
    if (!chain.isEmpty())
        chain += u',';
    chain += kept;
}

QString filterNumber(double value) { return TextRules::numberText(value); }

QString filterFraction(Integer value, int divisor) { return filterNumber(double(value) / divisor); }

bool audioIsCopied(const batchObject& item)
{
    return std::any_of(
        item.EncodeAudioStreamsObjects.begin(), item.EncodeAudioStreamsObjects.end(), [](const auto& stream) {
            return stream && !stream->EncodeAudioSaveSeperate && TextRules::equals(stream->codec, u"Passthru");
        });
}

void tellAudioIsCopied(qint64 itemIndex)
{
    const BatchItem item = batchItemAt(itemIndex);
    if (!item)
        return;
    tellOnce(item,
        QStringLiteral("The audio of \"%1\" is copied unchanged (Passthru), so its audio filters and audio "
                       "normalisation are left out: ffmpeg can only filter audio that it encodes.\n\n"
                       "Choose an audio codec other than Passthru to apply them.")
            .arg(item->sourcePath.name()));
}

QString compileAudioFilterOptions(qint64 itemIndex)
{
    const BatchItem item = batchItemAt(itemIndex);
    if (!item || item->EncodeFilterObjects.empty())
        return QString();
    if (audioIsCopied(*item)) {
        if (hasAudioFilter(*item))
            tellAudioIsCopied(itemIndex);
        return QString();
    }

    AudioFilterCompile compile { *item, QString(), QString(), QStringList() };
    for (const auto& filter : item->EncodeFilterObjects) {
        if (!filter || !filter->filterEnabled)
            continue;
        FilterValueRanges::keepInRange(*filter);
        if (const Handler handler = handlerOf(*filter))
            handler(compile, *filter);
    }

    if (!compile.problems.isEmpty())
        DialogService::message(compile.problems.join(QStringLiteral("\n\n")));
    // The merge graph supplies the output's audio: the chain has no stream
    // left to work on.
    if (!compile.graph.isEmpty())
        return QStringLiteral(" -filter_complex ") + FilterEscape::argument(compile.graph);
    if (!compile.chain.isEmpty())
        return QStringLiteral(" -af ") + FilterEscape::argument(compile.chain);
    return QString();
}

} // namespace EncodeFunctions
