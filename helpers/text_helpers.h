#pragma once
// The helper methods of cFunc for text checks and cuts, and the small control
// interface HeightRightText works on. The GUI library adapts Qt's line and text
// edits to it (helpers/qt/text_control_adapter.h).

#include <cstdint>

#include "runtime/text.h"
#include "runtime/value.h"

namespace helpers {

// A control with a text and a selection, reached by property as late binding
// reaches it. A control that lacks a property raises "property not supported";
// one that no longer exists raises "object required".
class TextControl {
 public:
  virtual ~TextControl() = default;

  // Where the selection begins, counted from 0; the selection becomes empty.
  virtual void SetSelStart(std::int32_t start) = 0;
  // Selects that many characters from where the selection begins.
  virtual void SetSelLength(std::int32_t length) = 0;
  virtual rt::Text Text() const = 0;
};

class TextHelpers {
 public:
  // True (-1) when every character becomes one byte in the ANSI code page
  // (ASCII and half-width kana in the Japanese one), else false (0); empty text
  // is true. An error shows its description in a box (stop icon) and gives false.
  std::int16_t check_HANKAKU(rt::Text PIstrCHKSTR) const;
  // The 16-bit integer 9 when one character of i_strMsg equals all of i_ChkMsg,
  // else the empty value. A text beyond the 16-bit position counter (more than
  // 32767 characters) ends the scan with 9.
  rt::Value F_Checkmsg(rt::Text i_strMsg, rt::Text i_ChkMsg) const;
  // The characters in front of the first ".". A text beyond the 16-bit position
  // counter shows the overflow in a box without icon and gives empty text.
  rt::Text F_CutTyp(const rt::Text& i_strMsg) const;
  // Selects the whole text of the control: SelStart 0, then SelLength the length
  // of its text. Returns 0, or the number of the error that stopped it (object
  // required for no control, property not supported); properties set before
  // the error keep their new values.
  std::int32_t HeightRightText(TextControl* mTxt) const;
};

}  // namespace helpers
