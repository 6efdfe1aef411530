/*
 * Shows one shared header in the form a view number asks for. changeHeader, or the setters
 * followed by onEnter, supply the view and title; __changeHeader looks the view up in variantOf,
 * plays its timeline and lays the button choices, point digits and title over it. When a timeline
 * ends, the button choices are laid on again. Presses leave as a notification or through the back
 * handler.
 */
#include "GameItems/SubMenuHeaderItem.h"

#include "Common/CommFunc.h"
#include "Common/PointManager.h"

#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <algorithm>
#include <cstdio>

namespace SubMenu {

namespace {
// How a view wants a button: as its timeline leaves it, shown or hidden.
enum class Want { Timeline, Shown, Hidden };

// What one view gets: the timeline to play, how the two buttons end up, and whether the point
// digits are filled.
struct Variant {
    const char* timeline;
    Want help;
    Want back;
    bool points;
};

Variant variantOf(int view)
{
    // Numbers without a case, such as 1 or 6, take the default: "Default Timeline" with both
    // buttons as it leaves them. View 5 plays the same timeline as view 4 but also forces the back
    // button on.
    switch (view) {
    case 2:
    case 3:
        return {"limeDetailTimeline", Want::Shown, Want::Timeline, false};
    case 4:
        return {"limeDetailTimeline", Want::Hidden, Want::Timeline, false};
    case 5:
        return {"limeDetailTimeline", Want::Hidden, Want::Shown, false};
    case 7:
        return {"ItemsTimeline", Want::Timeline, Want::Timeline, true};
    case 8:
        return {"Default Timeline", Want::Hidden, Want::Shown, false};
    default:
        return {"Default Timeline", Want::Timeline, Want::Timeline, false};
    }
}
} // namespace

SubMenuHeaderItem* SubMenuHeaderItem::create()
{
    auto* header = new SubMenuHeaderItem;
    if (!header->init()) {
        delete header;
        return nullptr;
    }
    header->autorelease();
    return header;
}

// "onHelp" and "onBackBtn" each appear twice, once to bind the button and once its press;
// "helpBtn" and "backBtn" bind the pictures.
const SubMenuHeaderItem::Table& SubMenuHeaderItem::layoutTable()
{
    static const Table table = Table()
                                   .member("titleImage", &SubMenuHeaderItem::_titleImage)
                                   .member("payItem00", &SubMenuHeaderItem::_payItem00)
                                   .member("payItem01", &SubMenuHeaderItem::_payItem01)
                                   .member("payItem02", &SubMenuHeaderItem::_payItem02)
                                   .member("payItem03", &SubMenuHeaderItem::_payItem03)
                                   .member("helpBtn", &SubMenuHeaderItem::_helpPicture)
                                   .member("backBtn", &SubMenuHeaderItem::_backPicture)
                                   .member("onHelp", &SubMenuHeaderItem::_helpButton)
                                   .member("onBackBtn", &SubMenuHeaderItem::_backButton)
                                   .control("onHelp", &SubMenuHeaderItem::__onHelp)
                                   .control("onBackBtn", &SubMenuHeaderItem::__onBackBtn);
    return table;
}

bool SubMenuHeaderItem::init()
{
    return engine::Layer::init();
}

void SubMenuHeaderItem::onEnter()
{
    engine::Layer::onEnter();
    __changeHeader();
}

void SubMenuHeaderItem::changeHeader(int nowView, const std::string& title)
{
    _nowView = nowView;
    _titleImageName = title;
    __changeHeader();
}

void SubMenuHeaderItem::__changeHeader()
{
    const Variant variant = variantOf(_nowView);
    runTimeline(variant.timeline);
    // Applied now for the time the timeline plays, and again in completedAnimationSequenceNamed,
    // because the timeline may set the same visibilities.
    __applyButtons();
    if (variant.points)
        setPoint();
    common::CommFunc::changeImage(_titleImage.get(), _titleImageName, true);
}

void SubMenuHeaderItem::completedAnimationSequenceNamed(const std::string&)
{
    // The name is ignored: the choices come from _nowView as it is now, so a timeline ending late
    // does not restore those of an earlier view.
    __applyButtons();
}

void SubMenuHeaderItem::__applyButtons()
{
    const Variant variant = variantOf(_nowView);
    if (variant.help != Want::Timeline)
        __show(_helpPicture.get(), _helpButton.get(), variant.help == Want::Shown);
    if (variant.back != Want::Timeline)
        __show(_backPicture.get(), _backButton.get(), variant.back == Want::Shown);
}

void SubMenuHeaderItem::__show(engine::Node* picture, engine::Node* button, bool shown)
{
    if (picture)
        picture->setVisible(shown);
    if (button)
        button->setVisible(shown);
}

void SubMenuHeaderItem::pointDigits(int points, int digits[4])
{
    // The clamp keeps each digit within 0 to 9: 407 gives 0, 4, 0, 7 and 12345 gives 9, 9, 9, 9.
    const int p = std::clamp(points, 0, kPointDisplayMax);
    digits[0] = p / 1000 % 10;
    digits[1] = p / 100 % 10;
    digits[2] = p / 10 % 10;
    digits[3] = p % 10;
}

void SubMenuHeaderItem::setPoint()
{
    int digits[4];
    pointDigits(common::PointManager::getPoint(), digits);
    char frame[32];
    for (int place = 0; place < 4; ++place) {
        // payItem03 is the thousands, payItem00 the ones.
        std::snprintf(frame, sizeof frame, "item_%d.png", digits[3 - place]);
        // For 407, place 0 gets item_7.png, place 1 item_0.png, place 2 item_4.png and place 3
        // item_0.png.
        common::CommFunc::changeImage(getPayItem(place), frame, true);
    }
}

engine::Sprite* SubMenuHeaderItem::getPayItem(int place) const
{
    switch (place) {
    case 0:
        return _payItem00.get();
    case 1:
        return _payItem01.get();
    case 2:
        return _payItem02.get();
    case 3:
        return _payItem03.get();
    default:
        return nullptr;
    }
}

void SubMenuHeaderItem::__onHelp(engine::Ref*, unsigned)
{
    engine::RefPtr<engine::Node> sender(engine::Node::create());
    // The view number lets the receiver tell which screen asked for help.
    sender->setTag(_nowView);
    engine::NotificationCenter::getInstance().postNotification("simMainHelp", sender.get());
}

void SubMenuHeaderItem::__onBackBtn(engine::Ref*, unsigned)
{
    _handlerBack.call(this, "SubMenuHeaderItem::__onBackBtn:: non _handler");
}

} // namespace SubMenu
