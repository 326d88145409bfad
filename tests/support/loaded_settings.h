#pragma once
// Start-up's settings store over a settings file of the test's own, for the
// core's tests of the window sequences.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ini/cIniFile.h"
#include "runtime/text.h"
#include "settings/settings_store.h"
#include "tests/support/temp_dir.h"

namespace test {

class LoadedSettings {
 public:
  // Loads a settings file holding `lines` below its section header.
  explicit LoadedSettings(const std::string& lines = "") {
    folder.Write(kFile, "[Spacewarden]\r\n" + lines);
    EXPECT_TRUE(store.Load(rt::FromUtf8(folder.Path().string()), Account));
  }

  // The key's value in the settings file as it is now; empty when missing.
  std::string Stored(const char* key) const {
    ini::cIniFile file;
    file.FileName(rt::FromUtf8((folder.Path() / kFile).string()));
    file.Section(u"Spacewarden");
    return rt::Utf8(file.GetString(rt::FromUtf8(key), u""));
  }

  // From now on no key can be written: a folder stands where the file was.
  void RefuseWrites() const {
    const std::filesystem::path file = folder.Path() / kFile;
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
  }

  TempDir folder;
  settings::SettingsStore store;

 private:
  static constexpr char kFile[] = "tester/Volumewarden.ini";

  static bool Account(rt::Text& domain, rt::Text& account) {
    domain = u"test";
    account = u"tester";
    return true;
  }
};

}  // namespace test
