#pragma once

#include "engine/base/Ref.h"
#include "engine/base/VariantValue.h"
#include "engine/layout/LayoutValue.h"
#include "engine/layout/SelectorResolver.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationManagerDelegate;
class Node;

// The named timelines of one layout document. A timeline has a duration, keyframes per node
// and property, a callback track and a sound track, and may name the timeline that follows
// it. One timeline runs at a time; running another replaces it, and properties that the new
// one does not animate go back to the values the layout gave them. The manager advances on
// the main scheduler once a frame while its root node runs (it pauses with the node, and a
// root removed with cleanup stops it); values are exact for the time stepped.
// The manager does not retain its root node or the animated nodes (they belong to the tree);
// run timelines only while the tree lives. Main thread.
class AnimationManager : public Ref {
public:
    enum class Property { Position, Scale, Rotation, Opacity, Color, Visible, SpriteFrame };

    // Easing of the segment that starts at a keyframe. Instant holds the value until the next
    // keyframe. Rated easings take `rate` (default 2).
    enum class Easing {
        Instant, Linear,
        EaseIn, EaseOut, EaseInOut,
        SineIn, SineOut, SineInOut,
        CubicIn, CubicOut, CubicInOut,
        BackIn, BackOut, BackInOut,
        BounceIn, BounceOut, BounceInOut,
        ElasticIn, ElasticOut, ElasticInOut,
    };

    // A keyframe of a node property. Values: position as LayoutValue::toPositionSpec reads it
    // (an [x, y] counts from the corner and in the units of the node's own position), scale
    // as LayoutValue::toScale, rotation in degrees clockwise, opacity 0 to 255, colour as
    // LayoutValue::toColor3B, visible a bool, sprite frame a frame name.
    struct Keyframe {
        float time = 0;
        VariantValue value;
        Easing easing = Easing::Linear;
        float rate = 2.0f;
    };

    // Handlers are resolved by the reader; a keyframe without a callback is skipped.
    // `target` is "docRoot" or "owner", as the layout file names it.
    struct CallbackKeyframe {
        float time = 0;
        std::string handlerName;
        std::string target = "docRoot";
        CallFuncCallback callback;
    };

    // Played as an effect through the AudioEngine.
    struct SoundKeyframe {
        float time = 0;
        std::string file;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
    };

    struct Sequence {
        std::string name;
        float duration = 0;
        // Started when this one ends; empty for none.
        std::string nextSequenceName;
        std::vector<CallbackKeyframe> callbacks;
        std::vector<SoundKeyframe> sounds;
    };

    // An empty, autoreleased manager.
    static AnimationManager* create();
    // The manager a layout read left on its document root (kept as the root's user object),
    // or null.
    static AnimationManager* getFromNode(Node* documentRoot);

    // Starts the named timeline from its beginning, replacing the running one. An unknown name
    // logs one line and changes nothing.
    void runAnimationsForSequenceNamed(const std::string& name);
    // The same, first moving every animated property in `tweenDuration` seconds from where it
    // is to where the timeline starts; the timeline (callbacks and end included) then runs
    // `tweenDuration` seconds late.
    void runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tweenDuration);
    // The running timeline's name; empty when none runs.
    const std::string& getRunningSequenceName() const;
    // Seconds since the running timeline started (tween included); 0 when none runs.
    float getElapsedTime() const;
    // The name of the last timeline that played to its end; empty before any.
    const std::string& getLastCompletedSequenceName() const;

    bool hasSequenceNamed(const std::string& name) const;
    std::vector<std::string> getSequenceNames() const;
    // Seconds; -1 for an unknown name.
    float getSequenceDuration(const std::string& name) const;
    // The timeline that starts when the named one ends; empty for none or an unknown name.
    std::string getNextSequenceName(const std::string& name) const;
    // The timeline the layout starts on load ("Default Timeline" in most layouts); empty for none.
    const std::string& getAutoPlaySequenceName() const;
    void setAutoPlaySequenceName(const std::string& name);

    // Not retained; null for none.
    void setDelegate(AnimationManagerDelegate* delegate);
    AnimationManagerDelegate* getDelegate() const;

    // The document root: the scheduler target and the node callbacks receive. Not retained.
    void setRootNode(Node* root);
    Node* getRootNode() const;
    // The document root is being destroyed (its destructor calls this): stops the running
    // timeline and forgets the root, the animated nodes, the timelines with their callbacks and
    // the delegate. A manager kept beyond its document then plays nothing (unknown names).
    void releaseDocument();

    // Building (the reader). A sequence added again under the same name replaces the old one.
    void addSequence(Sequence sequence);
    // Keyframes of one node property in one timeline, sorted by time here. False (nothing
    // added) when a value has the wrong form for the property.
    bool addKeyframes(Node* node, const std::string& sequenceName, Property property,
                      std::vector<Keyframe> keyframes);
    // The value a property returns to when a timeline does not animate it; taken from the
    // node when it is first animated unless set here.
    void setBaseValue(Node* node, Property property, const VariantValue& value);
    // Takes the node's current values as those its animated properties return to (the
    // reader calls it when a sub-layout's root gets the properties of its file entry).
    void captureBaseValues(Node* node);
    // How [x, y] position keyframes of the node are measured (its own position's corner and units).
    void setPositionSpec(Node* node, const LayoutValue::PositionSpec& spec);
    // Sets every callback keyframe's handler to what `resolve` gives for it (empty leaves it
    // unbound).
    void resolveCallbacks(const std::function<CallFuncCallback(const CallbackKeyframe&)>& resolve);

    // Advances the running timeline by dt seconds; the main scheduler calls it.
    void update(float dt);

    static bool propertyFromName(const std::string& name, Property& out);
    static bool easingFromName(const std::string& name, Easing& out);
    // Eased progress (0 to 1 in, the eased value out; back and elastic overshoot).
    static float ease(Easing easing, float rate, float t);

protected:
    AnimationManager();
    ~AnimationManager() override;

private:
    void applyState();
    void advance(int hops);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
