#pragma once

// The program's start-up: the application object and its main window.
namespace KivosetApplication {
int run(int argc, char** argv);
}
