#include "model/AudioObject.h"
#include "model/ChaptersObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"

#include <gtest/gtest.h>

namespace {

// One expected field: name, kind, preset key ("" none), whether copied
// settings carry it, and its value in a new object (invalid: the kind's empty
// value).
struct FieldCase {
    const char* name;
    FieldType type;
    const char* presetKey;
    bool travels;
    QVariant initial;
};

bool isEmptyValue(const QVariant& v, FieldType type)
{
    switch (type) {
    case FieldType::Integer:
        return v.toLongLong() == 0;
    case FieldType::Boolean:
        return !v.toBool();
    case FieldType::Text:
        return v.toString().isEmpty();
    case FieldType::Double:
        return v.toDouble() == 0.0;
    case FieldType::Colour:
        return v.value<Colour>().rgb == 0;
    case FieldType::FileRef:
        return v.value<FileRef>().isAbsent();
    case FieldType::Picture:
        return !v.isValid() || v.isNull();
    }
    return false;
}

// Walks the field list of a new T against the expected rows.
template <class T, size_t N> void checkFields(const FieldCase (&expected)[N])
{
    const auto& fields = T::fields();
    ASSERT_EQ(fields.size(), N);
    const T object;
    for (size_t i = 0; i < N; ++i) {
        const FieldCase& want = expected[i];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(fields[i].info.name, want.name);
        EXPECT_EQ(fields[i].info.type, want.type);
        EXPECT_STREQ(fields[i].info.presetKey, want.presetKey);
        EXPECT_EQ(fields[i].info.travels, want.travels);
        const QVariant value = fields[i].get(object);
        if (!want.initial.isValid())
            EXPECT_TRUE(isEmptyValue(value, want.type)) << value.toString().toStdString();
        else if (want.type == FieldType::Colour)
            EXPECT_EQ(value.value<Colour>().rgb, want.initial.toUInt());
        else
            EXPECT_EQ(value.toString(), want.initial.toString());
    }
}

const FieldCase kGeneralObjectFields[] = {
    { "Convert_default_base_moof", FieldType::Boolean, "", true, {} },
    { "Convert_delay_moov", FieldType::Boolean, "", true, {} },
    { "Convert_empty_hdlr_name", FieldType::Boolean, "", true, {} },
    { "Convert_ForceWritingTimecode", FieldType::Boolean, "", true, {} },
    { "Convert_global_sidx", FieldType::Boolean, "", true, {} },
    { "Convert_mov_gamma", FieldType::Integer, "", true, {} },
    { "Convert_omit_tfhd_offset", FieldType::Boolean, "", true, {} },
    { "Convert_skip_sidx", FieldType::Boolean, "", true, {} },
    { "CopyMOVtags", FieldType::Boolean, "CopyMOVtags", true, {} },
    { "EncodeOption_AddRTP", FieldType::Boolean, "AddRTP", true, {} },
    { "EncodeOption_DisableChpl", FieldType::Boolean, "Disablechpl", true, {} },
    { "EncodeOption_empty_moov", FieldType::Boolean, "", true, {} },
    { "EncodeOption_frag_every_frame", FieldType::Boolean, "", true, {} },
    { "EncodeOption_frag_keyframe", FieldType::Boolean, "", true, {} },
    { "EncodeOption_writegama", FieldType::Boolean, "", true, {} },
    { "EncodeOption_WriteMoovAtom", FieldType::Boolean, "WriteMoovAtom", true, {} },
    { "EncodeOption_WriteSeparateMoov", FieldType::Boolean, "WriteSeparateMoov", true, {} },
    { "EncodeOption_write_colr", FieldType::Boolean, "", true, {} },
    { "EncodeOptionMaxMuxingQueueSize", FieldType::Text, "MaxMuxingQueueSize", true, {} },
    { "EncodeOption_AllwayAllStream", FieldType::Boolean, "AllwayAllStream", true, {} },
    { "EncodeOption_AlwaysSetEncodeandTagDate", FieldType::Integer, "AllwaySetEncodeandTagDate", true, {} },
    { "EncodeOption_Brand", FieldType::Text, "GeneralVideoBrand", true, {} },
    { "EncodeOption_CopyAllDataStreams", FieldType::Boolean, "CopyAllDataStreams", true, {} },
    { "EncodeOption_FinishShortestStream", FieldType::Boolean, "FinishShortestStream", true, {} },
    { "EncodeOption_ForceKeyFramesChapter", FieldType::Boolean, "ForceKeyFramesChapter", true, {} },
    { "EncodeOption_ForceQTCompatible", FieldType::Boolean, "ForceQTCompatible", true, {} },
    { "EncodeOption_FOURCC", FieldType::Text, "GeneralVideoFOURCC", true, {} },
    { "EncodeOption_H264Bitstream", FieldType::Boolean, "VideoH264Bitstream", true, {} },
    { "EncodeOption_MetadataRotate", FieldType::Boolean, "MetadataRotate", true, {} },
    { "EncodeOption_SetRotationMetadata", FieldType::Boolean, "SetRotationMetadata", true, {} },
    { "EncodeOption_Strict", FieldType::Integer, "", true, {} },
    { "EncodeOption_TargetFileSize", FieldType::Text, "GeneralVideoTargetFileSize", true, {} },
    { "EncodeOption_TargetType", FieldType::Text, "GeneralVideoTargetType", true, {} },
    { "EncodeOption_XPassEncoding", FieldType::Integer, "XPassEncoding", true, {} },
    { "EncodeOption_Customdecodeoptions", FieldType::Text, "VideoUserDecodeOptions", true, {} },
    { "EncodeOption_CustomEncodeoptions", FieldType::Text, "VideoUserEncodeOptions", true, {} },
    { "EncodeOption_CustomFilteroptions", FieldType::Text, "VideoUserFilterOptions", true, {} },
    { "EncodeOption_ExcludeOptions", FieldType::Integer, "GeneralExcludeOptions", true, {} },
    { "HardburnChainPosition", FieldType::Integer, "", true, {} },
};

const FieldCase kChaptersObjectFields[] = {
    { "ChaptersCreateChapterMarkers", FieldType::Boolean, "CreateChapterMarkers", false, {} },
    { "ChaptersEncodeSelectedChapter", FieldType::Boolean, "", false, {} },
    { "ChaptersNotCopyChapters", FieldType::Boolean, "NotCopyChapters", false, {} },
    { "ChaptersSelected", FieldType::Integer, "", false, {} },
    { "ChaptersString", FieldType::Text, "", false, {} },
};

const FieldCase kVideoObjectFields[] = {
    { "SelectedstreamID", FieldType::Integer, "", true, {} },
    { "streamID", FieldType::Text, "", true, {} },
    { "codec", FieldType::Text, "VideoCodec", true, {} },
    { "bitrate", FieldType::Integer, "", true, {} },
    { "bitrateManual", FieldType::Text, "BitrateManual", true, {} },
    { "bitratePreset", FieldType::Integer, "VideoBitratePreset", true, {} },
    { "bufsize", FieldType::Text, "VideoBufsize", true, {} },
    { "CBRMode", FieldType::Boolean, "CBRMode", true, {} },
    { "CRF", FieldType::Integer, "CRF", true, {} },
    { "CRFx265", FieldType::Integer, "CRFx265", true, {} },
    { "Maxrate", FieldType::Text, "VideoMaxrate", true, {} },
    { "videomode", FieldType::Integer, "VideoMode", true, {} },
    { "videoquality", FieldType::Integer, "VideoQuality", true, 35 },
    { "ForceFrameRate", FieldType::Boolean, "ForceFrameRate", true, {} },
    { "fps", FieldType::Text, "FPS", true, {} },
    { "FPSMode", FieldType::Integer, "FPSMode", true, {} },
    { "arinvert", FieldType::Boolean, "arinvert", true, {} },
    { "aspectratio", FieldType::Integer, "AspectRatio", true, {} },
    { "DoNotScaleUpResolution", FieldType::Boolean, "DonotscalResolution", true, {} },
    { "resolution", FieldType::Text, "Resolution", true, {} },
    { "resolutionX", FieldType::Text, "ResolutionX", true, {} },
    { "resolutionY", FieldType::Text, "ResolutionY", true, {} },
    { "LoopVideo", FieldType::Boolean, "LoopVideo", true, {} },
    { "PixelFormat", FieldType::Text, "PixelFormat", true, {} },
    { "VideoRotation", FieldType::Integer, "VideoRotation", true, {} },
};

const FieldCase kAudioObjectFields[] = {
    { "AudioExternalFileDisplay", FieldType::Text, "AudioExternalFileDisplay", true, {} },
    { "AudioExternalFileFFmpegOutput", FieldType::Text, "", true, {} },
    { "AudioItOffset", FieldType::Text, "AudioItOffset", true, {} },
    { "ExternalaudioStreams", FieldType::Text, "", true, {} },
    { "ExternalFile", FieldType::FileRef, "AudioExternalFile", true, {} },
    { "streamID", FieldType::Integer, "streamID", true, {} },
    { "bitrate", FieldType::Text, "AudioBitrate", true, {} },
    { "channels", FieldType::Text, "AudioChannels", true, {} },
    { "codec", FieldType::Text, "AudioCodec", true, {} },
    { "sampelrate", FieldType::Text, "SampleRate", true, {} },
    { "ChannelMapping", FieldType::Integer, "ChannelMapping", true, {} },
    { "EncodeAudioSaveSeperate", FieldType::Boolean, "EncodeAudioSaveSeperate", true, {} },
    { "EncodeAudioSaveSeperateMapping", FieldType::Text, "", false, {} },
    { "EncodeAudioSetAsDefault", FieldType::Boolean, "EncodeAudioSetAsDefault", true, {} },
    { "language", FieldType::Text, "AudioLanguage", true, {} },
    { "MetadataName", FieldType::Text, "", true, {} },
};

const FieldCase kSubtitleObjectFields[] = {
    { "SoftCopyEmbededSubtitleStream", FieldType::Boolean, "", true, {} },
    { "SoftUseExternalFile", FieldType::Boolean, "", true, {} },
    { "StreamCopy", FieldType::Integer, "", true, {} },
    { "StreamHardBurnStreamID", FieldType::Integer, "", true, {} },
    { "StreamID", FieldType::Integer, "", true, {} },
    { "Type", FieldType::Text, "", true, {} },
    { "ExternalHardburningSubtitleFile", FieldType::FileRef, "", true, {} },
    { "ExternalSoftSubtitleFile", FieldType::FileRef, "", true, {} },
    { "ExternalSubtitleCharEncoding", FieldType::Text, "", true, QStringLiteral("Auto") },
    { "SubtitleOffset", FieldType::Text, "", true, QStringLiteral("0") },
    { "FixDuration", FieldType::Boolean, "", true, {} },
    { "ForcedSubsOnly", FieldType::Boolean, "", true, {} },
    { "setasdefault", FieldType::Boolean, "", true, {} },
    { "setasforced", FieldType::Boolean, "", true, {} },
    { "StreamLangauge", FieldType::Text, "SubtitleStreamLangauge", true, {} },
    { "StreamName", FieldType::Text, "", true, {} },
    { "CharsetEncoding", FieldType::Text, "SubtitleCharsetEncoding", true, {} },
    { "HardburnForceAlignment", FieldType::Integer, "", true, {} },
    { "HardburnForceColor", FieldType::Colour, "", true, QVariant(uint(0xFFFFFF)) },
    { "HardburnForceFont", FieldType::Text, "HardburnForceFont", true, {} },
    { "HardburnForceOutlineColor", FieldType::Colour, "", true, QVariant(uint(0x000000)) },
    { "HardburnForceSize", FieldType::Text, "HardburnForceSize", true, QStringLiteral("20") },
    { "HardburnForceStyle", FieldType::Boolean, "HardburnForceStyle", true, {} },
    { "HardburnForceTransparency", FieldType::Integer, "HardburnForceTransparency", true, 150 },
    { "HardburningForceBackground", FieldType::Boolean, "HardburningForceBackground", true, {} },
    { "HardburningScaler", FieldType::Boolean, "SubtitleHardburningScaler", true, {} },
    { "HardburningUseEmbededStream", FieldType::Boolean, "", true, {} },
    { "HardburningUseExternalFile", FieldType::Boolean, "", true, {} },
};

const FieldCase kMetadataObjectFields[] = {
    { "Album", FieldType::Text, "MetadataAlbum", true, {} },
    { "AlbumKeyName", FieldType::Text, "", true, QStringLiteral("Album") },
    { "Author", FieldType::Text, "MetadataAuthor", true, {} },
    { "AuthorKeyName", FieldType::Text, "", true, QStringLiteral("Author") },
    { "Comment", FieldType::Text, "MetadataComment", true, {} },
    { "CommentKeyName", FieldType::Text, "", true, QStringLiteral("Comment") },
    { "Composer", FieldType::Text, "MetadataComposer", true, {} },
    { "ComposerKeyName", FieldType::Text, "", true, QStringLiteral("Composer") },
    { "Copyright", FieldType::Text, "MetadataCopyright", true, {} },
    { "CopyrightKeyName", FieldType::Text, "", true, QStringLiteral("Copyright") },
    { "Date", FieldType::Text, "MetadataDate", true, {} },
    { "DateKeyName", FieldType::Text, "", true, QStringLiteral("Date") },
    { "Description", FieldType::Text, "MetadataDescription", true, {} },
    { "DescriptionKeyName", FieldType::Text, "", true, QStringLiteral("Description") },
    { "EpisodeID", FieldType::Text, "MetadataEpisodeID", true, {} },
    { "EpisodeIDKeyName", FieldType::Text, "", true, QStringLiteral("Episode_ID") },
    { "Genre", FieldType::Text, "MetadataGenre", true, {} },
    { "GenreKeyName", FieldType::Text, "", true, QStringLiteral("Genre") },
    { "Language", FieldType::Text, "MetadataLanguage", true, {} },
    { "LanguageKeyName", FieldType::Text, "", true, QStringLiteral("Language") },
    { "Show", FieldType::Text, "MetadataShow", true, {} },
    { "ShowKeyName", FieldType::Text, "", true, QStringLiteral("Show") },
    { "Title", FieldType::Text, "MetadataTitle", true, {} },
    { "TitleKeyName", FieldType::Text, "", true, QStringLiteral("Title") },
    { "Tracknumber", FieldType::Text, "MetadataTracknumber", true, {} },
    { "TracknumberKeyName", FieldType::Text, "", true, QStringLiteral("Track") },
    { "Copy", FieldType::Boolean, "MetadataCopy", true, {} },
    { "Remove", FieldType::Boolean, "MetadataRemove", true, {} },
    { "ServiceName", FieldType::Text, "MetadataServiceName", true, {} },
    { "ServiceProvider", FieldType::Text, "MetadataServiceProvider", true, {} },
};

} // namespace

