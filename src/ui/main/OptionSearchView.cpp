#include "ui/main/OptionSearchView.h"

#include "forms/main/OptionSearch.h"
#include "ui/kit/FormBinding.h"

#include <QPointer>
#include <QScreen>

OptionSearchView::OptionSearchView(OptionSearch& search, QWidget* parent)
    : QLineEdit(parent)
    , m_search(search)
{
    setObjectName(search.FFmpegSearchField.name());
    setPlaceholderText(OptionSearch::hintText());
    setClearButtonEnabled(true);
    setFixedHeight(22);
    FormBinding::bind(search.FFmpegSearchField, this);
    connect(this, &QLineEdit::returnPressed, this, [this] { m_search.FFmpegSearchField_Pressed(); });
    QPointer<OptionSearchView> self(this);
    search.menuPosition = [self]() -> std::optional<QPoint> {
        if (!self)
            return std::nullopt;
        return self->mapToGlobal(QPoint(0, self->height() + 4));
    };
    search.screenArea = [self]() -> std::optional<QRect> {
        if (!self || !self->screen())
            return std::nullopt;
        return self->screen()->availableGeometry();
    };
}

OptionSearchView::~OptionSearchView()
{
    m_search.menuPosition = nullptr;
    m_search.screenArea = nullptr;
}
