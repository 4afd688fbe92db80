#pragma once

#include <QAbstractListModel>

namespace orvanta::ui {

// The entries of the calculation list drawn from the document's count: "(---------)", then the
// numbers 1 to the count. No entry is held per calculation.
class CalculationList : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit CalculationList(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  void SetCount(int count);
  // One more calculation at the end.
  void Append();
  int Count() const { return count_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  int count_ = 0;
};

}  // namespace orvanta::ui
