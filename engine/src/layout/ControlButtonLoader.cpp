/*
 * Builds buttons from layout entries, with looks that can differ per control state and with
 * handlers for touch events. Per-state properties go through forStates, which calls a small setter
 * once for each state given. Handlers are only checked and queued here: the reader looks up the
 * callbacks after the whole node graph exists and then runs the queued binder. Keys not known
 * here, and nodes that are not buttons, go to NodeLoader.
 */
#include "engine/layout/ControlButtonLoader.h"

#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutValue.h"
#include "engine/layout/SpriteLoader.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Scale9Sprite.h"

namespace engine {

namespace {

using State = Control::State;

// The match is exact and case-sensitive; on an unknown name out keeps its old value.
bool stateFromName(const std::string& s, State& out)
{
    if (s == "normal")
        out = State::NORMAL;
    else if (s == "highlighted")
        out = State::HIGHLIGHTED;
    else if (s == "disabled")
        out = State::DISABLED;
    else if (s == "selected")
        out = State::SELECTED;
    else
        return false;
    return true;
}

bool eventFromName(const std::string& s, unsigned& out)
{
    using E = Control::EventType;
    static const std::pair<const char*, unsigned> names[] = {
        {"touchDown", E::TOUCH_DOWN},         {"dragInside", E::DRAG_INSIDE},
        {"dragOutside", E::DRAG_OUTSIDE},     {"dragEnter", E::DRAG_ENTER},
        {"dragExit", E::DRAG_EXIT},           {"touchUpInside", E::TOUCH_UP_INSIDE},
        {"touchUpOutside", E::TOUCH_UP_OUTSIDE}, {"touchCancel", E::TOUCH_CANCEL},
        {"valueChanged", E::VALUE_CHANGED},
    };
    for (const auto& [n, e] : names)
        if (s == n) {
            out = e;
            return true;
        }
    return false;
}

// Calls fn(state, value) for a per-state map, or fn(NORMAL, value) for a plain value.
template <typename Fn>
bool forStates(const VariantValue& value, bool plainAllowed, Fn fn)
{
    if (value.getType() == VariantValue::Type::MAP) {
        for (const auto& [key, v] : value.asVariantMap()) {
            State state;
            // Stops at the first bad entry. States set before it stay set, although the property
            // as a whole is reported as not applied.
            if (!stateFromName(key, state) || !fn(state, v))
                return false;
        }
        return true;
    }
    // A plain value counts as the normal state only where the property allows that form.
    return plainAllowed && fn(State::NORMAL, value);
}

// Checks the whole spec before queueing anything, so a spec with a bad name, target or event list
// leaves no half-made binding behind.
bool bindHandler(ControlButton* button, const VariantValue& spec, LayoutReader* reader)
{
    if (spec.getType() != VariantValue::Type::MAP)
        return false;
    const auto& m = spec.asVariantMap();
    auto name = m.find("name");
    std::string selector;
    if (name == m.end() || !LayoutValue::toString(name->second, selector) || selector.empty())
        return false;
    // The defaults hold when the keys are absent: the callback is looked up on the document root
    // and fires on a touch released inside. A key that is present but unreadable fails the spec
    // instead of falling back.
    LayoutReader::TargetKind target = LayoutReader::TargetKind::DocumentRoot;
    if (auto t = m.find("target"); t != m.end() && !LayoutReader::toTargetKind(t->second, target))
        return false;
    unsigned events = Control::EventType::TOUCH_UP_INSIDE;
    if (auto e = m.find("events"); e != m.end() && !ControlButtonLoader::eventsFromValue(e->second, events))
        return false;
    // The binder runs near the end of the read and captures the button as a plain pointer, so the
    // button has to live until then.
    reader->deferControlSelector(selector, target, [button, events](const ControlCallback& callback) {
        button->addTargetWithActionForControlEvents(button, callback, events);
    });
    return true;
}

} // namespace

ControlButtonLoader* ControlButtonLoader::loader()
{
    auto* l = new ControlButtonLoader();
    l->autorelease();
    return l;
}

Node* ControlButtonLoader::createNode(Node*, LayoutReader*)
{
    return ControlButton::create();
}

// Accepts a number, one event name or a list of names. A number is taken as the finished bit mask
// without being compared with the known events.
bool ControlButtonLoader::eventsFromValue(const VariantValue& value, unsigned& out)
{
    if (value.isNumber()) {
        out = static_cast<unsigned>(value.asInt());
        return true;
    }
    std::string one;
    if (LayoutValue::toString(value, one))
        return eventFromName(one, out);
    if (value.getType() != VariantValue::Type::VECTOR)
        return false;
    // The mask is gathered apart from out, so a bad name in the list leaves the caller's default
    // alone. A list of touchDown and touchCancel gives the two bits combined, and an empty list
    // gives 0.
    unsigned mask = 0;
    for (const auto& v : value.asVariantVector()) {
        unsigned e;
        if (!LayoutValue::toString(v, one) || !eventFromName(one, e))
            return false;
        mask |= e;
    }
    out = mask;
    return true;
}

bool ControlButtonLoader::onHandleProperty(Node* node, Node* parent, const std::string& name,
                                           const VariantValue& value, LayoutReader* reader)
{
    auto* button = dynamic_cast<ControlButton*>(node);
    if (!button)
        return NodeLoader::onHandleProperty(node, parent, name, value, reader);
    if (name == "background") {
        // A plain value is refused because a map is read as state names here. A map with capInsets
        // therefore has to sit under a state such as "normal".
        return forStates(value, false, [&](State state, const VariantValue& v) {
            SpriteFrame* frame = SpriteLoader::frameFromValue(v);
            if (!frame)
                return false;
            // Without capInsets the default-constructed rectangle is passed on.
            Rect insets;
            if (v.getType() == VariantValue::Type::MAP) {
                const auto& m = v.asVariantMap();
                if (auto it = m.find("capInsets"); it != m.end() && !LayoutValue::toRect(it->second, insets))
                    return false;
            }
            Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(frame, insets);
            if (!sprite)
                return false;
            button->setBackgroundSpriteForState(sprite, state);
            return true;
        });
    }
    if (name == "title") {
        return forStates(value, true, [&](State state, const VariantValue& v) {
            std::string s;
            if (!LayoutValue::toString(v, s))
                return false;
            button->setTitleForState(s, state);
            return true;
        });
    }
    if (name == "titleColor") {
        bool plain = value.getType() != VariantValue::Type::MAP;
        return forStates(value, plain, [&](State state, const VariantValue& v) {
            Color3B c;
            if (!LayoutValue::toColor3B(v, c))
                return false;
            button->setTitleColorForState(c, state);
            return true;
        });
    }
    // Name and size are set by one call, so both must be present and the size must be above zero.
    if (name == "titleFont") {
        if (value.getType() != VariantValue::Type::MAP)
            return false;
        const auto& m = value.asVariantMap();
        auto fontName = m.find("name");
        auto fontSize = m.find("size");
        std::string font;
        float size = 0;
        if (fontName == m.end() || fontSize == m.end() || !LayoutValue::toString(fontName->second, font) ||
            !LayoutValue::toFloat(fontSize->second, size) || size <= 0)
            return false;
        button->setTitleFont(font, size);
        return true;
    }
    if (name == "preferredSize") {
        Size size;
        if (!LayoutValue::toSize(value, size))
            return false;
        button->setPreferredSize(size);
        return true;
    }
    if (name == "margins") {
        Vec2 margins;
        if (!LayoutValue::toVec2(value, margins))
            return false;
        button->setMargins(margins.x, margins.y);
        return true;
    }
    if (name == "zoomOnTouchDown" || name == "enabled" || name == "selected") {
        bool flag;
        if (!LayoutValue::toBool(value, flag))
            return false;
        if (name == "zoomOnTouchDown")
            button->setZoomOnTouchDown(flag);
        else if (name == "enabled")
            button->setEnabled(flag);
        else
            button->setSelected(flag);
        return true;
    }
    if (name == "handler")
        return bindHandler(button, value, reader);
    if (name == "handlers") {
        if (value.getType() != VariantValue::Type::VECTOR)
            return false;
        bool ok = true;
        // bindHandler stands left of && so that it runs even after an earlier spec failed. With a
        // good, a bad and a good spec, two handlers are queued and the result is false.
        for (const auto& spec : value.asVariantVector())
            ok = bindHandler(button, spec, reader) && ok;
        return ok;
    }
    return NodeLoader::onHandleProperty(node, parent, name, value, reader);
}

} // namespace engine
