#include "model/AudioObject.h"
#include "model/ChaptersObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"

#include "support/FieldListChecks.h"

#include <gtest/gtest.h>

namespace {

// One expected field: name, kind, preset key ("" none), whether copied
// settings carry it, and its value in a new object as text.
struct FieldCase {
    const char* name;
    FieldType type;
    const char* presetKey;
    bool travels;
    const char* initial; // nullptr: 0, false, empty or absent
};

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
        const QString expected = want.initial ? QString::fromUtf8(want.initial) : FieldListChecks::zeroText(want.type);
        EXPECT_EQ(FieldListChecks::valueText(want.type, value), expected);
    }
}

const FieldCase kGeneralObjectFields[] = {
    { "Convert_default_base_moof", FieldType::Boolean, "MovDefaultBaseMoof", true, nullptr },
    { "Convert_delay_moov", FieldType::Boolean, "MovDelayMoov", true, nullptr },
    { "Convert_empty_hdlr_name", FieldType::Boolean, "MovEmptyHdlrName", true, nullptr },
    { "Convert_ForceWritingTimecode", FieldType::Boolean, "MovWriteTimecodeTrack", true, nullptr },
    { "Convert_global_sidx", FieldType::Boolean, "MovGlobalSidx", true, nullptr },
    { "Convert_mov_gamma", FieldType::Integer, "MovGamma", true, nullptr },
    { "Convert_omit_tfhd_offset", FieldType::Boolean, "MovOmitTfhdOffset", true, nullptr },
    { "Convert_skip_sidx", FieldType::Boolean, "MovSkipSidx", true, nullptr },
    { "CopyMOVtags", FieldType::Boolean, "CopyMOVtags", true, nullptr },
    { "EncodeOption_AddRTP", FieldType::Boolean, "AddRTP", true, nullptr },
    { "EncodeOption_DisableChpl", FieldType::Boolean, "Disablechpl", true, nullptr },
    { "EncodeOption_empty_moov", FieldType::Boolean, "MovEmptyMoov", true, nullptr },
    { "EncodeOption_frag_every_frame", FieldType::Boolean, "MovFragEveryFrame", true, nullptr },
    { "EncodeOption_frag_keyframe", FieldType::Boolean, "MovFragKeyframe", true, nullptr },
    { "EncodeOption_writegama", FieldType::Boolean, "MovWriteGama", true, nullptr },
    { "EncodeOption_WriteMoovAtom", FieldType::Boolean, "WriteMoovAtom", true, nullptr },
    { "EncodeOption_WriteSeparateMoov", FieldType::Boolean, "WriteSeparateMoov", true, nullptr },
    { "EncodeOption_write_colr", FieldType::Boolean, "MovWriteColr", true, nullptr },
    { "EncodeOptionMaxMuxingQueueSize", FieldType::Text, "MaxMuxingQueueSize", true, nullptr },
    { "EncodeOption_AllwayAllStream", FieldType::Boolean, "AllwayAllStream", true, nullptr },
    { "EncodeOption_AlwaysSetEncodeandTagDate", FieldType::Integer, "AllwaySetEncodeandTagDate", true, nullptr },
    { "EncodeOption_Brand", FieldType::Text, "GeneralVideoBrand", true, nullptr },
    { "EncodeOption_CopyAllDataStreams", FieldType::Boolean, "CopyAllDataStreams", true, nullptr },
    { "EncodeOption_FinishShortestStream", FieldType::Boolean, "FinishShortestStream", true, nullptr },
    { "EncodeOption_ForceKeyFramesChapter", FieldType::Boolean, "ForceKeyFramesChapter", true, nullptr },
    { "EncodeOption_ForceQTCompatible", FieldType::Boolean, "ForceQTCompatible", true, nullptr },
    { "EncodeOption_FOURCC", FieldType::Text, "GeneralVideoFOURCC", true, nullptr },
    { "EncodeOption_H264Bitstream", FieldType::Boolean, "VideoH264Bitstream", true, nullptr },
    { "EncodeOption_MetadataRotate", FieldType::Boolean, "MetadataRotate", true, nullptr },
    { "EncodeOption_SetRotationMetadata", FieldType::Boolean, "SetRotationMetadata", true, nullptr },
    { "EncodeOption_Strict", FieldType::Integer, "", true, nullptr },
    { "EncodeOption_TargetFileSize", FieldType::Text, "GeneralVideoTargetFileSize", true, nullptr },
    { "EncodeOption_TargetType", FieldType::Text, "GeneralVideoTargetType", true, nullptr },
    { "EncodeOption_XPassEncoding", FieldType::Integer, "XPassEncoding", true, nullptr },
    { "EncodeOption_Customdecodeoptions", FieldType::Text, "VideoUserDecodeOptions", true, nullptr },
    { "EncodeOption_CustomEncodeoptions", FieldType::Text, "VideoUserEncodeOptions", true, nullptr },
    { "EncodeOption_CustomFilteroptions", FieldType::Text, "VideoUserFilterOptions", true, nullptr },
    { "EncodeOption_ExcludeOptions", FieldType::Integer, "GeneralExcludeOptions", true, nullptr },
    { "HardburnChainPosition", FieldType::Integer, "", true, nullptr },
};

