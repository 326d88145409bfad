#include "platform/file_manager.h"
#include "platform/trash.h"
#include "usage/usage_window.h"

namespace usage {
namespace {

class System final : public EntryActions {
 public:
  bool ShowFolder(const std::string& folder) override { return platform::ShowFolder(folder); }
  void MoveToTrash(const std::string& path) override { platform::MoveToTrash(path); }
};

}  // namespace

EntryActions& SystemActions() {
  static System system;
  return system;
}

}  // namespace usage
