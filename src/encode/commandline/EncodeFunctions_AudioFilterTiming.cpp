// Audio filters that act on timing: the audio side of frame padding, tempo,
// fades, reverse, channel delays and timestamp expressions.

#include "core/ApplicationLog.h"
#include "core/Functions.h"
#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions_AudioFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include <algorithm>
#include <cmath>

namespace EncodeFunctions {

void addPadFramesAudio(AudioFilterCompile& c, const FilterObject& f)
{
    if (!f.tPadAutoPadAudio)
        return;
    const double frames = double(f.tPadStartFrames);
    const double framesPerSecond = TextRules::numberValue(c.item.VideoFPS);
    // Without a frame rate the frames have no length to delay by.
    const double delayMs = framesPerSecond > 0 ? frames / framesPerSecond * 1000 : 0;
    c.add(QStringLiteral("adelay=delays=") + QString::number(TextRules::truncated(delayMs)) + QStringLiteral(":all=1"));
}

void addAudioTempo(AudioFilterCompile& c, const FilterObject& f)
{
    c.add(QStringLiteral("atempo=") + filterFraction(f.Atempo, 100));
}

void addAudioFades(AudioFilterCompile& c, const FilterObject& f)
{
    // The window offers fade lengths of a quarter and a half second: they are
    // written as chosen, as for the fade-out.
    if (f.AudioFadeIn > 0)
        c.add(QStringLiteral("afade=in:st=0:d=") + filterNumber(f.AudioFadeIn));
    if (f.AudioFadeOut > 0) {
        const Integer start = Functions::TimeToSeconds(c.item.EncodeTrimmingStart);
        const Integer length = Functions::TimeToSeconds(c.item.EncodeTrimmingLength);
        const Integer duration = Functions::TimeToSeconds(c.item.PlayTime);
        // The length of the output: the trimmed length, else what follows
        // the trimming start.
        const Integer outputSeconds = length != 0 ? length : duration - start;
        // Without a length there is no end to fade towards; a fade longer
        // than the output fades all of it.
        if (outputSeconds <= 0) {
            ApplicationLog::addEntry(
                QStringLiteral("Audio fade-out left out of the command line: the length of the output is unknown"));
            return;
        }
        const double fadeOut = std::min(f.AudioFadeOut, double(outputSeconds));
        if (fadeOut < f.AudioFadeOut)
            ApplicationLog::addEntry(QStringLiteral("Audio fade-out of %1 s kept to the output's length of %2 s")
                                         .arg(filterNumber(f.AudioFadeOut), filterNumber(fadeOut)));
        c.add(QStringLiteral("afade=out:st=") + filterNumber(double(outputSeconds) - fadeOut) + QStringLiteral(":d=")
            + filterNumber(fadeOut));
    }
}

void addAudioReverse(AudioFilterCompile& c, const FilterObject& f)
{
    if (f.AudioReverse)
        c.add(QStringLiteral("areverse"));
}

void addAudioDelay(AudioFilterCompile& c, const FilterObject& f)
{
    // Channel 1 always has its place; an empty later field is left out, so
    // the next value takes its position. The compile has kept each delay to
    // what adelay can count (FilterValueRanges).
    QString delays = FilterEscape::filterValue(f.ADelayCh1);
    for (const Text* channel : { &f.ADelayCh2, &f.ADelayCh3, &f.ADelayCh4, &f.ADelayCh5, &f.ADelayCh6, &f.ADelayCh7 }) {
        if (!channel->isEmpty())
            delays += u'|' + FilterEscape::filterValue(*channel);
    }
    if (f.ADelayAll)
        delays += QStringLiteral(":all=1");
    c.add(QStringLiteral("adelay=") + delays);
}

void addSetAudioPts(AudioFilterCompile& c, const FilterObject& f)
{
    // The label in square brackets after the expression is only a name.
    const qsizetype label = f.aSetPTSValue.indexOf(u'[');
    const QString expression = (label < 0 ? f.aSetPTSValue : f.aSetPTSValue.left(label)).trimmed();
    c.add(QStringLiteral("asetpts=") + FilterEscape::filterValue(expression));
}

} // namespace EncodeFunctions
