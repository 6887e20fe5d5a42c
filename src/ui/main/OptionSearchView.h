#pragma once

// The option search field of the main window (forms/OptionSearch): a
// single-line search field with the hint "Search FFmpeg Option". Return
// empties it; the menu of matches pops up at its left edge, 4 points below
// it.

#include <QLineEdit>

class OptionSearch;

class OptionSearchView : public QLineEdit {
public:
    explicit OptionSearchView(OptionSearch& search, QWidget* parent = nullptr);
    ~OptionSearchView() override;

private:
    OptionSearch& m_search;
};
