#pragma once

// The drop-zone page of the main window in Qt: the tiles of DropZonePage in
// rows from left to right (300 × 300, 15 points from the edges, 5 apart),
// painted by a delegate from the tiles' values. Files dropped on a tile go
// to the tile; the cross in a zone's corner asks to remove the zone.

#include <QAbstractListModel>
#include <QListView>

class DropZonePage;

// One row per tile of the page.
class DropZoneModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        PresetsRole, // QStringList of the six presets
        AutoStartRole,
        NewZoneRole, // the tile that creates a new zone
        IdRole,
        SendingRole, // the tile hands dropped files on
        FileNameSendRole,
        ProgressRole, // QList of the value and the maximum
        DimmedRole,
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

class DropZonePageView : public QListView {
    Q_OBJECT
public:
    explicit DropZonePageView(DropZonePage& page, QWidget* parent = nullptr);

    static constexpr int kTileSize = 300;
    static constexpr int kInset = 15;
    static constexpr int kSpacing = 5;

    // The remove cross of a tile, in the tile's own coordinates.
    static QRect removeCrossRect(const QRect& tile);
    // Slot `slot` (0 to 5): "Encode to" and the preset popup right of it.
    static QRect presetSlotRect(const QRect& tile, int slot);
    // "Start Encoding when dropped".
    static QRect autoStartRect(const QRect& tile);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    DropZonePage& m_page;
};
