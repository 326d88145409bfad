#pragma once
// The text of one drive line: a byte count in KB, MB or GB, the line of a readable
// drive by letter or by display name, and the fixed line of a drive whose figures
// cannot be read.

#include <cstdint>

#include "runtime/text.h"

namespace panel {

// The byte count as the panel shows it: a whole KB or MB figure, or a GB figure with
// at most one decimal, followed by its unit ("2KB", "973MB", "11.5GB").
rt::Text F_GetSizeText(double bytes);

// Whether a drive's line shows its display name `name` rather than its letter.
bool ShowsName(const rt::Text& name, std::uint8_t nameCheck);

// One readable drive's line. The display name form ("Data：11.5GB/74.5GB") applies
// only when a name is given and `nameCheck` is 1; otherwise the letter form
// ("Cドライブ容量：11.5GB/74.5GB", "/ドライブ容量：…"; a mount point longer than
// "/" is followed by a space: "/home ドライブ容量：11.5GB/74.5GB").
rt::Text F_GetDiskCaption(const rt::Text& letter, const rt::Text& name, std::uint8_t nameCheck, double freeBytes,
                          double totalBytes);

// The line of a drive without medium or not ready: "Dドライブ容量：ディスクが入っていません".
rt::Text F_GetNoMediumCaption(const rt::Text& letter);

}  // namespace panel
