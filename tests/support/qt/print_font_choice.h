#pragma once
// Font choices as failure messages read them.

#include <ostream>

#include "dialogs/qt/choosers.h"

namespace dialogs::qt {

inline void PrintTo(const FontChoice& font, std::ostream* out) {
  *out << '"' << font.name.toStdString() << "\" " << font.size << "pt" << (font.bold ? " bold" : "")
       << (font.italic ? " italic" : "");
}

}  // namespace dialogs::qt
