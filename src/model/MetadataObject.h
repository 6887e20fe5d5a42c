#pragma once

// The container metadata of an item: element 0 of its EncodeMetadataObjects
// array (the only one used). Thirteen tag values, each with the key it is
// written under (the key names start as "Album" ... "Track"), the
// transport-stream service name and provider, and the copy and remove
// switches. Presets keep the values and switches, not the key names.
#include "model/FieldList.h"

// clang-format off
#define KIVOSET_METADATA_OBJECT_FIELDS(F)                                                                              \
    /* Tag values, each followed by the key it is written under. */                                                    \
    F(Album, Text, , "MetadataAlbum", true)                                                                            \
    F(AlbumKeyName, Text, "Album", "", true)                                                                           \
    F(Author, Text, , "MetadataAuthor", true)                                                                          \
    F(AuthorKeyName, Text, "Author", "", true)                                                                         \
    F(Comment, Text, , "MetadataComment", true)                                                                        \
    F(CommentKeyName, Text, "Comment", "", true)                                                                       \
    F(Composer, Text, , "MetadataComposer", true)                                                                      \
    F(ComposerKeyName, Text, "Composer", "", true)                                                                     \
    F(Copyright, Text, , "MetadataCopyright", true)                                                                    \
    F(CopyrightKeyName, Text, "Copyright", "", true)                                                                   \
    F(Date, Text, , "MetadataDate", true)                                                                              \
    F(DateKeyName, Text, "Date", "", true)                                                                             \
    F(Description, Text, , "MetadataDescription", true)                                                                \
    F(DescriptionKeyName, Text, "Description", "", true)                                                               \
    F(EpisodeID, Text, , "MetadataEpisodeID", true)                                                                    \
    F(EpisodeIDKeyName, Text, "Episode_ID", "", true)                                                                  \
    F(Genre, Text, , "MetadataGenre", true)                                                                            \
    F(GenreKeyName, Text, "Genre", "", true)                                                                           \
    F(Language, Text, , "MetadataLanguage", true)                                                                      \
    F(LanguageKeyName, Text, "Language", "", true)                                                                     \
    F(Show, Text, , "MetadataShow", true)                                                                              \
    F(ShowKeyName, Text, "Show", "", true)                                                                             \
    F(Title, Text, , "MetadataTitle", true)                                                                            \
    F(TitleKeyName, Text, "Title", "", true)                                                                           \
    F(Tracknumber, Text, , "MetadataTracknumber", true)                                                                \
    F(TracknumberKeyName, Text, "Track", "", true)                                                                     \
    /* Source metadata and transport-stream service. */                                                                \
    F(Copy, Boolean, false, "MetadataCopy", true)                                                                      \
    F(Remove, Boolean, false, "MetadataRemove", true)                                                                  \
    F(ServiceName, Text, , "MetadataServiceName", true)                                                                \
    F(ServiceProvider, Text, , "MetadataServiceProvider", true)
// clang-format on

class MetadataObject {
public:
    // Presets write the number of metadata elements under this key first.
    static constexpr const char* kPresetCountKey = "MetadataCount";

    KIVOSET_FIELD_MEMBERS(KIVOSET_METADATA_OBJECT_FIELDS)
    KIVOSET_FIELD_ACCESSORS(MetadataObject)
};
