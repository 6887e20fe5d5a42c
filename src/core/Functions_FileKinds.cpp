#include "core/Functions.h"

#include "core/TextRules.h"

namespace Functions {

namespace {

    // Whether the file's whole extension stands between two dots of `list`,
    // letter case ignored: "pg" is no image and "a" no audio. A name without
    // an extension (or ending in a dot) is of no kind.
    bool hasListedExtension(const FileRef& file, const QString& list)
    {
        const QString name = file.name();
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot < 0 || dot == name.size() - 1)
            return false;
        return TextRules::contains(list, name.mid(dot) + QLatin1Char('.'));
    }

} // namespace

bool IsAudioFile(const FileRef& file)
{
    static const QString kAudioExtensions
        = QStringLiteral(".mp3.aac.m4a.wav.pcm.ac3.flac.ogg.wma.caf.mka.m1a.mp1.aif.aiff.alac.gsm.mpc.oga.wv.");
    return hasListedExtension(file, kAudioExtensions);
}

bool IsImageFile(const FileRef& file)
{
    static const QString kImageExtensions
        = QStringLiteral(".jpg.jpeg.png.bmp.tiff.tif.dpx.sgi.tga.exr.apng.pic.pict.heics.targa.");
    return hasListedExtension(file, kImageExtensions);
}

} // namespace Functions
