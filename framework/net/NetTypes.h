#pragma once

// Options and results of the network calls (CHttpClient, CFtpClient). Every call is bounded by
// its time-outs; a failure comes back as text in the result, never as an exception, so that the
// calls are safe on worker threads.

#include <QByteArray>
#include <QString>

#include <atomic>

// A time-out or size of 0 or less stands for its default: no call goes without a limit.
struct SNetOptions
{
    int connectTimeoutMs = 10'000;          // from the start until the server has accepted
    int transferTimeoutMs = 60'000;         // the whole call, connecting included
    qint64 maxBodyBytes = 64 * 1024 * 1024; // a longer response body fails the call
    // When given and set (by any thread) during a call, the call stops within a fraction of a second.
    const std::atomic<bool>* cancel = nullptr;
};

struct SHttpResult
{
    int statusCode = 0;  // status of the final response (after redirects); 0 when none arrived
    QByteArray body;     // the response body as received, whatever the status
    QString error;       // why the exchange failed; empty when a complete response arrived

    bool Failed() const { return !error.isEmpty(); }
    // A complete response with status 200.
    bool IsOk() const { return error.isEmpty() && statusCode == 200; }
};
