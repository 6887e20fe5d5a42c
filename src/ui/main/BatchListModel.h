#pragma once

// The batch list as one Qt list model: row r is item r of
// Properties::batchList. The two list views (thick and thin rows) share it.
// It follows the main window's tables: a rebuild of their rows resets the
// model, and the cell redraws (MainWindowForm::updateCells and rebuildCell)
// become dataChanged. What a row shows that would need the disk (the output
// name an item gets by default, whether its source folder is still there) is
// worked out here when the rows change or the item's naming settings change,
// never while painting.

#include "model/batchObject.h"

#include <QAbstractListModel>
#include <QHash>

class BatchListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        ItemRole = Qt::UserRole + 1, // a const batchObject* (null past the end)
        OutputNameRole, // the output name shown in the target block
        SourceFolderRole, // the source's folder, empty when the source is gone
    };

    explicit BatchListModel(QObject* parent = nullptr);
    ~BatchListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The list changed under the model (rows added, removed or moved).
    void resetFromBatchList();
    // Row `row` (or every row for -1) must be drawn anew.
    void rowChanged(int row);

private:
    struct RowFacts {
        QString key; // the settings the facts were worked out from
        QString outputName;
        QString sourceFolder;
    };
    static QString factsKey(const batchObject& item);
    RowFacts factsOf(const batchObject& item, int row) const;
    // Works the facts of the row out again when its naming settings changed.
    void refreshFacts(int row);

    QHash<const batchObject*, RowFacts> m_facts;
    int m_rowsObserver = 0;
    int m_cellObserver = 0;
};
