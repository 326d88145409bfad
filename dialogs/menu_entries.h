#pragma once
// The context menu's entries in display order, for every front end: each
// entry's command, its caption (an ampersand marks the access key), whether it
// is shown and whether it carries a check mark.

#include <array>

namespace dialogs {

// The command of an entry; the separator has none. A Windows menu takes the
// number as the entry's item ID.
enum class MenuCommand { None = 0, Names = 1, Front, About, Options, Exit, Usage };

struct MenuItemDesign final {
  MenuCommand command;
  const char16_t* caption;
  bool visible;
  bool checkable;
};

// 名称表示 is an entry of the menu that nothing shows; its mark is the drive
// names switch. The separator's caption is "-".
inline constexpr std::array<MenuItemDesign, 7> kMenuItems{{
    {MenuCommand::Names, u"名称表示", false, true},
    {MenuCommand::Front, u"最前面表示(&Z)", true, true},
    {MenuCommand::None, u"-", true, false},
    {MenuCommand::Usage, u"使用状況(&U)...", true, false},
    {MenuCommand::About, u"バージョン情報(&A)...", true, false},
    {MenuCommand::Options, u"オプション(&O)", true, false},
    {MenuCommand::Exit, u"終了(&X)", true, false},
}};

// The entry of `command` (the separator for None).
constexpr const MenuItemDesign& MenuItemOf(MenuCommand command) {
  for (const MenuItemDesign& item : kMenuItems) {
    if (item.command == command) return item;
  }
  return kMenuItems[2];
}

// The menu's own caption; only its entries are shown, as the pop-up.
inline constexpr char16_t kMenuTitle[] = u"ショートカットメユー";

}  // namespace dialogs
