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

} // namespace
