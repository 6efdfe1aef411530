/*
 * Gathers stateless helpers for screen spacing, clock arithmetic, pictures and labels, random
 * choices, text and store links. The time helpers work on whole seconds and split them into local
 * clock fields where a clock reading is needed, while the picture helpers look names up in the
 * engine's frame and texture caches. The random app icons and the app links both read
 * "apps.plist", and the two callbacks at the end pass their news on to DataManager and
 * GameManager.
 */
#include "Common/CommFunc.h"

#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/GameSettings.h"
#include "PlatformBridges/OpenUrl.h"
#include "engine/app/GLView.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSmoke.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Scale9Sprite.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace common {

namespace {

// Prints a caller's pattern (a constant of the game, never outside text) into at most 99 bytes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
std::string printPattern(const char* pattern, int a, int b)
{
    // The pattern may use up to two int conversions, in the order a, b: spare arguments are
    // ignored, but a third conversion would read one that was not passed.
    char buffer[100];
    std::snprintf(buffer, sizeof buffer, pattern ? pattern : "", a, b);
    return buffer;
}

std::string printPattern(const char* pattern, int a, int b, int c)
{
    char buffer[100];
    std::snprintf(buffer, sizeof buffer, pattern ? pattern : "", a, b, c);
    return buffer;
}
#pragma GCC diagnostic pop

std::string clockText(std::int64_t unixTime)
{
    const std::tm t = engine::Clock::current().localTime(unixTime);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return buffer;
}

} // namespace

// ---- Layout and tables ----

float CommFunc::getHeaderSpace()
{
    return 0.0f;
}

float CommFunc::getFooterSpace()
{
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    return getFooterSpace(view ? view->getFrameSize() : engine::Size(640, 1136));
}

float CommFunc::getFooterSpace(const engine::Size& windowSize)
{
    // The height test keeps the division away from zero. A 768 x 1024 window has the ratio 0.75
    // and gets 50; a zero height falls through to 100.
    if (windowSize.height > 0 && windowSize.width / windowSize.height > 0.74f)
        return 50.0f;
    return 100.0f;
}

bool CommFunc::mapKeyExists(const engine::VariantMap& map, const char* key)
{
    return key && map.find(key) != map.end();
}

// ---- Time ----

std::int64_t CommFunc::getNowTime()
{
    return engine::Clock::current().now();
}

std::int64_t CommFunc::getNotificationTime(std::int64_t unixTime)
{
    return unixTime - getNowTime();
}

std::int64_t CommFunc::setNoticeTime(std::int64_t seconds, const char* label)
{
    // now is read once, so the logged span and the returned target belong to the same moment.
    // Nothing is scheduled here; the caller gets the time to use.
    const std::int64_t now = getNowTime();
    const std::int64_t target = now + seconds;
    engine::log("setNoticeTime %s: now %s, at %s (+%lld s)", label ? label : "", clockText(now).c_str(),
                clockText(target).c_str(), static_cast<long long>(seconds));
    return target;
}

std::int64_t CommFunc::getHourTime(int hour)
{
    const std::tm t = engine::Clock::current().localTime(getNowTime());
    // Whole hours left after the current one ends; the rest of the current hour is added below. At
    // 10:20:30 with hour 9 this is 22, and 22 h + 39 min + 30 s = 81570 s. At exactly 9:00:00 it
    // is 23, and 23 h + 59 min + 60 s makes 86400.
    const int hours = t.tm_hour < hour ? hour - t.tm_hour - 1 : 23 + hour - t.tm_hour;
    return static_cast<std::int64_t>(hours) * 3600 + (59 - t.tm_min) * 60 + (60 - t.tm_sec);
}

engine::VariantValue CommFunc::getTimeHM(const char* pattern, std::int64_t unixTime)
{
    const std::tm t = engine::Clock::current().localTime(unixTime);
    return engine::VariantValue(printPattern(pattern, t.tm_hour, t.tm_min));
}

engine::VariantValue CommFunc::getNowTimeYMD(const char* pattern)
{
    const std::tm t = engine::Clock::current().localTime(getNowTime());
    // std::tm counts years from 1900 and months from 0, hence the two offsets.
    return engine::VariantValue(printPattern(pattern, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday));
}

// ---- Labels, pictures and nodes ----

engine::Label* CommFunc::createWithFont(const std::string& text, const std::string& fontFile, int size)
{
    engine::Label* label =
        engine::Label::createWithBMFont(fontFile, text, engine::TextHAlignment::LEFT, 0, engine::Vec2::ZERO);
    if (!label)
        return nullptr;
    // The scale, not the font, sets the size: with the font size of 40, a size of 30 gives 0.75.
    label->setScale(static_cast<float>(size) / static_cast<float>(GameSettings::kGameFontSize));
    return label;
}

