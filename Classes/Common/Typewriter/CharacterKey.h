#pragma once

#include "Common/Typewriter/TypewriterTypes.h"

#include <string>

namespace Typewriter {

// One character of a script line to show: its slot, number, art and actions.
struct characterKey {
    characterKey(bool mainFlag_, bool visibleFlag_, int position_, int characterType_, std::string illustTimeline_,
                 std::string body_, bool bodyFlag_, std::string me_, bool meFlag_, std::string mayu_, bool mayuFlag_,
                 std::string kuchi_, bool kuchiFlag_, bool etc01_, bool etc02_, bool etc03_, int actionStartType_,
                 int actionEndType_)
        : position(position_), characterType(characterType_), illustTimeline(std::move(illustTimeline_)),
          body(std::move(body_)), me(std::move(me_)), mayu(std::move(mayu_)), kuchi(std::move(kuchi_)),
          mainFlag(mainFlag_), visibleFlag(visibleFlag_), bodyFlag(bodyFlag_), meFlag(meFlag_), mayuFlag(mayuFlag_),
          kuchiFlag(kuchiFlag_), etc01(etc01_), etc02(etc02_), etc03(etc03_), actionStartType(actionStartType_),
          actionEndType(actionEndType_)
    {
    }

    int position;      // a positionTypeTag
    int characterType; // 1 to 8 the characters, 99 the extra, others the generic figure
    std::string illustTimeline;
    std::string body;
    std::string me;
    std::string mayu;
    std::string kuchi;
    bool mainFlag;
    bool visibleFlag;
    bool bodyFlag;
    bool meFlag;
    bool mayuFlag;
    bool kuchiFlag;
    bool etc01;
    bool etc02;
    bool etc03;
    int actionStartType; // an actionTypeTag
    int actionEndType;   // an actionTypeTag
};

} // namespace Typewriter