const FieldCase kChaptersObjectFields[] = {
    { "ChaptersCreateChapterMarkers", FieldType::Boolean, "CreateChapterMarkers", false, nullptr },
    { "ChaptersEncodeSelectedChapter", FieldType::Boolean, "", false, nullptr },
    { "ChaptersNotCopyChapters", FieldType::Boolean, "NotCopyChapters", false, nullptr },
    { "ChaptersSelected", FieldType::Integer, "", false, nullptr },
    { "ChaptersString", FieldType::Text, "", false, nullptr },
};

const FieldCase kVideoObjectFields[] = {
    { "SelectedstreamID", FieldType::Integer, "", true, nullptr },
    { "streamID", FieldType::Text, "", true, nullptr },
    { "codec", FieldType::Text, "VideoCodec", true, nullptr },
    { "bitrate", FieldType::Integer, "", true, nullptr },
    { "bitrateManual", FieldType::Text, "BitrateManual", true, nullptr },
    { "bitratePreset", FieldType::Integer, "VideoBitratePreset", true, nullptr },
    { "bufsize", FieldType::Text, "VideoBufsize", true, nullptr },
    { "CBRMode", FieldType::Boolean, "CBRMode", true, nullptr },
    { "CRF", FieldType::Integer, "CRF", true, nullptr },
    { "CRFx265", FieldType::Integer, "CRFx265", true, nullptr },
    { "Maxrate", FieldType::Text, "VideoMaxrate", true, nullptr },
    { "videomode", FieldType::Integer, "VideoMode", true, nullptr },
    { "videoquality", FieldType::Integer, "VideoQuality", true, "35" },
    { "ForceFrameRate", FieldType::Boolean, "ForceFrameRate", true, nullptr },
    { "fps", FieldType::Text, "FPS", true, nullptr },
    { "FPSMode", FieldType::Integer, "FPSMode", true, nullptr },
    { "arinvert", FieldType::Boolean, "arinvert", true, nullptr },
    { "aspectratio", FieldType::Integer, "AspectRatio", true, nullptr },
    { "DoNotScaleUpResolution", FieldType::Boolean, "DonotscalResolution", true, nullptr },
    { "resolution", FieldType::Text, "Resolution", true, nullptr },
    { "resolutionX", FieldType::Text, "ResolutionX", true, nullptr },
    { "resolutionY", FieldType::Text, "ResolutionY", true, nullptr },
    { "LoopVideo", FieldType::Boolean, "LoopVideo", true, nullptr },
    { "PixelFormat", FieldType::Text, "PixelFormat", true, nullptr },
    { "VideoRotation", FieldType::Integer, "VideoRotation", true, nullptr },
};

const FieldCase kAudioObjectFields[] = {
    { "AudioExternalFileDisplay", FieldType::Text, "AudioExternalFileDisplay", true, nullptr },
    { "AudioExternalFileFFmpegOutput", FieldType::Text, "", true, nullptr },
    { "AudioItOffset", FieldType::Text, "AudioItOffset", true, nullptr },
    { "ExternalaudioStreams", FieldType::Text, "", true, nullptr },
    { "ExternalFile", FieldType::FileRef, "AudioExternalFile", true, nullptr },
    { "streamID", FieldType::Integer, "streamID", true, nullptr },
    { "bitrate", FieldType::Text, "AudioBitrate", true, nullptr },
    { "channels", FieldType::Text, "AudioChannels", true, nullptr },
    { "codec", FieldType::Text, "AudioCodec", true, nullptr },
    { "sampelrate", FieldType::Text, "SampleRate", true, nullptr },
    { "ChannelMapping", FieldType::Integer, "ChannelMapping", true, nullptr },
    { "EncodeAudioSaveSeperate", FieldType::Boolean, "EncodeAudioSaveSeperate", true, nullptr },
    { "EncodeAudioSaveSeperateMapping", FieldType::Text, "", false, nullptr },
    { "EncodeAudioSetAsDefault", FieldType::Boolean, "EncodeAudioSetAsDefault", true, nullptr },
    { "language", FieldType::Text, "AudioLanguage", true, nullptr },
    { "MetadataName", FieldType::Text, "", true, nullptr },
};

