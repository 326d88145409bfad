#pragma once
// picMap: draws the core's tree map tiles (usage/map_tiles.h) and reports
// clicks, double clicks and its size to the usage core.

#include <QWidget>

#include <vector>

#include "usage/usage_window.h"

class TreeMapWidget final : public QWidget {
 public:
  TreeMapWidget(usage::UsageWindow& core, QWidget* parent);

  void Show(const std::vector<usage::MapTile>& tiles, int selected);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  usage::UsageWindow& core_;
  std::vector<usage::MapTile> tiles_;
  int selected_ = -1;
};
