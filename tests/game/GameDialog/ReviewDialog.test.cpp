/*
 * Drives the review dialog through its button paths and checks what each one leaves behind. A Path
 * row holds the entry number, the buttons to tap in order and the expected results; the
 * parameterised test opens the dialog, taps, then compares the recorded events, the stored flag,
 * the parent and the page and mail calls. Further tests call the report handler directly, read the
 * question text and try defaultText() without a fixture.
 */
#include "Common/GameSettings.h"
#include "DialogFixture.h"
#include "GameDialog/ReviewDialog.h"
#include "GameDialog/ReviewDialogCreator.h"

#include "engine/scene/Label.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Dialog::ReviewDialog;
using Lines = std::vector<std::string>;

const std::string kStorePage = std::string(GameSettings::kStoreDetailsUrl) + "?id=" + GameSettings::kPackageId;

struct Path {
    const char* name;
    int entry;
    std::vector<const char*> buttons;
    // Events in the order recorded, written without their common "Review/Android/" prefix.
    Lines events;
    bool reviewed;
    bool closed;
    Lines urls;
    Lines mails;
};

// GoogleTest finds this by argument lookup and prints the row's name instead of the raw bytes of
// the struct.
void PrintTo(const Path& path, std::ostream* os)
{
    *os << path.name;
}

class ReviewDialogTest : public gametest::DialogFixture, public ::testing::WithParamInterface<Path> {
protected:
    static bool reviewed() { return engine::KeyValueStore::getInstance().getBoolForKey("simRevue", false); }
};

TEST_P(ReviewDialogTest, EachAnswerIsSentAndLeadsOnOrCloses)
{
    const Path& p = GetParam();
    ReviewDialog* dialog = open(Dialog::ReviewDialogCreator::createDialog(p.entry));
    ASSERT_NE(dialog, nullptr);
    // A closing path takes the dialog off its parent; this reference keeps it alive for the
    // getParent() check after the taps.
    engine::RefPtr<ReviewDialog> keep(dialog);
    for (const char* button : p.buttons) {
        engine::Node* node = find(dialog, button);
        ASSERT_NE(node, nullptr) << button;
        // Names recur from page to page, as with the two "noButton" taps of EnjoyNoNo, so a button
        // must be visible as well as found.
        ASSERT_TRUE(node->isVisible()) << button << " is not offered";
        tap(node);
    }
    Lines sent;
    // rfind with position 0 matches at the start only, and 15 is the prefix length:
    // "Review/Android/EnjoyYes" becomes "EnjoyYes". Events with another prefix are left out.
    for (const std::string& e : events())
        if (e.rfind("Review/Android/", 0) == 0)
            sent.push_back(e.substr(15));
    EXPECT_EQ(sent, p.events);
    EXPECT_EQ(reviewed(), p.reviewed);
    EXPECT_EQ(dialog->getParent() == nullptr, p.closed);
    EXPECT_EQ(callsOf("showOpenUrl"), p.urls);
    EXPECT_EQ(callsOf("showOpenMail"), p.mails);
}

const std::string kMail = std::string(GameSettings::kSupportMailAddress) + "/" + GameSettings::kGameTitle + " v1.0.0 A";

// The sendButton records "ReportYes" a second time: EnjoyNoReportPrivacy, which stops after
// reportButton, has it once. That row is also the one that leaves the dialog open. The store page
// opens from both entries, but only entry 0 sets the reviewed flag. The lambda's names become test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Paths, ReviewDialogTest,
    ::testing::Values(Path{"EnjoyYesReview", 0, {"yesButton", "reviewButton"}, {"EnjoyYes", "ReviewYes"}, true, true, {kStorePage}, {}},
                      Path{"EnjoyYesNo", 0, {"yesButton", "noButton"}, {"EnjoyYes", "ReviewNo"}, false, true, {}, {}},
                      Path{"EnjoyNoReportSend", 0, {"noButton", "reportButton", "sendButton"}, {"EnjoyNo", "ReportYes", "ReportYes"}, false, true, {}, {kMail}},
                      Path{"EnjoyNoNo", 0, {"noButton", "noButton"}, {"EnjoyNo", "ReportNo"}, false, true, {}, {}},
                      Path{"EnjoyNoReportPrivacy", 0, {"noButton", "reportButton", "privacyButton"}, {"EnjoyNo", "ReportYes"}, false, false, {GameSettings::kPrivacyPageUrl}, {}},
                      Path{"SettingsReview", 4, {"reviewButton"}, {"SettingReview"}, false, true, {kStorePage}, {}},
                      Path{"SettingsReportNo", 4, {"settingReportButton", "noButton"}, {"SettingReport", "ReportMailNo"}, false, true, {}, {}},
                      Path{"SettingsClose", 4, {"closeButton"}, {}, false, true, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class ReviewListTest : public gametest::DialogFixture {};

TEST_F(ReviewListTest, TheReportListStacksItsLinesUpwardFromTheBottomAndIsBuiltOnce)
{
    ReviewDialog* dialog = open(Dialog::ReviewDialogCreator::createDialog(4));
    ASSERT_NE(dialog, nullptr);
    dialog->__onReport(nullptr, 32);
    dialog->__onReport(nullptr, 32); // the view entered again
    engine::ScrollView* list = dialog->getReportList();
    ASSERT_NE(list, nullptr);
    int lists = 0;
    for (engine::Node* child : list->getParent()->getChildren())
        lists += dynamic_cast<engine::ScrollView*>(child) != nullptr;
    EXPECT_EQ(lists, 1);
    const auto& labels = list->getContainer()->getChildren();
    ASSERT_EQ(labels.size(), 4u) << "the four lines of the text file";
    float bottom = 15;
    for (engine::Node* label : labels) {
        EXPECT_FLOAT_EQ(label->getPositionX(), 20);
        EXPECT_FLOAT_EQ(label->getPositionY(), std::trunc(bottom));
        bottom = std::trunc(bottom) + label->getContentSize().height + 15;
    }
    const engine::Node* last = labels.back();
    // The content is as high as the last line's top (the scroll view keeps it at least as
    // high as its view).
    const float top = std::trunc(last->getPositionY() + last->getContentSize().height);
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, std::max(top, list->getViewSize().height));
}

TEST_F(ReviewListTest, TheEnjoyQuestionNamesTheGame)
{
    ReviewDialog* dialog = open(Dialog::ReviewDialogCreator::createDialog(0));
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getCommentText(), nullptr);
    EXPECT_EQ(dialog->getCommentText()->getString(), std::string(GameSettings::kGameTitle) + "\n玩得开心吗？");
}

// Only the first %s is replaced; later specifiers and a lone percent sign must come through as
// plain text.
TEST(ReviewDialogText, TheTableTextIsNoFormatBeyondItsTitle)
{
    const std::string title = GameSettings::kGameTitle;
    struct Case {
        const char* table;
        std::string shown;
    } const cases[] = {{"%s\n玩得开心吗？", title + "\n玩得开心吗？"},
                       {"玩得开心吗？", "玩得开心吗？"},
                       {"%s %s %n %d 100%", title + " %s %n %d 100%"},
                       {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(ReviewDialog::defaultText(c.table), c.shown) << c.table;
}

} // namespace
