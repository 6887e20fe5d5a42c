#pragma once

// Fonts named by the program (the drawtext and subtitle fonts are names such
// as "Arial Unicode" or "Times") resolved to installed font files through
// fontconfig.

#include <QString>

namespace Fonts {

// The file of the installed font that best matches the family name, as
// fontconfig's fc-match chooses it: the font itself when it is installed,
// else fontconfig's substitute. The name is taken as a family name only (its
// "-", ":" and "," do not start sizes, properties or further families). Empty
// when fontconfig is missing or names no existing file. Results are kept for
// the life of the program; safe to call from any thread.
QString fontFileFor(const QString& name);

// The name written as a fontconfig pattern that holds one family.
QString familyPattern(const QString& name);

} // namespace Fonts
