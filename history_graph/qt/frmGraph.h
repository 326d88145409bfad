#pragma once
// The graph window on Qt: the forecast's caption above picGraph, which draws
// the framed graph with its axes that the core gives for its size (GraphDrawing
// in history_graph/graph_window.h). The caption is also picGraph's tooltip.

#include <QWidget>

#include "history_graph/graph_window.h"

class QLabel;

namespace history_graph::qt {

class GraphPicture final : public QWidget {
 public:
  GraphPicture(const history_graph::GraphWindow& core, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const history_graph::GraphWindow& core_;
};

class frmGraph final : public QWidget, public history_graph::GraphView {
  Q_OBJECT

 public:
  explicit frmGraph(const history_graph::GraphWindow& core);

  void SetTitle(const rt::Text& title) override;
  void Show() override;
  void Close() override;

  QLabel* const lblForecast;
  GraphPicture* const picGraph;

 signals:
  // The window has closed (the user's close or Close); it is not used again.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool closing_ = false;
};

}  // namespace history_graph::qt
