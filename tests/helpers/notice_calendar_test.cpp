// The calendar check of cFunc on real .xls workbooks. The workbooks in
// tests/helpers/data are made by tests/helpers/make_calendar_workbook.py, which
// describes their cells.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "helpers/cFunc.h"
#include "platform/filesystem.h"
#include "runtime/error.h"
#include "tests/support/temp_dir.h"

namespace {

// SW_TEST_SOURCE_DIR comes from the build, so the workbooks are found whatever folder the test is
// started in.
rt::Text Fixture(const char* name) { return rt::FromUtf8(std::string(SW_TEST_SOURCE_DIR) + "/helpers/data/" + name); }

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores, as GoogleTest requires.
struct DateCase {
  const char* name;
  const char* workbook;
  const char16_t* date;
  std::int16_t code;
};

class CalendarTest : public ::testing::TestWithParam<DateCase> {};

// A workbook that opens but cannot be used gives code 0 here instead of raising an error.
TEST_P(CalendarTest, ClassifiesTheDate) {
  const DateCase& c = GetParam();
  EXPECT_EQ(helpers::CheckCalendarDate(Fixture(c.workbook), rt::ParseDate(c.date)), c.code);
}

// In these rows 1 is an ordinary day, 2 a weekday inside a period, 5 a listed weekday and 0 a
// failure. The weekend comes first: a listed Saturday gives 3, not 5, and a Sunday inside a period
// gives 4, not 2. Both ends of a period count, but as midnights, so 2024/07/31 gives 2 and ten
// o'clock that morning gives 1.
INSTANTIATE_TEST_SUITE_P(
    Days, CalendarTest,
    ::testing::Values(DateCase{"SaturdayListedAsADateCell", "calendar.xls", u"2024/06/15", 3},
                      DateCase{"SundayInsideAPeriod", "calendar.xls", u"2024/07/21", 4},
                      DateCase{"TuesdayInsideTwoPeriods", "calendar.xls", u"2024/07/16", 2},
                      DateCase{"FirstDayOfAPeriod", "calendar.xls", u"2024/07/01", 2},
                      DateCase{"LastDayOfAPeriod", "calendar.xls", u"2024/07/31", 2},
                      DateCase{"ListedAsADateCell", "calendar.xls", u"2024/06/12", 5},
                      DateCase{"ListedAsAText", "calendar.xls", u"2024/06/13", 5},
                      DateCase{"ListedAsAPlainNumber", "calendar.xls", u"2024/06/17", 5},
                      DateCase{"TimeOfDayNeverEqualsAListedDay", "calendar.xls", u"2024/06/12 10:00:00", 1},
                      DateCase{"AfterTheMidnightOfAPeriodsEnd", "calendar.xls", u"2024/07/31 10:00:00", 1},
                      DateCase{"AfterAStartWhoseEndIsEmpty", "calendar.xls", u"2024/08/13", 1},
                      DateCase{"OrdinaryTuesday", "calendar.xls", u"2024/09/03", 1},
                      // A listed cell that is no date fails once it is read, not before.
                      DateCase{"CellThatIsNoDateFailsOnceRead", "calendar_bad_text.xls", u"2024/09/03", 0},
                      DateCase{"CellThatIsNoDateIsNotReadBeforeAMatch", "calendar_bad_text.xls", u"2024/06/12", 5},
                      DateCase{"NoCalendarSheet", "calendar_other_sheet.xls", u"2024/09/03", 0},
                      // An Excel 5.0 workbook keeps its sheet's name and texts in its code page (CP932).
                      DateCase{"ListedAsACodePageText", "calendar_cp932.xls", u"2024/06/13", 5},
                      DateCase{"CodePageTextThatIsNoDateFailsOnceRead", "calendar_cp932.xls", u"2024/09/03", 0}),
    [](const ::testing::TestParamInfo<DateCase>& row) { return std::string(row.param.name); });

TEST(Calendar, AWorkbookThatCannotBeOpenedRaisesItsError) {
  test::TempDir dir;
  // Gives the number of the error raised, or 0 when none is, so a call that wrongly succeeds fails
  // the comparison instead of passing unnoticed.
  const auto numberOf = [](const rt::Text& path) {
    try {
      helpers::CheckCalendarDate(path, rt::ParseDate(u"2024/09/03"));
    } catch (const rt::Error& error) {
      return error.Number();
    }
    return 0;
  };
  EXPECT_EQ(numberOf(rt::FromUtf8((dir.Path() / "missing.xls").string())), 53);
  // The file exists but is no workbook, which must be told apart from the missing file above: 1004
  // here, 53 there.
  EXPECT_EQ(numberOf(rt::FromUtf8(dir.Write("text.xls", "not a workbook").string())), 1004);
}

TEST(Calendar, CheckDateReadsTheWorkbookBesideTheProgramFolder) {
  const rt::Text path = helpers::CalendarWorkbookPath();
#ifdef _WIN32
  EXPECT_EQ(path, platform::ProgramFolder() + u"\\..\\ExcelFile\\マスタメンテナンス.xls");
#else
  EXPECT_EQ(path, platform::ProgramFolder() + u"/../ExcelFile/マスタメンテナンス.xls");
#endif
  // The next check expects an error because no workbook is there. With one in place the call could
  // return a code, so the test stops here with a clear reason.
  ASSERT_FALSE(std::filesystem::exists(rt::Utf8(path))) << "the build tree holds no calendar workbook";
  EXPECT_THROW(helpers::cFunc().F_CheckDate(rt::ParseDate(u"2024/09/03")), rt::Error);
}

}  // namespace
