#pragma once

#include "platform/ProcessRunner.h"

#include <QString>

namespace FFmpegCapabilities::detail {

// One run of the probed program with `arguments`, in the private temporary
// folder (so the probe's made-up file name "nil" can never meet a file of the
// user's). Every probe run ends by itself within a second or two; a program
// that hangs is stopped after a minute and its answer judged as it stands.
ProcessRunner::RunResult run(const QString& program, const QString& arguments);

} // namespace FFmpegCapabilities::detail
