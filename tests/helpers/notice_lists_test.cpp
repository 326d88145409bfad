// Notice lists of cFunc: tidying the six parallel lists and joining the running notices.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "helpers/cFunc.h"
#include "platform/clock.h"

namespace {

using List = std::vector<rt::Text>;

// Fixes the clock at 2024/06/10 15:30, so today is 2024/06/10.
class NoticeTest : public ::testing::Test {
 protected:
  // SetClock hands back the clock it replaces; the destructor puts that one back, so the fixed
  // time does not leak into other tests.
  NoticeTest() : previous_(platform::SetClock([] { return rt::ParseDate(u"2024/06/10 15:30:00"); })) {}
  ~NoticeTest() override { platform::SetClock(std::move(previous_)); }

  // The title comes last and has a default, so rows where it does not matter can leave it out.
  struct Notice {
    const char16_t* name;
    const char16_t* start;
    const char16_t* end;
    const char16_t* check;
    const char16_t* title = u"";
  };

  // Six lists from the notices; content is "c" + name.
  void Set(const std::vector<Notice>& notices) {
    // All six lists start again from empty and grow together, so a test can call Set more than
    // once and they have equal lengths each time.
    name = start = end = title = content = check = List();
    for (const Notice& n : notices) {
      name.push_back(n.name);
      start.push_back(n.start);
      end.push_back(n.end);
      title.push_back(n.title);
      content.push_back(n.name[0] == u'\0' ? rt::Text() : u"c" + rt::Text(n.name));
      check.push_back(n.check);
    }
  }

  // Works on the fixture's lists in place, so the tests compare the members afterwards. Both calls
  // give 0 on success and 9 on failure.
  std::int16_t Tidy() { return helpers::cFunc().F_GetInfomation(name, start, end, title, content, check); }
  // The joined texts land in the global helpers::gInfor, which outlives the call and the test.
  std::int16_t Join() { return helpers::cFunc().F_SetInforIniFile(name, start, end, title, content, check); }

  // Parallel lists: before a tidy, one index means the same notice in all six.
  List name, start, end, title, content, check;

