#pragma once

// The main window of the program: the batch list, its sidebar, toolbar and
// details grow into it.

#include <QMainWindow>

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};
