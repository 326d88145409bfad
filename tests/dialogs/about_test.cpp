/*
 * Checks the About box's logic without a real window. The fixture loads the core over a fake view
 * that keeps the texts and the shown state it is given; clicks are then made as direct calls on
 * the core. The results are read from the view, from the captured messages and from the closing
 * callback, which notes the box's state at the moment it runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dialogs/about.h"
#include "dialogs/about_texts.h"
#include "tests/support/message_capture.h"

namespace {

class FakeAbout final : public dialogs::AboutView {
 public:
  void SetTitle(const rt::Text& text) override { title = text; }
  void SetCopyright(const rt::Text& text) override { copyright = text; }
  void SetAddress(const rt::Text& text) override { address = text; }
  rt::Text Address() const override { return address; }
  bool OpenAddress(const rt::Text& text) override {
    opened.push_back(text);
    return opens;
  }
  void ShowBox() override { shown = true; }
  void HideBox() override { shown = false; }

  rt::Text title;
  rt::Text copyright;
  rt::Text address;
  std::vector<rt::Text> opened;
  bool opens = true;
  bool shown = false;
};

class AboutTest : public ::testing::Test {
 protected:
  AboutTest() { about.Form_Load(view); }
  FakeAbout view;
  // Whether the box was still shown each time the close was told.
  std::vector<bool> shownAtClosing;
  dialogs::About about{[this] { shownAtClosing.push_back(view.shown); }};
  test::MessageCapture messages;
};

TEST_F(AboutTest, LoadSetsTitleAddressAndCopyright) {
  EXPECT_EQ(view.title, u"Spacewarden ver1.1");
  EXPECT_EQ(view.address, dialogs::HomePageAddress());
  EXPECT_EQ(view.copyright, dialogs::CopyrightLine());
}

// The label is changed after the load, so the test fails if the core opens the address it set
// itself instead of reading the view at the click.
TEST_F(AboutTest, TheLinkHandsTheLabelsTextToTheDesktopAndSaysNothingWhenItOpened) {
  view.address = u"https://example.org/other";
  about.lblAdo_Click();
  EXPECT_EQ(view.opened, std::vector<rt::Text>{u"https://example.org/other"});
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(AboutTest, ALinkThatCannotBeOpenedIsReportedWithTheAddress) {
  view.opens = false;
  about.lblAdo_Click();
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, dialogs::LinkNotOpenedMessage(view.address));
}

// The callback reads view.shown when it runs. A single true therefore proves both that it ran once
// and that it ran before HideBox.
TEST_F(AboutTest, AboutShowsTheBoxAndOkTellsOfTheCloseThenHidesIt) {
  about.ShowAbout();
  EXPECT_TRUE(view.shown);
  EXPECT_TRUE(shownAtClosing.empty());
  about.btnEnd_Click();
  EXPECT_FALSE(view.shown);
  EXPECT_EQ(shownAtClosing, std::vector<bool>{true}) << "told while the box still stood";
}

}  // namespace
