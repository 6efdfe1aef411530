#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace common {

// What every class built from a layout file shares, mixed into the class T (CRTP):
//   class X : public engine::Layer, public common::LayoutBacked<X> { ...
//       static const Table& layoutTable()
//       {
//           static const Table t = Table().member("titleText", &X::_titleText).control("onClose", &X::onClose);
//           return t;
//       }
//   };
// The layout's members and handlers are bound through T's table, only for target == the
// object itself. Every bound handler holds the object (RefPtr) while it runs, so a handler may
// hide or free its own object; a handler reached after the object went does nothing and logs.
// The document's animation manager is held once ("mAnimationManager" in the layout, or
// setAnimationManager), with the object as its delegate until either goes. Main thread.
template <typename T>
class LayoutBacked : public engine::SelectorResolver,
                     public engine::MemberVariableAssigner,
                     public engine::AnimationManagerDelegate {
public:
    using MenuHandler = void (T::*)(engine::Ref* sender);
    using ControlHandler = void (T::*)(engine::Ref* sender, unsigned controlEvent);
    using CallFuncHandler = void (T::*)(engine::Node* node);

    // The names of T's members and handlers. Built once per class (a function-local static).
    class Table {
    public:
        // A member kept as engine::RefPtr<M> of any Ref kind M. A missing or wrong-kind node
        // logs the place of this call (file, function, line) and empties the member; the
        // binding still answers true.
        template <typename M>
        Table& member(const char* name, engine::RefPtr<M> T::*field,
                      std::source_location where = std::source_location::current())
        {
            const char* file = where.file_name();
            const std::string function = functionName(where.function_name());
            const int line = static_cast<int>(where.line());
            _members.push_back({name, [field, file, function, line](T& object, const std::string& n, engine::Ref* node) {
                                    engine::MemberVariableAssigner::assignMember(node, n, object.*field, file,
                                                                                 function.c_str(), line);
                                }});
            return *this;
        }
        Table& control(const char* name, ControlHandler handler)
        {
            _controls.push_back({name, handler});
            return *this;
        }
        Table& menu(const char* name, MenuHandler handler)
        {
            _menus.push_back({name, handler});
            return *this;
        }
        Table& callFunc(const char* name, CallFuncHandler handler)
        {
            _callFuncs.push_back({name, handler});
            return *this;
        }

        // Binds a member of the table; false when the name is none of them.
        bool assign(T& object, const std::string& name, engine::Ref* node) const
        {
            for (const auto& m : _members)
                if (m.name == name) {
                    m.bind(object, name, node);
                    return true;
                }
            return false;
        }
        bool hasMember(const std::string& name) const
        {
            for (const auto& m : _members)
                if (m.name == name)
                    return true;
            return false;
        }
        ControlHandler findControl(const std::string& name) const { return find(_controls, name); }
        MenuHandler findMenu(const std::string& name) const { return find(_menus, name); }
        CallFuncHandler findCallFunc(const std::string& name) const { return find(_callFuncs, name); }

    private:
        template <typename H>
        struct Named {
            std::string name;
            H handler;
        };
        struct Member {
            std::string name;
            std::function<void(T&, const std::string&, engine::Ref*)> bind;
        };
        template <typename H>
        static H find(const std::vector<Named<H>>& list, const std::string& name)
        {
            for (const auto& n : list)
                if (n.name == name)
                    return n.handler;
            return nullptr;
        }
        // "static const Table& ns::X::layoutTable()" -> "layoutTable".
        static std::string functionName(std::string_view pretty)
        {
            std::string_view::size_type open = pretty.find('(');
            std::string_view head = pretty.substr(0, open);
            std::string_view::size_type cut = head.find_last_of(": ");
            return std::string(cut == std::string_view::npos ? head : head.substr(cut + 1));
        }

        std::vector<Member> _members;
        std::vector<Named<ControlHandler>> _controls;
        std::vector<Named<MenuHandler>> _menus;
        std::vector<Named<CallFuncHandler>> _callFuncs;
    };

    LayoutBacked(const LayoutBacked&) = delete;
    LayoutBacked& operator=(const LayoutBacked&) = delete;

    // The held animation manager (the layout's); null for none.
    engine::AnimationManager* getAnimationManager() const { return _animationManager.get(); }
    // Retains the new manager before letting the old one go, and makes the object its
    // delegate (the old one's delegate is cleared when it was the object). The same manager
    // again is kept once; null lets the held one go.
    void setAnimationManager(engine::AnimationManager* manager)
    {
        engine::AnimationManagerDelegate* me = this;
        if (manager == _animationManager.get()) {
            if (manager)
                manager->setDelegate(me);
            return;
        }
        engine::RefPtr<engine::AnimationManager> old = _animationManager;
        _animationManager = engine::RefPtr<engine::AnimationManager>(manager);
        if (manager)
            manager->setDelegate(me);
        if (old && old->getDelegate() == me)
            old->setDelegate(nullptr);
    }
    // Plays the named timeline of the held manager from its start. False (nothing happens)
    // (and a log line) without a manager or for a name the layout does not have.
    bool runTimeline(const std::string& name)
    {
        if (!_animationManager) {
            engine::log("LayoutBacked: no animation manager to play \"%s\"", name.c_str());
            return false;
        }
        if (!_animationManager->hasSequenceNamed(name)) {
            engine::log("LayoutBacked: no timeline \"%s\"", name.c_str());
            return false;
        }
        _animationManager->runAnimationsForSequenceNamed(name);
        return true;
    }

    // Told when a timeline of the held manager has played to its end. Nothing by default.
    void completedAnimationSequenceNamed(const std::string&) override {}

    // The layout's questions, answered from T::layoutTable() for target == this object only.
    // "mAnimationManager", unless the table names it, goes to setAnimationManager.
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Ref* node) override
    {
        T& object = self();
        if (target != static_cast<engine::Ref*>(&object))
            return false;
        const Table& table = T::layoutTable();
        if (table.assign(object, memberName, node))
            return true;
        if (memberName == "mAnimationManager") {
            auto* manager = dynamic_cast<engine::AnimationManager*>(node);
            if (!manager)
                engine::log("LayoutBacked: layout member \"mAnimationManager\" is no animation manager");
            setAnimationManager(manager);
            return true;
        }
        return false;
    }
    engine::MenuItemCallback onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override
    {
        MenuHandler handler = isMe(target) ? T::layoutTable().findMenu(selectorName) : nullptr;
        if (!handler)
            return {};
        return [guard = guarded(selectorName), handler](engine::Ref* sender) {
            if (engine::RefPtr<T> keep = guard.lock())
                (keep.get()->*handler)(sender);
        };
    }
    engine::ControlCallback onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override
    {
        ControlHandler handler = isMe(target) ? T::layoutTable().findControl(selectorName) : nullptr;
        if (!handler)
            return {};
        return [guard = guarded(selectorName), handler](engine::Ref* sender, unsigned controlEvent) {
            if (engine::RefPtr<T> keep = guard.lock())
                (keep.get()->*handler)(sender, controlEvent);
        };
    }
    engine::CallFuncCallback onResolveCallFuncSelector(engine::Ref* target, const std::string& selectorName) override
    {
        CallFuncHandler handler = isMe(target) ? T::layoutTable().findCallFunc(selectorName) : nullptr;
        if (!handler)
            return {};
        return [guard = guarded(selectorName), handler](engine::Node* node) {
            if (engine::RefPtr<T> keep = guard.lock())
                (keep.get()->*handler)(node);
        };
    }

