// Still images are told by their extension.

#include "core/Functions.h"

#include <gtest/gtest.h>

namespace {

TEST(FunctionsFileKinds, IsImageFileByWholeExtension)
{
    const struct {
        const char* path;
        bool image;
    } cases[] = {
        { "/a/b.png", true },
        { "/a/B.JPEG", true },
        { "/a/frame.0001.exr", true },
        { "/a/x.targa", true },
        { "/a/clip.mov", false },
        { "/a/odd.pg", false }, // only a piece of "jpg"
        { "/a/odd.g.t", false },
        { "/a/noextension", false },
        { "/a/dot.", false },
        { "/a/png", false },
        { "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Functions::IsImageFile(FileRef(QString::fromLatin1(c.path))), c.image);
    }
}

TEST(FunctionsFileKinds, IsAudioFileByWholeExtension)
{
    const struct {
        const char* path;
        bool audio;
    } cases[] = {
        { "/a/Song.MP3", true },
        { "/a/b.flac", true },
        { "/a/take.2.wav", true },
        { "/a/x.m4a", true },
        { "/a/clip.a", false }, // only a piece of "caf" and others
        { "/a/x.mp", false }, // only a piece of "mp3"
        { "/a/clip.mov", false },
        { "/a/picture.png", false },
        { "/a/noextension", false },
        { "/a/mp3", false },
        { "/a/dot.", false },
        { "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Functions::IsAudioFile(FileRef(QString::fromLatin1(c.path))), c.audio);
    }
}

} // namespace
