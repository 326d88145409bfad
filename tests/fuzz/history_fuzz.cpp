// The history file's parser under arbitrary bytes: it returns (one pass, no
// undefined behaviour) and what it reads, written out again, reads back the
// same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "warnings/warning_cache.h"

// A failed check calls abort, which libFuzzer reports as a crash; bytes the first parse refuses
// end the run, as there is nothing to compare.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto histories = warnings::ParseHistory(bytes);
  if (!histories) return 0;
  std::string written(warnings::HistoryHeader());
  for (const auto& [drive, history] : *histories) {
    for (const warnings::FreeSample& sample : history.Samples())
      warnings::AppendSampleLine(written, rt::Utf8(drive), sample);
  }
  // From here a refusal is a failure too: the rewritten text must parse even when no drive was
  // read and it is the header alone.
  const auto again = warnings::ParseHistory(written);
  // Sizes are settled first because the loop indexes both results by one position, which also
  // makes the drives' order part of the check.
  if (!again || again->size() != histories->size()) std::abort();
  for (std::size_t at = 0; at < again->size(); ++at) {
    const auto& [drive, history] = (*histories)[at];
    const auto& [driveAgain, historyAgain] = (*again)[at];
    if (drive != driveAgain || history.Samples().size() != historyAgain.Samples().size()) std::abort();
    for (std::size_t sample = 0; sample < history.Samples().size(); ++sample) {
      const warnings::FreeSample& one = history.Samples()[sample];
      const warnings::FreeSample& other = historyAgain.Samples()[sample];
      if (one.minute != other.minute || one.freeBytes != other.freeBytes) std::abort();
    }
  }
  return 0;
}
