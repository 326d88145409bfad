#include "panel/low_space_warnings.h"
#include "platform/background_thread.h"
#include "platform/trash.h"
#include "runtime/error.h"

namespace panel {
namespace {

// Each measure and each emptying on a thread of its own: a big trash takes long,
// and a hung drive holds only that thread.
class SystemDriveTrash final : public DriveTrash {
 public:
  void Measure(const std::string& path, std::function<void(std::optional<std::uint64_t>)> done) override {
    if (!platform::StartBackgroundThread("trash-size", [path, done] {
          try {
            done(platform::TrashedBytes(path));
          } catch (const rt::Error&) {
            done(std::nullopt);
          }
        }))
      done(std::nullopt);
  }
  void Empty(const std::string& path, std::function<void(std::optional<rt::Text>)> done) override {
    if (!platform::StartBackgroundThread("trash-empty", [path, done] {
          try {
            platform::EmptyTrash(path);
          } catch (const rt::Error& error) {
            done(error.Description());
            return;
          }
          done(std::nullopt);
        }))
      done(u"スレッドを開始できませんでした");
  }
};

}  // namespace

DriveTrash& SystemTrash() {
  static SystemDriveTrash trash;
  return trash;
}

}  // namespace panel
