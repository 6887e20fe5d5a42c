#pragma once

// The settings sidebar in Qt: the stack view of
// MainWindowForm::filterStackView with one header widget per row (icon,
// title, Edit, the remove cross, Advanced, the codec popup and a filter's
// switch), 280 points wide, each as high as its header says. The rows follow
// the form's rebuilds; the buttons act through the headers' controls.

#include "ui/kit/StackViewWidget.h"

class StackView;

class SettingsSidebarView : public StackViewWidget {
    Q_OBJECT
public:
    explicit SettingsSidebarView(StackView& stack, QWidget* parent = nullptr);
    ~SettingsSidebarView() override;

    // The widget of a row's header or content.
    static QWidget* makeWidget(Control& headerOrContent, QWidget* parent);
};
