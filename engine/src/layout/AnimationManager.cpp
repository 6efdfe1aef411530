/*
 * Plays named timelines that animate properties of nodes and fire callbacks and sounds at set
 * times. Setup fills in sequences, keyframe tracks per node and a base value for each animated
 * property; starting a timeline then schedules an update that runs until the timeline ends without
 * a successor. Each update adds to the elapsed time, writes the state for that time to the nodes,
 * fires what has come due and, at the end, informs the delegate and moves on to the next timeline.
 * Handlers may start or stop timelines while this happens, so a generation counter tells the
 * update when its run has been replaced.
 */
#include "engine/layout/AnimationManager.h"

#include "engine/actions/Easing.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace engine {

namespace {

// Slack for rounding in summed frame times: a callback at 1.0 s still fires when the clock stands
// at 0.999995.
constexpr double kTimeEpsilon = 1e-5;
// Bounds the recursion when timelines chain within one update. Without it, a timeline of zero
// length that names itself as its successor would never return.
constexpr int kMaxChainHops = 64;

struct Value {
    Vec2 v;
    float f = 0;
    Color3B c;
    bool b = false;
    std::string s;
    // Position: measured by `spec` (its own), by the node's spec, or absolute points.
    bool hasSpec = false;
    bool absolute = false;
    LayoutValue::PositionSpec spec;
};

struct Key {
    double time = 0;
    Value value;
    AnimationManager::Easing easing = AnimationManager::Easing::Linear;
    float rate = 2.0f;
};

struct Track {
    AnimationManager::Property property;
    std::vector<Key> keys;
};

// Everything known about one animated node. Tracks are grouped by sequence name, while `base` is
// shared by all sequences and holds the value a property takes when the running sequence has no
// track for it. The node is a plain pointer and is not retained here.
struct NodeRecord {
    Node* node = nullptr;
    std::map<std::string, std::vector<Track>> tracks;
    std::map<AnimationManager::Property, Value> base;
    bool hasSpec = false;
    LayoutValue::PositionSpec spec;
};

// One property's blend from its value at the start of a run to the first value of the new
// timeline. It points into the records, so it must not outlive them.
struct Tween {
    NodeRecord* record;
    AnimationManager::Property property;
    Value from;
    Value to;
};

bool isDiscrete(AnimationManager::Property p)
{
    return p == AnimationManager::Property::Visible || p == AnimationManager::Property::SpriteFrame;
}

float lerp(float a, float b, float p)
{
    return a + (b - a) * p;
}

std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float p)
{
    // Some easings overshoot, so p may lie outside 0 to 1: from 200 to 250 at p = 1.2 gives 260,
    // which is clamped to 255 rather than converted out of range.
    float v = std::round(lerp(a, b, p));
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

} // namespace

struct AnimationManager::Impl {
    std::vector<Sequence> sequences;
    // Held by pointer so that a record's address stays the same when the vector grows; tweens
    // refer to records by address.
    std::vector<std::unique_ptr<NodeRecord>> records;
    std::string autoPlay;
    AnimationManagerDelegate* delegate = nullptr;
    Node* root = nullptr;

    // Index into `sequences`, or -1 when nothing runs.
    int running = -1;
    std::string runningName;
    // Seconds since the run started, including the blend at its front. The timeline's own time is
    // elapsed - tween, which is negative during the blend.
    double elapsed = 0;
    double tween = 0;
    // Raised whenever a run starts or the document is released. Code that calls out to handlers
    // compares it before and after to learn whether its run is still the current one.
    unsigned generation = 0;
    // The first callback not yet fired; it works as a cursor because addSequence sorts the list by
    // time. `nextSound` does the same for sounds.
    std::size_t nextCallback = 0;
    std::size_t nextSound = 0;
    std::vector<Tween> tweens;
    bool scheduled = false;
    std::string lastCompleted;
    std::string key;

    NodeRecord* record(Node* node, bool create)
    {
        for (auto& r : records)
            if (r->node == node)
                return r.get();
        if (!create)
            return nullptr;
        records.push_back(std::make_unique<NodeRecord>());
        records.back()->node = node;
        return records.back().get();
    }