TEST(SectionFields, GeneralObjectHas39FieldsWithKeysAndDefaults) { checkFields<GeneralObject>(kGeneralObjectFields); }

TEST(SectionFields, ChaptersObjectHas5FieldsWithKeysAndDefaults) { checkFields<ChaptersObject>(kChaptersObjectFields); }

TEST(SectionFields, VideoObjectHas25FieldsWithKeysAndDefaults) { checkFields<VideoObject>(kVideoObjectFields); }

TEST(SectionFields, AudioObjectHas16FieldsWithKeysAndDefaults) { checkFields<AudioObject>(kAudioObjectFields); }

TEST(SectionFields, SubtitleObjectHas28FieldsWithKeysAndDefaults)
{
    checkFields<SubtitleObject>(kSubtitleObjectFields);
}

TEST(SectionFields, MetadataObjectHas30FieldsWithKeysAndDefaults)
{
    checkFields<MetadataObject>(kMetadataObjectFields);
}

TEST(SectionFields, CopiedSettingsCarryEverySettingButTheCompilersWorkField)
{
    AudioObject audio;
    audio.codec = QStringLiteral("AAC");
    audio.ExternalFile = FileRef("/media/extra.wav");
    audio.EncodeAudioSaveSeperateMapping = QStringLiteral(" -map 0:a:0");
    AudioObject audioCopy;
    Fields::copyTravelling(audioCopy, audio);
    EXPECT_EQ(audioCopy.codec, QStringLiteral("AAC"));
    EXPECT_EQ(audioCopy.ExternalFile, audio.ExternalFile);
    EXPECT_TRUE(audioCopy.EncodeAudioSaveSeperateMapping.isEmpty());

    // Initial values do not survive a copy of a changed object.
    VideoObject video;
    video.videoquality = 0;
    VideoObject videoCopy;
    Fields::copyTravelling(videoCopy, video);
    EXPECT_EQ(videoCopy.videoquality, 0);

    MetadataObject metadata;
    metadata.TitleKeyName.clear();
    MetadataObject metadataCopy;
    Fields::copyTravelling(metadataCopy, metadata);
    EXPECT_TRUE(metadataCopy.TitleKeyName.isEmpty());
}
