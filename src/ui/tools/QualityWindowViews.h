#pragma once

// The Qt views of the analysis windows: the quality-metrics window with its
// chart, the check window with its output, and the bitrate analyser.

class FormWindow;
class QWidget;

namespace QualityWindowViews {

QWidget* makeVMAF(FormWindow& form);
QWidget* makeCheckIntegrity(FormWindow& form);
QWidget* makeBitrateAnalyser(FormWindow& form);

// Registers the makers with WindowViews.
void install();

} // namespace QualityWindowViews
