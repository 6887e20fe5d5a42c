// The three steps that apply the wizard's choice to an item: its subtitle
// entries, its video stream objects and its audio stream objects, in this
// order (the subtitle step turns video copying off for a burnt-in subtitle).

#include "tools/WindowWizzard.h"

#include "codecsetup/AudioSetup.h"
#include "core/Functions.h"
#include "core/Preferences.h"
#include "core/TextRules.h"
#include "model/Properties.h"
#include "model/SettingsClone.h"

namespace {

bool isPassThru(const QString& codec) { return TextRules::equals(codec, u"PassThru"); }

bool isOneOf(const QString& key, std::initializer_list<const char16_t*> keys)
{
    for (const char16_t* k : keys) {
        if (TextRules::equals(key, k))
            return true;
    }
    return false;
}

QString charsetText()
{
    return Preferences::subsCharsetEncodings().value(int(Preferences::shared().PrefSubsCharsetEncoding));
}

void removeSoftAndHard(std::vector<std::shared_ptr<SubtitleObject>>& list)
{
    for (qsizetype i = qsizetype(list.size()) - 1; i >= 0; --i) {
        const QString& type = list.at(size_t(i))->Type;
        if (TextRules::equals(type, u"Hard") || TextRules::equals(type, u"Soft"))
            list.erase(list.begin() + i);
    }
}

void addSoft(batchObject& item, Integer stream)
{
    auto entry = std::make_shared<SubtitleObject>();
    entry->Type = QStringLiteral("Soft");
    entry->ExternalSoftSubtitleFile = FileRef();
    entry->SoftUseExternalFile = false;
    entry->ExternalSubtitleCharEncoding = charsetText();
    entry->SoftCopyEmbededSubtitleStream = true;
    const QStringList tokens = item.SubtitlesStreamsLanguages.split(QLatin1Char(' '));
    const QString token = stream >= 1 && stream <= tokens.size() ? tokens.at(stream - 1) : QString();
    if (!token.isEmpty()) {
        QString code = token;
        code.replace(QLatin1Char('('), QLatin1Char('[')).replace(QLatin1Char(')'), QLatin1Char(']'));
        entry->StreamLangauge = Functions::GetSubString(code);
    }
    entry->StreamCopy = stream;
    item.EncodeSubtitleObjects.push_back(entry);
}

void addHard(batchObject& item, Integer stream)
{
    auto entry = std::make_shared<SubtitleObject>();
    entry->Type = QStringLiteral("Hard");
    entry->ExternalHardburningSubtitleFile = FileRef();
    entry->CharsetEncoding = charsetText();
    entry->HardburningUseEmbededStream = true;
    entry->StreamHardBurnStreamID = stream - 1;
    item.EncodeSubtitleObjects.push_back(entry);
    Properties::doVideoPassThru = false;
}

void clearExternal(AudioObject& audio)
{
    audio.ExternalFile = FileRef();
    audio.AudioExternalFileDisplay = QString();
    audio.EncodeAudioSetAsDefault = false;
}

} // namespace

bool WindowWizzard::addSubtiles(Integer index)
{
    batchObject& item = *Properties::batchList.at(index);
    const std::vector<Integer>& choice = WizardSelectedSubtitleStream;
    if (choice.size() >= 2) {
        removeSoftAndHard(item.EncodeSubtitleObjects);
        for (const Integer stream : choice)
            addSoft(item, stream);
        return false;
    }
    const Integer stream = choice.empty() ? 0 : choice.front();
    if (Properties::AddAsSoftSubtitle && stream >= 1) {
        removeSoftAndHard(item.EncodeSubtitleObjects);
        addSoft(item, stream);
    }
    if (Properties::AddAsHardSubtitle && stream >= 1) {
        removeSoftAndHard(item.EncodeSubtitleObjects);
        addHard(item, stream);
    }
    return false;
}

bool WindowWizzard::addVideoStreams(Integer index)
{
    batchObject& item = *Properties::batchList.at(index);
    if (isOneOf(item.EncodeContainer, { u"CAF", u"EAC3", u"AC3", u"ALAC", u"FLAC", u"MP3", u"WAV" }))
        return true;
    auto& list = item.EncodeVideoStreamsObjects;
    if (WizardSelectedVideoStream.empty()) {
        list.clear();
        return true;
    }
    const Integer stream = WizardSelectedVideoStream.front();
    if (Properties::doVideoPassThru) {
        if (list.empty())
            list.push_back(std::make_shared<VideoObject>());
        list.back()->SelectedstreamID = stream;
        list.back()->codec = QStringLiteral("PassThru");
        return true;
    }
    if (item.VideoStreams.isEmpty() || list.empty())
        return true;
    if (isPassThru(list.back()->codec))
        list.back()->codec = Properties::defaultVideoCodec;
    list.back()->SelectedstreamID = stream;
    return true;
}

bool WindowWizzard::addAudioStreams(Integer index)
{
    const BatchItem itemRef = Properties::batchList.at(index);
    batchObject& item = *itemRef;
    if (isOneOf(item.EncodeContainer, { u"GIF", u"WEBP" }))
        return true;
    auto& list = item.EncodeAudioStreamsObjects;
    const std::vector<Integer> choice = WizardSelectedAudioStream;
    if (choice.empty()) {
        list.clear();
        return true;
    }
    // The codec set-up below writes through the audio window's handlers; the
    // loaders' guard is as it was once the step is done.
    const DontChangeGuard restore(Properties::dontChange);
    if (Properties::doAudioPassThru) {
        if (list.empty()) {
            list.push_back(std::make_shared<AudioObject>());
            clearExternal(*list.back());
        }
        list.back()->streamID = choice.front();
        list.back()->codec = QStringLiteral("PassThru");
    } else if (!item.AudioStreams.isEmpty()) {
        if (list.empty()) {
            list.push_back(std::make_shared<AudioObject>());
            clearExternal(*list.back());
        }
        if (isPassThru(list.back()->codec))
            list.back()->codec = Properties::defaultAudioCodec;
        list.back()->streamID = choice.front();
        if (list.size() == 1) {
            Properties::dontChange = false;
            Properties::selectedAudioStream = 0;
            setCodecWindows::setAudio(item.EncodeContainer, 0);
        }
        Properties::dontChange = true;
    }
    for (size_t i = 1; i < choice.size(); ++i) {
        if (list.empty()) {
            list.push_back(std::make_shared<AudioObject>());
            continue;
        }
        std::shared_ptr<AudioObject> copy = SettingsClone::cloneAudioObject(*list.back());
        clearExternal(*copy);
        copy->streamID = choice.at(i);
        if (Properties::doAudioPassThru)
            copy->codec = QStringLiteral("PassThru");
        list.push_back(copy);
    }
    return true;
}