const FieldCase kSubtitleObjectFields[] = {
    { "SoftCopyEmbededSubtitleStream", FieldType::Boolean, "", true, nullptr },
    { "SoftUseExternalFile", FieldType::Boolean, "", true, nullptr },
    { "StreamCopy", FieldType::Integer, "", true, nullptr },
    { "StreamHardBurnStreamID", FieldType::Integer, "", true, nullptr },
    { "StreamID", FieldType::Integer, "", true, nullptr },
    { "Type", FieldType::Text, "", true, nullptr },
    { "ExternalHardburningSubtitleFile", FieldType::FileRef, "", true, nullptr },
    { "ExternalSoftSubtitleFile", FieldType::FileRef, "", true, nullptr },
    { "ExternalSubtitleCharEncoding", FieldType::Text, "", true, "Auto" },
    { "SubtitleOffset", FieldType::Text, "", true, "0" },
    { "FixDuration", FieldType::Boolean, "", true, nullptr },
    { "ForcedSubsOnly", FieldType::Boolean, "", true, nullptr },
    { "setasdefault", FieldType::Boolean, "", true, nullptr },
    { "setasforced", FieldType::Boolean, "", true, nullptr },
    { "StreamLangauge", FieldType::Text, "SubtitleStreamLangauge", true, nullptr },
    { "StreamName", FieldType::Text, "", true, nullptr },
    { "CharsetEncoding", FieldType::Text, "SubtitleCharsetEncoding", true, nullptr },
    { "HardburnForceAlignment", FieldType::Integer, "", true, nullptr },
    { "HardburnForceColor", FieldType::Colour, "", true, "&hFFFFFF" },
    { "HardburnForceFont", FieldType::Text, "HardburnForceFont", true, nullptr },
    { "HardburnForceOutlineColor", FieldType::Colour, "", true, "&h000000" },
    { "HardburnForceSize", FieldType::Text, "HardburnForceSize", true, "20" },
    { "HardburnForceStyle", FieldType::Boolean, "HardburnForceStyle", true, nullptr },
    { "HardburnForceTransparency", FieldType::Integer, "HardburnForceTransparency", true, "150" },
    { "HardburningForceBackground", FieldType::Boolean, "HardburningForceBackground", true, nullptr },
    { "HardburningScaler", FieldType::Boolean, "SubtitleHardburningScaler", true, nullptr },
    { "HardburningUseEmbededStream", FieldType::Boolean, "", true, nullptr },
    { "HardburningUseExternalFile", FieldType::Boolean, "", true, nullptr },
};

const FieldCase kMetadataObjectFields[] = {
    { "Album", FieldType::Text, "MetadataAlbum", true, nullptr },
    { "AlbumKeyName", FieldType::Text, "", true, "Album" },
    { "Author", FieldType::Text, "MetadataAuthor", true, nullptr },
    { "AuthorKeyName", FieldType::Text, "", true, "Author" },
    { "Comment", FieldType::Text, "MetadataComment", true, nullptr },
    { "CommentKeyName", FieldType::Text, "", true, "Comment" },
    { "Composer", FieldType::Text, "MetadataComposer", true, nullptr },
    { "ComposerKeyName", FieldType::Text, "", true, "Composer" },
    { "Copyright", FieldType::Text, "MetadataCopyright", true, nullptr },
    { "CopyrightKeyName", FieldType::Text, "", true, "Copyright" },
    { "Date", FieldType::Text, "MetadataDate", true, nullptr },
    { "DateKeyName", FieldType::Text, "", true, "Date" },
    { "Description", FieldType::Text, "MetadataDescription", true, nullptr },
    { "DescriptionKeyName", FieldType::Text, "", true, "Description" },
    { "EpisodeID", FieldType::Text, "MetadataEpisodeID", true, nullptr },
    { "EpisodeIDKeyName", FieldType::Text, "", true, "Episode_ID" },
    { "Genre", FieldType::Text, "MetadataGenre", true, nullptr },
    { "GenreKeyName", FieldType::Text, "", true, "Genre" },
    { "Language", FieldType::Text, "MetadataLanguage", true, nullptr },
    { "LanguageKeyName", FieldType::Text, "", true, "Language" },
    { "Show", FieldType::Text, "MetadataShow", true, nullptr },
    { "ShowKeyName", FieldType::Text, "", true, "Show" },
    { "Title", FieldType::Text, "MetadataTitle", true, nullptr },
    { "TitleKeyName", FieldType::Text, "", true, "Title" },
    { "Tracknumber", FieldType::Text, "MetadataTracknumber", true, nullptr },
    { "TracknumberKeyName", FieldType::Text, "", true, "Track" },
    { "Copy", FieldType::Boolean, "MetadataCopy", true, nullptr },
    { "Remove", FieldType::Boolean, "MetadataRemove", true, nullptr },
    { "ServiceName", FieldType::Text, "MetadataServiceName", true, nullptr },
    { "ServiceProvider", FieldType::Text, "MetadataServiceProvider", true, nullptr },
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
