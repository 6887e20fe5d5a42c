// 360-degree video conversion: a branch of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

#include "model/FilterTables.h"
#include "model/Rows.h"

namespace EncodeFunctions {

void branchConvert360Video(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    using namespace FilterTables;
    auto row = [](const auto& table, Integer value) { return QLatin1String(Rows::literal(table, value)); };
    QString text = QStringLiteral("v360=input=") + row(kV360Formats, filter.v360Input) + QStringLiteral(":output=")
        + row(kV360Formats, filter.v360Output) + QStringLiteral(":interp=") + row(kV360Interpolation, filter.v360Interp)
        + QStringLiteral(":in_stereo=") + row(kV360Stereo, filter.v360Instereo) + QStringLiteral(":out_stereo=")
        + row(kV360Stereo, filter.v360Outstereo);
    // No rotation is written for 0 degrees.
    if (filter.v360Yaw != 0)
        text += QStringLiteral(":yaw=") + integerText(filter.v360Yaw);
    if (filter.v360Pitch != 0)
        text += QStringLiteral(":pitch=") + integerText(filter.v360Pitch);
    if (filter.v360Roll != 0)
        text += QStringLiteral(":roll=") + integerText(filter.v360Roll);
    text += QStringLiteral(":rorder=") + row(kV360RotationOrder, filter.v360RoOrder);
    const std::pair<bool, const char*> switches[] = {
        { filter.v360FlipH, ":h_flip=1" },
        { filter.v360FlipV, ":v_flip=1" },
        { filter.v360FlipD, ":d_flip=1" },
        { filter.v360Intrans, ":in_trans=1" },
        { filter.v360Outtrans, ":out_trans=1" },
        { filter.v360Alphamask, ":alpha_mask=1" },
    };
    for (const auto& [on, piece] : switches) {
        if (on)
            text += QLatin1String(piece);
    }
    result.add(text);
}

} // namespace EncodeFunctions
