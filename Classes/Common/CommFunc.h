#pragma once

#include "engine/base/Types.h"
#include "engine/base/VariantValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
class ParticleSmoke;
class Sprite;
} // namespace engine

namespace common {

// Small helpers of the whole game: layout heights, the table key test, local clock arithmetic,
// text replacement, random helpers, the store link and the two callbacks of the Java activity.
//
// Static functions, no state. Times are whole Unix seconds from the engine clock; clock texts
// are local time. The time, text and random helpers may run on any thread; the label, picture
// and node helpers, and the file readers, belong to the main thread. The two callbacks run on
// the thread the activity calls them on.
class CommFunc {
public:
    CommFunc() = delete;

    // ---- Layout and tables ----

    // Height (design points) kept free above screen content: always 0.
    static float getHeaderSpace();
    // Height kept free at the bottom for the banner: 50 when the window's width / height is
    // above 0.74, else 100. The no-argument form measures the running window (640 x 1136
    // when there is none).
    static float getFooterSpace();
    static float getFooterSpace(const engine::Size& windowSize);
    static bool mapKeyExists(const engine::VariantMap& map, const char* key);

    // ---- Time ----

    static std::int64_t getNowTime();
    // t - now: negative when t is past.
    static std::int64_t getNotificationTime(std::int64_t unixTime);
    // now + seconds; logs the label with the present and the target clock time.
    static std::int64_t setNoticeTime(std::int64_t seconds, const char* label);
    // Seconds from now to the next hour:00:00 (hour 0-23); a full day at exactly that time.
    static std::int64_t getHourTime(int hour);
    // The pattern ("%02d:%02d") printed with the local hour and minute of the time (at most
    // 99 bytes), as a string value.
    static engine::VariantValue getTimeHM(const char* pattern, std::int64_t unixTime);
    // The pattern printed with today's local year, month (1-12) and day, as a string value.
    static engine::VariantValue getNowTimeYMD(const char* pattern);

    // ---- Labels, pictures and nodes ----

    // An autoreleased bitmap-font label, left aligned, scaled size / 40; null when the font
    // cannot be read.
    static engine::Label* createWithFont(const std::string& text, const std::string& fontFile, int size);
    // Gives the sprite the picture (a sprite frame of the frame cache, or a texture file) and
    // shows it. An empty name, or a picture that cannot be found, leaves the sprite as it was.
    static void changeImage(engine::Sprite* sprite, const std::string& name, bool fromFrameCache);
    // Opacity cascading on for the node and every descendant.
    static void setCascadeOpacity(engine::Node* node);
    // A new engine smoke emitter, running, in the game's form: white puffs that move with the
    // emitter, at scale 2 and a speed of 40 points per second. Autoreleased; null (one log
    // line) when it cannot be made.
    static engine::ParticleSmoke* getParticleSmoke();
    // Gives each child of the node (control buttons) the icon of a random app of "apps.plist"
    // not in `taken`, as its normal and highlighted background ("icons/%02d.png"), and the
    // app's number as its tag; each number is used once. Children left when no free app
    // remains keep what they have (one log line).
    static void setRandomApp(engine::Node* node, int taken);
    static void setRandomApp(engine::Node* node, std::vector<int> taken);

    // ---- Text ----

    // Replaces every occurrence of search in text; replaced text is not searched again. An
    // empty search changes nothing.
    static void strReplace(std::string& text, const std::string& search, const std::string& replacement);
    // The promotional share text (the argument is not used).
    static engine::VariantValue getShareText(const char* unused);

    // ---- Random helpers ----

    // True when a draw of 0-99 is below percent; logs the draw.
    static bool execProbability(int percent);
    // [0, 1) from the low 23 bits of the next 48-bit draw.
    static float getRandomDecimalFraction();
    // a + 1 while a < b, else c.
    static int getNextNumber(int a, int b, int c);
    // One step forward or back, wrapping to c above b and to b below c.
    static int getNextNumber(int a, int b, int c, bool forward);
    // a + b stopped at the int limits instead of wrapping (stored counts and counters).
    static int addClamped(int a, long long b);

    // ---- Links, sharing and native ads ----

    // Opens the app's details page in the app store.
    static void reviewJump();
    // Store address of app n of "apps.plist"; the maker's developer page when it is absent.
    static engine::VariantValue getAppUrl(int appNo);
    // The player came back from the share sheet: one share more.
    static void postShareCallBack();
    // Hands the native ad (only its non-empty texts: "linkUrl", "imgUrl", "title", "text") to
    // the game manager.
    static void postAndroidNativeCallBack(const std::string& linkUrl, const std::string& imgUrl,
                                          const std::string& title, const std::string& text);
};

} // namespace common
