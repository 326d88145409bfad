#include "warnings/fill_forecast.h"

#include <algorithm>
#include <cmath>

#include "runtime/number.h"

namespace warnings {
namespace {

// The median of the values, which it reorders.
double Median(std::vector<double>& values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  const double upper = *middle;
  if (values.size() % 2 != 0) return upper;
  return (upper + *std::max_element(values.begin(), middle)) / 2;
}

}  // namespace

void FreeHistory::Add(FreeSample sample) {
  if (sample.minute < 0 || sample.minute > kLastMinute) return;
  // The samples are in ascending minutes, so each step below finds its range
  // by a binary search and touches only the samples it changes.
  const auto minuteBefore = [](std::int64_t limit) {
    return [limit](const FreeSample& kept) { return kept.minute < limit; };
  };
  samples_.erase(std::partition_point(samples_.begin(), samples_.end(), minuteBefore(sample.minute)), samples_.end());
  samples_.push_back(sample);
  // Samples that left the trend's window since the last one are thinned to
  // every tenth minute; the ones before them were thinned already.
  const auto firstRecent =
      std::partition_point(samples_.begin(), samples_.end(), minuteBefore(sample.minute - kTrendMinutes + 1));
  const auto fresh = samples_.begin() + static_cast<std::ptrdiff_t>(std::min(thinned_, samples_.size()));
  auto oldEnd = firstRecent;
  if (fresh < firstRecent) {
    const auto untenth = [](const FreeSample& kept) { return kept.minute % kThinnedEvery != 0; };
    oldEnd = samples_.erase(std::remove_if(fresh, firstRecent, untenth), firstRecent);
  }
  // And the history reaches back kHistoryMinutes.
  const auto firstKept =
      std::partition_point(samples_.begin(), oldEnd, minuteBefore(sample.minute - kHistoryMinutes + 1));
  oldEnd = samples_.erase(samples_.begin(), firstKept);
  thinned_ = static_cast<std::size_t>(oldEnd - samples_.begin());
}

std::optional<double> FillForecast::HoursUntilFull(const std::vector<FreeSample>& samples, std::int64_t nowMinute) {
  const auto inTrend = [&](const FreeSample& sample) { return sample.minute > nowMinute - kTrendMinutes; };
  const auto first = std::find_if(samples.begin(), samples.end(), inTrend);
  const auto last = std::find_if(first, samples.end(), [&](const FreeSample& s) { return s.minute > nowMinute; });
  const std::size_t count = static_cast<std::size_t>(last - first);
  if (count < kTrendSamples) return std::nullopt;

  const std::size_t apart = count / 2;
  slopes_.clear();
  for (auto from = first; from + static_cast<std::ptrdiff_t>(apart) < last; ++from) {
    const FreeSample& to = *(from + static_cast<std::ptrdiff_t>(apart));
    slopes_.push_back((to.freeBytes - from->freeBytes) / static_cast<double>(to.minute - from->minute));
  }
  const double slope = Median(slopes_);
  if (!(slope < 0)) return std::nullopt;

  levels_.clear();
  for (auto sample = first; sample != last; ++sample) {
    levels_.push_back(sample->freeBytes + slope * static_cast<double>(nowMinute - sample->minute));
  }
  const double hours = std::max(0.0, Median(levels_) / -slope / 60);
  if (hours > kForecastHours) return std::nullopt;
  return hours;
}

rt::Text FullInText(double hours) {
  if (hours < 23.5) return u"約" + rt::NumberText(std::max<std::int64_t>(1, std::llround(hours))) + u"時間で満杯";
  return u"約" + rt::NumberText(std::int64_t{std::llround(hours / 24)}) + u"日で満杯";
}

}  // namespace warnings
