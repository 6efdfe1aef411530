/*
 * Runs a scratch card: one cover may be pressed, the reward beneath it is granted, and a touch
 * closes the card once the covers have faded. On entry the reward ids in _table are shuffled and
 * drawn, and the pressed cover's tag later indexes the same table, so the picture under a cover
 * matches what is granted. This needs the item pictures in the layout to stand in the order of the
 * cover tags. _mayScratch and _mayClose carry the card through its stages.
 */
#include "GameDialog/DailyBonusDialog.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/PointManager.h"
#include "Common/Sounds.h"
#include "GameDialog/DialogFrame.h"
#include "PlatformBridges/GoogleAnalytics.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <utility>

namespace Dialog {

namespace {
constexpr int kPriority = -400;
constexpr float kStartScale = 0.9f;
constexpr float kCoverFadeSeconds = 1.0f;
constexpr float kCoversFadeSeconds = 0.5f;

// A row's index is the reward id held in _table, so reordering the rows changes what each id
// grants.
const DailyBonusDialog::Reward kRewards[DailyBonusDialog::kPlaces] = {
    {1, 0, 2, 1, "presentItemPayItem01"},   {2, 0, 2, 2, "presentItemPayItem02"},
    {0, 1, 1, 1, "presentItemExpItem0101"}, {0, 1, 1, 1, "presentItemExpItem0102"},
    {0, 2, 1, 2, "presentItemExpItem02"},   {0, 3, 1, 3, "presentItemExpItem03"},
};
} // namespace

// An id outside 0 to kPlaces - 1 gives null. __drawRewards checks for that, while __grant and
// onCover count on ids taken from _table.
const DailyBonusDialog::Reward* DailyBonusDialog::reward(int id)
{
    if (id < 0 || id >= kPlaces)
        return nullptr;
    return &kRewards[id];
}

DailyBonusDialog* DailyBonusDialog::create()
{
    auto* dialog = new DailyBonusDialog;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

DailyBonusDialog::~DailyBonusDialog()
{
    // Counterpart of the load in onEnter; both have to name the same sheet.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
}

bool DailyBonusDialog::init()
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (!PopupBase::init(kPriority, win.width, win.height, false))
        return false;
    // The day is fixed when the card is made, so a card left open into the next day still marks
    // the day it was made for.
    _bonusDay = common::DataManager::getInstance()->getDailyBonusDay();
    return true;
}

const DailyBonusDialog::Table& DailyBonusDialog::layoutTable()
{
    static const Table table = Table()
                                   .member("dialogBase", &DailyBonusDialog::_dialogBase)
                                   .member("scratchs", &DailyBonusDialog::_scratchs)
                                   .member("itemSprites", &DailyBonusDialog::_itemSprites)
                                   .member("covers", &DailyBonusDialog::_covers)
                                   .control("onCover", &DailyBonusDialog::onCover);
    return table;
}

// Swaps each place with a drawn one, which only rearranges the table, so no id is lost or doubled.
// The same seed and starting order give the same result; the first five draws are thrown away.
void DailyBonusDialog::shuffle(long seed)
{
    engine::Random::srand48(seed);
    for (int i = 0; i < 5; ++i)
        engine::Random::lrand48();
    for (int i = 0; i < kPlaces; ++i) {
        // lrand48 gives 0 to 2147483647, scaled here to a place. With six places, a draw of
        // 1073741824 becomes 0.5 * 6 = 3.
        const float draw = static_cast<float>(engine::Random::lrand48()) * (1.0f / 2147483648.0f) * static_cast<float>(kPlaces);
        int j = static_cast<int>(draw);
        // The largest draws round up to 2147483648 as a float, which makes the product exactly
        // kPlaces, one past the last index.
        if (j > kPlaces - 1)
            j = kPlaces - 1;
        std::swap(_table[static_cast<std::size_t>(i)], _table[static_cast<std::size_t>(j)]);
    }
}

void DailyBonusDialog::onEnter()
{
    PopupBase::onEnter();
    auto* data = common::DataManager::getInstance();
    // Runs at each entry of the card, before the total is read back for the label; a total of 3 is
    // sent as "3_day".
    data->setTotalAppLaunch();
    char label[32];
    std::snprintf(label, sizeof label, "%d_day", data->getTotalAppLaunch());
    Ext::GoogleAnalytics::trackEvent("AppLaunch", "Total", label, 0);

    // The order matters: the pictures need the sheet, and drawing before the shuffle would show
    // rewards other than those granted.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet, "ccbResources/Scratch/Scratch.png");
    shuffle(static_cast<long>(common::CommFunc::getNowTime()));
    __drawRewards();
    if (_dialogBase)
        common::CommFunc::setCascadeOpacity(_dialogBase.get());
}

void DailyBonusDialog::__drawRewards()
{
    if (!_itemSprites)
        return;
    const auto& pictures = _itemSprites->getChildren();
    // Stops at the shorter of the two lists, so surplus pictures in the layout stay as they are.
    for (std::size_t place = 0; place < pictures.size() && place < _table.size(); ++place) {
        const Reward* r = reward(_table[place]);
        auto* picture = dynamic_cast<engine::Sprite*>(pictures[place]);
        if (!r || !picture)
            continue;
        char name[32];
        // Picture number 2 with amount 1 gives "login_item2.png" and then "login_1.png". The
        // buffer is shared, so the first name has to be used before the second is written.
        std::snprintf(name, sizeof name, "login_item%d.png", r->pictureNumber);
        common::CommFunc::changeImage(picture, name, true);
        std::snprintf(name, sizeof name, "login_%d.png", r->amount);
        // Every sprite directly under the picture is treated as its amount, and is hidden when the
        // amount is 0.
        for (engine::Node* child : picture->getChildren()) {
            auto* amount = dynamic_cast<engine::Sprite*>(child);
            if (!amount)
                continue;
            if (r->amount == 0)
                amount->setVisible(false);
            else
                common::CommFunc::changeImage(amount, name, true);
        }
    }
}

void DailyBonusDialog::onEnterTransitionDidFinish()
{
    PopupBase::onEnterTransitionDidFinish();
    common::Sounds::playSE("Sounds/login.mp3");
    DialogFrame::prepare(_dialogBase.get(), kStartScale, false);
    DialogFrame::popIn(_dialogBase.get());
}

void DailyBonusDialog::touchBegan(bool)
{
    engine::log("DailyBonusDialog::touchBegan");
}

void DailyBonusDialog::touchEnded(bool)
{
    // Touches do nothing until a cover was scratched and the fades are over. The parent check
    // keeps a card that is already detached from hiding again.
    if (!_mayScratch && _mayClose && getParent())
        hide();
}

void DailyBonusDialog::onCover(engine::Ref* sender, unsigned)
{
    if (!_mayScratch)
        return;
    auto* cover = dynamic_cast<engine::Node*>(sender);
    const int place = cover ? cover->getTag() : -1;
    // Checked before _mayScratch is cleared, so a cover with a bad tag does not use up the one
    // scratch.
    if (place < 0 || place >= kPlaces) {
        engine::log("DailyBonusDialog::onCover: cover tag %d is no place", place);
        return;
    }
    // Cleared before anything else happens, so pressing another cover during the fades grants
    // nothing more.
    _mayScratch = false;
    const int id = _table[static_cast<std::size_t>(place)];
    // The grant comes before the animation, so it does not depend on the fades running to their
    // end.
    __grant(id);
    common::Sounds::playSE("Sounds/login_item.mp3");

    // The actions run on nodes of this card, so they go with it.
    cover->runAction(engine::Sequence::create(engine::FadeTo::create(kCoverFadeSeconds, 0), engine::CallFunc::create([this]() {
        if (!_covers) {
            _mayClose = true;
            return;
        }
        _covers->runAction(engine::Sequence::create(engine::FadeTo::create(kCoversFadeSeconds, 0),
                                                    engine::CallFunc::create([this]() { _mayClose = true; })));
    })));
    Ext::GoogleAnalytics::trackEvent("DailyBonus", "PresentItem", reward(id)->label, 0);
}

bool DailyBonusDialog::__grant(int id)
{
    const Reward* r = reward(id);
    auto* data = common::DataManager::getInstance();
    // The day is marked first; a reward that is then not stored takes the mark back, so the
    // card comes again rather than the day's bonus being lost.
    if (!data->setGrantDailyBonus(_bonusDay, true)) {
        engine::log("DailyBonusDialog: the bonus of %s was not stored; nothing granted", _bonusDay.c_str());
        return false;
    }
    bool stored = true;
    if (r->points > 0)
        stored = common::PointManager::setAddPoint(r->points);
    if (r->staminaItems > 0)
        stored = data->addItemStaminaAppear(r->staminaItems) && stored;
    if (!stored) {
        engine::log("DailyBonusDialog: the reward %s was not stored; the card comes again", r->label);
        data->setGrantDailyBonus(_bonusDay, false);
    }
    return stored;
}

} // namespace Dialog