    int find(const std::string& name) const
    {
        for (std::size_t i = 0; i < sequences.size(); ++i)
            if (sequences[i].name == name)
                return static_cast<int>(i);
        return -1;
    }

    // The update is registered under the root when there is one, otherwise under the manager
    // itself. Since the result depends on `root`, unscheduling has to happen before the root
    // changes.
    void* schedulerTarget(AnimationManager* self) const { return root ? static_cast<void*>(root) : self; }
};

AnimationManager* AnimationManager::create()
{
    auto* m = new AnimationManager();
    m->autorelease();
    return m;
}

AnimationManager* AnimationManager::getFromNode(Node* documentRoot)
{
    return documentRoot ? dynamic_cast<AnimationManager*>(documentRoot->getUserObject()) : nullptr;
}

AnimationManager::AnimationManager() : _impl(std::make_unique<Impl>())
{
    char buf[64];
    // The address makes the key distinct for each living manager, so several can share a root as
    // scheduler target.
    std::snprintf(buf, sizeof buf, "engine.AnimationManager.%p", static_cast<void*>(this));
    _impl->key = buf;
}

AnimationManager::~AnimationManager()
{
    // The scheduled function captures `this`, so it must not outlive the manager.
    if (_impl->scheduled)
        Scheduler::getMain()->unschedule(_impl->key, _impl->schedulerTarget(this));
}

bool AnimationManager::propertyFromName(const std::string& name, Property& out)
{
    static const std::pair<const char*, Property> names[] = {
        {"position", Property::Position}, {"scale", Property::Scale},     {"rotation", Property::Rotation},
        {"opacity", Property::Opacity},   {"color", Property::Color},     {"visible", Property::Visible},
        {"spriteFrame", Property::SpriteFrame},
    };
    for (const auto& [n, p] : names)
        if (name == n) {
            out = p;
            return true;
        }
    return false;
}

bool AnimationManager::easingFromName(const std::string& name, Easing& out)
{
    static const std::pair<const char*, Easing> names[] = {
        {"instant", Easing::Instant},       {"linear", Easing::Linear},         {"in", Easing::EaseIn},
        {"out", Easing::EaseOut},           {"inOut", Easing::EaseInOut},       {"sineIn", Easing::SineIn},
        {"sineOut", Easing::SineOut},       {"sineInOut", Easing::SineInOut},   {"cubicIn", Easing::CubicIn},
        {"cubicOut", Easing::CubicOut},     {"cubicInOut", Easing::CubicInOut}, {"backIn", Easing::BackIn},
        {"backOut", Easing::BackOut},       {"backInOut", Easing::BackInOut},   {"bounceIn", Easing::BounceIn},
        {"bounceOut", Easing::BounceOut},   {"bounceInOut", Easing::BounceInOut},
        {"elasticIn", Easing::ElasticIn},   {"elasticOut", Easing::ElasticOut},
        {"elasticInOut", Easing::ElasticInOut},
    };
    for (const auto& [n, e] : names)
        if (name == n) {
            out = e;
            return true;
        }
    return false;
}

float AnimationManager::ease(Easing easing, float rate, float t)
{
    // Only the input is clamped; back and elastic curves can still return values outside 0 to 1.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (easing) {
    case Easing::Instant:
        return t >= 1.0f ? 1.0f : 0.0f;
    case Easing::Linear:
        return easing::linear(t);
    case Easing::EaseIn:
        return easing::in(t, rate);
    case Easing::EaseOut:
        return easing::out(t, rate);
    case Easing::EaseInOut:
        return easing::inOut(t, rate);
    case Easing::SineIn:
        return easing::sineIn(t);
    case Easing::SineOut:
        return easing::sineOut(t);
    case Easing::SineInOut:
        return easing::sineInOut(t);
    case Easing::CubicIn:
        return t * t * t;
    case Easing::CubicOut:
        t -= 1;
        return t * t * t + 1;
    case Easing::CubicInOut:
        // Each half is a cubic of its own: t = 0.25 becomes 0.5 and gives 0.0625, while t = 0.75
        // becomes 1.5, then -0.5, and gives 0.9375.
        t *= 2;
        if (t < 1)
            return 0.5f * t * t * t;
        t -= 2;
        return 0.5f * (t * t * t + 2);
    case Easing::BackIn:
        return easing::backIn(t);
    case Easing::BackOut:
        return easing::backOut(t);
    case Easing::BackInOut:
        return easing::backInOut(t);
    case Easing::BounceIn:
        return easing::bounceIn(t);
    case Easing::BounceOut:
        return easing::bounceOut(t);
    case Easing::BounceInOut:
        return easing::bounceInOut(t);
    case Easing::ElasticIn:
        return easing::elasticIn(t, 0.3f);
    case Easing::ElasticOut:
        return easing::elasticOut(t, 0.3f);
    case Easing::ElasticInOut:
        return easing::elasticInOut(t, 0.45f);
    }
    return t;
}

