/*
 * Runs the Plavio settings loader against a local HTTP server and checks the table it fills, the
 * status it calls back with, its log lines and the request it sends. A test registers the device
 * texts on the Java bridge, stores a reply in the server, starts the loader, and lets
 * gametest::settle() carry the answer through before it reads the static Plavio members. Those
 * members and the recorded statuses outlive a single test, so the fixture resets them before and
 * after. One parameterised test covers the forms a reply can take; separate tests cover transport
 * failure, size limits, URL encoding, the credential and merging.
 */
#include "PlatformBridges/AdSettings.h"
#include "PlatformBridges/Plavio.h"

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"
#include "support/GameTestSupport.h"
#include "support/engine/ClosedPort.h"
#include "support/engine/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>


namespace {

// Joined to the base URL by the loader, so the server has to answer under the same path and the
// expected request targets start with it.
constexpr const char* kQueryPath = "/plavio/Applications/getInfo";
// JNI descriptor of a method that takes no arguments and returns a java.lang.String.
constexpr const char* kSignature = "()Ljava/lang/String;";

// Global so that recordStatus, a plain function with nothing captured, can reach it. It keeps the
// statuses in order of arrival, so comparing the whole vector catches a missing or a second
// callback as well as a wrong number.
std::vector<int> gStatuses;

void recordStatus(int status)
{
    gStatuses.push_back(status);
}

// GoogleTest builds a new fixture object for each test, so the server starts with an empty request
// list each time.
class PlavioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Work still pending from before would otherwise write into the members cleared below.
        gametest::settle();
        gStatuses.clear();
        Plavio::adSetting.clear();
        Plavio::isIosRelease = false;
        Plavio::isLoad = false;
        // Members are constructed before SetUp runs, so the server already has its address here.
        Plavio::setServiceBaseUrl(_server.base());
    }
    void TearDown() override
    {
        // Settling comes before the clearing: an answer arriving later would fill the table again.
        // The server member is still alive here, since it is destroyed after TearDown.
        gametest::settle();
        Plavio::setServiceBaseUrl(AdSettings::kPlavioBaseUrl);
        Plavio::adSetting.clear();
        Plavio::isIosRelease = false;
    }

    // The lambdas hold copies of the texts, so the bridge can call them after the arguments are
    // gone. Tests call this repeatedly and expect the latest pair to be the one sent.
    void deviceTexts(const std::string& uniqueId, const std::string& version)
    {
        auto& bridge = engine::JavaBridge::getInstance();
        bridge.registerStaticStringMethod(AdSettings::kPlavioJavaClass, "getUniqueId", kSignature,
                                          [uniqueId](const engine::JavaBridge::Arguments&) { return uniqueId; });
        bridge.registerStaticStringMethod(AdSettings::kPlavioJavaClass, "getVersionNo", kSignature,
                                          [version](const engine::JavaBridge::Arguments&) { return version; });
    }

    // The last field is false for a reply sent whole; true stands for a transfer that breaks off.
    // Serving the same path again replaces the earlier reply.
    void reply(const char* httpStatus, const std::string& body)
    {
        _server.serve(kQueryPath, {httpStatus, body, false});
    }

    // Does not clear gStatuses, so several loads in one test add up to several entries.
    void load()
    {
        Plavio::loadPlavio(recordStatus);
        gametest::settle();
    }

    // The target of the one request the server saw ("" when none came).
    std::string requestTarget() const
    {
        const auto requests = _server.requests();
        if (requests.size() != 1)
            return "";
        const std::string& r = requests.front();
        // In "GET /a HTTP/1.1" the first space is at 3, so the target starts at 4; the next space
        // is at 6, which gives two characters, "/a".
        const std::size_t start = r.find(' ') + 1;
        return r.substr(start, r.find(' ', start) - start);
    }

    gametest::JavaRecorder _java;
    enginetest::LocalHttpServer _server;
};

// One expected lookup: type and index go in, network and frequency come out. Both results are -99
// where the table has no such entry.
struct Cell {
    const char* type;
    int index;
    int network;
    int frequency;
};

