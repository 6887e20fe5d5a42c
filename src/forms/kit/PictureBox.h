#pragma once

// A canvas that shows one picture at its own size, centred, cut off where it
// is larger than the canvas; without a picture it shows nothing.

#include "forms/kit/Control.h"

#include <QImage>

class PictureBox : public Control {
public:
    using Control::Control;

    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture)
    {
        m_picture = picture;
        notify(ControlChange::Appearance);
    }

private:
    QImage m_picture;
};
