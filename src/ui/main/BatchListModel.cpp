#include "ui/main/BatchListModel.h"

#include "core/Functions.h"
#include "core/Preferences.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"

#include <QFileInfo>

BatchListModel::BatchListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    MainWindowForm& window = FormWindow::instance<MainWindowForm>();
    m_rowsObserver = window.NSTableViewThick.addObserver([this](ControlChange change) {
        if (change == ControlChange::Rows)
            followBatchList();
    });
    m_cellObserver = window.addCellObserver([this](int row) { rowChanged(row); });
    followBatchList();
}

BatchListModel::~BatchListModel()
{
    if (FormWindow::hasInstance<MainWindowForm>()) {
        MainWindowForm& window = FormWindow::instance<MainWindowForm>();
        window.NSTableViewThick.removeObserver(m_rowsObserver);
        window.removeCellObserver(m_cellObserver);
    }
}

int BatchListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(Properties::batchList.size());
}

QVariant BatchListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Properties::batchList.size())
        return {};
    const batchObject* item = Properties::batchList.at(index.row()).get();
    switch (role) {
    case Qt::DisplayRole:
        return item->sourcePath.name();
    case ItemRole:
        return QVariant::fromValue(static_cast<const void*>(item));
    case OutputNameRole:
        return m_facts.value(item).outputName;
    case SourceFolderRole:
        return m_facts.value(item).sourceFolder;
    default:
        return {};
    }
}

Qt::ItemFlags BatchListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool BatchListModel::RowFacts::workedOutFrom(const batchObject& item, bool sameFolderPreference) const
{
    return sameFolder == sameFolderPreference && source == item.sourcePath.path() && output == item.outputFile.path()
        && destination == item.destinationPath.path() && extension == item.EncodeFileExtension;
}

BatchListModel::RowFacts BatchListModel::factsOf(const batchObject& item, int row) const
{
    RowFacts facts;
    facts.source = item.sourcePath.path();
    facts.output = item.outputFile.path();
    facts.destination = item.destinationPath.path();
    facts.extension = item.EncodeFileExtension;
    facts.sameFolder = Preferences::shared().PrefOutputFolderSameAsSource;
    const FileRef output
        = item.outputFile.isAbsent() ? Functions::createOutputFileGlobal(item.sourcePath, row) : item.outputFile;
    // Without a folder to write to, the output is named after the source.
    const QString name = output.isAbsent() ? item.sourcePath.name() : output.name();
    facts.outputName = QFileInfo(name).completeBaseName() + item.EncodeFileExtension;
    if (!item.sourcePath.isAbsent() && QFileInfo::exists(item.sourcePath.path()))
        facts.sourceFolder = item.sourcePath.parentPath();
    return facts;
}

void BatchListModel::followBatchList()
{
    const qsizetype count = Properties::batchList.size();
    const qsizetype known = qsizetype(m_items.size());
    bool appended = known <= count;
    for (qsizetype i = 0; appended && i < known; ++i)
        appended = m_items[size_t(i)] == Properties::batchList.at(i).get();
    if (appended) {
        if (count == known)
            return;
        beginInsertRows({}, int(known), int(count - 1));
        for (qsizetype row = known; row < count; ++row) {
            const batchObject& item = *Properties::batchList.at(row);
            m_items.push_back(&item);
            refreshFacts(int(row), true);
        }
        endInsertRows();
        return;
    }
    beginResetModel();
    m_items.clear();
    QHash<const batchObject*, RowFacts> kept;
    for (qsizetype row = 0; row < count; ++row) {
        const batchObject& item = *Properties::batchList.at(row);
        m_items.push_back(&item);
        if (const auto it = m_facts.constFind(&item); it != m_facts.constEnd())
            kept.insert(&item, *it);
    }
    m_facts = std::move(kept);
    for (qsizetype row = 0; row < count; ++row)
        refreshFacts(int(row), true);
    endResetModel();
}

void BatchListModel::refreshFacts(int row, bool listing)
{
    const batchObject& item = *Properties::batchList.at(row);
    const auto it = m_facts.constFind(&item);
    const bool known = it != m_facts.constEnd();
    if (known && it->workedOutFrom(item, Preferences::shared().PrefOutputFolderSameAsSource))
        return;
    // A converting row keeps the output name it showed.
    if (known && !listing && item.isConverting())
        return;
    m_facts.insert(&item, factsOf(item, row));
}

void BatchListModel::rowChanged(int row)
{
    const int count = rowCount();
    if (count == 0 || row >= count)
        return;
    if (row >= 0) {
        refreshFacts(row);
        emit dataChanged(index(row), index(row));
        return;
    }
    // Every row: only the items whose naming settings changed touch the
    // disk again.
    for (int i = 0; i < count; ++i)
        refreshFacts(i);
    emit dataChanged(index(0), index(count - 1));
}
