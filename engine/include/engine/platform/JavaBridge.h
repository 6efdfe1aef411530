#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// Stand-in for the app's Java activity: static methods looked up by class path, method name
// and JNI signature, which the host fills; and the native methods the activity calls back.
// Any thread; methods run on the caller's thread.
class JavaBridge {
public:
    using Argument = std::variant<std::string, int>;
    using Arguments = std::vector<Argument>;
    using StaticMethod = std::function<void(const Arguments&)>;
    using StaticStringMethod = std::function<std::string(const Arguments&)>;
    using NativeMethod = std::function<void(const std::vector<std::string>&)>;

    static JavaBridge& getInstance();

    void registerStaticMethod(const std::string& classPath, const std::string& name,
                              const std::string& signature, StaticMethod method);
    // Calls the method; false and a log line, doing nothing else, when no such method is registered.
    bool callStaticVoidMethod(const std::string& classPath, const std::string& name,
                              const std::string& signature, const Arguments& args);
    // Static methods that return a Java string, such as "()Ljava/lang/String;".
    void registerStaticStringMethod(const std::string& classPath, const std::string& name,
                                    const std::string& signature, StaticStringMethod method);
    // The method's text; "" and a log line when no such method is registered.
    std::string callStaticStringMethod(const std::string& classPath, const std::string& name,
                                       const std::string& signature, const Arguments& args);
    // Either kind of static method.
    bool hasStaticMethod(const std::string& classPath, const std::string& name,
                         const std::string& signature) const;

    // The library registers its native methods; the host (as the activity) calls them.
    void registerNativeMethod(const std::string& name, NativeMethod method);
    // False and a log line when no such native method is registered.
    bool callNativeMethod(const std::string& name, const std::vector<std::string>& args);

    // The step a worker thread takes before it ends (detach from the Java VM).
    void setDetachHook(std::function<void()> hook);
    void detachCurrentThread();

    // Drops every registered method and hook (tests).
    void reset();

private:
    JavaBridge() = default;
    mutable std::mutex _mutex;
    std::map<std::string, StaticMethod> _methods;
    std::map<std::string, StaticStringMethod> _stringMethods;
    std::map<std::string, NativeMethod> _natives;
    std::function<void()> _detach;
};

// One call to a static method, as recorders in tests and the desktop host keep them.
struct JavaCall {
    std::string classPath;
    std::string name;
    std::string signature;
    JavaBridge::Arguments args;
};

} // namespace engine