// The two last members have defaults, so a case names them only when its reply is expected to set
// them.
struct ReplyCase {
    const char* name;
    const char* httpStatus;
    const char* body;
    int callbackStatus;
    const char* logLine; // nullptr: none expected
    // A count of 0 differs from an empty map: {"3", 0} skips the check for an empty table and asks
    // just that type 3 counts as 0.
    std::map<std::string, int> typeCounts; // empty: the table stays empty
    std::vector<Cell> cells;
    // What getReleaseStatus() gives when no release status was taken from a reply.
    int releaseStatus = -99;
    bool iosRelease = false;
};

// GoogleTest finds this by argument type and prints the case name in its messages; without it the
// struct would appear as raw bytes.
void PrintTo(const ReplyCase& c, std::ostream* os)
{
    *os << c.name;
}

const char* const kOk = "200 OK";

// A class of its own, so that the parameter belongs to the reply cases while the plain tests go on
// using PlavioTest.
class PlavioReplyTest : public PlavioTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(PlavioReplyTest, FillsTheTableAndCallsBackOnce)
{
    const ReplyCase& c = GetParam();
    deviceTexts("device-1", "1.0.0");
    reply(c.httpStatus, c.body);
    // Captured from here on, so the counts below belong to this one load.
    engine::LogCapture log;
    load();

    // Stops the test on a mismatch, since the table checks mean little if the answer was not
    // handled. The one-element vector also demands exactly one callback.
    ASSERT_EQ(gStatuses, std::vector<int>{c.callbackStatus});
    EXPECT_TRUE(Plavio::isLoad);
    if (c.logLine) {
        EXPECT_EQ(log.count(c.logLine), 1u) << c.logLine;
    }
    // 601 is the status for a request that failed. An unreadable body gives 600 but did arrive, so
    // it still logs "load success".
    const bool transferred = c.callbackStatus != 601;
    EXPECT_EQ(log.count("Plavio load success"), transferred ? 1u : 0u);
    EXPECT_EQ(log.count("Plavio load failure"), transferred ? 0u : 1u);

    if (c.typeCounts.empty()) {
        EXPECT_TRUE(Plavio::adSetting.empty()) << engine::VariantValue(Plavio::adSetting).getDescription();
    }
    for (const auto& [type, count] : c.typeCounts)
        EXPECT_EQ(Plavio::getAdTypeCount(type), count) << "type " << type;
    for (const Cell& cell : c.cells) {
        EXPECT_EQ(Plavio::getAdNetwork(cell.type, cell.index), cell.network) << cell.type << "/" << cell.index;
        EXPECT_EQ(Plavio::getFrequency(cell.type, cell.index), cell.frequency) << cell.type << "/" << cell.index;
    }
    EXPECT_EQ(Plavio::getReleaseStatus(), c.releaseStatus);
    EXPECT_EQ(Plavio::isIosRelease, c.iosRelease);
}

