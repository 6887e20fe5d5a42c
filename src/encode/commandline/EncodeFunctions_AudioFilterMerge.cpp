// The audio merge: audio streams of the source, or external audio files, made
// into one audio stream with one channel per source. It writes a filter
// graph, not a chain; the graph's unlabelled output is the output's audio,
// and the mapping keeps only the video and subtitle streams (skipMapping).

#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AudioFilterSteps.h"
#include "encode/commandline/FilterEscape.h"
#include "model/FilterTables.h"

#include <QRegularExpression>

#include <algorithm>

namespace EncodeFunctions {

namespace {

    // Stream selectors 1 to 8: the row chosen (0 is "Disable") and its text,
    // a stream line of the source from "Stream #" on.
    struct StreamSelector {
        Integer FilterObject::*row;
        Text FilterObject::*line;
    };
    constexpr StreamSelector kStreamSelectors[] = {
        { &FilterObject::AMerge0, &FilterObject::AmergeStr0 },
        { &FilterObject::AMerge1, &FilterObject::AmergeStr1 },
        { &FilterObject::AMerge2, &FilterObject::AmergeStr2 },
        { &FilterObject::Amerge3, &FilterObject::AmergeStr3 },
        { &FilterObject::Amerge4, &FilterObject::AmergeStr4 },
        { &FilterObject::Amerge5, &FilterObject::AmergeStr5 },
        { &FilterObject::Amerge6, &FilterObject::AmergeStr6 },
        { &FilterObject::Amerge7, &FilterObject::AmergeStr7 },
    };

    // The external files, graph inputs [0] to [7] ("Set Audio 1" to "Set Audio 8").
    constexpr FileRef FilterObject::*kExternalFiles[] = {
        &FilterObject::AMergeExtFile0,
        &FilterObject::AMergeExtFile1,
        &FilterObject::AMergeExtFile2,
        &FilterObject::AMergeExtFile3,
        &FilterObject::AMergeExtFile4,
        &FilterObject::AMergeExtFile5,
        &FilterObject::AMergeExtFile6,
        &FilterObject::AMergeExtFile7,
    };

    QString leftOut(const AudioFilterCompile& c, const QString& reason)
    {
        return QStringLiteral("The audio merge of \"%1\" is left out: %2").arg(c.item.sourcePath.name(), reason);
    }

    // Each chosen stream reduced to one mono channel, then all merged.
    void mergeEmbeddedStreams(AudioFilterCompile& c, const FilterObject& f)
    {
        static const QRegularExpression kStreamReference(QStringLiteral("^[0-9]+:[0-9]+$"));
        QString graph;
        QString labels;
        int count = 0;
        for (std::size_t i = 0; i < std::size(kStreamSelectors); ++i) {
            const StreamSelector& selector = kStreamSelectors[i];
            if (f.*selector.row < 1)
                continue;
            const QString reference = streamIdOfLine(f.*selector.line);
            if (!kStreamReference.match(reference).hasMatch()) {
                c.problems << leftOut(c,
                    QStringLiteral("audio stream %1 names no stream of the source. Choose it again in the filter's "
                                   "settings.")
                        .arg(i + 1));
                return;
            }
            const QString label = QStringLiteral("[a%1]").arg(count);
            if (!graph.isEmpty())
                graph += u';';
            graph += u'[' + reference + QStringLiteral("]aformat=channel_layouts=mono") + label;
            labels += label;
            ++count;
        }
        if (count == 0)
            return;
        c.graph = graph + u';' + labels + QStringLiteral("amerge=inputs=") + QString::number(count);
        skipMapping = true;
    }

    // As many files as the layout has channels, each read by an amovie source.
    void mergeExternalFiles(AudioFilterCompile& c, const FilterObject& f)
    {
        const Integer row = f.AmergeLayOut2;
        if (row < 0)
            return; // no layout chosen
        const auto& counts = FilterTables::kAmergeFileCounts;
        const int count = counts[std::size_t(std::min<Integer>(row, Integer(counts.size()) - 1))];
        QString inputs;
        QString labels;
        for (int i = 0; i < count; ++i) {
            const FileRef& file = f.*kExternalFiles[i];
            if (file.isAbsent()) {
                c.problems << leftOut(c,
                    QStringLiteral("its layout needs audio file %1, which is not chosen (\"Set Audio %1\").")
                        .arg(i + 1));
                return;
            }
            const QString label = QStringLiteral("[%1]").arg(i);
            if (i > 0)
                inputs += u';';
            inputs += QStringLiteral("amovie=") + FilterEscape::filePath(file.path()) + label;
            labels += label;
        }
        c.graph = inputs + u';' + labels + QStringLiteral("amerge=inputs=") + QString::number(count);
        skipMapping = true;
    }

} // namespace

void addAudioMerge(AudioFilterCompile& c, const FilterObject& f)
{
    // The filter menu adds one merge to an item; a second one would use the
    // same labels, so only the first counts.
    if (!c.graph.isEmpty())
        return;
    if (f.AmergeMode == 0)
        mergeEmbeddedStreams(c, f);
    else
        mergeExternalFiles(c, f);
}

} // namespace EncodeFunctions
