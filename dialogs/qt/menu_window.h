#pragma once
// The owner of the window that carries the context menu and is the About box
// (frmVer): one at a time, created hidden when first needed and again after its
// title-bar close button destroyed it (the new one starts with both check marks
// clear). The menu's commands come out as this object's signals, whichever
// window carries the menu at the moment.

#include <QObject>

#include <cstdint>

#include "dialogs/qt/frmVer.h"
#include "dialogs/qt/on_demand_window.h"

class MenuWindow final : public QObject {
  Q_OBJECT

 public:
  // `owner`, when given, is the window the menu belongs to; the About box is
  // stacked over it.
  explicit MenuWindow(QWidget* owner = nullptr) : owner_(owner) {}

  // The loaded window; creates it hidden, running its load step, when none is.
  frmVer& Instance();
  // Whether a window is loaded, without loading one.
  bool IsLoaded() const { return window_.Loaded() != nullptr; }
  // Start-up's mark of the drive-names entry: set when `nameCheck` is 1, which
  // loads the window; any other value leaves the window unloaded.
  void MarkDriveNamesAtStart(std::uint8_t nameCheck);
  // Closes the loaded window, if one is.
  void Close();

 signals:
  void frontChosen(bool marked);
  void namesSwitched(bool on);
  void optionsChosen();
  void exitChosen();

 private:
  QWidget* const owner_;
  OnDemandWindow<frmVer> window_;
};