protected:
    LayoutBacked() = default;
    // Lets the manager go (its delegate cleared) and turns every handler bound to this object
    // into one that does nothing.
    ~LayoutBacked() override
    {
        *_alive = false;
        setAnimationManager(nullptr);
    }

private:
    // A bound handler's hold on the object: the object, retained for the call, while it lives.
    struct Guard {
        T* object;
        std::shared_ptr<bool> alive;
        std::string name;
        engine::RefPtr<T> lock() const
        {
            // A count of 0: the object is being destroyed.
            if (!*alive || object->getReferenceCount() == 0) {
                engine::log("LayoutBacked: handler \"%s\" of an object that is gone not called", name.c_str());
                return {};
            }
            return engine::RefPtr<T>(object);
        }
    };

    T& self()
    {
        static_assert(std::is_base_of_v<engine::Ref, T>, "a layout-backed class is an engine::Ref");
        static_assert(std::is_base_of_v<LayoutBacked<T>, T>, "T derives from LayoutBacked<T>");
        return static_cast<T&>(*this);
    }
    bool isMe(engine::Ref* target) { return target == static_cast<engine::Ref*>(&self()); }
    Guard guarded(const std::string& name) { return Guard{&self(), _alive, name}; }

    engine::RefPtr<engine::AnimationManager> _animationManager;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace common