// A number is needed as status: 200.9 becomes 200, text or a bool becomes 0, and a missing or null
// one gives 600. Of the statuses here 200, 201 and 403 fill the table; the others leave it, the
// release status and the iOS flag alone. Ids and frequencies are read from strings by their
// leading digits: "5abc" gives 5, " 42" gives 42, "x7" gives 0, and a JSON number gives 0. A null
// element ends its list, so entry, null, entry counts 1.
const ReplyCase kReplyCases[] = {
    {"StringValues", kOk, R"({"status":200,"3":[{"ad_network_id":"1","frequency":"30"}]})", 200,
     "Plavio:新規バージョンを追加しました", {{"3", 1}}, {{"3", 0, 1, 30}, {"3", 1, -99, -99}, {"1", 0, -99, -99}}},
    {"NumbersReadZero", kOk, R"({"status":200,"3":[{"ad_network_id":1,"frequency":30}]})", 200, nullptr,
     {{"3", 1}}, {{"3", 0, 0, 0}}},
    {"StatusAsTextIsZero", kOk, R"({"status":"200","3":[{"ad_network_id":"1","frequency":"30"}]})", 0, nullptr,
     {}, {{"3", 0, -99, -99}}},
    {"StatusAsBoolIsZero", kOk, R"({"status":true,"3":[{"ad_network_id":"1","frequency":"30"}]})", 0, nullptr, {},
     {}},
    {"FractionalStatusTruncates", kOk, R"({"status":200.9,"4":[{"ad_network_id":"5","frequency":"90"}]})", 200,
     nullptr, {{"4", 1}}, {{"4", 0, 5, 90}}},
    {"NoJson", kOk, "<html>maintenance</html>", 600, "Plavio:jsonのパースor取得に失敗しました", {}, {}},
    {"EmptyBody", kOk, "", 600, "Plavio:jsonのパースor取得に失敗しました", {}, {}},
    {"TrailingGarbage", kOk, R"({"status":200} x)", 600, "Plavio:jsonのパースor取得に失敗しました", {}, {}},
    {"NoStatus", kOk, R"({"3":[{"ad_network_id":"1","frequency":"30"}]})", 600,
     "Plavio:jsonのパースor取得に失敗しました", {}, {}},
    {"NullStatus", kOk, R"({"status":null,"3":[{"ad_network_id":"1","frequency":"30"}]})", 600,
     "Plavio:jsonのパースor取得に失敗しました", {}, {}},
    {"ArrayRoot", kOk, R"([{"status":200}])", 600, "Plavio:jsonのパースor取得に失敗しました", {}, {}},
    {"NullElementEndsTheTable", kOk,
     R"({"status":200,"3":[{"ad_network_id":"5","frequency":"15"},null,{"ad_network_id":"1","frequency":"40"}]})",
     200, nullptr, {{"3", 1}}, {{"3", 0, 5, 15}, {"3", 1, -99, -99}, {"3", 2, -99, -99}}},
    {"TypesThatAreNoArrays", kOk, R"({"status":200,"3":{"0":{"ad_network_id":"1","frequency":"30"}},"4":7,"1":"x"})",
     200, nullptr, {{"3", 0}, {"4", 0}, {"1", 0}, {"5", 0}}, {{"3", 0, -99, -99}, {"4", 0, -99, -99}}},
    {"ElementThatIsNoObject", kOk, R"({"status":200,"5":["8",{"ad_network_id":"8","frequency":"15"}]})", 200,
     nullptr, {{"5", 2}}, {{"5", 0, 0, 0}, {"5", 1, 8, 15}}},
    {"LeadingDigitsOnly", kOk,
     R"({"status":200,"3":[{"ad_network_id":"5abc","frequency":" 42"},{"ad_network_id":"x7","frequency":"-3"},{}]})",
     200, nullptr, {{"3", 3}}, {{"3", 0, 5, 42}, {"3", 1, 0, -3}, {"3", 2, 0, 0}}},
    {"EveryType", kOk,
     R"({"status":200,"1":[{"ad_network_id":"5","frequency":"100"}],"2":[{"ad_network_id":"2","frequency":"1"}],)"
     R"("3":[{"ad_network_id":"5","frequency":"15"},{"ad_network_id":"1","frequency":"15"},{"ad_network_id":"5","frequency":"5"}],)"
     R"("4":[{"ad_network_id":"5","frequency":"60"}],"5":[{"ad_network_id":"8","frequency":"15"},{"ad_network_id":"8","frequency":"15"}],)"
     R"("release_status":"1","is_ios_release":false})",
     200, nullptr, {{"1", 1}, {"2", 1}, {"3", 3}, {"4", 1}, {"5", 2}},
     {{"1", 0, 5, 100}, {"2", 0, 2, 1}, {"3", 2, 5, 5}, {"4", 0, 5, 60}, {"5", 1, 8, 15}}, 1, false},
    {"ReleaseStatusAndIosFlag", kOk, R"({"status":201,"release_status":"3","is_ios_release":true})", 201, nullptr,
     {{"3", 0}}, {}, 3, true},
    {"ReleaseStatusAsNumberReadsZero", kOk, R"({"status":200,"release_status":3,"is_ios_release":"true"})", 200,
     nullptr, {{"3", 0}}, {}, 0, false},
    {"Status201Fills", kOk, R"({"status":201,"3":[{"ad_network_id":"1","frequency":"30"}]})", 201, nullptr,
     {{"3", 1}}, {{"3", 0, 1, 30}}},
    {"Status403Fills", kOk, R"({"status":403,"4":[{"ad_network_id":"9","frequency":"120"}]})", 403,
     "Plavio:広告設定がありません", {{"4", 1}}, {{"4", 0, 9, 120}}},
    {"Status401", kOk, R"({"status":401,"3":[{"ad_network_id":"1","frequency":"30"}],"release_status":"2"})", 401,
     "Plavio:アプリが登録されていません", {}, {{"3", 0, -99, -99}}},
    {"Status402", kOk, R"({"status":402,"3":[{"ad_network_id":"1","frequency":"30"}]})", 402,
     "Plavio:パラメーターが足りません", {}, {}},
    {"Status404", kOk, R"({"status":404,"3":[{"ad_network_id":"1","frequency":"30"}]})", 404,
     "Plavio:新規バージョンの保存に失敗しました", {}, {}},
    {"Status405", kOk, R"({"status":405,"3":[{"ad_network_id":"1","frequency":"30"}]})", 405,
     "Plavio:バージョンの保存に失敗しました", {}, {}},
    {"UnlistedStatus", kOk, R"({"status":999,"3":[{"ad_network_id":"1","frequency":"30"}],"is_ios_release":true})",
     999, nullptr, {}, {}},
    {"HttpErrorIsARequestFailure", "500 Internal Server Error",
     R"({"status":200,"3":[{"ad_network_id":"1","frequency":"30"}]})", 601, "Plavio load failure", {}, {}},
};

