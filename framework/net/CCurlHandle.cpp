#include "framework/net/CCurlHandle.h"

#include <cstdio>
#include <mutex>

namespace {

const char kUserAgent[] = "KorvexPro";

// Longest wait for socket activity before the transfer's state is looked at again. The library
// does not watch a passive FTP data connection while it is being opened, and would otherwise
// sleep for a whole second there on every other upload.
const int kPollIntervalMs = 20;

} // namespace

void CCurlHandle::EnsureGlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CCurlHandle::CCurlHandle()
{
    EnsureGlobalInit();
    m_curl = curl_easy_init();
    m_multi = curl_multi_init();
    if (!m_multi && m_curl) {
        curl_easy_cleanup(m_curl);
        m_curl = nullptr;
    }
}

CCurlHandle::~CCurlHandle()
{
    if (m_curl) {
        curl_easy_cleanup(m_curl);
    }
    if (m_multi) {
        curl_multi_cleanup(m_multi); // closes the connections it kept
    }
}

void CCurlHandle::Prepare(const SNetOptions& options, const char* protocols)
{
    curl_easy_reset(m_curl);
    m_errorBuffer[0] = '\0';
    m_cancel = options.cancel;
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_errorBuffer);
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(m_curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(m_curl, CURLOPT_USERAGENT, kUserAgent);
    // The library reads 0 as "no limit"; here a limit is always in force.
    const SNetOptions defaults;
    const long connectMs = options.connectTimeoutMs > 0 ? options.connectTimeoutMs : defaults.connectTimeoutMs;
    const long transferMs = options.transferTimeoutMs > 0 ? options.transferTimeoutMs : defaults.transferTimeoutMs;
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    curl_easy_setopt(m_curl, CURLOPT_TIMEOUT_MS, transferMs);
    // The progress callback runs at least once a second even while nothing moves, so a cancel is seen.
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, &CCurlHandle::OnProgress);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, this);
}

CURLcode CCurlHandle::Perform()
{
    if (curl_multi_add_handle(m_multi, m_curl) != CURLM_OK) {
        return CURLE_FAILED_INIT;
    }
    CURLcode result = CURLE_OK;
    bool done = false;
    while (!done) {
        int running = 0;
        CURLMcode code = curl_multi_perform(m_multi, &running);
        if (code == CURLM_OK && running > 0) {
            code = curl_multi_poll(m_multi, nullptr, 0, kPollIntervalMs, nullptr);
        }
        if (code != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            snprintf(m_errorBuffer, sizeof(m_errorBuffer), "%s", curl_multi_strerror(code));
            break;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == m_curl) {
                result = message->data.result;
                done = true;
            }
        }
        if (!done && running == 0) {
            result = CURLE_RECV_ERROR; // finished without a result: should not happen
            done = true;
        }
    }
    curl_multi_remove_handle(m_multi, m_curl);
    return result;
}

QString CCurlHandle::ErrorText(CURLcode code) const
{
    if (code == CURLE_ABORTED_BY_CALLBACK && m_cancel && m_cancel->load()) {
        return QStringLiteral("Cancelled");
    }
    QString text = QString::fromUtf8(curl_easy_strerror(code));
    const QString detail = QString::fromUtf8(m_errorBuffer).trimmed();
    if (!detail.isEmpty() && detail != text) {
        text += QStringLiteral(": ") + detail;
    }
    return text;
}

long CCurlHandle::ResponseCode() const
{
    long code = 0;
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

int CCurlHandle::OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* handle = static_cast<const CCurlHandle*>(self);
    return handle->m_cancel && handle->m_cancel->load() ? 1 : 0;
}
