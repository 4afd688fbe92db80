/*
 * Computes list rows from a single count: row 0 is a placeholder and row n stands for calculation
 * n.
 */
#include "shell/ui/calculation_list.hpp"

namespace orvanta::ui {

void CalculationList::SetCount(int count) {
  beginResetModel();
  count_ = count;
  endResetModel();
}

void CalculationList::Append() {
  // With 3 calculations the last row is 3, so the new one is row 4, announced before count_
  // changes.
  beginInsertRows(QModelIndex(), count_ + 1, count_ + 1);
  ++count_;
  endInsertRows();
}

int CalculationList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count_ + 1;
}

QVariant CalculationList::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() > count_) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  if (index.row() == 0) return QStringLiteral("(---------)");
  return QString::number(index.row());
}

}  // namespace orvanta::ui
