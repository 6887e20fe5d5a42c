#pragma once

// The bitrate analyser: a new window for each use, made with its
// constructor. So far it is an empty window; the analysis comes with the
// tool itself.

#include "forms/kit/FormWindow.h"

class WindowBitrateAnalyser : public FormWindow {
public:
    WindowBitrateAnalyser();
};
