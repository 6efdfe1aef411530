#pragma once

#include "Common/CallBackHandler.h"
#include "Common/PopupBase.h"
#include "Common/Typewriter/CharacterKey.h"

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/base/VariantValue.h"

#include <string>
#include <vector>

namespace engine {
class LayerColor;
class Sprite;
}

namespace Still {
class StillSprite;
}

namespace Typewriter {

class CCBTypewriter;
class TypewriterNode;

// The scenario player: a modal popup that plays one script of numbered lines (a character's
// date story or after-story) over the screen that opened it, with typed text, a name plate,
// figures in three slots, stills, backgrounds, filters, fades and sound cues, and reports its
// end once through the popup's close handler, after the screen has faded to the script's end
// colour.
//
// A tap on the text area completes the line being typed or goes on to the next line; any
// other tap hides or brings back the text box; the skip button closes at once in every state.
// Taps are taken only while a line is typing or typed: not while the scene opens, a timeline
// the line waits for runs, a fade covers the screen or the figures enter and leave.
//
// A malformed script never stops the scene: a script without line "1" (or no layout) closes
// as soon as it is shown; the lines stop at the first missing number; a line without text
// types nothing and ends; a figure whose dictionary lacks a required key, or whose art is not
// in the art table, is left out; a missing picture or frame leaves its sprite as it was; a
// timeline the layout does not have, or whose end it does not report, counts as ended after
// its length; waits are cut to 0 to 60 seconds; a missing end colour is black.
// Every wait is an action on the player or its nodes, so removing the player ends them.
// Main thread.
class TypewriterLayer : public common::PopupBase {
public:
    // What the player is doing.
    enum class Phase { Opening, Playing, ClosingStill, Closing, Closed };

    // Tags of the player's own waits.
    static constexpr int kTypewriterTag = 500;
    static constexpr int kFadeLayerTag = 12345;
    static constexpr int kAdvanceActionTag = 300;
    static constexpr int kStartActionTag = 301;
    static constexpr int kEndActionTag = 302;
    static constexpr int kTimelineActionTag = 303;
    static constexpr int kCloseStillActionTag = 304;
    static constexpr int kFadeActionTag = 305;
    static constexpr int kBoxActionTag = 306;
    static constexpr float kLongestWait = 60;

    // owner: the opening screen (not retained; target of the load handlers); both maps are
    // copied. Logs "TypewriterLayer::create 1". Autoreleased; null when the popup cannot be made.
    static TypewriterLayer* create(engine::Ref* owner, const engine::VariantMap& artTable,
                                   const engine::VariantMap& script, bool dim);
    // Keeps the maps, sends ("Talk", memo, "") when the script has a "memo", then init.
    bool initAsTypewriterLayer(engine::Ref* owner, const engine::VariantMap& artTable,
                               const engine::VariantMap& script, bool dim);
    using common::PopupBase::init;
    bool init(engine::Ref* owner, bool dim);

    // Stops the music and every effect, then reports the end (the close handler) and goes.
    // Only the first call does anything.
    void hide() override;
    // The scene starts when the popup has come on screen (once).
    void show() override;
    // A tap outside the menu items: the text box goes or comes back, unless a timeline runs or
    // the box is moving.
    void touchBegan(bool began) override;

    // The owner's handlers (empty by default, then skipped). The all-load-end handler gets
    // the player tagged with the result value (0) just before it hides.
    void setTextLoadStartHandler(const CallBackHandler& handler) { _handlerLoadStart = handler; }
    void setTextLoadEndHandler(const CallBackHandler& handler) { _handlerLoadEnd = handler; }
    void setTextAllLoadEndHandler(const CallBackHandler& handler) { _handlerAllLoadEnd = handler; }
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }

