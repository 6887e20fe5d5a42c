#include "encode/EncodeFunctions.h"

// The lines of the whole-batch and image jobs (merges, images to movie, disc
// image) and of DASH are not assembled yet: their first steps leave the
// pieces as they are, and their line builders build nothing, so the builder
// reports that it has no line for these modes.

namespace EncodeFunctions {

void mergeComplexFilterStep(qint64 itemIndex, CommandLinePieces& pieces)
{
    Q_UNUSED(itemIndex);
    Q_UNUSED(pieces);
}

void mergeConcatStep(qint64 itemIndex, CommandLinePieces& pieces)
{
    Q_UNUSED(itemIndex);
    Q_UNUSED(pieces);
}

void imagesToMovieStep(qint64 itemIndex, CommandLinePieces& pieces)
{
    Q_UNUSED(itemIndex);
    Q_UNUSED(pieces);
}

bool buildDiscImageLine(qint64 itemIndex, CommandLinePieces& pieces)
{
    Q_UNUSED(itemIndex);
    Q_UNUSED(pieces);
    return false;
}

bool buildImagesToMovieLine(qint64 itemIndex, CommandLinePieces& pieces)
{
    Q_UNUSED(itemIndex);
    Q_UNUSED(pieces);
    return false;
}

bool buildDashLines(qint64 itemIndex, CommandLinePieces& pieces)
{
    Q_UNUSED(itemIndex);
    Q_UNUSED(pieces);
    return false;
}

} // namespace EncodeFunctions