namespace {

// Converts a raw keyframe or base value to the form its property needs and returns false when it
// does not fit. `out` may be partly filled by then, so callers drop it on failure.
bool parseValue(AnimationManager::Property p, const VariantValue& raw, Value& out)
{
    using P = AnimationManager::Property;
    switch (p) {
    case P::Position:
        // A map carries its own units and reference corner, as opposed to a plain pair, which is
        // read later through the node's spec.
        if (raw.getType() == VariantValue::Type::MAP) {
            out.hasSpec = true;
            return LayoutValue::toPositionSpec(raw, out.spec);
        }
        return LayoutValue::toVec2(raw, out.v);
    case P::Scale:
        return LayoutValue::toScale(raw, out.v);
    case P::Rotation:
        return LayoutValue::toFloat(raw, out.f);
    case P::Opacity:
        // Out-of-range opacity is rejected here, whereas overshoot from easing is clamped when the
        // value is applied.
        return LayoutValue::toFloat(raw, out.f) && out.f >= 0 && out.f <= 255;
    case P::Color:
        return LayoutValue::toColor3B(raw, out.c);
    case P::Visible:
        return LayoutValue::toBool(raw, out.b);
    case P::SpriteFrame:
        return LayoutValue::toString(raw, out.s);
    }
    return false;
}

Value currentValue(const NodeRecord& r, AnimationManager::Property p)
{
    using P = AnimationManager::Property;
    Node* n = r.node;
    Value v;
    switch (p) {
    case P::Position:
        v.v = n->getPosition();
        v.absolute = true;
        break;
    case P::Scale:
        v.v = {n->getScaleX(), n->getScaleY()};
        break;
    case P::Rotation:
        v.f = n->getRotation();
        break;
    case P::Opacity:
        v.f = n->getOpacity();
        break;
    case P::Color:
        v.c = n->getColor();
        break;
    case P::Visible:
        v.b = n->isVisible();
        break;
    // The frame name is not read back from the node. It stays empty, and apply takes an empty name
    // as "leave the sprite as it is".
    case P::SpriteFrame:
        break;
    }
    return v;
}

// Turns a position into points, at the time it is applied and not when it is stored, so it follows
// the parent's current size and a node spec set after the keyframes. Without a parent, the size is
// taken as zero.
Vec2 resolvePosition(const NodeRecord& r, const Value& v)
{
    if (v.absolute)
        return v.v;
    Size parentSize = r.node->getParent() ? r.node->getParent()->getContentSize() : Size::ZERO;
    if (v.hasSpec)
        return v.spec.resolve(parentSize);
    LayoutValue::PositionSpec spec = r.hasSpec ? r.spec : LayoutValue::PositionSpec();
    spec.value = v.v;
    return spec.resolve(parentSize);
}

Value interpolate(const NodeRecord& r, AnimationManager::Property p, const Value& a, const Value& b, float e)
{
    using P = AnimationManager::Property;
    Value v = a;
    switch (p) {
    case P::Position: {
        // The two ends may be given in different units, so both are resolved to points before
        // blending, and the result is marked absolute to keep it from being resolved again.
        Vec2 pa = resolvePosition(r, a);
        Vec2 pb = resolvePosition(r, b);
        v = Value();
        v.absolute = true;
        v.v = {lerp(pa.x, pb.x, e), lerp(pa.y, pb.y, e)};
        break;
    }
    case P::Scale:
        v.v = {lerp(a.v.x, b.v.x, e), lerp(a.v.y, b.v.y, e)};
        break;
    case P::Rotation:
    case P::Opacity:
        v.f = lerp(a.f, b.f, e);
        break;
    case P::Color:
        v.c = Color3B(lerpByte(a.c.r, b.c.r, e), lerpByte(a.c.g, b.c.g, e), lerpByte(a.c.b, b.c.b, e));
        break;
    case P::Visible:
    case P::SpriteFrame:
        v = e >= 1.0f ? b : a;
        break;
    }
    return v;
}

void setSpriteFrame(Node* node, const std::string& frameName)
{
    if (auto* sprite = dynamic_cast<Sprite*>(node))
        sprite->setSpriteFrame(frameName);
    else
        engine::log("AnimationManager: %s shows no sprite frames", node->describe().c_str());
}

void apply(const NodeRecord& r, AnimationManager::Property p, const Value& v)
{
    using P = AnimationManager::Property;
    Node* n = r.node;
    switch (p) {
    case P::Position:
        n->setPosition(resolvePosition(r, v));
        break;
    case P::Scale:
        n->setScaleX(v.v.x);
        n->setScaleY(v.v.y);
        break;
    case P::Rotation:
        n->setRotation(v.f);
        break;
    case P::Opacity:
        // Rounded and clamped before the cast, because an overshooting easing can push the value
        // below 0 or above 255.
        n->setOpacity(static_cast<std::uint8_t>(std::clamp(std::round(v.f), 0.0f, 255.0f)));
        break;
    case P::Color:
        n->setColor(v.c);
        break;
    case P::Visible:
        n->setVisible(v.b);
        break;
    case P::SpriteFrame:
        if (!v.s.empty())
            setSpriteFrame(n, v.s);
        break;
    }
}

// Gives a track's value at time t: the first key's value up to its time, the last key's value
// after the end, and a blend in between. With linear keys at 1 s and 3 s, t = 2 gives p = 0.5.
// Tracks are never empty, since addKeyframes refuses an empty list.
Value valueAt(const NodeRecord& r, const Track& track, double t)
{
    const auto& keys = track.keys;
    if (t <= keys.front().time)
        return keys.front().value;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const Key& k0 = keys[i];
        const Key& k1 = keys[i + 1];
        // On reaching this line t is not before k0.time, so k1.time is larger than k0.time and the
        // division below cannot be by zero. Of two later keys at the same time, the second one
        // takes over.
        if (t < k1.time) {
            // The easing belongs to the key that opens the interval; the last key's easing is
            // therefore not used.
            if (isDiscrete(track.property) || k0.easing == AnimationManager::Easing::Instant)
                return k0.value;
            float p = static_cast<float>((t - k0.time) / (k1.time - k0.time));
            return interpolate(r, track.property, k0.value, k1.value, AnimationManager::ease(k0.easing, k0.rate, p));
        }
    }
    return keys.back().value;
}

