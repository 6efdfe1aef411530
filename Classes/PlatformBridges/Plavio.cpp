/*
 * Fetches the ad configuration over HTTP and answers lookups from the copy kept in memory.
 * loadPlavio builds the address from two device texts and sends it; handleReply judges the answer,
 * has setJsonData copy the tables into adSetting, and ends in finish, which sets isLoad and calls
 * back. The getters read adSetting without waiting, so before a reply has been stored they report
 * absent values. A later reply replaces only the tables it carries.
 */
#include "PlatformBridges/Plavio.h"

#include "PlatformBridges/AdSettings.h"

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scheduler/Scheduler.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

engine::VariantMap Plavio::adSetting;
bool Plavio::isIosRelease = false;
bool Plavio::isLoad = false;

namespace {

using nlohmann::json;

// Both codes reach the callback through the same int as the service's own status values.
constexpr int kStatusParseFailure = 600;
constexpr int kStatusRequestFailure = 601;
// Differs from 0, which is a real stored value and also what unreadable text becomes. Callers must
// test for it before using a result as a network or frequency.
constexpr int kAbsent = -99;
constexpr const char* kStringSignature = "()Ljava/lang/String;";

std::string& serviceBaseUrl()
{
    static std::string url = AdSettings::kPlavioBaseUrl;
    return url;
}

// Null when the value is no object or has no such member.
const json* member(const json& object, const char* key)
{
    if (!object.is_object())
        return nullptr;
    // The returned pointer refers into the JSON value, so it is usable only while that value
    // lives.
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Accepts null so that the result of member can be passed in unchecked.
const json* element(const json* array, std::size_t index)
{
    if (!array || !array->is_array() || index >= array->size())
        return nullptr;
    return &(*array)[index];
}

bool present(const json* value)
{
    return value && !value->is_null();
}

// Only JSON strings count: a frequency sent as "70" is read as 70, but the bare number 70 gives no
// text and ends up as 0.
std::string stringValue(const json* value)
{
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

// A number truncated toward zero and kept in int's range; anything else 0.
int intValue(const json& value)
{
    if (!value.is_number())
        return 0;
    const double d = value.get<double>();
    // NaN compares false with both limits below, so it has to be caught before them.
    if (std::isnan(d))
        return 0;
    // Converting a double outside int's range is undefined, so both ends are clamped before the
    // cast: 1e12 gives the largest int, and 200.9 gives 200.
    if (d >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

// The leading decimal integer of a text, as atoi reads it; 0 when there is none.
int decimalValue(const std::string& text)
{
    return engine::VariantValue(text).asInt();
}

// Everything but the unreserved characters is percent-encoded.
std::string percentEncode(const std::string& text)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned bytes keep the table index within 0 to 15 for values above 0x7F. A space (0x20)
    // becomes "%20", and the two UTF-8 bytes C3 A9 become "%C3%A9".
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

// Walks type, entry and field with find, so a query never inserts anything. Indexes are stored as
// text, so index 0 looks up "0", and a negative index matches no entry that setValue writes.
int lookup(const std::string& typeKey, int index, const char* field)
{
    auto type = Plavio::adSetting.find(typeKey);
    if (type == Plavio::adSetting.end())
        return kAbsent;
    const engine::VariantMap& table = type->second.asVariantMap();
    auto entry = table.find(std::to_string(index));
    if (entry == table.end())
        return kAbsent;
    const engine::VariantMap& values = entry->second.asVariantMap();
    auto value = values.find(field);
    return value == values.end() ? kAbsent : value->second.asInt();
}

std::string deviceText(const char* method)
{
    engine::JavaBridge& bridge = engine::JavaBridge::getInstance();
    if (!bridge.hasStaticMethod(AdSettings::kPlavioJavaClass, method, kStringSignature))
        return std::string();
    return bridge.callStaticStringMethod(AdSettings::kPlavioJavaClass, method, kStringSignature, {});
}

// Every outcome of a load ends here. The flag is set before the callback runs, so code called from
// it already sees the load as done, even after a failure.
void finish(void (*callback)(int), int status)
{
    Plavio::isLoad = true;
    if (callback)
        callback(status);
}

void handleReply(const engine::HttpResponse& response, void (*callback)(int))
{
    if (!response.succeed) {
        engine::log("Plavio load failure");
        finish(callback, kStatusRequestFailure);
        return;
    }
    engine::log("Plavio ResponseCode%ld", response.responseCode);

    const bool tooLarge = response.data.size() > AdSettings::kPlavioMaxReplyBytes;
    if (tooLarge)
        engine::log("Plavio: the reply's %zu bytes are over %zu; not read", response.data.size(),
                    AdSettings::kPlavioMaxReplyBytes);
    // An oversized reply becomes a discarded value, the same result the non-throwing parse gives
    // for bad JSON, so both take the 600 path below.
    const json reply =
        tooLarge ? json(json::value_t::discarded) : json::parse(response.data.begin(), response.data.end(), nullptr, false);
    const json* status = member(reply, "status");
    if (reply.is_discarded() || !present(status)) {
        engine::log("Plavio:jsonのパースor取得に失敗しました");
        finish(callback, kStatusParseFailure);
        engine::log("Plavio load success");
        return;
    }

    // The status must be a JSON number: the text "200" gives 0, which matches no case, so nothing
    // is stored and the callback receives 0.
    const int code = intValue(*status);
    bool fill = false;
    switch (code) {
    case 200:
        engine::log("Plavio:新規バージョンを追加しました");
        fill = true;
        break;
    case 201:
        fill = true;
        break;
    case 401:
        engine::log("Plavio:アプリが登録されていません");
        break;
    case 402:
        engine::log("Plavio:パラメーターが足りません");
        break;
    case 403:
        engine::log("Plavio:広告設定がありません");
        fill = true;
        break;
    case 404:
        engine::log("Plavio:新規バージョンの保存に失敗しました");
        break;
    case 405:
        engine::log("Plavio:バージョンの保存に失敗しました");
        break;
    default:
        break;
    }
    // Runs before finish, so the callback can already read the new tables. Only 200, 201 and 403
    // store anything; other codes leave adSetting as it was.
    if (fill)
        Plavio::setJsonData(reply);
    finish(callback, code);
    engine::log("Plavio load success");
}

} // namespace

Plavio* Plavio::getInstance()
{
    static Plavio* instance = new Plavio();
    return instance;
}

void Plavio::loadPlavio(void (*callback)(int))
{
    const std::string version = getVersionNo();
    const std::string uniqueId = getUniqueId();
    std::string url = serviceBaseUrl() + "/plavio/Applications/getInfo?unique_id=" + percentEncode(uniqueId) +
                      "&platform_id=" + std::to_string(AdSettings::kPlavioPlatformId) +
                      "&version_no=" + percentEncode(version);
    if (url.size() > AdSettings::kPlavioMaxUrlBytes) {
        engine::log("Plavio: the query address would be %zu bytes (at most %zu); not sent", url.size(),
                    AdSettings::kPlavioMaxUrlBytes);
        // Goes through the scheduler so that the callback comes later on the main thread, as it
        // does for a reply.
        engine::Scheduler::getMain()->runOnMainThread([callback] { finish(callback, kStatusRequestFailure); });
        return;
    }

    engine::HttpRequest request;
    request.url = std::move(url);
    request.headers.push_back(std::string("Authorization: Basic ") + AdSettings::kPlavioCredential +
                              " Content-Type: application/json; charset=utf-8");
    request.callback = [callback](const engine::HttpResponse& response) { handleReply(response, callback); };
    engine::HttpClient::getInstance().send(std::move(request));
}

void Plavio::setJsonData(const nlohmann::json& reply)
{
    // A type that is missing or null in the reply is skipped and keeps its earlier table.
    for (const char* key : {"1", "2", "3", "4", "5"})
        if (present(member(reply, key)))
            setValue(key, reply);
    if (const json* release = member(reply, "release_status"); present(release))
        adSetting["release_status"] = decimalValue(stringValue(release));
    // Any present value other than true, such as the text "true", sets the flag to false.
    if (const json* ios = member(reply, "is_ios_release"); present(ios))
        isIosRelease = ios->is_boolean() && ios->get<bool>();
}

void Plavio::setValue(const std::string& typeKey, const nlohmann::json& reply)
{
    const json* entries = member(reply, typeKey.c_str());
    engine::VariantMap table;
    for (std::size_t i = 0;; ++i) {
        const json* entry = element(entries, i);
        if (!present(entry))
            break;
        // Checked after the end test, so exactly 256 entries pass without a log line; a 257th, at
        // index 256, triggers it and is dropped.
        if (i == AdSettings::kPlavioMaxEntries) {
            engine::log("Plavio: ad type %s has over %zu entries; the rest are left out", typeKey.c_str(),
                        AdSettings::kPlavioMaxEntries);
            break;
        }
        engine::VariantMap values;
        values["ad_network_id"] = decimalValue(stringValue(member(*entry, "ad_network_id")));
        values["frequency"] = decimalValue(stringValue(member(*entry, "frequency")));
        table[std::to_string(i)] = std::move(values);
    }
    // Assigned even when empty, so entries from an earlier reply do not linger.
    adSetting[typeKey] = std::move(table);
}

// setValue numbers entries from 0 without gaps, so a count of 3 means that indexes 0 to 2 can be
// queried.
int Plavio::getAdTypeCount(const std::string& typeKey)
{
    auto type = adSetting.find(typeKey);
    return type == adSetting.end() ? 0 : static_cast<int>(type->second.asVariantMap().size());
}

int Plavio::getAdNetwork(const std::string& typeKey, int index)
{
    return lookup(typeKey, index, "ad_network_id");
}

int Plavio::getFrequency(const std::string& typeKey, int index)
{
    return lookup(typeKey, index, "frequency");
}

int Plavio::getReleaseStatus()
{
    // The status sits beside the ad-type tables in adSetting, but holds an int rather than a map.
    auto status = adSetting.find("release_status");
    return status == adSetting.end() ? kAbsent : status->second.asInt();
}

std::string Plavio::getUniqueId()
{
    return deviceText("getUniqueId");
}

std::string Plavio::getVersionNo()
{
    return deviceText("getVersionNo");
}

void Plavio::setServiceBaseUrl(const std::string& baseUrl)
{
    // Affects later queries only, since loadPlavio copies the address into each request.
    serviceBaseUrl() = baseUrl;
}

std::string Plavio::getServiceBaseUrl()
{
    return serviceBaseUrl();
}
