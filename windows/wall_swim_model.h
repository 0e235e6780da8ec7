#pragma once

#include <QAbstractTableModel>
#include <array>
#include <span>
#include <vector>

#include "analysis/wall_swim_checker.h"
#include "windows/wall_swim_order.h"

namespace rw {

// The wall-swim list's rows: its own copy of every finding, which outlives the checker, shown
// in the list's order. A check of a large level has a hundred thousand findings; the list asks
// only for the rows it shows.
class TWallSwimModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetFindings(std::span<const TWallSwim> findings);
    // Puts the rows in the order; the selection and the focus stay on their findings.
    void Sort(const TWallSwimOrder& order);
    const TWallSwim& Finding(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;

private:
    std::vector<TWallSwim> findings_;
    std::vector<int> rows_;  // the finding each row shows
    std::array<QVariant, TWallSwimOrder::ColumnCount> captions_;
};

}  // namespace rw
