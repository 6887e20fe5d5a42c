// Inputs and outputs of the audio section beyond the main ones: external
// audio files as further inputs, and streams written to audio files of their
// own beside the main output.

#include "core/Functions.h"
#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AudioSteps.h"
#include "platform/ShellWords.h"

#include <QFileInfo>

namespace EncodeFunctions {

namespace {

    using TextRules::contains;
    using TextRules::equals;

    struct ExtensionRow {
        const char16_t* name;
        const char16_t* extension;
    };

    // Codec keys, and the encoders that the keys "MP3" and "OGG" choose.
    constexpr ExtensionRow kCodecExtensions[] = {
        { u"ac3", u".ac3" },
        { u"eac3", u".ac3" },
        { u"dts", u".wav" },
        { u"aac", u".m4a" },
        { u"flac", u".flac" },
        { u"alac", u".m4a" },
        { u"pcm_s16le", u".wav" },
        { u"pcm_s24le", u".wav" },
        { u"pcm_s32le", u".wav" },
        { u"libmp3lame", u".mp3" },
        { u"vorbis", u".ogg" },
        { u"libvorbis", u".ogg" },
    };

    // Words of the source's codec text; every one found sets the extension,
    // so a later hit wins ("EAC3" contains "ac3" and "eac3").
    constexpr ExtensionRow kSourceCodecExtensions[] = {
        { u"ac3", u".ac3" },
        { u"eac3", u".ac3" },
        { u"dts", u".wav" },
        { u"AAC", u".m4a" },
        { u"mp3", u".mp3" },
        { u"vorbis", u".ogg" },
        { u"pcm_s16le", u".wav" },
        { u"pcm_s24le", u".wav" },
        { u"pcm_s32le", u".wav" },
        { u"flac", u".flac" },
        { u"alac", u".alac" },
    };

    const char16_t* extensionOf(const QString& name)
    {
        for (const ExtensionRow& row : kCodecExtensions) {
            if (equals(name, row.name))
                return row.extension;
        }
        return nullptr;
    }

} // namespace

QString audioFileExtension(const QString& codecKey, const QString& encoder, const QString& sourceCodec)
{
    if (equals(codecKey, u"Passthru")) {
        const char16_t* extension = nullptr;
        for (const ExtensionRow& row : kSourceCodecExtensions) {
            if (contains(sourceCodec, row.name))
                extension = row.extension;
        }
        return QString::fromUtf16(extension ? extension : u".mka");
    }
    const char16_t* extension = extensionOf(codecKey);
    if (!extension)
        extension = extensionOf(encoder.section(u' ', 0, 0));
    return QString::fromUtf16(extension ? extension : u".mka");
}

QString baseNameOf(const FileRef& outputFile)
{
    const QString name = outputFile.name();
    const QString suffix = QFileInfo(name).suffix();
    return suffix.isEmpty() ? name : name.chopped(suffix.size() + 1);
}

void addExternalInput(const AudioStream& s)
{
    if (s.stream.ExternalFile.isAbsent())
        return;
    const QString& offset = s.stream.AudioItOffset;
    if (offset != QLatin1String("0") && !offset.isEmpty()) {
        // The offset is kept in milliseconds; ffmpeg reads seconds.
        ExtraInputFiles
            += QStringLiteral(" -itsoffset ") + TextRules::numberText(TextRules::numberValue(offset) / 1000);
    }
    ExtraInputFiles += QStringLiteral(" -i ") + ShellWords::escape(s.stream.ExternalFile.path());
}

void addSeparateOutput(const AudioStream& s)
{
    // A preview writes them into the temporary folder beside its own file,
    // never beside the user's output.
    const FileRef& output = separateOutputsBase.isAbsent() ? s.item.outputFile : separateOutputsBase;
    if (output.isAbsent())
        return; // the builder names the main output before it compiles the sections
    const QString extension = audioFileExtension(s.stream.codec, s.encoder, s.item.AudioCodec);
    // Named after the main output and the stream's place, never over an existing file.
    const FileRef file
        = Functions::freeFileName(output.parentPath(), baseNameOf(output) + QString::number(s.index), extension);

    // The mapping compiler chose the stream (and channel) this output takes.
    const QString& mapping = s.stream.EncodeAudioSaveSeperateMapping;
    if (mapping.contains(QLatin1String(" -map ")))
        useMapping = true;
    AudioSeperateFileText += mapping + s.options;
    if (s.compile.strict)
        AudioSeperateFileText += QStringLiteral(" -strict -2");
    AudioSeperateFileText += QStringLiteral(" -vn -y ") + ShellWords::escape(file.path());
}

} // namespace EncodeFunctions