// The case names become parts of test names, so they must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Replies, PlavioReplyTest, ::testing::ValuesIn(kReplyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlavioTest, NoServerCallsBack601)
{
    const enginetest::ClosedPort closed;
    // Overrides the address from SetUp, so nothing answers the request; TearDown puts the regular
    // one back.
    Plavio::setServiceBaseUrl(closed.base());
    engine::LogCapture log;
    load();
    EXPECT_EQ(gStatuses, std::vector<int>{601});
    // The flag tells that a load has ended, not that it brought anything: it is set here with the
    // table still empty.
    EXPECT_TRUE(Plavio::isLoad);
    EXPECT_TRUE(Plavio::adSetting.empty());
    EXPECT_EQ(log.count("Plavio load failure"), 1u);
}

// Replies that once kept millions of entries for the whole run.
TEST_F(PlavioTest, OversizedRepliesKeepTheirLimits)
{
    // An entry costs three bytes with its comma. 30,000 of them make a body of 90,020 bytes, below
    // the 262144 in the first log line, so that case gets past the size check and meets the entry
    // limit. 5,000,000 make 15,000,020 bytes and are refused whole.
    const auto emptyEntries = [](std::size_t count) {
        std::string body = R"({"status":200,"3":[)";
        for (std::size_t i = 0; i < count; ++i)
            body += i ? ",{}" : "{}";
        return body + "]}";
    };
    // The two limits act differently: an oversized body counts as unreadable, with status 600 and
    // no entries, while too many entries are cut to the limit and the load still reports 200.
    const struct {
        const char* name;
        std::string body;
        int status;
        int entries;
        const char* logLine;
    } cases[] = {
        {"15 MB of empty entries", emptyEntries(5'000'000), 600, 0, "are over 262144; not read"},
        {"30,000 empty entries", emptyEntries(30'000), 200, static_cast<int>(AdSettings::kPlavioMaxEntries),
         "ad type 3 has over 256 entries"},
    };
    for (const auto& c : cases) {
        // SetUp does not run between the cases, so what the last one left has to be cleared by
        // hand.
        Plavio::adSetting.clear();
        gStatuses.clear();
        reply(kOk, c.body);
        engine::LogCapture log;
        load();
        EXPECT_EQ(gStatuses, std::vector<int>{c.status}) << c.name;
        EXPECT_EQ(Plavio::getAdTypeCount("3"), c.entries) << c.name;
        EXPECT_EQ(log.count(c.logLine), 1u) << c.name;
    }
}

TEST_F(PlavioTest, NullCallbackStillFillsTheTable)
{
    reply(kOk, R"({"status":200,"3":[{"ad_network_id":"1","frequency":"30"}]})");
    // Called directly because load() would pass recordStatus.
    Plavio::loadPlavio(nullptr);
    gametest::settle();
    EXPECT_TRUE(Plavio::isLoad);
    EXPECT_EQ(Plavio::getFrequency("3", 0), 30);
}

TEST_F(PlavioTest, RequestCarriesTheDeviceTextsAndOneAuthorizationLine)
{
    // Letters, digits and - . _ ~ are unreserved in a URL, so this id must arrive unchanged.
    deviceTexts("ab-12.x_~Z", "1.0.3");
    reply(kOk, R"({"status":200})");
    load();
    EXPECT_EQ(requestTarget(), std::string(kQueryPath) + "?unique_id=ab-12.x_~Z&platform_id=2&version_no=1.0.3");

    const auto requests = _server.requests();
    // Has to stop the test here, since front() on an empty vector is undefined.
    ASSERT_EQ(requests.size(), 1u);
    const std::string& r = requests.front();
    // The line breaks at both ends make the search match a whole header line, not a piece of a
    // longer one.
    const std::string line = std::string("\r\nAuthorization: Basic ") + AdSettings::kPlavioCredential +
                             " Content-Type: application/json; charset=utf-8\r\n";
    EXPECT_NE(r.find(line), std::string::npos) << r;
    EXPECT_EQ(r.find("\r\nContent-Type:"), std::string::npos) << "the content type is no header line of its own";
    // First and last position agree only if the word occurs once.
    EXPECT_EQ(r.find("Authorization"), r.rfind("Authorization"));
}

// Unencoded, the first id would add a second platform_id to the query. "%41" must become "%2541",
// so that the percent sign itself arrives and the text is not taken for an escape already made.
// Text beyond ASCII is encoded byte by byte from its UTF-8 form.
TEST_F(PlavioTest, DeviceTextsArePercentEncodedIntoTheQuery)
{
    struct Case {
        const char* uniqueId;
        const char* version;
        const char* query;
    };
    const Case cases[] = {
        {"x&platform_id=1", "1.0", "unique_id=x%26platform_id%3D1&platform_id=2&version_no=1.0"},
        {"a b#c/d?e", "1.0 beta+2", "unique_id=a%20b%23c%2Fd%3Fe&platform_id=2&version_no=1.0%20beta%2B2"},
        {"日本", "%41", "unique_id=%E6%97%A5%E6%9C%AC&platform_id=2&version_no=%2541"},
        {"", "", "unique_id=&platform_id=2&version_no="},
    };
    for (const Case& c : cases) {
        // A server keeps the requests it has seen, so each case gets a fresh one and can expect
        // exactly one. load() settles before the server goes out of scope.
        enginetest::LocalHttpServer server;
        Plavio::setServiceBaseUrl(server.base());
        server.serve(kQueryPath, {kOk, R"({"status":200})", false});
        deviceTexts(c.uniqueId, c.version);
        load();
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), 1u) << c.uniqueId;
        // The match runs from the method to " HTTP/", so nothing may precede or follow the
        // expected query.
        EXPECT_NE(requests.front().find(std::string("GET ") + kQueryPath + "?" + c.query + " HTTP/"), std::string::npos)
            << requests.front();
    }
    EXPECT_EQ(gStatuses, std::vector<int>(std::size(cases), 200));
}

