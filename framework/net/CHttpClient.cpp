/*
 * Runs one HTTP GET or POST to its end on a CCurlHandle made for that call, following up to five
 * redirects within http and https. Status, body and error text come back together in one
 * SHttpResult. A write callback gathers the body and stops the transfer once the body would pass
 * the size limit. Problems with the address or the content type are reported before any handle is
 * created.
 */
#include "framework/net/CHttpClient.h"

#include "framework/net/CCurlHandle.h"
#include "framework/net/Url.h"

namespace {

struct SBodySink
{
    QByteArray* body;
    qint64 limit;
    bool overflow = false;
};

size_t OnBodyData(char* data, size_t size, size_t count, void* userData)
{
    auto* sink = static_cast<SBodySink*>(userData);
    const size_t bytes = size * count;
    // Checked before appending: with limit 1000, 900 bytes held and a 200-byte chunk, the chunk is
    // refused and the 900 bytes remain in the body.
    if (sink->body->size() + static_cast<qint64>(bytes) > sink->limit) {
        sink->overflow = true;
        return 0; // makes the library stop with a write error
    }
    sink->body->append(data, static_cast<qsizetype>(bytes));
    return bytes;
}

// A header line must not carry a line break of its own.
bool IsSafeHeaderValue(const QByteArray& value)
{
    // A CR or LF would start another header line, and a NUL would cut the text short when it is
    // copied as a C string.
    return !value.contains('\r') && !value.contains('\n') && !value.contains('\0');
}

struct SHeaderList
{
    curl_slist* list = nullptr;
    ~SHeaderList() { curl_slist_free_all(list); }
    void Add(const QByteArray& line) { list = curl_slist_append(list, line.constData()); }
};

} // namespace

SHttpResult CHttpClient::Get(const QString& url, const SNetOptions& options)
{
    return Perform(url, nullptr, QByteArray(), options);
}

SHttpResult CHttpClient::Post(const QString& url, const QByteArray& body, const QByteArray& contentType,
                              const SNetOptions& options)
{
    return Perform(url, &body, contentType, options);
}

SHttpResult CHttpClient::Perform(const QString& url, const QByteArray* postBody, const QByteArray& contentType,
                                 const SNetOptions& options)
{
    SHttpResult result;
    QString urlError;
    // An empty address means failure; a generic text is used when the conversion gives no reason.
    const QByteArray transferUrl = Url::ToTransferUrl(url.trimmed(), &urlError);
    if (transferUrl.isEmpty()) {
        result.error = urlError.isEmpty() ? QStringLiteral("No address given") : urlError;
        return result;
    }
    if (postBody && !IsSafeHeaderValue(contentType)) {
        result.error = QStringLiteral("The content type contains a line break");
        return result;
    }

    CCurlHandle handle;
    if (!handle.IsValid()) {
        result.error = QStringLiteral("The network library could not be initialised");
        return result;
    }
    CURL* curl = handle.Get();
    handle.Prepare(options, "http,https");
    curl_easy_setopt(curl, CURLOPT_URL, transferUrl.constData());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, ""); // every encoding the library can decode

    // A limit that is not positive falls back to the default.
    const qint64 maxBodyBytes = options.maxBodyBytes > 0 ? options.maxBodyBytes : SNetOptions().maxBodyBytes;
    SBodySink sink{&result.body, maxBodyBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBodyData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);

    SHeaderList headers;
    if (postBody) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl reads the caller's array during Perform without copying it.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postBody->constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
        headers.Add("Content-Type: " + contentType);
        headers.Add("Expect:"); // send the body at once, without waiting for "100 Continue"
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list);
    }

    const CURLcode code = handle.Perform();
    // The status is kept even on failure and is 0 when no response came; an overflow is reported
    // instead of the library's write error.
    result.statusCode = static_cast<int>(handle.ResponseCode());
    if (code != CURLE_OK) {
        result.error = sink.overflow ? QStringLiteral("The response is longer than %1 bytes").arg(maxBodyBytes)
                                     : handle.ErrorText(code);
    }
    return result;
}
