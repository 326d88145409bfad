#pragma once
// The owner of the window that carries the context menu and is the About box
// (frmVer): one at a time, created hidden when first needed and again after its
// title-bar close button destroyed it (the new one starts with both check marks
// clear). Nobody needs the window before the menu first opens, so start-up's
// marks wait here and the first window takes them. The menu's commands come out
// as this object's signals, whichever window carries the menu at the moment.

#include <QObject>

#include <cstdint>
#include <optional>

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
  // Start-up's mark of the drive-names entry: set when `nameCheck` is 1.
  void MarkDriveNamesAtStart(std::uint8_t nameCheck);
  // The always-on-top entry's check mark is to show `on`.
  void MarkFront(bool on);
  // Closes the loaded window, if one is.
  void Close();

 signals:
  void frontChosen(bool marked);
  void namesSwitched(bool on);
  void optionsChosen();
  void exitChosen();

 private:
  QWidget* const owner_;
  // The marks given before the first window was created; it takes them.
  struct StartMarks final {
    bool names = false;
    bool front = false;
  };
  std::optional<StartMarks> startMarks_{StartMarks{}};
  OnDemandWindow<frmVer> window_;
};
