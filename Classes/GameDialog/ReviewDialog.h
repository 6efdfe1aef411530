#pragma once

#include "Common/LayoutBacked.h"
#include "Common/LayoutLoader.h"
#include "Common/PopupBase.h"

#include "engine/base/RefPtr.h"
#include "engine/base/VariantValue.h"

#include <string>

namespace engine {
class Label;
class Layer;
class ScrollView;
class Sprite;
} // namespace engine

namespace Dialog {

// Asks whether the player enjoys the game and leads to a store review or to a report mail.
// Views: 0 enjoy question, 1 review request, 2 report question, 3 report mail (with the
// report list), 4 the settings entry (review or report). Its texts are the "review_text" of
// "GameInfo/CommonText.plist"; every answer is sent to analytics ("Review", "Android",
// label). Layout "ccbItems/ReviewDialog.ccbi", node name "dialog"; buttons "onBegin",
// "onEnd", "onReview", "onReport", "onPrivacy", "onClose". Main thread.
class ReviewDialog : public common::PopupBase, public common::LayoutBacked<ReviewDialog> {
public:
    // Autoreleased, over the whole window, with the texts read; null on failure.
    static ReviewDialog* create();

    bool init() override;
    static const Table& layoutTable();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    void __onBegin(engine::Ref* sender, unsigned controlEvent);
    void __onEnd(engine::Ref* sender, unsigned controlEvent);
    void __onReview(engine::Ref* sender, unsigned controlEvent);
    void __onReport(engine::Ref* sender, unsigned controlEvent);
    void __onPrivacy(engine::Ref* sender, unsigned controlEvent);
    void __onClose(engine::Ref* sender, unsigned controlEvent);

    // Shows a view: its timeline and its text, or the report list for view 3; values outside
    // 1 to 4 show view 0.
    void __setViews(int view);
    // Sends the event of 0 to 8 ("EnjoyYes", "EnjoyNo", "ReportYes", "ReportNo",
    // "ReportMailNo", "ReviewYes", "ReviewNo", "SettingReview", "SettingReport"); any other
    // value sends "default".
    static void __setAnalytics(int kind);
    // The enjoy question from its table text: the first "%s" becomes the game's title; any
    // other "%" in the text stays as it is.
    static std::string defaultText(const std::string& format);

    void setEntryView(int view) { _entryView = view; _currentView = view; }
    int getEntryView() const { return _entryView; }
    int getCurrentView() const { return _currentView; }
    engine::Label* getCommentText() const { return _commentText.get(); }
    // The report list of view 3; null before it is built.
    engine::ScrollView* getReportList() const { return _reportList.get(); }

    static constexpr float kReportFontSize = 23;
    static constexpr float kReportMargin = 15;

private:
    ReviewDialog() = default;

    std::string __text(const char* key) const;
    void __buildReportList();

    engine::RefPtr<engine::Sprite> _dialogBase;
    engine::RefPtr<engine::Label> _commentText;
    engine::RefPtr<engine::Layer> _scrollPos;
    int _currentView = 0;
    engine::VariantMap _texts;
    int _entryView = 0;
    engine::RefPtr<engine::ScrollView> _reportList;
};

using ReviewDialogLoader = common::LayoutLoader<ReviewDialog>;

} // namespace Dialog
