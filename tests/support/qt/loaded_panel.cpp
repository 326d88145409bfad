#include "tests/support/qt/loaded_panel.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "app/mSubMain.h"
#include "ini/cIniFile.h"

namespace test {
namespace {

constexpr char kSettingsFile[] = "tester/Volumewarden.ini";

bool TestAccount(rt::Text& domain, rt::Text& account) {
  domain = u"test";
  account = u"tester";
  return true;
}

}  // namespace

void LoadedPanel::SetUp() { PrepareSettings(); }

void LoadedPanel::TearDown() {
  if (window) window->close();
  for (QWidget* left : QApplication::topLevelWidgets()) left->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  window.reset();
  clsIni.reset();
  gSetting = typSetting{};
}

void LoadedPanel::PrepareSettings(const std::string& lines) {
  gSetting = typSetting{};
  folder.Write(kSettingsFile, "[Spacewarden]\r\n" + lines);
  ASSERT_TRUE(::PrepareSettings(rt::FromUtf8(folder.Path().string()), TestAccount));
}

frmMain& LoadedPanel::Load(std::vector<platform::Drive> drives) {
  auto source = std::make_unique<platform::TableDriveSource>(std::move(drives));
  table = source.get();
  window = std::make_unique<frmMain>(std::move(source));
  window->Load();
  return *window;
}

std::string LoadedPanel::Stored(const char* key) const {
  cIniFile file;
  file.FileName(rt::FromUtf8((folder.Path() / kSettingsFile).string()));
  file.Section(u"Spacewarden");
  return rt::Utf8(file.GetString(rt::FromUtf8(key), u""));
}

std::string LoadedPanel::SettingsBytes() const { return folder.Read(kSettingsFile); }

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
  for (int y = 0; y < window.height(); ++y)
    for (int x = 0; x < window.width(); ++x)
      if (window.childAt(x, y) == &target) return {x, y};
  ADD_FAILURE() << "no visible point of " << target.objectName().toStdString();
  return {};
}

}  // namespace test
