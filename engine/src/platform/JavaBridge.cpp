/*
 * Keeps tables of C++ callables under Java-style method names and runs them on the thread that
 * asks. Void methods, string methods and native methods have a table each, and one mutex guards
 * these tables together with the detach hook. A call copies its callable out under the lock and
 * runs the copy after the lock is released, so a reset from another thread cannot destroy it
 * midway. A missing or empty callable is logged and gives false or an empty string.
 */
#include "engine/platform/JavaBridge.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

// Joins the three parts into one lookup key: "a/B", "run" and "()V" give "a/B.run()V". Overloads
// differ in their signature and so get entries of their own.
std::string methodKey(const std::string& classPath, const std::string& name, const std::string& signature)
{
    return classPath + '.' + name + signature;
}

} // namespace

JavaBridge& JavaBridge::getInstance()
{
    static JavaBridge* bridge = new JavaBridge; // called from worker threads until the process ends
    return *bridge;
}

void JavaBridge::registerStaticMethod(const std::string& classPath, const std::string& name,
                                      const std::string& signature, StaticMethod method)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // A second registration under the same key replaces the first. An empty function is stored
    // too, but the call then treats it as not registered.
    _methods[methodKey(classPath, name, signature)] = std::move(method);
}

bool JavaBridge::callStaticVoidMethod(const std::string& classPath, const std::string& name,
                                      const std::string& signature, const Arguments& args)
{
    StaticMethod method;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _methods.find(methodKey(classPath, name, signature));
        if (it != _methods.end())
            method = it->second;
    }
    if (!method) {
        log("JavaBridge: no static method %s.%s%s", classPath.c_str(), name.c_str(), signature.c_str());
        return false;
    }
    // Run outside the lock: a method may register or call others.
    method(args);
    return true;
}

void JavaBridge::registerStaticStringMethod(const std::string& classPath, const std::string& name,
                                            const std::string& signature, StaticStringMethod method)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _stringMethods[methodKey(classPath, name, signature)] = std::move(method);
}

std::string JavaBridge::callStaticStringMethod(const std::string& classPath, const std::string& name,
                                               const std::string& signature, const Arguments& args)
{
    StaticStringMethod method;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _stringMethods.find(methodKey(classPath, name, signature));
        if (it != _stringMethods.end())
            method = it->second;
    }
    if (!method) {
        log("JavaBridge: no static method %s.%s%s", classPath.c_str(), name.c_str(), signature.c_str());
        // The caller sees the same result as from a method that returned an empty string; only the
        // log tells them apart.
        return {};
    }
    return method(args);
}

bool JavaBridge::hasStaticMethod(const std::string& classPath, const std::string& name,
                                 const std::string& signature) const
{
    const std::string key = methodKey(classPath, name, signature);
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _methods.find(key);
    // An entry may hold an empty function, so finding the key is not enough. True does not say
    // which of the two tables has the method.
    if (it != _methods.end() && it->second)
        return true;
    auto st = _stringMethods.find(key);
    return st != _stringMethods.end() && st->second;
}

void JavaBridge::registerNativeMethod(const std::string& name, NativeMethod method)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Natives are keyed by the bare name, with no class or signature, so two natives of one name
    // replace each other.
    _natives[name] = std::move(method);
}

bool JavaBridge::callNativeMethod(const std::string& name, const std::vector<std::string>& args)
{
    NativeMethod method;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _natives.find(name);
        if (it != _natives.end())
            method = it->second;
    }
    if (!method) {
        log("JavaBridge: no native method %s", name.c_str());
        return false;
    }
    method(args);
    return true;
}

void JavaBridge::setDetachHook(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _detach = std::move(hook);
}

void JavaBridge::detachCurrentThread()
{
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        hook = _detach;
    }
    if (hook)
        hook();
}

void JavaBridge::reset()
{
    // Calls already under way hold their own copies and run to their end.
    std::lock_guard<std::mutex> lock(_mutex);
    _methods.clear();
    _stringMethods.clear();
    _natives.clear();
    _detach = nullptr;
}

} // namespace engine
