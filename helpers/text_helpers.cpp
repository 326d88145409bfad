/*
 * Scans and selects text for callers that get a result instead of an rt::Error: each method
 * catches it and ends with a return value of its own, in two of them after a message box. The two
 * scans that count in 16 bits get their bound from PositionCounterEnd first, so an overlong text
 * fails before a character is looked at.
 */
#include "helpers/text_helpers.h"

#include "platform/codepage.h"
#include "platform/messagebox.h"
#include "runtime/error.h"
#include "runtime/number.h"

namespace helpers {

namespace {

constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

// The 16-bit position counter the scans walk with; a longer text overflows it.
std::int16_t PositionCounterEnd(const rt::Text& text) { return rt::ToInteger(static_cast<double>(text.size())); }

}  // namespace

std::int16_t TextHelpers::check_HANKAKU(rt::Text PIstrCHKSTR) const {
  try {
    for (std::size_t i = 0; i < PIstrCHKSTR.size(); ++i) {
      // Each UTF-16 unit is converted alone, and the first that does not give exactly one byte
      // decides the result.
      if (platform::ToAnsi(std::u16string_view(PIstrCHKSTR).substr(i, 1)).size() != 1) return kFalse;
    }
    return kTrue;
  } catch (const rt::Error& e) {
    platform::ShowMessage(e.Description(), platform::MessageIcon::Stop);
    return kFalse;
  }
}

rt::Value TextHelpers::F_Checkmsg(rt::Text i_strMsg, rt::Text i_ChkMsg) const {
  constexpr std::int16_t kFound = 9;
  try {
    const std::int16_t end = PositionCounterEnd(i_strMsg);
    for (std::int16_t i = 0; i < end; ++i) {
      // Only a one-character i_ChkMsg can match; an empty or longer one lets the scan run out and
      // gives the empty value.
      if (i_ChkMsg.size() == 1 && i_strMsg[static_cast<std::size_t>(i)] == i_ChkMsg[0]) return kFound;
    }
    return {};
  } catch (const rt::Error&) {
    return kFound;
  }
}

rt::Text TextHelpers::F_CutTyp(const rt::Text& i_strMsg) const {
  rt::Text collected;
  try {
    const std::int16_t end = PositionCounterEnd(i_strMsg);
    for (std::int16_t i = 0; i < end && i_strMsg[static_cast<std::size_t>(i)] != u'.'; ++i) {
      collected.push_back(i_strMsg[static_cast<std::size_t>(i)]);
    }
  } catch (const rt::Error& e) {
    platform::ShowMessage(e.Description(), platform::MessageIcon::None);
  }
  return collected;
}

std::int32_t TextHelpers::HeightRightText(TextControl* mTxt) const {
  try {
    // Raised inside the try, so a missing control comes back as an error number like the control's
    // own errors.
    if (mTxt == nullptr) rt::Raise(rt::ErrorKind::ObjectRequired);
    mTxt->SetSelStart(0);
    mTxt->SetSelLength(static_cast<std::int32_t>(mTxt->Text().size()));
    return 0;
  } catch (const rt::Error& e) {
    return e.Number();
  }
}

}  // namespace helpers
