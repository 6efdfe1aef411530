/*
 * Runs a small state machine over one popup, with _currentView as the state on which the begin and
 * end buttons branch. The entry view must be set before the dialog enters the scene, because
 * onEnter draws _entryView. __setViews only draws, so the handlers that move on set _currentView
 * themselves. _entryView stays fixed meanwhile, which lets later answers still tell the settings
 * route from the enjoy question.
 */
#include "GameDialog/ReviewDialog.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/GameSettings.h"
#include "Common/Sounds.h"
#include "GameDialog/DialogFrame.h"
#include "PlatformBridges/GoogleAnalytics.h"
#include "PlatformBridges/OpenUrl.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <string>

namespace Dialog {

namespace {
constexpr int kPriority = -400;
constexpr float kCommentLineHeight = 50;
constexpr const char* kTextFile = "GameInfo/CommonText.plist";

enum View { Enjoy = 0, ReviewRequest = 1, ReportQuestion = 2, ReportMail = 3, SettingEntry = 4 };
// The values index kLabels in __setAnalytics, so a new answer needs its label at the same position
// there.
enum Answer {
    EnjoyYes = 0,
    EnjoyNo,
    ReportYes,
    ReportNo,
    ReportMailNo,
    ReviewYes,
    ReviewNo,
    SettingReview,
    SettingReport,
};

// The format's first "%s" gets the argument; nothing else in it is read as a format.
std::string formatOne(const std::string& format, const std::string& argument)
{
    const std::string::size_type at = format.find("%s");
    if (at == std::string::npos)
        return format;
    std::string out = format;
    // The argument is not searched again, so a "%s" inside it would stay as plain text.
    out.replace(at, 2, argument);
    return out;
}
} // namespace

ReviewDialog* ReviewDialog::create()
{
    auto* dialog = new ReviewDialog;
    // Until autorelease the new object belongs to this function alone, so a failed init deletes it
    // directly.
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ReviewDialog::init()
{
    if (!PopupBase::init(kPriority, false))
        return false;
    const engine::VariantMap root = engine::FileUtils::getInstance().getVariantMapFromFile(kTextFile);
    // A file without "review_text" does not fail the dialog: _texts stays empty and __text gives
    // empty strings.
    const auto texts = root.find("review_text");
    if (texts != root.end())
        _texts = texts->second.asVariantMap();
    return true;
}

// Built once on the first call and shared by all dialogs. It holds member pointers, not objects,
// under the names the layout refers to.
const ReviewDialog::Table& ReviewDialog::layoutTable()
{
    static const Table table = Table()
                                   .member("dialogBase", &ReviewDialog::_dialogBase)
                                   .member("commentText", &ReviewDialog::_commentText)
                                   .member("scrollPos", &ReviewDialog::_scrollPos)
                                   .control("onBegin", &ReviewDialog::__onBegin)
                                   .control("onEnd", &ReviewDialog::__onEnd)
                                   .control("onReview", &ReviewDialog::__onReview)
                                   .control("onReport", &ReviewDialog::__onReport)
                                   .control("onPrivacy", &ReviewDialog::__onPrivacy)
                                   .control("onClose", &ReviewDialog::__onClose);
    return table;
}

// A missing key and a value that is not a string both give an empty string, so the caller needs no
// check of its own.
std::string ReviewDialog::__text(const char* key) const
{
    const auto found = _texts.find(key);
    if (found == _texts.end() || found->second.getType() != engine::VariantValue::Type::STRING)
        return {};
    return found->second.asString();
}

void ReviewDialog::onEnter()
{
    PopupBase::onEnter();
    DialogFrame::prepare(_dialogBase.get());
    if (_commentText) {
        _commentText->setLineHeight(kCommentLineHeight);
        _commentText->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    }
    __setViews(_entryView);
}

void ReviewDialog::onEnterTransitionDidFinish()
{
    PopupBase::onEnterTransitionDidFinish();
    DialogFrame::popIn(_dialogBase.get());
}

// Leaves _currentView alone: a caller that changes the view must store it too, or the next button
// press would be judged by the old one.
void ReviewDialog::__setViews(int view)
{
    std::string comment;
    bool setComment = true;
    switch (view) {
    case ReviewRequest:
        runTimeline("ReviewTimeline");
        comment = __text("Review");
        break;
    case ReportQuestion:
        runTimeline("ReportTimeline");
        comment = __text("Report");
        break;
    case ReportMail:
        runTimeline("PersonalInformationTimeline");
        __buildReportList();
        // The list takes the place of the comment here. Without this flag the empty comment would
        // overwrite the label's string.
        setComment = false;
        break;
    case SettingEntry:
        runTimeline("SettingReportTimeline");
        comment = __text("SettingReport");
        break;
    default:
        runTimeline("Default Timeline");
        comment = defaultText(__text("Default"));
        break;
    }
    if (setComment && _commentText)
        _commentText->setString(comment);
}

// Stacks the lines from the bottom up, so the first entry of "report_list" is the lowest. With two
// labels 30 high, the first sits at 15 and ends at 45, and the second sits at 60 and ends at 90.
// The inner height is then 90, with a margin below the first line and none above the last.
void ReviewDialog::__buildReportList()
{
    // A list built before goes first, so entering the view again shows one list.
    if (_reportList) {
        _reportList->removeFromParentAndCleanup(true);
        _reportList.reset();
    }
    // Without a base sprite from the layout, the list hangs on the dialog itself.
    engine::Node* parent = _dialogBase ? static_cast<engine::Node*>(_dialogBase.get()) : this;
    const engine::Size area = _scrollPos ? _scrollPos->getContentSize() : engine::Size(0, 0);
    auto* list = engine::ScrollView::create(area);
    if (!list)
        return;
    list->setDirection(engine::ScrollView::Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->setClippingEnabled(true);
    if (_scrollPos)
        list->setPosition(_scrollPos->getPosition());
    parent->addChild(list);
    // This reference, besides the parent's, keeps the pointer valid for the removal at the next
    // build.
    _reportList = engine::RefPtr<engine::ScrollView>(list);

    float y = kReportMargin;
    float top = 0;
    const auto lines = _texts.find("report_list");
    if (lines != _texts.end()) {
        for (const engine::VariantValue& line : lines->second.asVariantVector()) {
            auto* label = engine::Label::createWithSystemFont(line.asString(), "", kReportFontSize);
            if (!label)
                continue;
            label->setTextColor(engine::Color4B(0, 0, 0, 255));
            label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
            // Taking 40 off the width and starting at x 20 leaves 20 free on each side. The height
            // of 0 sets no fixed height; the label's real one is read back below to place the next
            // line.
            label->setDimensions(area.width - 40, 0);
            label->setAnchorPoint(engine::Vec2(0, 0));
            label->setPosition(engine::Vec2(20, std::trunc(y)));
            list->addChild(label);
            const float height = label->getContentSize().height;
            top = std::trunc(y) + height;
            y = std::trunc(y) + height + kReportMargin;
        }
    }
    // Uses top rather than y, because y already includes the margin for a line that does not
    // follow.
    list->setInnerContainerSize(engine::Size(area.width, std::trunc(top)));
}

std::string ReviewDialog::defaultText(const std::string& format)
{
    return formatOne(format, GameSettings::kGameTitle);
}

void ReviewDialog::__setAnalytics(int kind)
{
    static const char* const kLabels[] = {"EnjoyYes",     "EnjoyNo",   "ReportYes", "ReportNo",     "ReportMailNo",
                                          "ReviewYes",    "ReviewNo",  "SettingReview", "SettingReport"};
    // The bound comes from the array itself, so -1 and 9 both fall back to "default" instead of
    // reading outside it.
    const char* label = kind >= 0 && kind < static_cast<int>(sizeof kLabels / sizeof kLabels[0]) ? kLabels[kind] : "default";
    Ext::GoogleAnalytics::trackEvent("Review", "Android", label, 0);
}

// Acts in two views only: the enjoy question moves on to the review request, and the mail view
// opens the mail and closes the dialog. Elsewhere a press just plays the sound.
void ReviewDialog::__onBegin(engine::Ref*, unsigned)
{
    // Holds the dialog until the handler returns, in case hide drops the last other reference.
    engine::RefPtr<ReviewDialog> keep(this);
    common::Sounds::playSE("Sounds/button00.mp3");
    if (_currentView == Enjoy) {
        _currentView = ReviewRequest;
        __setViews(ReviewRequest);
        __setAnalytics(EnjoyYes);
    } else if (_currentView == ReportMail) {
        __setAnalytics(ReportYes);
        const std::string subject = std::string(GameSettings::kGameTitle) + " " + GameSettings::kReportMailVersion;
        Ext::OpenUrl::showMail(GameSettings::kSupportMailAddress, subject.c_str(), "", "");
        if (getParent())
            hide();
    }
}

// A "no" to the enjoy question leads on to the report question and keeps the dialog open; in views
// 1 to 4 it closes. The settings entry closes without an event, and a view outside 0 to 4 does
// nothing after the sound.
void ReviewDialog::__onEnd(engine::Ref*, unsigned)
{
    engine::RefPtr<ReviewDialog> keep(this);
    common::Sounds::playSE("Sounds/cancell.mp3");
    switch (_currentView) {
    case Enjoy:
        _currentView = ReportQuestion;
        __setViews(ReportQuestion);
        __setAnalytics(EnjoyNo);
        return;
    case ReviewRequest:
        __setAnalytics(ReviewNo);
        break;
    case ReportQuestion:
        __setAnalytics(ReportNo);
        break;
    case ReportMail:
        __setAnalytics(ReportMailNo);
        break;
    case SettingEntry:
        break;
    default:
        return;
    }
    if (getParent())
        hide();
}

void ReviewDialog::__onReview(engine::Ref*, unsigned)
{
    engine::RefPtr<ReviewDialog> keep(this);
    common::Sounds::playSE("Sounds/button00.mp3");
    // Only the route from the game's own question stores the reviewed flag. From the settings the
    // press gets its own label and the flag stays as it was.
    if (_entryView == SettingEntry) {
        __setAnalytics(SettingReview);
    } else {
        __setAnalytics(ReviewYes);
        common::DataManager::getInstance()->setReviewed(true);
    }
    common::CommFunc::reviewJump();
    if (getParent())
        hide();
}

// Only moves on to the mail view; the mail itself opens when __onBegin is called there. The label
// depends on _entryView, which still names the route after the view changes.
void ReviewDialog::__onReport(engine::Ref*, unsigned)
{
    common::Sounds::playSE("Sounds/button00.mp3");
    __setAnalytics(_entryView == SettingEntry ? SettingReport : ReportYes);
    _currentView = ReportMail;
    __setViews(ReportMail);
}

// Changes neither the view nor the dialog, so the player comes back to the same page.
void ReviewDialog::__onPrivacy(engine::Ref*, unsigned)
{
    Ext::OpenUrl::show(GameSettings::kPrivacyPageUrl);
}

void ReviewDialog::__onClose(engine::Ref*, unsigned)
{
    DialogFrame::plainClose(this);
}

} // namespace Dialog