const Track* findTrack(const std::vector<Track>* tracks, AnimationManager::Property p)
{
    if (!tracks)
        return nullptr;
    for (const auto& t : *tracks)
        if (t.property == p)
            return &t;
    return nullptr;
}

} // namespace

void AnimationManager::runAnimationsForSequenceNamed(const std::string& name)
{
    runAnimationsForSequenceNamedTweenDuration(name, 0.0f);
}

void AnimationManager::runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tweenDuration)
{
    Impl& im = *_impl;
    int index = im.find(name);
    if (index < 0) {
        engine::log("AnimationManager: no timeline named \"%s\"", name.c_str());
        return;
    }
    // Marks a run in progress as replaced, so that an advance() further up the call stack stops
    // after its handler returns.
    ++im.generation;
    im.running = index;
    im.runningName = name;
    im.elapsed = 0;
    im.tween = std::max(0.0f, tweenDuration);
    im.nextCallback = 0;
    im.nextSound = 0;
    im.tweens.clear();
    // The blend covers every property with a base value, not just those the new timeline animates,
    // so leftovers of the previous timeline glide back to their base. Discrete properties cannot
    // be blended and switch at once.
    if (im.tween > 0) {
        for (auto& r : im.records) {
            auto it = r->tracks.find(name);
            const std::vector<Track>* tracks = it == r->tracks.end() ? nullptr : &it->second;
            for (const auto& [property, base] : r->base) {
                const Track* track = findTrack(tracks, property);
                Value to = track ? track->keys.front().value : base;
                if (isDiscrete(property))
                    apply(*r, property, to);
                else
                    im.tweens.push_back({r.get(), property, currentValue(*r, property), to});
            }
        }
    }
    // Shows the first state now instead of a frame later.
    applyState();

    Node* root = im.root;
    Scheduler* scheduler = Scheduler::getMain();
    // A root that is not running or is paused gets its update scheduled in the paused state, so
    // the timeline does not run ahead of it.
    bool paused = root && (!root->isRunning() || scheduler->isTargetPaused(root));
    scheduler->schedule([this](float dt) { update(dt); }, im.schedulerTarget(this), 0.0f, Scheduler::REPEAT_FOREVER,
                        0.0f, paused, im.key);
    im.scheduled = true;
}

