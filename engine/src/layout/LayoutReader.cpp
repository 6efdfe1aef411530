/*
 * Reads JSON layouts into node graphs with members, handlers and animations attached. A read has
 * two phases: Builder first walks the JSON recursively, asking a NodeLoader per entry to create
 * the node and apply its properties, while members, selectors and loaded nodes are only recorded.
 * After the outermost document succeeds, readNodeGraphFromString binds members, then selectors,
 * then timeline callbacks, tells the listeners and starts automatic timelines. Sub-layouts are
 * read by the same Builder, with one stack frame per open document. Impl holds the state of a
 * single read, which loaders reach through the LayoutReader passed to them.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/scene/Node.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Limit on documents open at once, counting the outermost one, not on nodes within a document.
constexpr int kMaxDepth = 16;
// Nesting of the JSON text itself (two levels per node level: the node and its "children").
// The game's layouts are at most 8 levels deep; copying, comparing and building a tree recurse,
// so a deeper text is refused while it is parsed.
constexpr int kMaxJsonDepth = 256;
constexpr int kFormatVersion = 1;

// Keys the reader handles itself and never offers to a loader. "name" is not among them, so it
// reaches the loader as an ordinary property.
const char* const kStructuralKeys[] = {"class",      "customClass", "member",    "memberTarget", "id",
                                       "children",   "animations",  "visibleIn", "comment"};

bool isStructural(const std::string& key)
{
    return std::find(std::begin(kStructuralKeys), std::end(kStructuralKeys), key) != std::end(kStructuralKeys);
}

// Converts recursively, which is bounded because the parser has already refused text nested too
// deeply. Null ends up as an empty variant.
VariantValue toVariant(const Json& j)
{
    switch (j.type()) {
    case Json::value_t::boolean:
        return VariantValue(j.get<bool>());
    case Json::value_t::number_integer:
        return VariantValue(static_cast<long long>(j.get<std::int64_t>()));
    // The parser gives non-negative integers this type, so 5 comes here and -5 takes the case
    // above; both end as the same variant type.
    case Json::value_t::number_unsigned:
        return VariantValue(static_cast<long long>(j.get<std::uint64_t>()));
    case Json::value_t::number_float:
        return VariantValue(j.get<double>());
    case Json::value_t::string:
        return VariantValue(j.get<std::string>());
    case Json::value_t::array: {
        VariantVector v;
        for (const auto& e : j)
            v.push_back(toVariant(e));
        return VariantValue(std::move(v));
    }
    case Json::value_t::object: {
        VariantMap m;
        for (const auto& [k, e] : j.items())
            m[k] = toVariant(e);
        return VariantValue(std::move(m));
    }
    default:
        return {};
    }
}

// A property value that is an object with a "class" key is built as a node; other objects stay
// plain data.
bool isNodeEntry(const Json& j)
{
    return j.is_object() && j.contains("class");
}

// A value of the wrong type is treated like a missing one. find() on something that is not an
// object finds nothing, so callers may pass an unchecked list element.
float numberOr(const Json& j, const char* key, float fallback)
{
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string stringOr(const Json& j, const char* key, const std::string& fallback = {})
{
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

} // namespace

struct LayoutReader::Impl {
    // One open document. The root is null until buildEntry has made the first node of the
    // document.
    struct Doc {
        std::string file;
        Size parentSize;
        Node* root = nullptr;
        AnimationManager* manager = nullptr;
        // "defaults": per class, the properties every entry of that class starts with.
        Json defaults;
    };
    // A node or animation manager waiting to be handed to its target. The document root and file
    // are stored because the stack is empty when members are bound.
    struct Member {
        Ref* node;
        std::string name;
        TargetKind target;
        Node* docRoot;
        std::string file;
    };
    // A selector waiting to be resolved. Only one of menu and control is filled, and that tells
    // which kind of callback to ask for.
    struct Deferred {
        std::string name;
        TargetKind target;
        Node* docRoot;
        std::string file;
        std::function<void(const MenuItemCallback&)> menu;
        std::function<void(const ControlCallback&)> control;
    };

    class Builder;

    RefPtr<NodeLoaderLibrary> library;
    // A plain pointer; the reader does not retain the owner.
    Ref* owner = nullptr;
    // Empty means the window size is used.
    std::optional<Size> rootSize;
    // The manager of the outermost document. It is held by reference so that it outlasts reset()
    // and can be fetched after the read.
    RefPtr<AnimationManager> manager;

    // Open documents, innermost last; the last one supplies the file name, manager and root for
    // whatever is being read.
    std::vector<Doc> stack;
    // Documents in the order they were completed, so sub-layouts come before the document that
    // includes them and the outermost is last.
    std::vector<Doc> finished;
    std::vector<Member> members;
    std::vector<Deferred> deferred;
    // Nodes in order of completion, children before their parents, which is also the order in
    // which listeners are told.
    std::vector<std::pair<Node*, NodeLoader*>> loaded;
    // Lets a sub-layout entry find the loader that made the sub-layout's root, so that its
    // overrides go through the same handlers.
    std::map<Node*, NodeLoader*> loaderOf;
    // Positions as written in the layout, kept from property handling until the animations of the
    // same node are read.
    std::map<Node*, LayoutValue::PositionSpec> specs;

    // Clears what belongs to one read. The owner, root size and manager stay, since the getters
    // still serve them.
    void reset()
    {
        stack.clear();
        finished.clear();
        members.clear();
        deferred.clear();
        loaded.clear();
        loaderOf.clear();
        specs.clear();
    }

    const std::string& file() const
    {
        // Gives the returned reference something to point to when no document is open.
        static const std::string none;
        return stack.empty() ? none : stack.back().file;
    }

    // Returns null for None and for an owner that was not given.
    Ref* targetObject(TargetKind kind, Node* docRoot) const
    {
        switch (kind) {
        case TargetKind::DocumentRoot:
            return docRoot;
        case TargetKind::Owner:
            return owner;
        case TargetKind::None:
            break;
        }
        return nullptr;
    }
};

LayoutReader* LayoutReader::create(NodeLoaderLibrary* library)
{
    auto* reader = new LayoutReader();
    reader->_impl->library = RefPtr<NodeLoaderLibrary>(library);
    reader->autorelease();
    return reader;
}

LayoutReader::LayoutReader() : _impl(std::make_unique<Impl>())
{
}

// Defined where Impl is complete, because destroying the held pointer needs the full type.
LayoutReader::~LayoutReader() = default;

// On failure out is untouched. Callers rely on that: they set DocumentRoot first, and an unknown
// name leaves it in place.
bool LayoutReader::toTargetKind(const VariantValue& value, TargetKind& out)
{
    if (value.getType() != VariantValue::Type::STRING)
        return false;
    const std::string s = value.asString();
    if (s == "docRoot" || s == "documentRoot")
        out = TargetKind::DocumentRoot;
    else if (s == "owner")
        out = TargetKind::Owner;
    else if (s == "none")
        out = TargetKind::None;
    else
        return false;
    return true;
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& fileName, Ref* owner)
{
    return readNodeGraphFromFile(fileName, owner, getRootContainerSize());
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& fileName, Ref* owner, const Size& parentSize)
{
    FileUtils& files = FileUtils::getInstance();
    if (fileName.empty() || !files.isFileExist(fileName)) {
        engine::log("LayoutReader: cannot find layout %s", fileName.c_str());
        // Drops the manager of an earlier read, so that getAnimationManager does not return it
        // after this failure.
        _impl->manager.reset();
        return nullptr;
    }
    return readNodeGraphFromString(files.getStringFromFile(fileName), fileName, owner, parentSize);
}

// The body of a read.
class LayoutReader::Impl::Builder {
public:
    Builder(LayoutReader* reader, LayoutReader::Impl& im) : _reader(reader), _im(im) {}

    Node* readDocument(const std::string& text, const std::string& file, const Size& parentSize);

private:
    Node* buildEntry(const Json& entry, Node* parent);
    Node* buildFileEntry(const Json& entry, Node* parent);
    bool applyProperties(const Json& entry, Node* node, Node* parent, NodeLoader* loader,
                         std::initializer_list<const char*> skip);
    bool readTimelines(const Json& doc, AnimationManager* manager);
    void readAnimations(const Json& animations, Node* node, const Json& entry);
    void readVisibleIn(const Json& visibleIn, Node* node, const Json& entry);
    bool recordMember(const Json& entry, Ref* node);
    Json withDefaults(const Json& entry, const std::string& className) const;

    LayoutReader* _reader;
    LayoutReader::Impl& _im;
};

// Checks the text, opens a stack frame, then reads timelines, sprite sheets and nodes in that
// order. Timelines come first because node animations are checked against their names, and sheets
// come before the nodes that may use their frames. A null result means the document failed as a
// whole.
Node* LayoutReader::Impl::Builder::readDocument(const std::string& text, const std::string& file, const Size& parentSize)
{
    // Sixteen documents may be open; opening a seventeenth is refused.
    if (static_cast<int>(_im.stack.size()) >= kMaxDepth) {
        engine::log("LayoutReader: %s: sub-layouts nest deeper than %d", file.c_str(), kMaxDepth);
        return nullptr;
    }
    // Only open documents are compared, so a file may be used twice side by side but not inside
    // itself, directly or through others.
    for (const auto& d : _im.stack)
        if (d.file == file) {
            engine::log("LayoutReader: %s includes itself", file.c_str());
            return nullptr;
        }
    Json doc;
    bool tooDeep = false;
    try {
        // Values deeper than the limit are dropped as they are parsed, never built.
        doc = Json::parse(
            text,
            [&tooDeep](int depth, Json::parse_event_t event, Json&) {
                // The outermost container is reported at depth 0, so 256 nested containers pass
                // and the next one sets the flag. Once set, it makes the callback refuse
                // everything that follows.
                if (depth >= kMaxJsonDepth &&
                    (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start))
                    tooDeep = true;
                return !tooDeep;
            },
            true, true);
    } catch (const Json::exception& e) {
        engine::log("LayoutReader: %s is not valid JSON: %s", file.c_str(), e.what());
        return nullptr;
    }
    // Tested before the shape of the document, since the parse result is incomplete by now and
    // would give a misleading message below.
    if (tooDeep) {
        engine::log("LayoutReader: %s nests deeper than %d levels", file.c_str(), kMaxJsonDepth);
        return nullptr;
    }
    // value() throws on anything but an object, so the type test has to come first.
    if (!doc.is_object() || !isNodeEntry(doc.value("root", Json()))) {
        engine::log("LayoutReader: %s has no \"root\" node", file.c_str());
        return nullptr;
    }
    // A document without "layout" is accepted as the current format.
    if (doc.contains("layout") && doc["layout"] != kFormatVersion) {
        engine::log("LayoutReader: %s: unsupported layout version %s", file.c_str(), doc["layout"].dump().c_str());
        return nullptr;
    }
    // A sub-layout entry fills the root of its own frame, not of the one it stands in, so this
    // document would have no root for its manager, members and selectors.
    if (stringOr(doc["root"], "class") == "File") {
        engine::log("LayoutReader: %s: the root cannot be a sub-layout", file.c_str());
        return nullptr;
    }

    auto* manager = AnimationManager::create();
    // From here on the frame is open, and each early return below must pop it again.
    _im.stack.push_back({file, parentSize, nullptr, manager, Json::object()});
    if (doc.contains("defaults")) {
        const Json& defaults = doc["defaults"];
        // One bad class entry discards all defaults of the document; the nodes are still read,
        // without them.
        bool ok = defaults.is_object();
        if (ok)
            for (const auto& [kind, properties] : defaults.items())
                ok = ok && properties.is_object();
        if (ok)
            _im.stack.back().defaults = defaults;
        else
            engine::log("LayoutReader: %s: \"defaults\" is not an object of property objects per class", file.c_str());
    }
    if (!readTimelines(doc, manager)) {
        _im.stack.pop_back();
        return nullptr;
    }
    if (doc.contains("spriteSheets")) {
        const Json& sheets = doc["spriteSheets"];
        if (!sheets.is_array()) {
            engine::log("LayoutReader: %s: \"spriteSheets\" is not a list", file.c_str());
        } else {
            // A sheet that does not load is logged and the read goes on, unlike a broken timeline
            // list, which ends the document.
            for (const auto& s : sheets)
                if (!s.is_string() || !LayoutReader::loadSpriteSheet(s.get<std::string>()))
                    engine::log("LayoutReader: %s: sprite sheet %s not loaded", file.c_str(), s.dump().c_str());
        }
    }

    Node* root = buildEntry(doc["root"], nullptr);
    if (!root) {
        _im.stack.pop_back();
        return nullptr;
    }
    std::string managerMember = stringOr(doc, "animationManagerMember");
    if (!managerMember.empty()) {
        // An absent or unknown target leaves the document root as the receiver.
        LayoutReader::TargetKind target = LayoutReader::TargetKind::DocumentRoot;
        if (doc.contains("animationManagerTarget"))
            LayoutReader::toTargetKind(toVariant(doc["animationManagerTarget"]), target);
        _im.members.push_back({manager, managerMember, target, root, file});
    }
    // A document root's user object slot belongs to its manager, so a value placed there while the
    // node was built is replaced.
    root->setUserObject(manager);
    // Copied only now because the frame's root was filled in while the nodes were built.
    _im.finished.push_back(_im.stack.back());
    _im.stack.pop_back();
    return root;
}

// A list of the wrong type or a timeline without a name fails the document, because nodes refer to
// timelines by name. A faulty callback or sound only drops that one item.
bool LayoutReader::Impl::Builder::readTimelines(const Json& doc, AnimationManager* manager)
{
    const std::string& file = _im.file();
    if (!doc.contains("timelines"))
        return true;
    const Json& timelines = doc["timelines"];
    if (!timelines.is_array()) {
        engine::log("LayoutReader: %s: \"timelines\" is not a list", file.c_str());
        return false;
    }
    for (const auto& t : timelines) {
        std::string name = t.is_object() ? stringOr(t, "name") : std::string();
        if (name.empty()) {
            engine::log("LayoutReader: %s: a timeline has no name", file.c_str());
            return false;
        }
        AnimationManager::Sequence seq;
        seq.name = name;
        seq.duration = numberOr(t, "duration", 0.0f);
        seq.nextSequenceName = stringOr(t, "next");
        if (t.contains("callbacks") && t["callbacks"].is_array()) {
            for (const auto& c : t["callbacks"]) {
                AnimationManager::CallbackKeyframe kf;
                kf.time = numberOr(c, "time", 0.0f);
                kf.handlerName = stringOr(c, "handler");
                // Kept as text here; it becomes a target kind when the callbacks are resolved at
                // the end of the read.
                kf.target = stringOr(c, "target", "docRoot");
                if (kf.handlerName.empty()) {
                    engine::log("LayoutReader: %s: a callback of \"%s\" names no handler", file.c_str(), name.c_str());
                    continue;
                }
                seq.callbacks.push_back(std::move(kf));
            }
        }
        if (t.contains("sounds") && t["sounds"].is_array()) {
            for (const auto& s : t["sounds"]) {
                AnimationManager::SoundKeyframe kf;
                kf.time = numberOr(s, "time", 0.0f);
                kf.file = stringOr(s, "file");
                kf.pitch = numberOr(s, "pitch", 1.0f);
                kf.pan = numberOr(s, "pan", 0.0f);
                kf.gain = numberOr(s, "gain", 1.0f);
                // A sound without a file is skipped with no log line.
                if (kf.file.empty())
                    continue;
                seq.sounds.push_back(std::move(kf));
            }
        }
        auto autoPlay = t.find("autoPlay");
        // A value that is not a boolean is logged and otherwise ignored. True only notes the name;
        // the timeline starts when the whole graph has been bound.
        if (autoPlay != t.end() && !autoPlay->is_boolean())
            engine::log("LayoutReader: %s: \"autoPlay\" of \"%s\" is not true or false", file.c_str(), name.c_str());
        else if (autoPlay != t.end() && autoPlay->get<bool>())
            manager->setAutoPlaySequenceName(name);
        manager->addSequence(std::move(seq));
    }
    return true;
}

// "member" takes precedence, and "id" serves as the member name when it is absent. Problems are
// logged but never fail the node, so the result is true on every path.
bool LayoutReader::Impl::Builder::recordMember(const Json& entry, Ref* node)
{
    if (!entry.contains("member") && !entry.contains("id"))
        return true;
    std::string name = stringOr(entry, entry.contains("member") ? "member" : "id");
    if (name.empty()) {
        engine::log("LayoutReader: %s: \"member\" is not a name", _im.file().c_str());
        return true;
    }
    LayoutReader::TargetKind target = LayoutReader::TargetKind::DocumentRoot;
    if (entry.contains("memberTarget") && !LayoutReader::toTargetKind(toVariant(entry["memberTarget"]), target))
        engine::log("LayoutReader: %s: member \"%s\" has an unknown target", _im.file().c_str(), name.c_str());
    // For a sub-layout entry the inner frame is already popped, so the node is bound in the
    // document that includes it.
    _im.members.push_back({node, name, target, _im.stack.back().root, _im.file()});
    return true;
}

// Offers the keys to the loader in document order. A key the loader refuses is only logged; false
// comes back only when a nested node could not be built, which then fails the whole entry.
bool LayoutReader::Impl::Builder::applyProperties(const Json& entry, Node* node, Node* parent, NodeLoader* loader,
                              std::initializer_list<const char*> skip)
{
    const std::string& file = _im.file();
    for (const auto& [key, value] : entry.items()) {
        if (isStructural(key) || std::find_if(skip.begin(), skip.end(), [&](const char* s) { return key == s; }) != skip.end())
            continue;
        if (isNodeEntry(value)) {
            // The owning node acts as the parent, so relative sizes in the nested node resolve
            // against it.
            Node* built = buildEntry(value, node);
            if (!built)
                return false;
            if (!loader->onHandleNodeProperty(node, parent, key, built, _reader))
                engine::log("LayoutReader: %s: node property \"%s\" of %s not applied", file.c_str(), key.c_str(),
                            node->describe().c_str());
            continue;
        }
        if (!loader->onHandleProperty(node, parent, key, toVariant(value), _reader))
            engine::log("LayoutReader: %s: property \"%s\" = %s of %s not applied", file.c_str(), key.c_str(),
                        value.dump().c_str(), node->describe().c_str());
    }
    return true;
}

// Puts the missing defaults first and the entry's own keys after them, so defaults are applied
// earlier. With defaults fontSize 20 and text "a", an entry with text "Hi" yields fontSize 20,
// then text "Hi". A key in the entry replaces the whole default value, with no merging inside it.
// Structural keys in the defaults have no effect, as buildEntry reads those from the entry itself.
Json LayoutReader::Impl::Builder::withDefaults(const Json& entry, const std::string& className) const
{
    const Json& defaults = _im.stack.back().defaults;
    auto kind = defaults.find(className);
    if (kind == defaults.end())
        return entry;
    Json merged = Json::object();
    for (const auto& [key, value] : kind->items())
        if (!entry.contains(key))
            merged[key] = value;
    for (const auto& [key, value] : entry.items())
        merged[key] = value;
    return merged;
}

// Turns a timeline name or list of names into one visibility keyframe at time 0 per timeline. With
// timelines "in", "idle" and "out" and the value "idle", the node gets false, true and false. An
// empty list hides it in all of them.
void LayoutReader::Impl::Builder::readVisibleIn(const Json& visibleIn, Node* node, const Json& entry)
{
    const std::string& file = _im.file();
    AnimationManager* manager = _im.stack.back().manager;
    std::vector<std::string> shownIn;
    if (visibleIn.is_string())
        shownIn.push_back(visibleIn.get<std::string>());
    else if (visibleIn.is_array())
        for (const auto& t : visibleIn)
            shownIn.push_back(t.is_string() ? t.get<std::string>() : std::string());
    else
        shownIn.push_back(std::string());
    for (const std::string& name : shownIn) {
        if (!manager->hasSequenceNamed(name)) {
            engine::log("LayoutReader: %s: %s is visible in unknown timeline %s", file.c_str(), node->describe().c_str(),
                        name.empty() ? "(not a name)" : ("\"" + name + "\"").c_str());
            // One unknown name drops the whole setting; no keyframe has been added yet.
            return;
        }
    }
    // Keyframes written by hand for "visible" win, but only in the timeline they belong to.
    const Json* animations = entry.contains("animations") && entry["animations"].is_object() ? &entry["animations"] : nullptr;
    for (const std::string& timeline : manager->getSequenceNames()) {
        if (animations && animations->contains(timeline) && (*animations)[timeline].is_object() &&
            (*animations)[timeline].contains("visible")) {
            engine::log("LayoutReader: %s: %s has \"visibleIn\" and visible keyframes in \"%s\"; the keyframes hold",
                        file.c_str(), node->describe().c_str(), timeline.c_str());
            continue;
        }
        const bool shown = std::find(shownIn.begin(), shownIn.end(), timeline) != shownIn.end();
        AnimationManager::Keyframe kf;
        kf.time = 0;
        kf.value = VariantValue(shown);
        manager->addKeyframes(node, timeline, AnimationManager::Property::Visible, {kf});
    }
}

// Adds the node's keyframes to the manager of the document being read. It has to run after the
// properties were applied, since those may record the position spec it looks up. Faults are logged
// and skip the smallest part they concern; the node itself is kept.
void LayoutReader::Impl::Builder::readAnimations(const Json& animations, Node* node, const Json& entry)
{
    const std::string& file = _im.file();
    AnimationManager* manager = _im.stack.back().manager;
    if (!animations.is_object()) {
        engine::log("LayoutReader: %s: \"animations\" of %s is not an object", file.c_str(), node->describe().c_str());
        return;
    }
    auto spec = _im.specs.find(node);
    if (spec != _im.specs.end())
        manager->setPositionSpec(node, spec->second);
    // The frame is passed by its name as written in the layout.
    if (entry.contains("spriteFrame") && entry["spriteFrame"].is_string())
        manager->setBaseValue(node, AnimationManager::Property::SpriteFrame, toVariant(entry["spriteFrame"]));
    for (const auto& [timeline, properties] : animations.items()) {
        if (!manager->hasSequenceNamed(timeline)) {
            engine::log("LayoutReader: %s: %s is animated in unknown timeline \"%s\"", file.c_str(),
                        node->describe().c_str(), timeline.c_str());
            continue;
        }
        if (!properties.is_object())
            continue;
        for (const auto& [propertyName, keys] : properties.items()) {
            AnimationManager::Property property;
            if (!AnimationManager::propertyFromName(propertyName, property) || !keys.is_array() || keys.empty()) {
                engine::log("LayoutReader: %s: \"%s\" in timeline \"%s\" cannot be animated", file.c_str(),
                            propertyName.c_str(), timeline.c_str());
                continue;
            }
            std::vector<AnimationManager::Keyframe> frames;
            bool ok = true;
            for (const auto& k : keys) {
                AnimationManager::Keyframe kf;
                kf.time = numberOr(k, "time", 0.0f);
                // A key without a value still becomes a keyframe, with an empty variant that
                // addKeyframes gets to judge.
                kf.value = k.is_object() && k.contains("value") ? toVariant(k["value"]) : VariantValue();
                std::string easing = stringOr(k, "easing", "linear");
                if (!AnimationManager::easingFromName(easing, kf.easing)) {
                    engine::log("LayoutReader: %s: unknown easing \"%s\"", file.c_str(), easing.c_str());
                    // One unknown easing rejects the whole list for this property. The loop still
                    // goes on, so further unknown easings are logged too.
                    ok = false;
                }
                kf.rate = numberOr(k, "rate", 2.0f);
                frames.push_back(std::move(kf));
            }
            if (!ok || !manager->addKeyframes(node, timeline, property, std::move(frames)))
                engine::log("LayoutReader: %s: keyframes of \"%s\" in timeline \"%s\" for %s are malformed",
                            file.c_str(), propertyName.c_str(), timeline.c_str(), node->describe().c_str());
        }
    }
}

// Reads another file as a node of this document. The sub-layout is built completely first, and the
// entry's own properties are then applied to its root, after those the file gave it.
Node* LayoutReader::Impl::Builder::buildFileEntry(const Json& entry, Node* parent)
{
    const std::string& file = _im.file();
    std::string subFile = stringOr(entry, "file");
    FileUtils& files = FileUtils::getInstance();
    if (subFile.empty() || !files.isFileExist(subFile)) {
        engine::log("LayoutReader: %s: cannot find sub-layout \"%s\"", file.c_str(), subFile.c_str());
        return nullptr;
    }
    // The inner root has no parent node while it is built, so the size it should fill is passed
    // along instead.
    Node* root = readDocument(files.getStringFromFile(subFile), subFile, _reader->getParentSize(parent));
    if (!root)
        return nullptr;
    if (entry.contains("children"))
        engine::log("LayoutReader: %s: children of sub-layout \"%s\" ignored", file.c_str(), subFile.c_str());
    // buildEntry registered this loader when it made the root. "file" is not a structural key, so
    // it is skipped by hand.
    if (!applyProperties(entry, root, parent, _im.loaderOf[root], {"file"}))
        return nullptr;
    // The sub-layout's manager was set up before the overrides above, so its base values and the
    // position spec of the root are handed over again.
    if (auto* manager = AnimationManager::getFromNode(root)) {
        manager->captureBaseValues(root);
        auto spec = _im.specs.find(root);
        if (spec != _im.specs.end())
            manager->setPositionSpec(root, spec->second);
    }
    // The inner frame is closed, so these keyframes go to the timelines of the including document,
    // not to those of the sub-layout.
    if (entry.contains("animations"))
        readAnimations(entry["animations"], root, entry);
    if (entry.contains("visibleIn"))
        readVisibleIn(entry["visibleIn"], root, entry);
    // An explicit "name" was already applied as a property and must not be overwritten.
    if (entry.contains("id") && !entry.contains("name"))
        root->setName(stringOr(entry, "id"));
    recordMember(entry, root);
    return root;
}

// Builds one node and everything below it: create, apply properties, build and attach children,
// then read animations and record the member. Null anywhere in the subtree travels up and fails
// the document.
Node* LayoutReader::Impl::Builder::buildEntry(const Json& entry, Node* parent)
{
    const std::string& file = _im.file();
    const std::string className = stringOr(entry, "class");
    if (className.empty()) {
        engine::log("LayoutReader: %s: a node has no class", file.c_str());
        return nullptr;
    }
    if (className == "File")
        return buildFileEntry(entry, parent);

    NodeLoaderLibrary* library = _im.library.get();
    NodeLoader* loader = nullptr;
    const std::string customClass = stringOr(entry, "customClass");
    // A custom class without a loader falls back to the plain class, so the layout stays readable
    // where the custom type is not registered.
    if (!customClass.empty()) {
        loader = library ? library->getNodeLoader(customClass) : nullptr;
        if (!loader)
            engine::log("LayoutReader: %s: no loader for custom class \"%s\", reading it as \"%s\"", file.c_str(),
                        customClass.c_str(), className.c_str());
    }
    if (!loader)
        loader = library ? library->getNodeLoader(className) : nullptr;
    if (!loader) {
        engine::log("LayoutReader: %s: unknown class \"%s\"", file.c_str(), className.c_str());
        return nullptr;
    }
    Node* node = loader->loadNode(parent, _reader);
    if (!node) {
        engine::log("LayoutReader: %s: the loader of \"%s\" made no node", file.c_str(),
                    (customClass.empty() ? className : customClass).c_str());
        return nullptr;
    }
    auto& doc = _im.stack.back();
    // The first node made in a document is its root, because a node is created before its nested
    // nodes and children. This must precede the properties, since queued selectors store the root.
    if (!doc.root) {
        doc.root = node;
        doc.manager->setRootNode(node);
    }
    _im.loaderOf[node] = loader;
    // The id also names the node unless the entry has its own "name"; a bad id is logged and does
    // not stop the build.
    if (entry.contains("id")) {
        const std::string id = stringOr(entry, "id");
        if (id.empty())
            engine::log("LayoutReader: %s: \"id\" is not a name", file.c_str());
        else if (!entry.contains("name"))
            node->setName(id);
    }
    // Properties come before children because a child may resolve its size against this node's
    // content size.
    if (!applyProperties(withDefaults(entry, className), node, parent, loader, {}))
        return nullptr;
    if (entry.contains("children")) {
        const Json& children = entry["children"];
        // Unlike a refused property, a malformed child list or child ends the read.
        if (!children.is_array()) {
            engine::log("LayoutReader: %s: \"children\" of %s is not a list", file.c_str(), node->describe().c_str());
            return nullptr;
        }
        for (const auto& c : children) {
            if (!c.is_object()) {
                engine::log("LayoutReader: %s: a child of %s is not a node", file.c_str(), node->describe().c_str());
                return nullptr;
            }
            Node* child = buildEntry(c, node);
            if (!child)
                return nullptr;
            // The child is complete, with its own subtree, before it is attached.
            loader->addLoadedChild(node, child, _reader);
        }
    }
    // Called even when there are no children.
    loader->onChildrenLoaded(node, _reader);
    if (entry.contains("animations"))
        readAnimations(entry["animations"], node, entry);
    if (entry.contains("visibleIn"))
        readVisibleIn(entry["visibleIn"], node, entry);
    recordMember(entry, node);
    _im.loaded.emplace_back(node, loader);
    return node;
}

// Runs the whole read and is the common end of the other overloads. Any document-level failure,
// nested or not, gives null with all recorded state cleared and no manager.
Node* LayoutReader::readNodeGraphFromString(const std::string& text, const std::string& fileName, Ref* owner,
                                            const Size& parentSize)
{
    Impl& im = *_impl;
    im.reset();
    im.manager.reset();
    im.owner = owner;
    Impl::Builder builder(this, im);
    Node* root = nullptr;
    try {
        root = builder.readDocument(text, fileName, parentSize);
    } catch (const Json::exception& e) {
        // A value of a type the reading above did not check for; the nodes made so far are
        // autoreleased.
        engine::log("LayoutReader: %s: %s", fileName.c_str(), e.what());
        root = nullptr;
    }
    if (!root) {
        im.reset();
        return nullptr;
    }
    // The last finished document is the outermost one, whatever sub-layouts were read before it.
    im.manager = RefPtr<AnimationManager>(im.finished.back().manager);

    // Members are bound before selectors, callbacks and listeners, so code called by those can
    // already use them. A failed binding is logged and the graph is still returned.
    for (const auto& m : im.members) {
        Ref* target = im.targetObject(m.target, m.docRoot);
        if (m.target == TargetKind::None)
            continue;
        // The cast of a null target gives null, so a member meant for a missing owner ends in the
        // log line.
        auto* assigner = dynamic_cast<MemberVariableAssigner*>(target);
        if (!assigner || !assigner->onAssignCCBMemberVariable(target, m.name, m.node))
            engine::log("LayoutReader: %s: member \"%s\" not bound", m.file.c_str(), m.name.c_str());
    }
    for (const auto& d : im.deferred) {
        if (d.target == TargetKind::None)
            continue;
        Ref* target = im.targetObject(d.target, d.docRoot);
        auto* resolver = dynamic_cast<SelectorResolver*>(target);
        bool bound = false;
        // A resolver may return an empty callback; the binder is then not run and the handler is
        // logged as not bound.
        if (resolver && d.menu) {
            if (MenuItemCallback cb = resolver->onResolveMenuItemSelector(target, d.name)) {
                d.menu(cb);
                bound = true;
            }
        } else if (resolver && d.control) {
            if (ControlCallback cb = resolver->onResolveControlSelector(target, d.name)) {
                d.control(cb);
                bound = true;
            }
        }
        if (!bound)
            engine::log("LayoutReader: %s: handler \"%s\" not bound", d.file.c_str(), d.name.c_str());
    }
    for (const auto& doc : im.finished) {
        doc.manager->resolveCallbacks([&](const AnimationManager::CallbackKeyframe& kf) -> CallFuncCallback {
            TargetKind kind = TargetKind::DocumentRoot;
            // An unknown target name leaves the document root in place, here the root of the
            // document the timeline came from.
            toTargetKind(VariantValue(kf.target), kind);
            Ref* target = im.targetObject(kind, doc.root);
            auto* resolver = dynamic_cast<SelectorResolver*>(target);
            CallFuncCallback cb = resolver ? resolver->onResolveCallFuncSelector(target, kf.handlerName) : nullptr;
            if (!cb)
                engine::log("LayoutReader: %s: timeline callback \"%s\" not bound", doc.file.c_str(),
                            kf.handlerName.c_str());
            return cb;
        });
    }
    // Listeners run when the graph is attached and bound, children before their parents.
    for (const auto& [node, loader] : im.loaded)
        if (auto* listener = dynamic_cast<NodeLoaderListener*>(node))
            listener->onNodeLoaded(node, loader);
    // Started last, so that timelines do not run before their callbacks are resolved and the
    // listeners have been told.
    for (const auto& doc : im.finished) {
        const std::string& autoPlay = doc.manager->getAutoPlaySequenceName();
        if (!autoPlay.empty())
            doc.manager->runAnimationsForSequenceNamed(autoPlay);
    }
    // The recorded nodes are plain pointers that are of no use after the read.
    im.reset();
    return root;
}

AnimationManager* LayoutReader::getAnimationManager() const
{
    return _impl->manager.get();
}

NodeLoaderLibrary* LayoutReader::getNodeLoaderLibrary() const
{
    return _impl->library.get();
}

Ref* LayoutReader::getOwner() const
{
    return _impl->owner;
}

void LayoutReader::setRootContainerSize(const Size& size)
{
    _impl->rootSize = size;
}

Size LayoutReader::getRootContainerSize() const
{
    // Looked up on each call, so without a set size a later change of the window size is picked
    // up.
    return _impl->rootSize ? *_impl->rootSize : Director::getInstance()->getWinSize();
}

const std::string& LayoutReader::getCurrentFileName() const
{
    return _impl->file();
}

Node* LayoutReader::getDocumentRoot() const
{
    // Null outside a read and also until the current document has made its first node.
    return _impl->stack.empty() ? nullptr : _impl->stack.back().root;
}

// Without a parent node the size comes from the open document: a sub-layout placed in a 200 by 100
// panel sees 200 by 100 for its root.
Size LayoutReader::getParentSize(Node* parent) const
{
    if (parent)
        return parent->getContentSize();
    return _impl->stack.empty() ? getRootContainerSize() : _impl->stack.back().parentSize;
}

void LayoutReader::setPositionSpec(Node* node, const LayoutValue::PositionSpec& spec)
{
    // A second call for the same node replaces the first, so an override on a sub-layout entry
    // wins over the file's own position.
    _impl->specs[node] = spec;
}

void LayoutReader::deferMenuItemSelector(const std::string& selectorName, TargetKind target,
                                         std::function<void(const MenuItemCallback&)> bind)
{
    Impl& im = *_impl;
    // Root and file are taken now, because the stack is empty when selectors are resolved. The
    // null control binder marks this as a menu selector.
    im.deferred.push_back({selectorName, target, im.stack.empty() ? nullptr : im.stack.back().root, im.file(),
                           std::move(bind), nullptr});
}

void LayoutReader::deferControlSelector(const std::string& selectorName, TargetKind target,
                                        std::function<void(const ControlCallback&)> bind)
{
    Impl& im = *_impl;
    // Here the menu binder is the null one, which sends the entry to the control branch of the
    // resolving loop.
    im.deferred.push_back({selectorName, target, im.stack.empty() ? nullptr : im.stack.back().root, im.file(),
                           nullptr, std::move(bind)});
}

bool LayoutReader::loadSpriteSheet(const std::string& plist)
{
    return SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
}

} // namespace engine