void CommFunc::changeImage(engine::Sprite* sprite, const std::string& name, bool fromFrameCache)
{
    if (!sprite || name.empty())
        return;
    if (fromFrameCache) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!frame)
            return;
        sprite->setTexture(frame->getTexture());
        sprite->setTextureRect(frame->getRect());
        sprite->setSpriteFrame(frame);
    } else {
        engine::TextureCache* cache = engine::TextureCache::getInstance();
        engine::Texture2D* texture = cache->getTextureForKey(name);
        if (!texture)
            texture = cache->addImage(name);
        if (!texture)
            return;
        sprite->setTexture(texture);
        sprite->setTextureRect(engine::Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
                                            static_cast<float>(texture->getPixelsHigh())));
    }
    // Reached only when a picture was found, so a failed lookup does not reveal a hidden sprite.
    sprite->setVisible(true);
}

void CommFunc::setCascadeOpacity(engine::Node* node)
{
    if (!node)
        return;
    node->setCascadeOpacityEnabled(true);
    for (engine::Node* child : node->getChildren())
        setCascadeOpacity(child);
}

engine::ParticleSmoke* CommFunc::getParticleSmoke()
{
    engine::ParticleSmoke* smoke = engine::ParticleSmoke::create();
    if (!smoke) {
        engine::log("CommFunc::getParticleSmoke: no smoke emitter");
        return nullptr;
    }
    smoke->setPositionType(engine::ParticleSystemQuad::PositionType::GROUPED);
    // Colour components above 1 count as 1: the puffs stay white and opaque.
    smoke->setStartColor({255.0f, 255.0f, 255.0f, 255.0f});
    smoke->setEndColor({255.0f, 255.0f, 255.0f, 255.0f});
    smoke->setScale(2.0f);
    smoke->setSpeed(40.0f);
    return smoke;
}

void CommFunc::setRandomApp(engine::Node* node, int taken)
{
    setRandomApp(node, std::vector<int>{taken});
}

void CommFunc::setRandomApp(engine::Node* node, std::vector<int> taken)
{
    if (!node)
        return;
    // The apps are taken to be numbered 1 to N without gaps, so the entry count is also the
    // highest number.
    const int apps =
        static_cast<int>(engine::FileUtils::getInstance().getVariantMapFromFile("apps.plist").size());
    const auto isTaken = [&taken](int n) { return std::find(taken.begin(), taken.end(), n) != taken.end(); };
    // Counting by lookup, not by subtracting the list's size, keeps duplicates and unknown numbers
    // in taken from mattering: 10 apps with taken {3, 3, 12} leave 9 free.
    int free = 0;
    for (int n = 1; n <= apps; ++n)
        free += isTaken(n) ? 0 : 1;

    // The seed and every draw after it are one sequence: no other thread's draw falls into it.
    std::vector<int> picks;
    {
        engine::Random::Sequence sequence;
        // The seed is the current second, so calls within one second with the same list and child
        // count pick the same apps. The next five draws are dropped.
        engine::Random::srand48(static_cast<long>(getNowTime()));
        for (int i = 0; i < 5; ++i)
            engine::Random::lrand48();
        // free > 0 is what lets the draw loop below end: with no free number left, it would reject
        // for ever.
        for (std::size_t i = 0; i < node->getChildrenCount() && free > 0; ++i, --free) {
            // A draw of exactly 1.0 would name app N + 1, which does not exist: it is drawn again.
            int x = 0;
            do {
                const float u = static_cast<float>(engine::Random::lrand48()) * (1.0f / 2147483648.0f);
                // u runs from 0 to 1, so with 20 apps 0 gives 1 and 0.5 gives 11.
                x = static_cast<int>(static_cast<float>(apps) * u + 1.0f);
            } while (x > apps || isTaken(x));
            taken.push_back(x);
            picks.push_back(x);
        }
    }
    if (picks.size() < node->getChildrenCount())
        engine::log("CommFunc::setRandomApp: no free app left for %zu buttons", node->getChildrenCount());

    std::size_t i = 0;
    for (engine::Node* child : node->getChildren()) {
        if (i == picks.size())
            break;
        const int x = picks[i++];
        char frameName[32];
        std::snprintf(frameName, sizeof frameName, "icons/%02d.png", x);
        // Both sprites are made before either is used, so if one is missing the button keeps both
        // its old backgrounds.
        if (auto* button = dynamic_cast<engine::ControlButton*>(child)) {
            engine::Scale9Sprite* normal = engine::Scale9Sprite::createWithSpriteFrameName(frameName);
            engine::Scale9Sprite* highlighted = engine::Scale9Sprite::createWithSpriteFrameName(frameName);
            if (normal && highlighted) {
                button->setBackgroundSpriteForState(normal, engine::Control::State::NORMAL);
                button->setBackgroundSpriteForState(highlighted, engine::Control::State::HIGHLIGHTED);
            }
        }
        // Set even when the child is no button or its icon is missing, since the number has been
        // given to this child either way.
        child->setTag(x);
    }
}

