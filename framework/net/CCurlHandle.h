#pragma once

// One libcurl easy handle with the settings every call of this layer shares: no signals (safe on
// worker threads), the connect and transfer time-outs, a cancel flag and a readable error text.
// Owned by one call (HTTP) or one client object (FTP, which keeps its connection between calls);
// a handle is used by one thread at a time.

#include "framework/net/NetTypes.h"

#include <QString>

#include <curl/curl.h>

class CCurlHandle
{
public:
    CCurlHandle();
    ~CCurlHandle();
    CCurlHandle(const CCurlHandle&) = delete;
    CCurlHandle& operator=(const CCurlHandle&) = delete;

    bool IsValid() const { return m_curl != nullptr; }
    CURL* Get() const { return m_curl; }

    // Clears the options of the previous call (open connections stay) and applies the shared
    // settings; `protocols` limits the schemes allowed, e.g. "http,https".
    void Prepare(const SNetOptions& options, const char* protocols);
    // Runs the prepared transfer to its end (or time-out, or cancel).
    CURLcode Perform();
    // The library's text for the code, with the detail it gave for the last call.
    QString ErrorText(CURLcode code) const;
    long ResponseCode() const;

    // curl_global_init exactly once per process, whichever thread comes first.
    static void EnsureGlobalInit();

private:
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    CURL* m_curl = nullptr;
    CURLM* m_multi = nullptr; // drives m_curl and keeps its open connections between calls
    const std::atomic<bool>* m_cancel = nullptr;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
};
