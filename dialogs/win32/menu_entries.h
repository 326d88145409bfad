#pragma once
// The context menu's entries in display order, with their captions (an
// ampersand marks the access key), whether they are shown and whether they
// carry a check mark.

#include <windows.h>

#include <array>

namespace dialogs_win32 {

// The command of an entry, which is its menu item ID; the separator has none.
enum class MenuCommand : UINT { None = 0, Names = 1, Front, About, Options, Exit, Usage };

struct MenuEntry final {
  MenuCommand command;
  const wchar_t* caption;
  bool visible;
  bool checkable;
};

// 名称表示 is an entry of the menu that nothing shows; its mark is the drive
// names switch.
inline constexpr std::array<MenuEntry, 7> kMenuEntries{{
    {MenuCommand::Names, L"名称表示", false, true},
    {MenuCommand::Front, L"最前面表示(&Z)", true, true},
    {MenuCommand::None, L"-", true, false},
    {MenuCommand::Usage, L"使用状況(&U)...", true, false},
    {MenuCommand::About, L"バージョン情報(&A)...", true, false},
    {MenuCommand::Options, L"オプション(&O)", true, false},
    {MenuCommand::Exit, L"終了(&X)", true, false},
}};

// The root entry's caption; only its children are shown, as the pop-up.
inline constexpr const wchar_t* kMenuTitle = L"ショートカットメユー";

}  // namespace dialogs_win32
