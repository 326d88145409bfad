/*
 * Builds a test's main window in order of dependence: settings file, store, drive source, core,
 * then the window itself. Both PrepareSettings and Load drop the old windows first, because those
 * still refer to the store and drive source about to be replaced.
 */
#include "tests/support/qt/loaded_panel.h"
#include "tests/support/table_drives.h"

#include <QApplication>
#include <QWidget>

namespace test {
namespace {

constexpr char kSettingsFile[] = "tester/Volumewarden.ini";

bool TestAccount(rt::Text& domain, rt::Text& account) {
  domain = u"test";
  account = u"tester";
  return true;
}

}  // namespace

std::vector<drives::Drive> OneDrive() { return {{u"C", true, 1e9, 2e9}}; }

void SettingsFolder::SetUp() { PrepareSettings(); }

void SettingsFolder::TearDown() {
  DropWindows();
  // Objects given to deleteLater are normally destroyed by the event loop, which does not run
  // here, so their pending deletions are carried out now.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SettingsFolder::PrepareSettings(const std::string& lines) {
  DropWindows();
  folder.Write(kSettingsFile, "[Spacewarden]\r\n" + lines);
  settings = std::make_unique<settings::SettingsStore>();
  ASSERT_TRUE(settings->Load(rt::FromUtf8(folder.Path().string()), TestAccount));
}

ini::cIniFile SettingsFolder::SettingsFile() const {
  ini::cIniFile file;
  file.FileName(rt::FromUtf8((folder.Path() / kSettingsFile).string()));
  file.Section(u"Spacewarden");
  return file;
}

std::string SettingsFolder::Stored(const char* key) const {
  return rt::Utf8(SettingsFile().GetString(rt::FromUtf8(key), u""));
}

std::string SettingsFolder::SettingsBytes() const { return folder.Read(kSettingsFile); }

std::unique_ptr<drives::DriveSource> SettingsFolder::Drives(std::vector<drives::Drive> drives) {
  auto source = std::make_unique<test::TableDriveSource>(std::move(drives));
  // `table` does not own the source; it is valid only as long as the returned pointer's object
  // lives.
  table = source.get();
  return source;
}

panel::qt::frmMain& LoadedPanel::Load(std::vector<drives::Drive> lines) {
  DropWindows();
  driveSource = Drives(std::move(lines));
  core = std::make_unique<panel::MainWindow>(*settings, *driveSource, requests);
  window = std::make_unique<panel::qt::frmMain>(*core);
  window->Load();
  return *window;
}

panel::qt::DriveLine& ShowLine(panel::qt::frmMain& form, int slot, const QString& caption) {
  panel::qt::DriveLine& line = *form.lbl[static_cast<std::size_t>(slot)];
  line.SetCaption(caption);
  line.adjustSize();
  // Converts the window's point (1, 1) into the coordinates of frm.
  line.move(form.frm->mapFrom(&form, QPoint(1, 1)));
  line.show();
  line.raise();
  return line;
}

// Tries each point row by row. childAt gives the topmost visible child, so covered parts of the
// target do not count. If no point is found, the test is marked failed and a default QPoint, (0,
// 0), is returned.
QPoint PointOn(QWidget& window, QWidget& target) {
  for (int y = 0; y < window.height(); ++y)
    for (int x = 0; x < window.width(); ++x)
      if (window.childAt(x, y) == &target) return {x, y};
  ADD_FAILURE() << "no visible point of " << target.objectName().toStdString();
  return {};
}

}  // namespace test
