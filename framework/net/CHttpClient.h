#pragma once

// HTTP and HTTPS requests, each on its own connection and bounded by its time-outs. Callable from
// any thread at once; a failure comes back in the result (never an exception). Redirects are
// followed (at most five, http and https only); the system's proxy variables apply.

#include "framework/net/NetTypes.h"

#include <QByteArray>
#include <QString>

class CHttpClient
{
public:
    static constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

    // GET of a full address ("http://host:port/path?query"); the address's query values must be
    // percent-encoded already (Url::EncodeQueryValue).
    static SHttpResult Get(const QString& url, const SNetOptions& options = {});

    // POST of `body` as given, with the Content-Type header `contentType`.
    static SHttpResult Post(const QString& url, const QByteArray& body,
                            const QByteArray& contentType = kFormContentType, const SNetOptions& options = {});

private:
    static SHttpResult Perform(const QString& url, const QByteArray* postBody, const QByteArray& contentType,
                               const SNetOptions& options);
};
