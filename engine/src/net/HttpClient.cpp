/*
 * Runs HTTP GET requests on worker threads with libcurl and hands each result to a callback on the
 * main thread. send() refuses unsuitable urls at once; otherwise it copies the settings under
 * their mutex and starts a worker, which calls perform() and then deliver(). Refusals and finished
 * transfers share deliver(), so callers get both by the same route. A changed setting affects only
 * requests sent afterwards, since a worker uses its own copy.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/scheduler/Scheduler.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace engine {

// The mutex guards the other fields, which setters may change while send() reads them. The default
// body limit is 16 << 20 = 16777216 bytes.
struct HttpClient::Settings {
    std::mutex mutex;
    long timeoutMs = 30000;
    long connectTimeoutMs = 10000;
    std::size_t maxBodySize = 16u << 20;
    std::string caFile;
};

namespace {

// The settings without the mutex, which can't be copied; a worker reads its own copy without a
// lock.
struct Snapshot {
    long timeoutMs;
    long connectTimeoutMs;
    std::size_t maxBodySize;
    std::string caFile;
};

bool hasWebScheme(const std::string& url)
{
    const auto colon = url.find("://");
    if (colon == std::string::npos)
        return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

// Names under the reserved top-level domain "invalid" never resolve, so they are refused
// without asking any name server.
bool hasReservedInvalidHost(const std::string& url)
{
    const auto start = url.find("://");
    if (start == std::string::npos)
        return false;
    const std::size_t hostStart = start + 3;
    std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    if (hostEnd == std::string::npos)
        hostEnd = url.size();
    std::string host = url.substr(hostStart, hostEnd - hostStart);
    if (const auto at = host.rfind('@'); at != std::string::npos)
        host.erase(0, at + 1);
    // A bracketed IPv6 address has colons of its own, so it is not cut at the last one.
    if (!host.empty() && host[0] != '[') {
        if (const auto colon = host.rfind(':'); colon != std::string::npos)
            host.erase(colon);
    }
    while (!host.empty() && host.back() == '.')
        host.pop_back();
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string tld = "invalid";
    return host == tld || (host.size() > tld.size() && host.compare(host.size() - tld.size() - 1, std::string::npos, "." + tld) == 0);
}

// The url for log lines: no credentials, query or fragment (they may carry ids and keys).
std::string loggableUrl(const std::string& url)
{
    std::string out = url.substr(0, url.find_first_of("?#"));
    const auto start = out.find("://");
    const std::size_t hostStart = start == std::string::npos ? 0 : start + 3;
    const auto hostEnd = out.find('/', hostStart);
    const auto at = out.rfind('@', hostEnd == std::string::npos ? out.size() : hostEnd);
    if (at != std::string::npos && at >= hostStart)
        out.erase(hostStart, at + 1 - hostStart);
    return out;
}

struct Body {
    std::vector<char>* data;
    std::size_t cap;
    bool overCap = false;
};

std::size_t writeBody(char* ptr, std::size_t size, std::size_t count, void* user)
{
    auto* body = static_cast<Body*>(user);
    const std::size_t n = size * count;
    // The data never outgrows cap, so the subtraction can't wrap. With a cap of 10 and 7 bytes
    // held, a 4-byte chunk is refused whole and sets overCap, which perform() uses to word the
    // error.
    if (n > body->cap - body->data->size()) {
        body->overCap = true;
        return 0; // ends the transfer
    }
    body->data->insert(body->data->end(), ptr, ptr + n);
    return n;
}

void deliver(std::function<void(const HttpResponse&)> callback, HttpResponse response)
{
    if (!response.succeed)
        log("HttpClient: GET %s failed: %s", loggableUrl(response.url).c_str(), response.errorBuffer.c_str());
    Scheduler::getMain()->runOnMainThread(
        [callback = std::move(callback), response = std::move(response)]() {
            if (callback)
                callback(response);
        });
}

void perform(const HttpRequest& request, const Snapshot& settings, HttpResponse& response)
{
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.errorBuffer = "cannot start a transfer";
        return;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    for (const auto& line : request.headers)
        headers = curl_slist_append(headers, line.c_str());
    // libcurl keeps pointers to body, headers and errorBuffer, so they must outlive the transfer.
    Body body{&response.data, settings.maxBodySize};

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may lead to another scheme, and send() checks only the first url, so the limit is
    // set here too.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, settings.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
    // Keeps libcurl from using signals for timeouts, which don't suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Stops early when the server states a length above the limit; writeBody covers bodies whose
    // length isn't given.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBodySize));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);

    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.responseCode);
    if (rc == CURLE_OK) {
        // A status of 400 or more is a failure but keeps its body, while the branches below clear
        // partial data.
        response.succeed = response.responseCode > 0 && response.responseCode < 400;
        if (!response.succeed)
            response.errorBuffer = "status " + std::to_string(response.responseCode);
    } else if (body.overCap || rc == CURLE_FILESIZE_EXCEEDED) {
        response.errorBuffer = "body over " + std::to_string(settings.maxBodySize) + " bytes";
        response.data.clear();
    } else {
        response.errorBuffer = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
        response.data.clear();
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

} // namespace

HttpClient& HttpClient::getInstance()
{
    static HttpClient* client = new HttpClient; // workers hold its settings until they end
    return *client;
}

HttpClient::HttpClient() : _settings(std::make_shared<Settings>())
{
    static std::once_flag once;
    // libcurl's global setup has to be done before the first easy handle is made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void HttpClient::send(HttpRequest request)
{
    HttpResponse response;
    response.url = request.url;
    response.tag = request.tag;
    if (!hasWebScheme(request.url)) {
        response.errorBuffer = "only http and https are allowed";
        deliver(std::move(request.callback), std::move(response));
        return;
    }
    if (hasReservedInvalidHost(request.url)) {
        response.errorBuffer = "the host name is reserved as invalid";
        deliver(std::move(request.callback), std::move(response));
        return;
    }
    Snapshot snapshot;
    {
        std::lock_guard<std::mutex> lock(_settings->mutex);
        snapshot = {_settings->timeoutMs, _settings->connectTimeoutMs, _settings->maxBodySize, _settings->caFile};
    }
    WorkerThreads::start([request = std::move(request), snapshot, response = std::move(response)]() mutable {
        perform(request, snapshot, response);
        deliver(std::move(request.callback), std::move(response));
    });
}

void HttpClient::setTimeoutMilliseconds(long milliseconds)
{
    std::lock_guard<std::mutex> lock(_settings->mutex);
    // Zero would mean no time limit to libcurl, so the least is 1 ms.
    _settings->timeoutMs = std::max(milliseconds, 1L);
}

void HttpClient::setTimeout(int seconds)
{
    std::lock_guard<std::mutex> lock(_settings->mutex);
    // setTimeout(0) gives 1000 ms. This is the field setTimeoutMilliseconds sets, so the last call
    // wins.
    _settings->timeoutMs = 1000L * std::max(seconds, 1);
}

void HttpClient::setConnectTimeout(int seconds)
{
    std::lock_guard<std::mutex> lock(_settings->mutex);
    _settings->connectTimeoutMs = 1000L * std::max(seconds, 1);
}

void HttpClient::setMaxBodySize(std::size_t bytes)
{
    std::lock_guard<std::mutex> lock(_settings->mutex);
    // With 0, writeBody refuses the first byte, and only an empty body gets through.
    _settings->maxBodySize = bytes;
}

void HttpClient::setCaFile(const std::string& path)
{
    std::lock_guard<std::mutex> lock(_settings->mutex);
    _settings->caFile = path;
}

} // namespace engine
