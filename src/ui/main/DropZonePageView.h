#pragma once

// The drop-zone page of the main window in Qt: the tiles of DropZonePage in
// rows from left to right (300 × 300, 15 points from the edges, 5 apart),
// painted by a delegate from the tiles' values. The pointer, presses and
// drags go to the page, which decides what they do and how the tiles look;
// the view only eases each tile's opacity and its remove cross's towards the
// page's values and paints.

#include "forms/main/DropZonePage.h"

#include <QAbstractListModel>
#include <QListView>

// One row per tile of the page.
class DropZoneModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        PresetsRole, // QStringList of what the six preset popups show
        AutoStartRole,
        NewZoneRole, // the tile that creates a new zone
        IdRole,
        SendingRole, // the tile hands dropped files on
        FileNameSendRole,
        ProgressRole, // QList of the value and the maximum
        OpacityRole, // the whole tile's opacity, 0.2 to 1
        CrossOpacityRole, // the remove cross's opacity
        DragHighlightRole, // a drag of files over the tile would be taken
        FocusRole, // the place in the tab order of the focused control, −1 for none
    };

    explicit DropZoneModel(DropZonePage& page, QObject* parent = nullptr);
    ~DropZoneModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    QStringList mimeTypes() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
        const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
        const QModelIndex& parent) override;

private:
    DropZonePage& m_page;
    int m_observer = 0;
};

class DropZoneAnimations;

class DropZonePageView : public QListView {
    Q_OBJECT
public:
    explicit DropZonePageView(DropZonePage& page, QWidget* parent = nullptr);

    // The page's layout, as the page reckons tile places with it.
    static constexpr int kTileSize = dropContainer::kTileSize;
    static constexpr int kInset = DropZonePage::kInset;
    static constexpr int kSpacing = DropZonePage::kSpacing;
    // How long a tile takes to dim or come back, and the cross to change.
    static constexpr int kFadeMs = 250;
    static constexpr int kCrossFadeMs = 150;
    // How long the tiles behind a removed one take to slide into place.
    static constexpr int kMoveMs = 250;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The tile under `at` (viewport coordinates) and the point in its own
    // coordinates; −1 for none.
    int tileAt(QPoint at, QPoint* inTile) const;

    DropZonePage& m_page;
    DropZoneAnimations* m_animations = nullptr;
    bool m_pressTaken = false;
};
