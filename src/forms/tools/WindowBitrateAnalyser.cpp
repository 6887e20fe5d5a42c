#include "forms/tools/WindowBitrateAnalyser.h"

WindowBitrateAnalyser::WindowBitrateAnalyser()
    : FormWindow(QStringLiteral("WindowBitrateAnalyser"))
{
    setTitle(QStringLiteral("Bitrate Analyser"));
}