 private:
  platform::Clock previous_;
};

TEST_F(NoticeTest, TidyDropsNoticesThatAreOverOrNotBegunAndClosesTheGaps) {
  // Today is 2024/06/10. Flag 1 keeps a notice that is over but not one that has yet to begin, and
  // a notice that ends or starts today stays.
  Set({{u"expiredDrop", u"", u"2024/06/09", u"0", u"t1"},
       {u"expiredKeep", u"", u"2024/06/09", u"1", u"t2"},
       {u"endsToday", u"", u"2024/06/10", u"0", u"t3"},
       {u"startsTomorrow", u"2024/06/11", u"", u"1", u"t4"},
       {u"startsToday", u"2024/06/10", u"2024/12/31", u"0", u"t5"},
       {u"noEnd", u"2024/01/01", u"", u"0", u"t6"},
       {u"", u"", u"", u"", u""}});

  ASSERT_EQ(Tidy(), 0);

  EXPECT_EQ(name, (List{u"expiredKeep", u"endsToday", u"startsToday", u"noEnd"}));
  // The kept starts are empty, empty, 2024/06/10 and 2024/01/01. The empty ones move to the back,
  // so a start no longer stands beside its own name.
  EXPECT_EQ(start, (List{u"2024/06/10", u"2024/01/01", u"", u""}));
  EXPECT_EQ(end, (List{u"2024/06/09", u"2024/06/10", u"2024/12/31", u""}));
  EXPECT_EQ(title, (List{u"t2", u"t3", u"t5", u"t6"}));
  EXPECT_EQ(content, (List{u"cexpiredKeep", u"cendsToday", u"cstartsToday", u"cnoEnd"}));
  EXPECT_EQ(check, (List{u"1", u"0", u"0", u"0"}));
}

TEST_F(NoticeTest, TidyClosesTheGapsOfEachListOnItsOwnAndCutsTheTailByTheNames) {
  // B has no title, so C's title moves up beside B; the free entry in the
  // middle keeps its title, and the cut by names leaves the last title out.
  Set({{u"A", u"", u"", u"1", u"tA"},
       {u"B", u"", u"", u"1", u""},
       {u"", u"", u"", u"", u"tFree"},
       {u"C", u"", u"", u"1", u"tC"}});

  ASSERT_EQ(Tidy(), 0);

  EXPECT_EQ(name, (List{u"A", u"B", u"C"}));
  // B's empty title is closed up, which puts tFree beside B and tC beside C; three names then
  // allow three titles.
  EXPECT_EQ(title, (List{u"tA", u"tFree", u"tC"}));
  EXPECT_EQ(content, (List{u"cA", u"cB", u"cC"}));
  EXPECT_EQ(check, (List{u"1", u"1", u"1"}));
}

TEST_F(NoticeTest, TidyFailsWhenNoNamedNoticeIsLeftAndKeepsOneEntry) {
  // A is over without the flag, B has not begun despite its flag, and the third has no name, so
  // nothing is left.
  Set({{u"A", u"", u"2024/01/01", u"0", u"tA"}, {u"B", u"2025/01/01", u"", u"1", u"tB"}, {u"", u"", u"", u""}});

  EXPECT_EQ(Tidy(), 9);

  // Each list shrinks to one empty entry, not to an empty list.
  for (const List* list : {&name, &start, &end, &title, &content, &check}) EXPECT_EQ(*list, List{u""});
}

TEST_F(NoticeTest, TidyFailsOnTextsThatAreNoDatesAndOnShortLists) {
  struct Case {
    const char* what;
    Notice notice;
  };
  // The end text is read even when the flag keeps the notice.
  const Case cases[] = {{"end", {u"A", u"", u"someday", u"1"}}, {"start", {u"A", u"soon", u"", u"1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Set({c.notice});
    EXPECT_EQ(Tidy(), 9);
  }

  // A would be dropped by a tidy that succeeds. With one flag for two names the call fails, and
  // the unchanged names show that it removed nothing first.
  Set({{u"A", u"", u"2024/01/01", u"0"}, {u"B", u"", u"", u"1"}});
  check.pop_back();
  const List names = name;
  EXPECT_EQ(Tidy(), 9);
  EXPECT_EQ(name, names);
  EXPECT_EQ(Join(), 9);
}

// The end must be later than today: endsToday is left out here even with flag 1, although a tidy
// keeps such a notice.
TEST_F(NoticeTest, JoinSelectsNamedNoticesEndingAfterToday) {
  Set({{u"A", u"2024/06/01", u"2024/06/11", u"0", u"tA"},
       {u"endsToday", u"", u"2024/06/10", u"1", u"tX"},
       {u"", u"", u"", u""},
       {u"B", u"", u"2024/07/01", u"1", u"tB"},
       {u"C", u"2024/06/05", u"2025/01/01", u"0", u""}});

  ASSERT_EQ(Join(), 0);

  // Empty fields keep their place between the commas, so the parts of the six texts still line up:
  // B has no start, hence the two commas in a row, and C has no title, hence the comma at the end.
  helpers::typInfor expected;
  expected.strName = u"A,B,C";
  expected.strStart = u"2024/06/01,,2024/06/05";
  expected.strEnd = u"2024/06/11,2024/07/01,2025/01/01";
  expected.strTitle = u"tA,tB,";
  expected.strContent = u"cA,cB,cC";
  expected.strCheck = u"0,1,0";
  EXPECT_EQ(helpers::gInfor, expected);
}

TEST_F(NoticeTest, JoinOfOneNoticeHasNoCommaAndOfNoneLeavesTheRecordEmpty) {
  Set({{u"A", u"2024/06/01", u"2024/06/11", u"0", u"tA"}, {u"old", u"", u"2024/01/01", u"1", u"tOld"}});
  ASSERT_EQ(Join(), 0);
  EXPECT_EQ(helpers::gInfor, (helpers::typInfor{u"A", u"2024/06/01", u"2024/06/11", u"tA", u"cA", u"0"}));

  // A record from an earlier call does not survive a call that selects nothing.
  Set({{u"old", u"", u"2024/01/01", u"1", u"tOld"}});
  ASSERT_EQ(Join(), 0);
  EXPECT_EQ(helpers::gInfor, helpers::typInfor());
}

// A tidy takes an empty end as no end at all, while the join needs a date there and gives 9.
TEST_F(NoticeTest, ANamedNoticeWithoutEndSurvivesTidyButFailsJoin) {
  Set({{u"A", u"", u"2024/07/01", u"1", u"tA"}, {u"noEnd", u"", u"", u"1", u"tN"}});

  ASSERT_EQ(Tidy(), 0);
  EXPECT_EQ(name, (List{u"A", u"noEnd"}));

  EXPECT_EQ(Join(), 9);
  EXPECT_EQ(helpers::gInfor.strName, u"A");  // what was joined before the failure stays
}

}  // namespace
