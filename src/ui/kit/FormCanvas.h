#pragma once

// A widget that paints what its form holds on one of the form's canvases:
// it repaints whenever that canvas asks for it, is named after it, and
// forgets the form when the form goes (form() is then null).

#include "forms/kit/Canvas.h"
#include "ui/kit/ControlBinding.h"

#include <QPointer>
#include <QWidget>

template <class Form> class FormCanvas : public QWidget {
public:
    FormCanvas(Form& form, Canvas& canvas, QWidget* parent)
        : QWidget(parent)
        , m_form(&form)
    {
        setObjectName(canvas.name());
        QPointer<FormCanvas> self(this);
        new ControlBinding(canvas, { this }, [self](ControlChange change) {
            if (!self)
                return;
            if (change == ControlChange::Destroyed)
                self->m_form = nullptr;
            else
                self->update();
        });
    }

protected:
    Form* form() const { return m_form; }

private:
    Form* m_form;
};