void AnimationManager::applyState()
{
    Impl& im = *_impl;
    if (im.running < 0)
        return;
    // The blend is linear in time. With a tween of 0.5 s and 0.2 s elapsed, p is 0.4.
    if (im.elapsed < im.tween) {
        float p = static_cast<float>(im.elapsed / im.tween);
        for (const auto& tw : im.tweens)
            apply(*tw.record, tw.property, interpolate(*tw.record, tw.property, tw.from, tw.to, p));
        return;
    }
    const std::string& name = im.runningName;
    // Time stops at the duration, so keys placed beyond it are not reached.
    double t = std::min(im.elapsed - im.tween, static_cast<double>(im.sequences[im.running].duration));
    for (auto& r : im.records) {
        auto it = r->tracks.find(name);
        const std::vector<Track>* tracks = it == r->tracks.end() ? nullptr : &it->second;
        // Properties without a track in this timeline are set to their base too, which undoes what
        // an earlier timeline left behind. addKeyframes makes sure that each track has a base
        // entry, so walking `base` also covers the tracks.
        for (const auto& [property, base] : r->base) {
            const Track* track = findTrack(tracks, property);
            apply(*r, property, track ? valueAt(*r, *track, t) : base);
        }
    }
}

void AnimationManager::update(float dt)
{
    Impl& im = *_impl;
    if (im.running < 0)
        return;
    // A callback or the delegate may drop the last outside reference; this one keeps the manager
    // alive until advance() has returned.
    retain();
    im.elapsed += dt;
    advance(0);
    release();
}

