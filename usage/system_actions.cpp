/*
 * Carries out the usage window's two outside actions by handing them to the platform layer, with
 * the move to the trash on a background thread.
 */
#include "platform/background_thread.h"
#include "platform/file_manager.h"
#include "platform/trash.h"
#include "runtime/error.h"
#include "usage/usage_window.h"

namespace usage {
namespace {

class System final : public EntryActions {
 public:
  bool ShowFolder(const std::string& folder) override { return platform::ShowFolder(folder); }
  void MoveToTrash(const std::string& path, std::function<void(rt::Text)> done) override {
    const bool started = platform::StartBackgroundThread("trash", [path, done] {
      try {
        platform::MoveToTrash(path);
      } catch (const rt::Error& error) {
        done(error.Description());
        return;
      }
      done({});
    });
    // Without a thread nothing else would answer, so the failure is reported here, on the caller's
    // thread.
    if (!started) done(u"ごみ箱へ移動できませんでした。");
  }
};

}  // namespace

EntryActions& SystemActions() {
  static System system;
  return system;
}

}  // namespace usage
