/*
 * Fetches addresses in the background. Get starts a task that runs Transfer on a curl handle of
 * its own and then calls the callback on that same thread, not on the caller's. The flag `closing`
 * links the destructor to the tasks: once it is set, transfers abort and answers are withheld.
 */
#include "platform/http/curl_http.h"

#include <curl/curl.h>

#include <memory>

namespace {

constexpr long kMostRedirects = 5;
constexpr long kFirstUnsuccessfulStatus = 300;

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

Handle NewHandle() {
    // Set up once, even when several threads arrive together. A failure is remembered too, and
    // then every handle is null.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return {ready ? curl_easy_init() : nullptr, &curl_easy_cleanup};
}

std::size_t Append(char* bytes, std::size_t, std::size_t count, void* body) {
    try {
        static_cast<std::string*>(body)->append(bytes, count);
        return count;
    } catch (const std::exception&) {
        return 0;  // fails the transfer; nothing may be thrown through libcurl
    }
}

int ShouldAbort(void* closing, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(closing)->load();
}

void Restrict(CURL* curl) {
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A plain http address may be asked for, but redirects are followed only to https.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
}

HttpResponse Transfer(const std::string& url, long timeoutSeconds, const std::atomic<bool>& closing) {
    const Handle handle = NewHandle();
    CURL* curl = handle.get();
    if (!curl) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

    HttpResponse response;
    Restrict(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    // Without this, libcurl may use signals for its time-outs, which does not go with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    // Progress reports are off by default, and ShouldAbort would not be called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &ShouldAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &closing);
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
        return {.error = curl_easy_strerror(result)};
    }

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // The body is kept beside the error.
    if (status >= kFirstUnsuccessfulStatus) response.error = "HTTP " + std::to_string(status);
    return response;
}

}  // namespace

CurlHttp::~CurlHttp() {
    // Must come before the clearing, which waits for each task to end; otherwise it would wait for
    // whole downloads.
    closing = true;
    transfers.clear();
}

void CurlHttp::Get(const std::string& url, int timeoutSeconds, Answered answered) {
    std::erase_if(transfers, [](const std::future<void>& transfer) {
        return transfer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The future has to be kept: dropping it here would block until the transfer is over.
    transfers.push_back(std::async(std::launch::async, [this, url, timeoutSeconds, answered] {
        HttpResponse response = Transfer(url, timeoutSeconds, closing);
        if (!closing) answered(std::move(response));
    }));
}