// ---- Text ----

void CommFunc::strReplace(std::string& text, const std::string& search, const std::string& replacement)
{
    if (search.empty())
        return;
    std::string::size_type position = 0;
    while ((position = text.find(search, position)) != std::string::npos) {
        text.replace(position, search.size(), replacement);
        // Stepping over the inserted text is what ends the loop when the replacement contains the
        // search, as with "a" replaced by "aa".
        position += replacement.size();
    }
}

engine::VariantValue CommFunc::getShareText(const char*)
{
    std::string text = "他们在Lime上等你的回复。\n你的一句话，决定你们的结局。\n";
    text += "#Lime恋爱物语\n";
    text += std::string(GameSettings::kStoreDetailsUrl) + "?id=" + GameSettings::kPackageId;
    return engine::VariantValue(text);
}

// ---- Random helpers ----

bool CommFunc::execProbability(int percent)
{
    // The draw is 0 to 99, so a percent of 30 passes for 0 to 29, 0 never passes and 100 always
    // does.
    const int draw = static_cast<int>(engine::Random::arc4random() % 100);
    engine::log("execProbability: %d < %d", draw, percent);
    return draw < percent;
}

float CommFunc::getRandomDecimalFraction()
{
    // The exponent bits of 1.0f with 23 random mantissa bits form a float in [1, 2); taking 1 off
    // gives [0, 1). Mantissa 0x400000 makes 1.5, so the result is 0.5.
    const std::uint32_t bits = 0x3F800000u | (static_cast<std::uint32_t>(engine::Random::lrand48()) & 0x007FFFFFu);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value - 1.0f;
}

int CommFunc::getNextNumber(int a, int b, int c)
{
    return a < b ? a + 1 : c;
}

int CommFunc::getNextNumber(int a, int b, int c, bool forward)
{
    // A single step is taken before the wrap. In the range 1 to 5, forward from 5 gives 6 and
    // wraps to 1; back from 1 gives 0 and wraps to 5.
    const int next = forward ? a + 1 : a - 1;
    if (next > b)
        return c;
    if (next < c)
        return b;
    return next;
}

int CommFunc::addClamped(int a, long long b)
{
    constexpr long long lowest = std::numeric_limits<int>::min();
    constexpr long long highest = std::numeric_limits<int>::max();
    // b beyond the int range already saturates; clamping it first keeps the sum in range.
    const long long sum = static_cast<long long>(a) + std::clamp(b, lowest - highest, highest - lowest);
    return static_cast<int>(std::clamp(sum, lowest, highest));
}

// ---- Links, sharing and native ads ----

void CommFunc::reviewJump()
{
    const std::string url = std::string(GameSettings::kStoreDetailsUrl) + "?id=" + GameSettings::kPackageId;
    Ext::OpenUrl::show(url.c_str());
}

engine::VariantValue CommFunc::getAppUrl(int appNo)
{
    const engine::VariantMap apps = engine::FileUtils::getInstance().getVariantMapFromFile("apps.plist");
    char appKey[16];
    std::snprintf(appKey, sizeof appKey, "%03d", appNo);
    // An absent app and an app without an "android" entry both end at the developer page. Keys
    // have three digits: app 7 is "007".
    if (mapKeyExists(apps, appKey)) {
        const engine::VariantMap& app = apps.at(appKey).asVariantMap();
        if (mapKeyExists(app, "android"))
            return engine::VariantValue(app.at("android").asString());
    }
    return engine::VariantValue(GameSettings::kDeveloperPageUrl);
}

void CommFunc::postShareCallBack()
{
    engine::log("CommFunc::postShareCallBack");
    DataManager::getInstance()->setTotalSNSPosting();
}

void CommFunc::postAndroidNativeCallBack(const std::string& linkUrl, const std::string& imgUrl,
                                         const std::string& title, const std::string& text)
{
    engine::log("CommFunc::postAndroidNativeCallBack title[%s]", title.c_str());
    // Empty texts leave their key out, so whoever reads the record has to test for a key before
    // using it.
    engine::VariantMap record;
    if (!linkUrl.empty())
        record["linkUrl"] = linkUrl;
    if (!imgUrl.empty())
        record["imgUrl"] = imgUrl;
    if (!title.empty())
        record["title"] = title;
    if (!text.empty())
        record["text"] = text;
    GameManager::getInstance()->setAndroidNativeAdsData(record);
}

} // namespace common
