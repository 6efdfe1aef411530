/*
 * Checks that the player closes once, whatever it is doing or whatever script it was given. One
 * parameterised test presses skip at a chosen moment of a fixed script. The other plays scripts
 * built by a seeded generator, whose values are sometimes missing or of the wrong type, under
 * random taps. Both read the counters of the fixture's Host, which open() connects to the player.
 */
#include "ScenarioTest.h"

#include <random>

namespace {

using namespace scenariotest;

struct SkipCase {
    const char* name;
    double at; // seconds after opening
};

class SkipEverywhere : public ScenarioTest, public ::testing::WithParamInterface<SkipCase> {};

// The skip button closes in every state, once, with one call of each handler.
TEST_P(SkipEverywhere, ClosesOnceWithOneHandlerCall)
{
    // The 3 s delay keeps the closing still in progress at 10.5 s, since the taps before that
    // moment come at 9.0 and 10.0 s.
    VariantMap closing{{"stillImage", VariantMap{{"visible", false}}}, {"delayTime", 3.0}};
    open(script({line("一二三四五六七八", VariantMap{{"fadeFlag", true}, {"character", figure(2, 1, 1)}}),
                 line("二", VariantMap{{"playViewAnime", VariantMap{{"id", 6}, {"callback", true}}},
                                       {"closeStillImage", closing}})},
                1),
         true);
    // Opening 0.8 s, line 1 entrance from 1.3 s, typing from 2.15 s; the tap at 3.6 s starts
    // the long fade, line 2 is applied under the black at 6.6 s and waits for its timeline.
    double t = 0;
    // Runs up to a moment counted from the opening. A moment already passed runs nothing and
    // leaves t alone, so the clock cannot go back.
    auto until = [&](double when) {
        if (when > t)
            run(when - t);
        t = std::max(t, when);
    };
    // Makes just the taps due before the skip: none for a skip at 2.5 s, the one at 3.6 s for 4.5
    // or 7.0 s, and all three for 10.5 s.
    for (double tap : {3.6, 9.0, 10.0}) {
        if (tap >= GetParam().at)
            break;
        until(tap);
        tapText();
    }
    until(GetParam().at);
    tapSkip();
    // This tap and the one a second later reach a player that is already closing, and must not add
    // to the counters.
    tapSkip();
    run(1.0);
    tapSkip();
    EXPECT_EQ(player->getPhase(), TypewriterLayer::Phase::Closing);
    // The player is still there 1.0 s after the skip and gone at 2.1 s.
    run(1.1);
    EXPECT_FALSE(onScreen());
    run(5);
    EXPECT_EQ(host->closes, 1);
    EXPECT_EQ(host->allLoadEnds, 1);
    // The host starts with -1, so 0 proves that the handler was called with a node.
    EXPECT_EQ(host->resultTag, 0);
}

// Typed is at 3.4 s because eight glyphs typed from 2.15 s end at 2.15 + 0.1 + 7 x 0.15 = 3.3 s,
// ahead of the tap at 3.6 s. The names become part of the test names, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(States, SkipEverywhere,
                         ::testing::Values(SkipCase{"Opening", 0.3}, SkipCase{"Entrance", 1.6}, SkipCase{"Typing", 2.5},
                                           SkipCase{"Typed", 3.4}, SkipCase{"LongFade", 4.5},
                                           SkipCase{"WaitingForATimeline", 7.0}, SkipCase{"ClosingStill", 10.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Malformed and random scripts ----

class Fuzz {
public:
    // The seed decides the script and the taps after it, so the seed in a failure's trace is
    // enough to replay that run with the same standard library.
    explicit Fuzz(unsigned seed) : _rng(seed) {}
    // Gives 0 to n - 1; n must be at least 1, or the distribution's range is invalid.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_rng); }
    bool chance(int percent) { return pick(100) < percent; }
    // A value of any kind, often the wrong one.
    VariantValue junk()
    {
        switch (pick(6)) {
        case 0: return VariantValue();
        case 1: return pick(40) - 5;
        case 2: return float(pick(1000)) / 100.0f - 1;
        case 3: return std::string(chance(50) ? "" : "ccbResources/none.png");
        case 4: return VariantVector{pick(3)};
        default: return VariantMap{{"r", pick(300)}};
        }
    }
    // Both bounds are included: number(0, 14) picks from 14 - 0 + 1 = 15 values. One time in ten
    // it is junk instead.
    VariantValue number(int lo, int hi) { return chance(90) ? VariantValue(lo + pick(hi - lo + 1)) : junk(); }
    VariantValue seconds() { return chance(90) ? VariantValue(float(pick(30)) / 10.0f) : junk(); }
    VariantValue color() { return chance(85) ? VariantValue(rgb(pick(256), pick(256), pick(256))) : junk(); }
    VariantValue figureOf()
    {
        VariantMap f;
        for (const char* key : {"position", "characterType", "visibleFlag", "actionStartType", "actionEndType"})
            if (chance(93))
                f[key] = std::string(key) == "characterType"
                             ? number(0, 9)
                             : std::string(key) == "visibleFlag" ? VariantValue(chance(80)) : number(0, 14);
        if (chance(40))
            f["illustType"] = std::string(chance(80) ? "Smile" : "Nope");
        if (chance(15))
            f["charaAnimeTimeline"] = std::string(chance(50) ? "shakeTimeline" : "noSuchTimeline");
        return chance(92) ? VariantValue(f) : junk();
    }
    VariantValue still()
    {
        VariantMap s;
        if (chance(60)) s["stillCharaTag"] = number(0, 9);
        if (chance(40)) s["make"] = true;
        if (chance(50)) s["visible"] = chance(50);
        if (chance(50)) s["textBox"] = true;
        if (chance(20)) s["fadeColor"] = color();
        if (chance(30)) s["change"] = seconds();
        if (chance(30)) s["delayTime"] = seconds();
        return s;
    }
    VariantValue sound()
    {
        VariantMap s;
        const char* timings[] = {"1", "3", "4", "5", "7", "9"};
        if (chance(50)) s["bgm"] = VariantMap{{timings[pick(6)], chance(70) ? VariantValue(VariantMap{{"path", "Sounds/bgm_date.mp3"}}) : junk()}};
        if (chance(50)) s["se"] = VariantMap{{timings[pick(6)], VariantMap{{"path", chance(80) ? "Sounds/se_heart.mp3" : ""}}}};
        // The second entry is plain junk, so the player meets a good voice followed by a value of
        // any kind.
        if (chance(50))
            s["voice"] = VariantMap{{timings[pick(6)], VariantVector{VariantMap{{"path", "Sounds/voice/v01_01.mp3"}, {"time", seconds()}},
                                                                    junk()}}};
        return chance(90) ? VariantValue(s) : junk();
    }
    VariantMap lineOf()
    {
        VariantMap l;
        // These characters take three bytes each in UTF-8, so cutting at a multiple of three never
        // splits one. The result has zero to four characters, the fourth being a single ● and not
        // the whole placeholder.
        if (chance(95)) l["serif"] = chance(90) ? VariantValue(std::string("一句话●●●").substr(0, 3 * pick(5))) : junk();
        if (chance(20)) l["fadeFlag"] = true;
        if (chance(20)) l["fadeShortFlag"] = true;
        if (chance(30)) l["nameFlag"] = true;
        if (chance(10)) l["nameNoneFlag"] = true;
        if (chance(60)) l["character"] = figureOf();
        if (chance(30)) l["partner01"] = figureOf();
        if (chance(15)) l["partner02"] = figureOf();
        if (chance(20)) l["bgImage"] = chance(80) ? VariantValue(VariantMap{{"visible", chance(50)}, {"path", std::string("ccbResources/TextBox/bg/bg_sea.png")}}) : junk();
        if (chance(20)) l["filterImage"] = VariantMap{{"visible", chance(50)}};
        if (chance(30)) {
            VariantMap a;
            if (chance(90)) a["id"] = number(-1, 16);
            if (chance(60)) a["callback"] = true;
            l["playViewAnime"] = a;
        }
        if (chance(30)) l["stillImage"] = still();
        if (chance(40)) l["sound"] = sound();
        if (chance(30)) l["closeStillImage"] = VariantMap{{"stillImage", still()}, {"delayTime", seconds()}};
        return l;
    }
    VariantMap scriptOf()
    {
        VariantMap s;
        if (chance(90)) s["startViewAnime"] = number(-1, 16);
        if (chance(90)) s["startFadeColor"] = color();
        if (chance(90)) s["startBgImage"] = chance(90) ? VariantValue("ccbResources/TextBox/bg/bg_gym.png") : junk();
        if (chance(90)) s["startFilterImage"] = chance(90) ? VariantValue("ccbResources/TextBox/filter/filter_none.png") : junk();
        if (chance(90)) s["endFadeColor"] = color();
        if (chance(90)) {
            VariantMap lines;
            // Zero to six lines. A number left out below makes a gap, such as 1, 2, 4.
            const int n = pick(7);
            for (int i = 1; i <= n; ++i)
                if (chance(92))
                    lines[std::to_string(i)] = chance(95) ? VariantValue(lineOf()) : junk();
            s["serifDic"] = chance(95) ? VariantValue(lines) : junk();
        }
        if (chance(30)) s["memo"] = "fuzz";
        return s;
    }

private:
    std::mt19937 _rng;
};

// Random scripts, well-typed and not, played with random taps: the scene never crashes,
// always ends within a bounded time and reports the end once.
TEST_F(ScenarioTest, RandomScriptsAlwaysEndOnce)
{
    for (unsigned seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Fuzz fuzz(seed);
        // The host is shared by all the seeds, so its counter starts again for each.
        host->closes = 0;
        open(fuzz.scriptOf());
        double t = 0;
        // Every line takes at most its waits (60 s each at worst); taps come often.
        while (onScreen() && t < 900) {
            const double step = 0.1 * (1 + fuzz.pick(8));
            run(step);
            t += step;
            // Eight picks in ten tap the text, one taps the scene, and skip comes about once in a
            // hundred. The player may have left during run(), but the fixture's reference keeps it
            // alive for the tap.
            switch (fuzz.pick(10)) {
            case 0: tapScene(); break;
            case 1:
                if (fuzz.chance(10))
                    tapSkip();
                break;
            default: tapText();
            }
        }
        EXPECT_FALSE(onScreen());
        run(3);
        EXPECT_EQ(host->closes, 1);
        // Gives up this round's player and empties the container, so that the next seed starts
        // with neither.
        player = nullptr;
        container->removeAllChildren();
    }
}

} // namespace
