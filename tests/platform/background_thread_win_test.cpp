// The end of a Windows process with background threads: its status is the one
// it ends with, even when threads are ending on their own at that moment (Wine
// 10 then gives the status 0 now and then unless they keep out of the way).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/unique_handle_win.h"

namespace {

// threads_ending_at_exit.exe, built beside this test program.
std::wstring EndingThreadsProgram() {
  wchar_t self[MAX_PATH];
  const DWORD length = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self, length);
  return path.substr(0, path.find_last_of(L'\\') + 1) + L"threads_ending_at_exit.exe";
}

// The program's status, or a status of its own when it could not be run.
DWORD RunToItsEnd(const std::wstring& program) {
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
    return 1000 + ::GetLastError();
  }
  const platform::UniqueHandle process(started.hProcess);
  const platform::UniqueHandle thread(started.hThread);
  DWORD status = 0;
  if (::WaitForSingleObject(process.get(), 60000) != WAIT_OBJECT_0 || !::GetExitCodeProcess(process.get(), &status))
    return 999;
  return status;
}

// Without the threads keeping out of the way, about one end in two under Wine
// 10 comes out with the status 0: twenty ends show it all but surely.
TEST(BackgroundThreadsAtTheEnd, LeaveTheProcessItsStatus) {
  const std::wstring program = EndingThreadsProgram();
  for (int run = 0; run < 20; ++run) ASSERT_EQ(RunToItsEnd(program), 3u) << "run " << run;
}

}  // namespace
