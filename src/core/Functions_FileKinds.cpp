#include "core/Functions.h"

#include "core/TextRules.h"

namespace Functions {

bool IsImageFile(const FileRef& file)
{
    static const QString kImageExtensions
        = QStringLiteral(".jpg.jpeg.png.bmp.tiff.tif.dpx.sgi.tga.exr.apng.pic.pict.heics.targa.");
    const QString name = file.name();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == name.size() - 1)
        return false;
    // The whole extension between dots of the list: "pg" is no image.
    return TextRules::contains(kImageExtensions, name.mid(dot) + QLatin1Char('.'));
}

} // namespace Functions