// Brings the nodes to the current time, fires what is due and handles the end of the timeline.
// `hops` counts the timelines already chained through in this update.
void AnimationManager::advance(int hops)
{
    Impl& im = *_impl;
    const unsigned generation = im.generation;
    Scheduler* scheduler = Scheduler::getMain();
    applyState();
    const Sequence& seq = im.sequences[im.running];
    const double t = im.elapsed - im.tween;
    const bool ended = t >= seq.duration - kTimeEpsilon;
    // At the end, the limit is the duration and not the actual time: in a 2 s timeline, a long
    // frame reaching 5 s does not fire a callback placed at 3 s. During the blend the limit is
    // negative, so events at time 0 wait until it is over.
    const double until = ended ? seq.duration : t;
    // Callbacks and sounds due by now, in time order; a handler may replace or stop the run.
    while (true) {
        const CallbackKeyframe* cb = im.nextCallback < seq.callbacks.size() ? &seq.callbacks[im.nextCallback] : nullptr;
        const SoundKeyframe* snd = im.nextSound < seq.sounds.size() ? &seq.sounds[im.nextSound] : nullptr;
        bool cbDue = cb && cb->time <= until + kTimeEpsilon;
        bool sndDue = snd && snd->time <= until + kTimeEpsilon;
        if (!cbDue && !sndDue)
            break;
        // At equal times the sound goes before the callback.
        if (sndDue && (!cbDue || snd->time <= cb->time)) {
            ++im.nextSound;
            AudioEngine::getInstance().playEffect(snd->file, false, snd->pitch, snd->pan, snd->gain);
            continue;
        }
        // Moved on before the call, so the callback is already counted as fired whatever the
        // handler does.
        ++im.nextCallback;
        if (!cb->callback)
            continue;
        // The copy keeps the function alive while it runs, even if the handler changes the stored
        // sequences.
        CallFuncCallback fn = cb->callback;
        fn(im.root);
        // A new run or a released document shows in the generation, a changed root in the missing
        // schedule entry. In either case `seq` and the cursors no longer belong to this call.
        if (im.generation != generation || !scheduler->isScheduled(im.key, im.schedulerTarget(this)))
            return;
    }
    if (!ended)
        return;

    // Copied because the delegate may add or remove sequences, which can leave `seq` dangling.
    const std::string name = seq.name;
    const std::string next = seq.nextSequenceName;
    // Time past the end carries over to the next timeline: reaching 1.02 s in a 1 s timeline
    // starts the next one at 0.02 s, so loops do not drift.
    const double overflow = std::max(0.0, t - seq.duration);
    // The run is cleared before the delegate is told, so the delegate sees an idle manager and can
    // start another timeline, which the generation check then detects.
    im.running = -1;
    im.runningName.clear();
    im.elapsed = 0;
    im.tweens.clear();
    im.lastCompleted = name;
    if (im.delegate)
        im.delegate->completedAnimationSequenceNamed(name);
    if (im.generation != generation)
        return;
    if (!next.empty() && im.find(next) >= 0) {
        runAnimationsForSequenceNamed(next);
        // When the limit is reached, the next timeline is still started, but it begins at zero and
        // goes on with the next update.
        if (hops < kMaxChainHops) {
            im.elapsed = overflow;
            advance(hops + 1);
        }
        return;
    }
    if (!next.empty())
        engine::log("AnimationManager: timeline \"%s\" chains to unknown \"%s\"", name.c_str(), next.c_str());
    scheduler->unschedule(im.key, im.schedulerTarget(this));
    im.scheduled = false;
}

const std::string& AnimationManager::getRunningSequenceName() const
{
    return _impl->runningName;
}

// Counts from the start of the run, blend included, so it can exceed the sequence's duration.
float AnimationManager::getElapsedTime() const
{
    return _impl->running < 0 ? 0.0f : static_cast<float>(_impl->elapsed);
}

const std::string& AnimationManager::getLastCompletedSequenceName() const
{
    return _impl->lastCompleted;
}

bool AnimationManager::hasSequenceNamed(const std::string& name) const
{
    return _impl->find(name) >= 0;
}

std::vector<std::string> AnimationManager::getSequenceNames() const
{
    std::vector<std::string> names;
    for (const auto& s : _impl->sequences)
        names.push_back(s.name);
    return names;
}

float AnimationManager::getSequenceDuration(const std::string& name) const
{
    int i = _impl->find(name);
    // -1 marks an unknown name, which keeps it apart from a real duration of 0.
    return i < 0 ? -1.0f : _impl->sequences[i].duration;
}

std::string AnimationManager::getNextSequenceName(const std::string& name) const
{
    int i = _impl->find(name);
    return i < 0 ? std::string() : _impl->sequences[i].nextSequenceName;
}

const std::string& AnimationManager::getAutoPlaySequenceName() const
{
    return _impl->autoPlay;
}

void AnimationManager::setAutoPlaySequenceName(const std::string& name)
{
    _impl->autoPlay = name;
}

void AnimationManager::setDelegate(AnimationManagerDelegate* delegate)
{
    _impl->delegate = delegate;
}

AnimationManagerDelegate* AnimationManager::getDelegate() const
{
    return _impl->delegate;
}

void AnimationManager::setRootNode(Node* root)
{
    Impl& im = *_impl;
    // The update is registered under the old root, so it has to be removed before `root` is
    // overwritten. This stops the running timeline without informing the delegate.
    if (im.scheduled) {
        Scheduler::getMain()->unschedule(im.key, im.schedulerTarget(this));
        im.scheduled = false;
        im.running = -1;
        im.runningName.clear();
    }
    im.root = root;
}

