// The audio section of the command line: the frame that runs the steps of
// every output audio stream and the options that close the section.

#include "core/ApplicationLog.h"
#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AudioSteps.h"
#include "forms/kit/CodecChoices.h"
#include "forms/kit/DialogService.h"
#include "model/ModelTables.h"
#include "model/Properties.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <vector>

namespace EncodeFunctions {

namespace {

    const AudioObject& audioAt(const batchObject& item, size_t i)
    {
        static const AudioObject defaults;
        const auto& object = item.EncodeAudioStreamsObjects[i];
        return object ? *object : defaults;
    }

    // The first stream marked as default; with several streams and none
    // marked, the first stream.
    qint64 defaultStreamOf(const batchObject& item)
    {
        const size_t count = item.EncodeAudioStreamsObjects.size();
        for (size_t i = 0; i < count; ++i) {
            if (audioAt(item, i).EncodeAudioSetAsDefault)
                return qint64(i);
        }
        return count > 1 ? 0 : -1;
    }

    // Items already told that their copied audio is encoded instead. Held
    // weakly: a removed item leaves the list at the next look.
    bool toldBefore(const BatchItem& item)
    {
        static std::vector<std::weak_ptr<batchObject>> told;
        told.erase(std::remove_if(told.begin(), told.end(), [](const auto& w) { return w.expired(); }), told.end());
        if (std::any_of(told.begin(), told.end(), [&item](const auto& w) { return w.lock() == item; }))
            return true;
        told.push_back(item);
        return false;
    }

    // A PassThru stream whose source codec the container cannot hold takes
    // the container's default codec, and the user is told once per item.
    void encodeWhatCannotBeCopied(const BatchItem& item)
    {
        QStringList changed;
        for (size_t i = 0; i < item->EncodeAudioStreamsObjects.size(); ++i) {
            const auto& stream = item->EncodeAudioStreamsObjects[i];
            if (!stream || !TextRules::equals(stream->codec, u"Passthru") || !stream->ExternalFile.isAbsent()
                || CodecChoices::audioCopyFits(*item, stream->streamID))
                continue;
            const QStringList rows = CodecChoices::audioRowsFor(*item);
            const auto codec = std::find_if(rows.begin(), rows.end(),
                [](const QString& row) { return !TextRules::equals(row, u"PassThru"); });
            if (codec == rows.end())
                continue;
            stream->codec = *codec;
            changed << *codec;
            ApplicationLog::addEntry(QStringLiteral("Audio stream %1 of %2: encoded as %3, as %4 cannot hold the "
                                                    "source's audio unchanged")
                                         .arg(i + 1)
                                         .arg(item->sourcePath.path(), *codec, item->EncodeContainer));
        }
        if (changed.isEmpty() || toldBefore(item))
            return;
        DialogService::message(QStringLiteral("The audio of \"%1\" cannot be copied unchanged (Passthru) into a "
                                              "%2 file, which does not hold its codec.\n\n"
                                              "It is encoded as %3 instead.")
                                   .arg(item->sourcePath.name(), item->EncodeContainer, changed.first()));
    }

    // The encoder as the item's summary names it: without the options it carries.
    QString encoderSummary(const QString& encoder) { return encoder.section(u' ', 0, 0); }

    // " -async " and the samples per second to stretch to, for the sync
    // mode "Match every timestamp": the first stream's rate, else the
    // source's. Empty when neither holds a number.
    QString matchEveryTimestampOption(const batchObject& item)
    {
        const QString& firstRate = audioAt(item, 0).sampelrate;
        const QString& rate = TextRules::numberValue(firstRate) != 0 ? firstRate : item.AudioSampleRate;
        const QString value = TextRules::replaceFirst(rate, u"Hz", u"");
        if (TextRules::numberValue(value) == 0)
            return QString();
        return QStringLiteral(" -async ") + value;
    }

