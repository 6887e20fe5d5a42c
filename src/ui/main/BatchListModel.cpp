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
            resetFromBatchList();
    });
    m_cellObserver = window.addCellObserver([this](int row) { rowChanged(row); });
    resetFromBatchList();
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

QString BatchListModel::factsKey(const batchObject& item)
{
    const QChar gap(u'\x1f');
    return item.sourcePath.path() + gap + item.outputFile.path() + gap + item.destinationPath.path() + gap
        + item.EncodeFileExtension + gap + QChar(Preferences::shared().PrefOutputFolderSameAsSource ? u'1' : u'0');
}

BatchListModel::RowFacts BatchListModel::factsOf(const batchObject& item, int row) const
{
    RowFacts facts;
    facts.key = factsKey(item);
    const FileRef output
        = item.outputFile.isAbsent() ? Functions::createOutputFileGlobal(item.sourcePath, row) : item.outputFile;
    // Without a folder to write to, the output is named after the source.
    const QString name = output.isAbsent() ? item.sourcePath.name() : output.name();
    facts.outputName = QFileInfo(name).completeBaseName() + item.EncodeFileExtension;
    if (!item.sourcePath.isAbsent() && QFileInfo::exists(item.sourcePath.path()))
        facts.sourceFolder = item.sourcePath.parentPath();
    return facts;
}

void BatchListModel::resetFromBatchList()
{
    beginResetModel();
    m_facts.clear();
    for (qsizetype row = 0; row < Properties::batchList.size(); ++row) {
        const batchObject& item = *Properties::batchList.at(row);
        m_facts.insert(&item, factsOf(item, int(row)));
    }
    endResetModel();
}

void BatchListModel::refreshFacts(int row)
{
    const batchObject& item = *Properties::batchList.at(row);
    // A converting row shows no output name.
    if (item.isConverting())
        return;
    const auto it = m_facts.constFind(&item);
    if (it == m_facts.constEnd() || it->key != factsKey(item))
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