// Drops all that refers to the document's nodes, and the delegate with it. Raising the generation
// makes an advance() that is waiting for a handler return without touching the cleared sequences.
void AnimationManager::releaseDocument()
{
    setRootNode(nullptr);
    Impl& im = *_impl;
    im.records.clear();
    im.sequences.clear();
    im.tweens.clear();
    im.autoPlay.clear();
    im.delegate = nullptr;
    ++im.generation;
}

Node* AnimationManager::getRootNode() const
{
    return _impl->root;
}

// Adds a sequence, or replaces the one of the same name in place. Events are sorted because
// advance() walks them with one cursor per list; the stable sort keeps events of equal time in the
// order given. A negative duration becomes 0.
void AnimationManager::addSequence(Sequence sequence)
{
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    std::stable_sort(sequence.callbacks.begin(), sequence.callbacks.end(), byTime);
    std::stable_sort(sequence.sounds.begin(), sequence.sounds.end(), byTime);
    sequence.duration = std::max(0.0f, sequence.duration);
    int i = _impl->find(sequence.name);
    if (i >= 0)
        _impl->sequences[i] = std::move(sequence);
    else
        _impl->sequences.push_back(std::move(sequence));
}

// Stores one property's track for a node in one sequence, replacing an earlier track for the same
// combination. The sequence need not exist yet.
bool AnimationManager::addKeyframes(Node* node, const std::string& sequenceName, Property property,
                                    std::vector<Keyframe> keyframes)
{
    if (!node || keyframes.empty())
        return false;
    Track track{property, {}};
    for (const auto& k : keyframes) {
        Key key;
        key.time = std::max(0.0f, k.time);
        key.easing = k.easing;
        key.rate = k.rate > 0 ? k.rate : 2.0f;
        // Values are parsed before any record is touched, so one bad keyframe leaves the manager
        // unchanged.
        if (!parseValue(property, k.value, key.value))
            return false;
        track.keys.push_back(std::move(key));
    }
    std::stable_sort(track.keys.begin(), track.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    NodeRecord* r = _impl->record(node, true);
    // The first track for a property takes the node's present value as its base, so the node
    // should have its resting state by then; setBaseValue or captureBaseValues can replace it
    // later.
    if (!r->base.count(property))
        r->base[property] = currentValue(*r, property);
    auto& tracks = r->tracks[sequenceName];
    for (auto& t : tracks)
        if (t.property == property) {
            t = std::move(track);
            return true;
        }
    tracks.push_back(std::move(track));
    return true;
}

// Sets the value a property takes in sequences that have no track for it. This also makes the
// property one that each run writes, even if no sequence animates it. A value that cannot be
// parsed is ignored without a message.
void AnimationManager::setBaseValue(Node* node, Property property, const VariantValue& value)
{
    Value v;
    if (!node || !parseValue(property, value, v))
        return;
    _impl->record(node, true)->base[property] = v;
}

void AnimationManager::captureBaseValues(Node* node)
{
    NodeRecord* r = _impl->record(node, false);
    if (!r)
        return;
    // Refreshes only properties that already have a base. The sprite frame is skipped, since
    // reading it gives an empty name that would wipe out a stored one.
    for (auto& [property, value] : r->base)
        if (property != Property::SpriteFrame)
            value = currentValue(*r, property);
}

// Gives the units for positions stored as plain pairs, in keyframes as well as in the base.
// Positions with a spec of their own, or captured in points, ignore it.
void AnimationManager::setPositionSpec(Node* node, const LayoutValue::PositionSpec& spec)
{
    if (!node)
        return;
    NodeRecord* r = _impl->record(node, true);
    r->hasSpec = true;
    r->spec = spec;
}

// Asks the resolver once for each stored callback keyframe and overwrites its earlier result. An
// empty result is allowed: advance() passes over it. Sequences added afterwards need another call.
void AnimationManager::resolveCallbacks(const std::function<CallFuncCallback(const CallbackKeyframe&)>& resolve)
{
    for (auto& s : _impl->sequences)
        for (auto& cb : s.callbacks)
            cb.callback = resolve(cb);
}

} // namespace engine
