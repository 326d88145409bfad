#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/menu_entries.h"
#include "dialogs/win32/context_menu.h"

namespace {

using dialogs::MenuCommand;

// Reads a pop-up menu as the user sees it: one line per entry, "-" for a separator.
std::vector<std::wstring> ShownLines(HMENU menu) {
  std::vector<std::wstring> lines;
  for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
    wchar_t text[64] = {};
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE | MIIM_STRING;
    item.dwTypeData = text;
    item.cch = 64;
    ::GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item);
    lines.emplace_back((item.fType & MFT_SEPARATOR) != 0 ? L"-" : text);
  }
  return lines;
}

// The pop-up shows six lines with their access keys, and the hidden entry is
// not among them.
TEST(ContextMenu, ShowsTheVisibleEntriesWithAccessKeys) {
  dialogs::win32::ContextMenu menu;
  const std::vector<std::wstring> expected{L"最前面表示(&Z)", L"-",       L"使用状況(&U)...", L"バージョン情報(&A)...",
                                           L"オプション(&O)", L"終了(&X)"};
  EXPECT_EQ(ShownLines(menu.Handle()), expected);
  EXPECT_EQ(::GetMenuState(menu.Handle(), static_cast<UINT>(MenuCommand::Names), MF_BYCOMMAND), static_cast<UINT>(-1));
}

TEST(ContextMenu, FrontMarkFollowsTheSwitch) {
  dialogs::win32::ContextMenu menu;
  const auto marked = [&] {
    return (::GetMenuState(menu.Handle(), static_cast<UINT>(MenuCommand::Front), MF_BYCOMMAND) & MF_CHECKED) != 0;
  };
  EXPECT_FALSE(marked());
  menu.MarkFront(true);
  EXPECT_TRUE(marked());
  menu.MarkFront(false);
  EXPECT_FALSE(marked());
}

}  // namespace