    // The options after the last stream: strict, sync, the normalisation
    // placeholder that the runner fills in (not for copied audio, which
    // ffmpeg cannot filter), and the exclusion of the audio options.
    QString finishSection(
        const batchObject& item, qint64 itemIndex, QString section, const AudioCompile& compile, bool lastCopied)
    {
        if (compile.strict)
            section += QStringLiteral(" -strict -2");
        if (!lastCopied) {
            switch (item.EncodeAudioSyncType) {
            case 1:
                section += QStringLiteral(" -async 1");
                break;
            case 2:
                section += QStringLiteral(" -async 0");
                break;
            case 3:
                section += matchEveryTimestampOption(item);
                break;
            default:
                break;
            }
        }
        if (ModelTables::excludesAudio(generalSettings(item).EncodeOption_ExcludeOptions))
            return QString();
        if (item.EncodeAudioNormalisation) {
            if (audioIsCopied(item))
                tellAudioIsCopied(itemIndex);
            else
                section += QStringLiteral(" ***detectedaudionormalisation***");
        }
        return section;
    }

} // namespace

QString compileAudioOptions(qint64 itemIndex)
{
    const BatchItem item = Properties::batchList.value(itemIndex);
    if (!item)
        return QString();
    item->StatusAudioText.clear();
    const QString noAudio = QStringLiteral(" -an");
    // Split channels leave the main output without audio, except in a WAV
    // file and where it has no video either: ffmpeg refuses an output
    // without any stream, so there it keeps the audio beside the channels.
    const bool mainHasVideo = !item->EncodeVideoStreamsObjects.empty() && !item->VideoStreams.isEmpty();
    if (item->EncodeAudioStreamsObjects.empty()
        || (item->EncodeAudioSplitChannels && !TextRules::equals(item->EncodeContainer, u"wav") && mainHasVideo))
        return noAudio;

    encodeWhatCannotBeCopied(item);
    const AdvancedObject& advanced = advancedSettings(*item);
    AudioCompile compile;
    compile.defaultStream = defaultStreamOf(*item);

    QString section;
    QStringList summary;
    bool lastCopied = false;
    qint64 mainOutputStreams = 0; // audio streams that stay in the main output so far
    for (size_t i = 0; i < item->EncodeAudioStreamsObjects.size(); ++i) {
        const AudioObject& stream = audioAt(*item, i);
        if (item->AudioStreams.isEmpty() && stream.ExternalFile.isAbsent())
            return noAudio;

        const AudioForm form
            = item->EncodeAudioStreamsObjects.size() == 1 ? AudioForm::OneStream : AudioForm::SeveralStreams;
        const qint64 outputIndex = stream.EncodeAudioSaveSeperate ? 0 : mainOutputStreams;
        AudioStream s { *item, itemIndex, stream, advanced, qint64(i), outputIndex, form, compile, QString(),
            QString() };
        s.encoder = selectAudioEncoder(*item, advanced, stream.codec, compile.strict);
        lastCopied = s.copied();

        writeAudioCodec(s);
        if (!s.copied()) {
            if (!TextRules::equals(item->EncodeContainer, u"MXF")) {
                writeAudioToolboxModes(s);
                writeAudioBitrate(s);
            }
            writeSampleRate(s);
            writeChannels(s);
            writeLanguage(s);
            writeTitle(s);
        } else {
            writeAdtsConversion(s);
            writeTitle(s);
            writeLanguage(s);
        }
        writeDisposition(s);
        const qsizetype beforePrivate = s.options.size();
        writeEncoderPrivateOptions(s);
        if (!s.copied()) {
            QString privateOptions = s.options.mid(beforePrivate);
            keepOptionsTheEncoderTakes(privateOptions, s.encoder.section(u' ', 0, 0));
            s.options = s.options.left(beforePrivate) + privateOptions;
        }
        addExternalInput(s);

        if (s.separate()) {
            addSeparateOutput(s);
        } else {
            section += s.options;
            ++mainOutputStreams;
        }
        summary << encoderSummary(s.encoder);
    }
    item->StatusAudioText = summary.join(QStringLiteral(", "));

    if (section.isEmpty())
        section = noAudio;
    return finishSection(*item, itemIndex, section, compile, lastCopied);
}

} // namespace EncodeFunctions
