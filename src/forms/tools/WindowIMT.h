#pragma once

// The images-to-movie window: turns a numbered image sequence, or one still
// image, into a movie. So far it holds the two choices that the
// images-to-movie line reads while the window is open; the rest of the
// window comes with the tool itself.

#include "forms/kit/ComboBox.h"
#include "forms/kit/FormWindow.h"

class WindowIMT : public FormWindow {
public:
    WindowIMT();

    // The toolbar's images-to-movie: reads the selected item (one must be
    // selected), stores the job's input in its ITMInputFileForITM and shows
    // the window. So far the input is the item's own image; scanning the
    // sequence it belongs to comes with the tool.
    void initialise();

    // Frames per second of the movie: rows "1" to "30"; its text counts.
    ComboBox ImageSourceFPS { this, QStringLiteral("ImageSourceFPS") };
    // "Movie Length": "Default", "0.5 seconds", ... "60 seconds"; its text counts.
    ComboBox ImageSourceLength { this, QStringLiteral("ImageSourceLength") };
};
