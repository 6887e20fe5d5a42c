#pragma once

// The steps of compileAudioOptions, shared by its source files
// (EncodeFunctions_Audio*.cpp). Each step works on one output audio stream
// and appends to that stream's options.

#include "model/batchObject.h"

#include <QString>

namespace EncodeFunctions {

// How the options of a stream name it: with one output audio stream they
// name no stream (" -c:a "), with several they carry the stream's number
// (" -c:a:1 ").
enum class AudioForm { OneStream, SeveralStreams };

// State of one compileAudioOptions call that outlives a stream.
struct AudioCompile {
    // Some encoder of the item needs " -strict -2". Not reset between
    // streams: the last stream that sets or clears it decides.
    bool strict = false;
    // The stream marked as the default audio stream, -1 for none.
    qint64 defaultStream = -1;
};

// One output audio stream while it is compiled.
struct AudioStream {
    const batchObject& item;
    qint64 itemIndex;
    const AudioObject& stream;
    const AdvancedObject& advanced;
    qint64 index; // the stream's place in EncodeAudioStreamsObjects
    // The stream's number among the audio streams of the output file it goes
    // to: the streams written to files of their own leave the main output,
    // so the later streams of the main output count without them; a stream
    // of its own file is that file's stream 0.
    qint64 outputIndex;
    AudioForm form;
    AudioCompile& compile;
    QString encoder; // the ffmpeg encoder, possibly with options of its own; "copy" for a copied stream
    QString options; // the options of this stream, in command-line order

    bool copied() const;
    bool separate() const { return stream.EncodeAudioSaveSeperate; }
    // Codec, bitrate, sample-rate and channel options carry the number only
    // in the several-streams form, and not for a stream of its own file.
    bool numbered() const { return form == AudioForm::SeveralStreams && !separate(); }
    // " -<option> " or " -<option>:a:<n> " as the stream is named.
    QString option(const char* name) const;
};

// The encoder named by the AudioToolbox AAC and ALAC encoders' switch of the
// advanced settings, when the ffmpeg program offers it. Never on Linux: the
// capability flag stays false.
bool audioToolboxCondition(const AdvancedObject& advanced);

// The encoder for the stream's codec key; sets or clears the strict flag.
QString selectAudioEncoder(
    const batchObject& item, const AdvancedObject& advanced, const QString& codecKey, bool& strict);

// The steps, in command-line order.
void writeAudioCodec(AudioStream& s);
void writeAudioToolboxModes(AudioStream& s);
void writeAudioBitrate(AudioStream& s);
void writeSampleRate(AudioStream& s);
void writeChannels(AudioStream& s);
void writeLanguage(AudioStream& s);
void writeTitle(AudioStream& s);
void writeAdtsConversion(AudioStream& s);
void writeDisposition(AudioStream& s);
void writeEncoderPrivateOptions(AudioStream& s);
// Adds the stream's external audio file to ExtraInputFiles.
void addExternalInput(const AudioStream& s);
// Adds the stream's output of its own to AudioSeperateFileText.
void addSeparateOutput(const AudioStream& s);

// The extension of an audio file written with the codec key `codecKey`
// (encoded with `encoder`), or for a copied stream the extension that fits
// the source's audio codec text. Codecs that no row names go to Matroska
// audio, which takes every codec, so ffmpeg always knows the file's format.
QString audioFileExtension(const QString& codecKey, const QString& encoder, const QString& sourceCodec);

// The file name `outputFile` has without its extension.
QString baseNameOf(const FileRef& outputFile);

} // namespace EncodeFunctions
