#pragma once

// The views of the windows, built the first time each window is shown. A
// window class registers how its view is made; the view then follows its
// form (shown, hidden, title) and is deleted with it.

#include <QString>

#include <functional>

class FormWindow;
class QWidget;

namespace WindowViews {

// Makes the view of a window, a top-level widget with its controls bound.
using Maker = std::function<QWidget*(FormWindow&)>;

// Registers the maker for windows of `className` (a later one replaces it).
void registerView(const QString& className, Maker maker);

// Whether a maker is registered for windows of `className`.
bool hasMaker(const QString& className);

// Makes the forms call the registered makers from now on.
void install();

// The view made for `form`, null while it has none.
QWidget* viewOf(const FormWindow& form);

} // namespace WindowViews
