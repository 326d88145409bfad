#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "warnings/fill_forecast.h"

namespace {

using warnings::FillForecast;
using warnings::FreeHistory;
using warnings::FullInText;

constexpr double kGB = 1024.0 * 1024 * 1024;
constexpr std::int64_t kStart = 29'000'000;  // minutes of the clock

// A history of one sample a minute from kStart for `minutes`, free space as the
// figure gives it for each minute from the start.
FreeHistory Samples(std::int64_t minutes, const std::function<double(double)>& freeAt) {
  FreeHistory history;
  for (std::int64_t m = 0; m < minutes; ++m) history.Add({kStart + m, freeAt(static_cast<double>(m))});
  return history;
}

struct ForecastCase {
  const char* what;
  std::int64_t minutes;
  std::function<double(double)> freeAt;
  std::optional<double> hours;  // nullopt: no forecast
};

TEST(FillForecast, SteadyTrendsSpikesAndShortHistories) {
  const ForecastCase cases[] = {
      {"steady fill of 1 GB an hour, 30 GB left", 360, [](double m) { return 36 * kGB - m * kGB / 60; }, 30},
      {"steady fill, 5 hours left", 360, [](double m) { return 11 * kGB - m * kGB / 60; }, 5},
      {"steady fill, full beyond a week", 360, [](double m) { return 500 * kGB - m * kGB / 60; }, std::nullopt},
      {"steady drain", 360, [](double m) { return 10 * kGB + m * kGB / 60; }, std::nullopt},
      {"flat", 360, [](double) { return 10 * kGB; }, std::nullopt},
      {"flat with a megabyte of jitter", 360, [](double m) { return 10 * kGB + std::fmod(m, 2) * 1048576.0; },
       std::nullopt},
      {"a 40 GB file copied and deleted in half an hour", 360,
       [](double m) { return m >= 200 && m < 230 ? 10 * kGB - 40 * kGB / 30 * (m - 199) : 10 * kGB; }, std::nullopt},
      {"a 40 GB copy still on the drive at the end", 360,
       [](double m) { return m >= 340 ? 50 * kGB - 40 * kGB : 50 * kGB; }, std::nullopt},
      {"too little history", 59, [](double m) { return 5 * kGB - m * kGB / 60; }, std::nullopt},
      {"just enough history", 60, [](double m) { return 5 * kGB - m * kGB / 60; }, 4.0 + 1.0 / 60},
  };
  for (const ForecastCase& c : cases) {
    const FreeHistory history = Samples(c.minutes, c.freeAt);
    FillForecast forecast;
    const std::optional<double> hours = forecast.HoursUntilFull(history.Samples(), kStart + c.minutes - 1);
    ASSERT_EQ(hours.has_value(), c.hours.has_value()) << c.what;
    if (c.hours) {
      EXPECT_NEAR(*hours, *c.hours, 0.05) << c.what;
    }
  }
}

// Only the last hours count: a fill that stopped long ago makes no forecast.
TEST(FillForecast, OnlyTheLastHoursCount) {
  const FreeHistory history = Samples(1000, [](double m) { return m < 500 ? 100 * kGB - m * kGB / 6 : 20 * kGB; });
  FillForecast forecast;
  EXPECT_FALSE(forecast.HoursUntilFull(history.Samples(), kStart + 999));
}

// The clock set back drops the samples of a time that has not come again yet;
// set forward, the old samples fall out of the fit and it waits for new ones.
TEST(FreeHistory, ClockChanges) {
  const auto filling = [](double m) { return 36 * kGB - m * kGB / 60; };
  FreeHistory history = Samples(360, filling);
  history.Add({kStart + 120, filling(120)});
  ASSERT_FALSE(history.Samples().empty());
  EXPECT_EQ(history.Samples().back().minute, kStart + 120);
  EXPECT_EQ(history.Samples().size(), 121u);
  FillForecast forecast;
  const std::optional<double> back = forecast.HoursUntilFull(history.Samples(), kStart + 120);
  ASSERT_TRUE(back);
  EXPECT_NEAR(*back, 34, 0.05);

  const std::int64_t later = kStart + 120 + 2 * 24 * 60;
  history.Add({later, filling(120)});
  EXPECT_FALSE(forecast.HoursUntilFull(history.Samples(), later));
}

// A week of samples at most; the ones older than the fit's hours on every tenth minute only.
TEST(FreeHistory, KeepsAWeekThinnedBeyondTheLastHours) {
  const FreeHistory history = Samples(9 * 24 * 60, [](double) { return 10 * kGB; });
  const auto& samples = history.Samples();
  const std::int64_t last = samples.back().minute;
  EXPECT_GT(samples.front().minute, last - warnings::kHistoryMinutes);
  EXPECT_LE(samples.size(), static_cast<std::size_t>(warnings::kTrendMinutes + warnings::kHistoryMinutes / 10));
  for (const warnings::FreeSample& sample : samples) {
    if (sample.minute <= last - warnings::kTrendMinutes) {
      EXPECT_EQ(sample.minute % warnings::kThinnedEvery, 0);
    }
  }
}

TEST(FullInText, HoursUnderADayDaysFromOne) {
  const std::pair<double, const char16_t*> cases[] = {
      {0, u"約1時間で満杯"},  {0.4, u"約1時間で満杯"}, {5.2, u"約5時間で満杯"}, {23.4, u"約23時間で満杯"},
      {23.6, u"約1日で満杯"}, {72, u"約3日で満杯"},    {167, u"約7日で満杯"},
  };
  for (const auto& [hours, text] : cases) EXPECT_EQ(FullInText(hours), text) << hours;
}

}  // namespace
