// Reverse, pixel format and field extraction: branches of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"
#include "model/ModelTables.h"

namespace EncodeFunctions {

void branchVideoReverse(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    if (filter.VideoReverse)
        result.add(QStringLiteral("reverse"));
}

void branchPixelFormat(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // The popup's names carry capitals; ffmpeg's are lower case. The format
    // filter refuses to start without a format.
    if (filter.FormatPixelFormat.trimmed().isEmpty())
        return;
    const QString format = ModelTables::currentPixelFormatRow(filter.FormatPixelFormat);
    result.add(QStringLiteral("format=pix_fmts=") + FilterEscape::filterValue(format.toLower()));
}

void branchExtractField(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    result.add(QStringLiteral("field=type=") + integerText(filter.Field));
}

} // namespace EncodeFunctions
