#pragma once
// The few file-system services start-up needs: existence tests, write tests,
// creating the account's folder and settings file, and the folder that holds
// the program.
// Failures raise rt::Error with the platform's number (path not found, file
// already exists, permission denied, ...).

#include <string_view>

#include "runtime/text.h"

namespace platform {

// The separator between a folder and a name in this platform's paths.
extern const char16_t kPathSeparator;

// The folder that holds the program file, without a trailing separator.
rt::Text ProgramFolder();

// True when anything (folder or file) is found at the path.
bool PathExists(const rt::Text& path);

// True when a normal file is found at the path; folders, hidden and system
// files count as absent.
bool NormalFileExists(const rt::Text& path);

// True when a new file can be made in the folder. A real test: it creates a file
// there and removes it again, so that a read-only mount, an access list or an
// account with every right answer as the system does.
bool FolderTakesNewFiles(const rt::Text& folder);

// True when the settings engine can rewrite the existing file: it opens for
// writing and, on POSIX, where a rewrite replaces the file by a new one beside
// it, its folder takes new files. A real test as above; the file is not changed.
bool FileCanBeRewritten(const rt::Text& path);

// Creates the folder; its parent must exist.
void CreateFolder(const rt::Text& path);

// Creates an empty file; an existing file of that name is an error (no overwrite).
void CreateTextFile(const rt::Text& path);

// Writes the bytes to the existing file from its start, replacing what it held;
// on POSIX the guarded way's checks (platform/guarded_file.h) hold: a link, a
// named pipe or another account's file at the name is refused.
void WriteFileBytes(const rt::Text& path, std::string_view bytes);

}  // namespace platform
