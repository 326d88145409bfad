#pragma once
// Any Qt widget seen as the text control HeightRightText works on. Line edits,
// text edits and plain text edits have the text and selection properties; any
// other widget lacks them ("property not supported"), and a widget that no
// longer exists, or none at all, is "object required". The adapter borrows
// the widget and keeps no state of its own.

#include <QPointer>
#include <QWidget>

#include "helpers/text_helpers.h"

namespace helpers::qt {

class WidgetTextControl final : public helpers::TextControl {
 public:
  explicit WidgetTextControl(QWidget* widget) : widget_(widget) {}

  void SetSelStart(std::int32_t start) override;
  void SetSelLength(std::int32_t length) override;
  rt::Text Text() const override;

 private:
  QPointer<QWidget> widget_;
};

}  // namespace helpers::qt
