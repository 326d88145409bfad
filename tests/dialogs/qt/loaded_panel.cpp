/*
 * Builds the main window on a temporary settings file and one made-up drive, then clears
 * everything away. A test that needs stored values calls PrepareSettings before Load, which fills
 * the globals the window works from. Those globals outlive a single test, so they are reset at
 * both ends.
 */
#include "tests/dialogs/qt/loaded_panel.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <vector>

#include "app/mSubMain.h"
#include "ini/cIniFile.h"
#include "platform/drives.h"

namespace test {
namespace {

bool TestAccount(rt::Text& domain, rt::Text& account) {
  domain = u"test";
  account = u"tester";
  return true;
}

}  // namespace

void LoadedPanel::SetUp() { gSetting = typSetting{}; }

// Closing comes first because the main window writes its settings as it closes. Deferred deletions
// are then delivered by hand, as no event loop is running to do it. A test may call this itself
// between rounds, since a null window is skipped.
void LoadedPanel::TearDown() {
  if (window) window->close();
  for (QWidget* left : QApplication::topLevelWidgets()) left->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  window.reset();
  clsIni.reset();
  gSetting = typSetting{};
}

void LoadedPanel::PrepareSettings(const std::string& lines) {
  folder.Write("tester/Volumewarden.ini", "[Spacewarden]\r\n" + lines);
  ASSERT_TRUE(::PrepareSettings(rt::FromUtf8(folder.Path().string()), TestAccount));
}

frmMain& LoadedPanel::Load() {
  window = std::make_unique<frmMain>(std::make_unique<platform::TableDriveSource>(
      std::vector<platform::Drive>{{u"C", true, 1e9, 2e9}}));
  window->Load();
  return *window;
}

std::string LoadedPanel::Stored(const char* key) const {
  cIniFile file;
  file.FileName(rt::FromUtf8((folder.Path() / "tester" / "Volumewarden.ini").string()));
  file.Section(u"Spacewarden");
  return rt::Utf8(file.GetString(rt::FromUtf8(key), u""));
}

void PrintTo(const dialogs::FontChoice& font, std::ostream* out) {
  *out << '"' << font.name.toStdString() << "\" " << font.size << "pt" << (font.bold ? " bold" : "")
       << (font.italic ? " italic" : "");
}

QLabel& ShowLine(frmMain& form, int slot, const QString& caption) {
  QLabel& line = *form.lbl[static_cast<std::size_t>(slot)];
  line.setText(caption);
  line.adjustSize();
  line.move(form.frm->mapFrom(&form, QPoint(1, 1)));
  line.show();
  line.raise();
  return line;
}

QPoint PointOn(QWidget& window, QWidget& target) {
  // childAt gives the topmost child, so covered parts of the target are passed over.
  for (int y = 0; y < window.height(); ++y)
    for (int x = 0; x < window.width(); ++x)
      if (window.childAt(x, y) == &target) return {x, y};
  ADD_FAILURE() << "no visible point of " << target.objectName().toStdString();
  return {};
}

}  // namespace test
