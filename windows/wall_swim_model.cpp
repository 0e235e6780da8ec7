/*
 * Keeps its own copy of the findings plus rows_, which maps each shown row to a finding.
 * SetFindings resets the rows to the order given. Sort changes only rows_ and moves the persistent
 * indexes, so the view's selection follows its findings. data reads each cell through rows_ and
 * TWallSwimOrder's column values, and the column captions are stored here through setHeaderData.
 */
#include "windows/wall_swim_model.h"

#include <algorithm>
#include <numeric>

namespace rw {

void TWallSwimModel::SetFindings(std::span<const TWallSwim> findings)
{
    beginResetModel();
    findings_.assign(findings.begin(), findings.end());
    rows_.resize(findings_.size());
    // Rows start in the order the findings were given: row i shows finding i until the next Sort.
    std::iota(rows_.begin(), rows_.end(), 0);
    endResetModel();
}

void TWallSwimModel::Sort(const TWallSwimOrder& order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Before sorting, each persistent index (the view's selection and focus among them) is turned
    // into the finding it shows, because afterwards its row number will point at another finding.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> kept;
    kept.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before)
        kept.push_back(rows_[static_cast<std::size_t>(index.row())]);
    // stable_sort keeps rows whose every column is equal in their present order.
    std::stable_sort(rows_.begin(), rows_.end(), [&](int a, int b) {
        return order.Compare(findings_[static_cast<std::size_t>(a)], findings_[static_cast<std::size_t>(b)]) < 0;
    });
    // rowOf inverts the new permutation. With rows_ now {2, 0, 1}, rowOf is {1, 2, 0}, so an index
    // that showed finding 0 moves to row 1.
    std::vector<int> rowOf(findings_.size());
    for (std::size_t row = 0; row < rows_.size(); ++row)
        rowOf[static_cast<std::size_t>(rows_[row])] = static_cast<int>(row);
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.push_back(index(rowOf[static_cast<std::size_t>(kept[static_cast<std::size_t>(i)])], before[i].column()));
    // The old and new lists pair up position by position, with each index keeping its column.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

const TWallSwim& TWallSwimModel::Finding(int row) const
{
    return findings_[static_cast<std::size_t>(rows_[static_cast<std::size_t>(row)])];
}

int TWallSwimModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TWallSwimModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : TWallSwimOrder::ColumnCount;
}

QVariant TWallSwimModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return QString::number(TWallSwimOrder::ColumnValue(Finding(index.row()), index.column()));
}

QVariant TWallSwimModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < TWallSwimOrder::ColumnCount)
        return captions_[static_cast<std::size_t>(section)];
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool TWallSwimModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::EditRole || section < 0 || section >= TWallSwimOrder::ColumnCount)
        return false;
    captions_[static_cast<std::size_t>(section)] = value;
    emit headerDataChanged(orientation, section, section);
    return true;
}

}  // namespace rw
