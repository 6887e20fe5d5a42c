#pragma once

// The painting delegates of the batch list: the thick row (170 pixels: the
// thumbnail, the source facts and the target block with its progress) and
// the thin row (30 pixels: a thumbnail band, the name, the percent, the
// preset and the caption). They read the item and what the model worked out
// for the row; they never touch the disk or start a program. Colours are the
// theme colours (Kleuren), pictures the light or dark ones of ImagesArray.

#include <QStyledItemDelegate>

class BatchListThickDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // 166 pixels in the colour set "Color set Classic", else 170.
    static int thickRowHeight();
};

class BatchListThinDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
