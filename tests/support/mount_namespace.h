#pragma once
// Runs a piece of a test in a child process with a mount namespace of its own,
// where read-only bind mounts stop writes for every account, root included, and
// nothing mounted reaches the rest of the machine. POSIX only.

#ifndef _WIN32

#include <filesystem>
#include <functional>

namespace test {

// The exit code of a child that could not get a namespace of its own.
inline constexpr int kNoPrivateMountNamespace = 77;

// Runs `body` in a forked child inside a private mount namespace (a user
// namespace too where the account may not make one alone) and returns the
// child's exit code: body's result, kNoPrivateMountNamespace, or -1 when the
// child did not end normally.
int RunInPrivateMountNamespace(const std::function<int()>& body);

// Inside that namespace: `path` shows its contents read-only from now on.
bool MountReadOnly(const std::filesystem::path& path);
// Inside that namespace: `target` shows `source` from now on.
bool BindMount(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace test

#endif
