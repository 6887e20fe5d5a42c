#pragma once

// The cover picture that belongs to a source: a picture in the source's
// folder named like the source without its extension, with ".jpeg", ".jpg"
// or ".png" after it, looked for in that order. "clip.mov" takes
// "clip.jpeg", else "clip.jpg", else "clip.png"; "clip.mov.jpg" is not its
// picture.

#include "model/FieldTypes.h"

#include <QString>

namespace CoverArtPicture {

// The full path of the first such picture that exists as a file; empty when
// there is none or the source is absent.
QString besideSource(const FileRef& source);

} // namespace CoverArtPicture