TEST_F(PlavioTest, WithoutTheJavaMethodsTheDeviceTextsAreEmpty)
{
    // Same method name and signature under another class: a lookup that ignored the class would
    // return "x".
    engine::JavaBridge::getInstance().registerStaticStringMethod(
        "some/other/Class", "getUniqueId", kSignature, [](const engine::JavaBridge::Arguments&) { return "x"; });
    EXPECT_EQ(Plavio::getUniqueId(), "");
    EXPECT_EQ(Plavio::getVersionNo(), "");
    reply(kOk, R"({"status":200})");
    load();
    EXPECT_EQ(requestTarget(), std::string(kQueryPath) + "?unique_id=&platform_id=2&version_no=");
    EXPECT_EQ(gStatuses, std::vector<int>{200});
}

TEST_F(PlavioTest, TheCredentialNeverReachesTheLog)
{
    deviceTexts("device-1", "1.0.0");
    engine::LogCapture log;
    // Takes both ways out, a reply that is read and a failed request, as they log different lines.
    for (const char* status : {"200 OK", "401 Unauthorized"}) {
        reply(status, R"({"status":200})");
        load();
    }
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(gStatuses, (std::vector<int>{200, 601}));
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find(AdSettings::kPlavioCredential), std::string::npos) << line;
        EXPECT_EQ(line.find("Authorization"), std::string::npos) << line;
    }
}

