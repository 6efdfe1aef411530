#include "engine/platform/JavaBridge.h"

#include "engine/base/Log.h"
#include "engine/platform/WorkerThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using engine::JavaBridge;
using engine::JavaCall;
using engine::LogCapture;

namespace {

const char* ACTIVITY = "org/example/app/AppActivity";

class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { bridge().reset(); }
    void TearDown() override { bridge().reset(); }
    static JavaBridge& bridge() { return JavaBridge::getInstance(); }
};

TEST_F(JavaBridgeTest, ArgumentsReachTheRegisteredMethod)
{
    std::vector<JavaCall> calls;
    bridge().registerStaticMethod(ACTIVITY, "showLocalNotification", "(Ljava/lang/String;II)V",
                                  [&](const JavaBridge::Arguments& args) {
                                      calls.push_back({ACTIVITY, "showLocalNotification", "(Ljava/lang/String;II)V", args});
                                  });
    EXPECT_TRUE(bridge().hasStaticMethod(ACTIVITY, "showLocalNotification", "(Ljava/lang/String;II)V"));
    EXPECT_TRUE(bridge().callStaticVoidMethod(ACTIVITY, "showLocalNotification", "(Ljava/lang/String;II)V",
                                              {std::string("有新信息。"), 900, 3}));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (JavaBridge::Arguments{std::string("有新信息。"), 900, 3}));
}

// A call is found only by its class, name and signature together; otherwise it does nothing.
TEST_F(JavaBridgeTest, MissingMethodDoesNothingAndReturnsFalse)
{
    int called = 0;
    bridge().registerStaticMethod(ACTIVITY, "trackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                  [&](const JavaBridge::Arguments&) { ++called; });
    struct Lookup {
        const char* classPath;
        const char* name;
        const char* signature;
    };
    for (const Lookup& l : {Lookup{ACTIVITY, "trackEvent", "(Ljava/lang/String;)V"},
                            Lookup{ACTIVITY, "trackView", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
                            Lookup{"org/example/Other", "trackEvent",
                                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
                            Lookup{"", "", ""}}) {
        LogCapture capture;
        EXPECT_FALSE(bridge().hasStaticMethod(l.classPath, l.name, l.signature));
        EXPECT_FALSE(bridge().callStaticVoidMethod(l.classPath, l.name, l.signature, {std::string("x")}));
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    EXPECT_EQ(called, 0);
    bridge().reset();
    EXPECT_FALSE(bridge().callStaticVoidMethod(ACTIVITY, "trackEvent",
                                               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {}));
    EXPECT_EQ(called, 0);
}

TEST_F(JavaBridgeTest, StringMethodsReturnTheirTextOrEmptyWhenMissing)
{
    const char* plavio = "org/example/app/Plavio";
    bridge().registerStaticStringMethod(plavio, "getUniqueId", "()Ljava/lang/String;",
                                        [](const JavaBridge::Arguments& args) {
                                            return args.empty() ? std::string("device-1") : std::string("args");
                                        });
    EXPECT_TRUE(bridge().hasStaticMethod(plavio, "getUniqueId", "()Ljava/lang/String;"));
    EXPECT_EQ(bridge().callStaticStringMethod(plavio, "getUniqueId", "()Ljava/lang/String;", {}), "device-1");
    LogCapture capture;
    EXPECT_EQ(bridge().callStaticStringMethod(plavio, "getVersionNo", "()Ljava/lang/String;", {}), "");
    EXPECT_FALSE(bridge().callStaticVoidMethod(plavio, "getUniqueId", "()Ljava/lang/String;", {}))
        << "a void call does not reach a string method";
    EXPECT_EQ(capture.lines().size(), 2u);
    bridge().reset();
    EXPECT_FALSE(bridge().hasStaticMethod(plavio, "getUniqueId", "()Ljava/lang/String;"));
}

TEST_F(JavaBridgeTest, NativeMethodsTakeTheHostsStrings)
{
    std::vector<std::string> received;
    bridge().registerNativeMethod("getNativeCallBack",
                                  [&](const std::vector<std::string>& args) { received = args; });
    EXPECT_TRUE(bridge().callNativeMethod("getNativeCallBack", {"https://ad/link", "https://ad/img.png", "T", "文"}));
    EXPECT_EQ(received, (std::vector<std::string>{"https://ad/link", "https://ad/img.png", "T", "文"}));
    LogCapture capture;
    EXPECT_FALSE(bridge().callNativeMethod("postShareNotification", {}));
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(JavaBridgeTest, MethodsMayCallTheBridgeAndRunOnTheCallersThread)
{
    std::atomic<int> inner{0};
    std::thread::id ranOn;
    bridge().registerStaticMethod(ACTIVITY, "clickNativeAd", "()V", [&](const JavaBridge::Arguments&) {
        ranOn = std::this_thread::get_id();
        bridge().callNativeMethod("getNativeCallBack", {"a", "b", "c", "d"});
    });
    bridge().registerNativeMethod("getNativeCallBack", [&](const std::vector<std::string>&) { ++inner; });
    std::thread::id worker;
    engine::WorkerThreads::start([&] {
        worker = std::this_thread::get_id();
        bridge().callStaticVoidMethod(ACTIVITY, "clickNativeAd", "()V", {});
    });
    engine::WorkerThreads::waitAll();
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(ranOn, worker);
}

TEST_F(JavaBridgeTest, DetachRunsTheHookOnTheDetachingThread)
{
    bridge().detachCurrentThread(); // no hook: nothing happens
    std::atomic<int> detached{0};
    bridge().setDetachHook([&] { ++detached; });
    for (int i = 0; i < 3; ++i)
        engine::WorkerThreads::start([] { JavaBridge::getInstance().detachCurrentThread(); });
    engine::WorkerThreads::waitAll();
    EXPECT_EQ(detached, 3);
    bridge().reset();
    bridge().detachCurrentThread();
    EXPECT_EQ(detached, 3);
}

} // namespace
