#pragma once
// When a drive will be full: a short history of its free space, one sample a
// minute, and a robust fit of its trend over the last hours, so that a big file
// copied and deleted again makes no forecast.

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/text.h"

namespace warnings {

// The latest minute a sample may have: two million years after the clock's
// start, far beyond any clock, and far enough from the type's bounds that
// differences of minutes never overflow.
inline constexpr std::int64_t kLastMinute = std::int64_t{1} << 40;

struct FreeSample final {
  std::int64_t minute = 0;  // minutes of the clock, from 0 to kLastMinute
  double freeBytes = 0;
};

// How long the history reaches back, and the part of it kept at every minute:
// older samples are kept on every tenth minute only, which bounds the history
// to some 1,400 samples a drive.
inline constexpr std::int64_t kHistoryMinutes = 7 * 24 * 60;
inline constexpr std::int64_t kTrendMinutes = 6 * 60;
inline constexpr std::int64_t kThinnedEvery = 10;

// One drive's samples, oldest first.
class FreeHistory final {
 public:
  // Takes the sample. One whose minute is not later than the last (the clock
  // was set back) replaces every sample from its minute on, so the history
  // never holds samples from a time that has not come yet. A sample outside
  // 0..kLastMinute is no clock's and is passed over. Amortised, a sample costs
  // a binary search and the samples it removes.
  void Add(FreeSample sample);
  const std::vector<FreeSample>& Samples() const { return samples_; }

 private:
  std::vector<FreeSample> samples_;
  // How many of the first samples were thinned already.
  std::size_t thinned_ = 0;
};

// The trend fit needs this many samples in the last kTrendMinutes.
inline constexpr std::size_t kTrendSamples = 60;
// Forecasts further out than this are not shown.
inline constexpr double kForecastHours = 7 * 24;

// The fit of the trend: the median of the slopes between each sample of the
// last kTrendMinutes and the one half the window later (Theil–Sen over pairs a
// fixed distance apart, so a spike touches few of them), and the median level
// those slopes give for `nowMinute`. Its buffers are kept, so a forecast
// allocates nothing once they have grown.
class FillForecast final {
 public:
  // Hours until the drive is full when it fills and would be full within
  // kForecastHours; nullopt otherwise and with too little history.
  std::optional<double> HoursUntilFull(const std::vector<FreeSample>& samples, std::int64_t nowMinute);

 private:
  std::vector<double> slopes_;
  std::vector<double> levels_;
};

// The forecast as the line's tip shows it: "約5時間で満杯" under a day,
// "約3日で満杯" from a day on.
rt::Text FullInText(double hours);

}  // namespace warnings