TEST_F(PlavioTest, AnAddressOverTheLimitIsNotSent)
{
    const std::string version = "1";
    // Length of the whole address with an empty unique id.
    const std::size_t fixed = _server.base().size() + std::string(kQueryPath).size() +
                              std::string("?unique_id=&platform_id=2&version_no=").size() + version.size();
    // The sizes are unsigned, so the subtraction below would wrap round to a huge number if this
    // did not hold.
    ASSERT_LT(fixed, AdSettings::kPlavioMaxUrlBytes);
    struct Case {
        std::string uniqueId;
        bool sent;
    };
    // The longest unencoded id that still fits: with it the address is exactly kPlavioMaxUrlBytes
    // long, which is allowed.
    const std::size_t room = AdSettings::kPlavioMaxUrlBytes - fixed;
    // "&" becomes "%26", three bytes. With a room of 100 the third id has 34 characters, well
    // within it, but takes 102 bytes once encoded, so the limit must be measured after encoding.
    const Case cases[] = {
        {std::string(room, 'a'), true},
        {std::string(room + 1, 'a'), false},
        {std::string(room / 3, '&') + "&", false}, // within the room before encoding, over it after
    };
    reply(kOk, R"({"status":200})");
    for (const Case& c : cases) {
        gStatuses.clear();
        // Reset so that the check below shows this load set it, even for an address that was
        // refused.
        Plavio::isLoad = false;
        const std::size_t before = _server.requests().size();
        deviceTexts(c.uniqueId, version);
        engine::LogCapture log;
        // Not load(), because the test must look between the call and the settling.
        Plavio::loadPlavio(recordStatus);
        EXPECT_TRUE(gStatuses.empty()) << "called back later, on the main thread's queue";
        gametest::settle();
        EXPECT_EQ(_server.requests().size() - before, c.sent ? 1u : 0u) << c.uniqueId.size();
        EXPECT_EQ(gStatuses, std::vector<int>{c.sent ? 200 : 601}) << c.uniqueId.size();
        EXPECT_TRUE(Plavio::isLoad);
        if (!c.sent) {
            EXPECT_EQ(log.lines().size(), 1u);
        }
    }
}

TEST_F(PlavioTest, SetJsonDataReplacesOnlyTheTypesOfTheReply)
{
    // No server is involved: the parsed JSON goes straight into the table. The second call must
    // replace the entry of type 3 instead of adding to it.
    Plavio::setJsonData(nlohmann::json::parse(R"({"3":[{"ad_network_id":"1","frequency":"30"}],"4":[{"ad_network_id":"5","frequency":"60"}]})"));
    Plavio::setJsonData(nlohmann::json::parse(R"({"3":[{"ad_network_id":"9","frequency":"10"}],"4":null})"));
    EXPECT_EQ(Plavio::getAdNetwork("3", 0), 9);
    EXPECT_EQ(Plavio::getFrequency("4", 0), 60) << "a null member leaves its type as it was";
}

} // namespace
