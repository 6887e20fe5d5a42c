#pragma once

// The output names of the tools that join or turn the batch into one file
// (images to movie, merging, disc images).

#include <QString>

namespace JoinOutputs {

// The source's name with `tag` in place of its extension (the text from its
// last "."), every "/ " removed: "holiday.clip.mov" and "-merged" give
// "holiday.clip-merged"; a name without "." stays as it is.
QString suggestedName(const QString& sourceName, const QString& tag);

// `path` with `extension` (".iso", with its dot) added, unless the name
// already ends with it (letter case ignored): a typed "final.iso" stays
// "final.iso".
QString withExtension(const QString& path, const QString& extension);

} // namespace JoinOutputs
