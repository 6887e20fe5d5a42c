#pragma once

// The images-to-movie window: turns a numbered image sequence, or one still
// image, into a movie. Opened from the toolbar for the selected item (one
// image of the sequence): it scans the image's folder for the sequence,
// shows its first and last numbers, and Start hands the item to the
// images-to-movie starter with the window's choices.

#include "forms/kit/CheckBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/TextField.h"
#include "model/FieldTypes.h"

#include <functional>
#include <memory>

class batchObject;

class WindowIMT : public FormWindow {
public:
    WindowIMT();

    // The toolbar's images-to-movie, for the selected item: scans the
    // sequence, fills the window and shows it.
    void initialise();

    // The number text of a file name: the first run of digits followed by a
    // "." ("image00001.jpg" gives "00001"), "NA" when there is none.
    static QString getNumberSequence(const QString& fileName);
    // Finds the images of the chosen image's series in its folder (same
    // extension, letter case ignored; no folders, no hidden files) and
    // stores the number texts of the lowest and the highest in the selected
    // item. An image alone in its folder is a series of one.
    bool ScanImageSequenceForFolder(const FileRef& image);
    // hh:mm:ss of whole seconds; hours take as many digits as they need.
    static QString SecondsToTime(double seconds);
    // The suggested name of the movie: the source's name with "-movie" in
    // place of its extension, "/ " removed.
    static QString suggestedName(const QString& sourceName);

    void imageStartButton_Pressed();
    void imageStartButton1_Pressed();
    void ImageSourceFPS_Change();

    // The images-to-movie starter (filled by the tools at start): compiles
    // the item's line and queues it, unless the user cancels the editor.
    static inline std::function<void(qint64 index)> startImagesToMovie;

    // The item the window was opened for.
    std::weak_ptr<batchObject> target;

    Label Label7 { this, QStringLiteral("Label7") }; // "Create Movie from Image files"
    Label Label3 { this, QStringLiteral("Label3") }; // "Start Image"
    TextField ImageSourceStart { this, QStringLiteral("ImageSourceStart") };
    Label Label4 { this, QStringLiteral("Label4") }; // "End Image"
    TextField ImageSourceEnd { this, QStringLiteral("ImageSourceEnd") };
    Label Label6 { this, QStringLiteral("Label6") }; // "Frames Per Second"
    // Frames per second of the movie: rows "1" to "30"; its text counts.
    ComboBox ImageSourceFPS { this, QStringLiteral("ImageSourceFPS") };
    Label Label5 { this, QStringLiteral("Label5") }; // "Movie Length"
    // "Movie Length": "Default", "0.5 seconds", ... "60 seconds"; its text counts.
    ComboBox ImageSourceLength { this, QStringLiteral("ImageSourceLength") };
    Label Label2 { this, QStringLiteral("Label2") }; // "Image Time"
    ComboBox ImageSourceFrameDuration { this, QStringLiteral("ImageSourceFrameDuration") };
    CheckBox ImageSourceLoop { this, QStringLiteral("ImageSourceLoop") }; // "Loop Images"
    CheckBox ImageSourceTransparancy { this, QStringLiteral("ImageSourceTransparancy") };
    // The counter patterns "%01d" … "%20d", never shown: the row of the
    // first image number's length.
    ComboBox ImageSourceCounterFormat { this, QStringLiteral("ImageSourceCounterFormat") };
    PushButton imageStartButton1 { this, QStringLiteral("imageStartButton1") }; // "Cancel"
    PushButton imageStartButton { this, QStringLiteral("imageStartButton") }; // "Start"

private:
    void reset();
};
