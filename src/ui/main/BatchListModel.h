#pragma once

// The batch list as one Qt list model: row r is item r of
// Properties::batchList. The two list views (thick and thin rows) share it.
// It follows the main window's tables: items appended to the list become
// inserted rows (the views keep their selection and scroll position), other
// changes of the list reset the model, and the cell redraws
// (MainWindowForm::updateCells and rebuildCell) become dataChanged. What a row shows that would need the disk (the output
// name an item gets by default, whether its source folder is still there) is
// worked out here when the rows change or the item's naming settings change,
// never while painting.

#include "model/batchObject.h"

#include <QAbstractListModel>
#include <QHash>

#include <vector>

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
    void followBatchList();
    // Row `row` (or every row for -1) must be drawn anew.
    void rowChanged(int row);

private:
    struct RowFacts {
        // The settings the facts were worked out from.
        QString source;
        QString output;
        QString destination;
        QString extension;
        bool sameFolder = false;
        bool workedOutFrom(const batchObject& item, bool sameFolderPreference) const;

        QString outputName;
        QString sourceFolder;
    };
    RowFacts factsOf(const batchObject& item, int row) const;
    // Works the facts of the row out again when its naming settings changed
    // (for a converting row only when it is being listed).
    void refreshFacts(int row, bool listing = false);

    // The items of the rows, as the views know them.
    std::vector<const batchObject*> m_items;
    // Kept per item while it is listed: worked out again only when the
    // item's naming settings change.
    QHash<const batchObject*, RowFacts> m_facts;
    int m_rowsObserver = 0;
    int m_cellObserver = 0;
};
