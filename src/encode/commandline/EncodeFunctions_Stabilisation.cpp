#include "encode/commandline/EncodeFunctions.h"

#include "platform/Paths.h"

namespace EncodeFunctions {

QString stabilisationFile(const batchObject& item)
{
    // The item's address tells items that exist at the same time apart and
    // holds only hexadecimal digits, which the filter syntax takes as they are.
    const quintptr id = reinterpret_cast<quintptr>(&item);
    return Paths::temporaryFolder() + QStringLiteral("/VidStabPassOne_")
        + QStringLiteral("%1").arg(quint64(id), 16, 16, QLatin1Char('0')) + QStringLiteral(".trf");
}

} // namespace EncodeFunctions
