#pragma once
// Private-profile (INI file) functions, by bytes of the ANSI code page: file
// names, sections, keys and values all cross in that code page. On Windows the
// kernel32 functions of the same names; on POSIX an INI reader and writer of
// our own that gives the same results for the settings files the program uses.
//
// How files are read (both platforms agree on these for ordinary files):
// - A line "[name]" opens a section; lines "key=value" belong to the section
//   above them; lines starting with ";" are comments; blank lines are ignored.
// - Section and key names are found regardless of the letter case of A-Z.
// - Blanks (spaces, tabs) around names and values are ignored; a value enclosed
//   in matching single or double quotes reads without them.
// - When a section name or a key appears twice, the first one is read.
//
// POSIX specifics (the files Windows reads, read the same way):
// - A line ends at CR LF, LF or a CR alone, wherever it stands (as Windows'
//   and Wine's functions read it); a last line without line end reads like any
//   other. A line holding a NUL byte is neither section, key nor comment: reads
//   and listings pass over it, and the keys after it read as usual.
// - A file that starts with a UTF-16 byte-order mark (as Notepad saves
//   "Unicode") is UTF-16 text; any other file is text in the code page, a
//   UTF-8 byte-order mark at its start being skipped. Names and values are
//   compared as characters, after decoding, so a double-byte character is never
//   taken for "[", "]", "=" or ";".
// - A line without "=" names no value: reading its key gives the default, but
//   a write of that key gives the line its value.
// - A write rewrites only what it changes: every other line keeps its bytes and
//   line end. New and changed lines are written in the file's encoding and end
//   in the file's line end (that of its first line); a new file is text in the
//   code page with CR LF. The new contents go to a temporary file beside the old
//   one, which is flushed to disk and renamed over it, so a failed or
//   interrupted write leaves the old file as it was. The file keeps its
//   owner and permission bits. Links are followed, and folders entered, only
//   where the way is the user's own (platform/owned_path.h): otherwise reads give
//   the defaults and writes fail. A link that is followed stays, and the file it
//   points to is replaced.
// - One write at a time, across processes: a write that changes the file holds
//   a lock from its read to its rename, so no write is lost to another; one
//   that cannot get the lock in time (two seconds, or the wait a write of
//   several keys is given) fails. A writer killed
//   mid-write leaves at most one temporary file, which the next write takes
//   over.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace profile {

// Copies the value of `key` in `section` into `buffer`, NUL-ended, and returns
// its length in bytes without the NUL. A missing file, section or key gives
// `defaultValue` without its trailing blanks. A value that does not fit is cut
// to at most buffer.size() - 1 bytes; on POSIX the cut is moved back (by at most
// three bytes) so that it does not split a character of the code page.
std::size_t GetPrivateProfileStringA(std::string_view section, std::string_view key, std::string_view defaultValue,
                                     std::span<char> buffer, std::string_view fileName);

// The value of `key` as a number: an optional sign and the decimal digits at its
// start, or hexadecimal digits after "0x" / "0X" (as Windows reads them). 0 when
// the value does not start with a number; `defaultValue` when the key is missing
// or its value empty. On POSIX a number beyond the 32-bit range gives the nearest
// 32-bit value (Windows wraps it around).
std::int32_t GetPrivateProfileIntA(std::string_view section, std::string_view key, std::int32_t defaultValue,
                                   std::string_view fileName);

// With a key and a value: sets the key (the first one of that name in the first
// section of that name), creating the section and the file when missing; a new
// key goes after the section's last entry. With a key and no value: removes
// every line of that key from the section. With neither: removes every section
// of that name with all its lines. Returns true when the file holds the change
// (also when there was nothing to remove), false when it could not be written.
// On POSIX an empty or blank key, a section holding "]", a key holding "=" or
// starting with "[" or ";", and any text holding a line break or NUL are refused
// (false): they would be read back as different lines.
bool WritePrivateProfileStringA(std::string_view section, std::optional<std::string_view> key,
                                std::optional<std::string_view> value, std::string_view fileName);

// The largest settings file read or rewritten (POSIX): the program's own file
// holds a few hundred bytes; a bigger one is refused as unreadable, so a huge
// file or a device at the name cannot hold the start. Windows' profile
// functions bound their own reads.
inline constexpr std::size_t kProfileFileBound = 1024 * 1024;

// How long a write waits for another writer's lock at most (POSIX).
inline constexpr std::chrono::milliseconds kProfileLockWait{2000};

// Why this thread's last write of a settings file that returned false failed,
// in words for stderr (POSIX; empty on Windows, whose functions say nothing).
std::string ProfileWriteFailure();

// What is wrong with the existing settings file, for the start to say before
// any save fails (POSIX; empty on Windows): it is not read (a named pipe, a
// device, a file beyond kProfileFileBound: its reads give the defaults), or no
// save could keep its owner and group (the user's file with another group, as
// `sudo cp` leaves it). Empty when nothing is.
std::string ProfileFileProblem(std::string_view fileName);

// One key and the value a write of several keys gives it.
struct ProfileEntry final {
  std::string_view key;
  std::string_view value;
};

// Sets every key as WritePrivateProfileStringA would, in `section`, in one
// rewrite of the file: a reader, or a writer killed meanwhile, sees all the old
// values or all the new ones. A refused key (as above) writes none. On POSIX the
// wait for another writer's lock is `lockWait` at most; on Windows the keys are
// merged into the section's lines and written with WritePrivateProfileSectionA,
// the section's comments being lost.
bool WritePrivateProfileEntries(std::string_view section, std::span<const ProfileEntry> entries,
                                std::string_view fileName, std::chrono::milliseconds lockWait);

// Fills `buffer` with the entries of the first section of that name, one per
// line, "key=value" with the blanks around key and value removed (quotes kept),
// each NUL-ended, with one more NUL after the last; comments and blank lines are
// left out. Returns the bytes placed without the final NUL. When not every entry
// fits, the result is buffer.size() - 2 (as on Windows); on POSIX the buffer
// then holds the whole entries that fit, never a part of one, and NULs after
// them up to the end, so every byte the result counts was written.
std::size_t GetPrivateProfileSectionA(std::string_view section, std::span<char> buffer, std::string_view fileName);

// Fills `buffer` with the names of the file's sections in file order, as a list
// like GetPrivateProfileSectionA's, with the same cut; as on Windows a list that
// exactly fills the buffer is cut too (buffer.size() - 2). On POSIX each name comes
// once (as first written) and a header "[]" without a name is left out, since an
// empty entry would end the list.
std::size_t GetPrivateProfileSectionNamesA(std::span<char> buffer, std::string_view fileName);

}  // namespace profile