    // ---- State (tests and the screen) ----
    Phase getPhase() const { return _phase; }
    int getLineCount() const { return _lineEnd; }
    // The number of the line being applied (0 before the first).
    int getLineNumber() const { return _lineCnt; }
    bool isTouchEnabled() const { return _touchEnabled; }
    bool isBusy() const { return _busy; }
    bool isTextBoxHidden() const { return _boxHidden; }
    float getTextBoxHome() const { return _boxHome; }
    int getAnimeType() const { return _animeType; }
    bool isWaitingForTimeline() const { return _waitLine; }
    int getSlotTag(int position) const;
    int getSlotStartAction(int position) const;
    int getSlotEndAction(int position) const;
    const std::vector<int>& getVoiceTags() const { return _voiceTags; }
    CCBTypewriter* getLayout() const { return _layout.get(); }
    TypewriterNode* getTypewriter() const { return _typewriter.get(); }
    Still::StillSprite* getStill() const { return _still.get(); }
    engine::LayerColor* getFadeLayer() const { return _fadeLayer; }
    engine::LayerColor* getDimLayer() const { return _dimLayer; }
    engine::Sprite* getGlyph() const { return _glyph; }
    const engine::VariantMap& getScript() const { return _script; }

    // The timeline of a type ("Default Timeline" outside 1 to 14).
    static const char* timelineName(int type);

    // ---- Steps of the flow ----
    void __show();
    void __layerAnimeEnd();
    void __textAllSkip(engine::Ref* sender);
    void __addTypewriter();
    void __startAnimation();
    void __textLoad(engine::Ref* sender);
    void __textClose();
    void __textCloseCallbacks();
    // Typed text and text box.
    void __textStartAction();
    void __textStartActionEnd();
    void __textLoadStart(engine::Ref* node);
    void __textEndAction(engine::Ref* node);
    void __textLoadEnd();
    void __textBoxAnime();
    // Layout, timelines and pictures.
    void __playViewAnime(int type);
    bool __setBackground(const engine::VariantMap& line);
    bool __setFilter(const engine::VariantMap& line);
    bool __setPlayViewAnime(const engine::VariantMap& line);
    void __setImageItem(engine::Sprite* sprite, const std::string& path);
    // Stills.
    bool __setStill(const engine::VariantMap& map);
    // Sound cues.
    void __setTiming(int timing);
    void __setBgm(const engine::VariantMap& bgm, int timing);
    void __setSe(const engine::VariantMap& se, int timing);
    void __setVoice(const engine::VariantMap& voice, int timing);
    // Characters.
    void __setCharacter(const engine::VariantMap& line);
    void __setCharacter(bool mainFlag, const engine::VariantMap& dictionary);
    void __creatCharacter(const characterKey& key);
    engine::RefPtr<engine::Action> __runCharacterActionType(engine::Node* character, int characterType, int actionType,
                                                            int position);
    void __setCharacterAction(int position, int actionType, int characterType);
    void __stopCharacterAction(int position, int characterType);

protected:
    TypewriterLayer() = default;
    ~TypewriterLayer() override;

private:
    struct Slot {
        int tag = 0;
        int startAction = 0;
        int endAction = 0;
        engine::RefPtr<engine::Action> running;
    };

    const engine::VariantMap& __line(int number) const;
    engine::Node* __slotNode(int position) const;
    Slot* __slot(int position);
    const Slot* __slot(int position) const;
    void __clearSlots();
    void __finishScript();
    void __after(float seconds, int tag, void (TypewriterLayer::*step)());

    engine::Ref* _owner = nullptr;
    CallBackHandler _handlerLoadStart;
    CallBackHandler _handlerLoadEnd;
    CallBackHandler _handlerAllLoadEnd;
    engine::VariantMap _script;
    engine::VariantMap _artTable;
    engine::LayerColor* _dimLayer = nullptr;
    engine::LayerColor* _fadeLayer = nullptr;
    engine::RefPtr<CCBTypewriter> _layout;
    engine::Sprite* _glyph = nullptr;
    engine::RefPtr<TypewriterNode> _typewriter;
    engine::RefPtr<Still::StillSprite> _still;
    bool _stillMade = false;

    Phase _phase = Phase::Opening;
    bool _shown = false;
    bool _hidden = false;
    int _lineCnt = 0;
    int _lineEnd = 0;
    int _result = 0;
    bool _longFade = false;
    bool _shortFade = false;
    bool _touchEnabled = true;
    bool _busy = true;
    bool _boxMoving = false;
    bool _boxHidden = false;
    float _boxHome = 0;
    int _animeType = 0;
    bool _waitLine = false;
    std::vector<int> _voiceTags;
    // Left, right, centre (the position numbers).
    Slot _slots[3];
};

} // namespace Typewriter
