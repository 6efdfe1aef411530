#include "engine/platform/JavaBridge.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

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

bool JavaBridge::hasStaticMethod(const std::string& classPath, const std::string& name,
                                 const std::string& signature) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _methods.find(methodKey(classPath, name, signature));
    return it != _methods.end() && it->second;
}

void JavaBridge::registerNativeMethod(const std::string& name, NativeMethod method)
{
    std::lock_guard<std::mutex> lock(_mutex);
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
    std::lock_guard<std::mutex> lock(_mutex);
    _methods.clear();
    _natives.clear();
    _detach = nullptr;
}

} // namespace engine
