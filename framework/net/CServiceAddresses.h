#pragma once

// The base addresses of the outside services the program talks to: the federation's results
// server, the federation's site and the lidraughts platform. Each has a built-in default and can
// be replaced through an environment variable (read on every call), so that tests and private
// installations point the program at their own server:
//   KORVEX_RESULTS_SERVER_URL   e.g. "http://127.0.0.1:8080/"
//   KORVEX_FEDERATION_SITE_URL  e.g. "http://127.0.0.1:8081/"
//   KORVEX_LIDRAUGHTS_URL       e.g. "http://127.0.0.1:8082"
// A variable that is not an http or https address is ignored. The functions only read; any
// thread may call them.

#include <QString>

class CServiceAddresses
{
public:
    // Results server, plain base address: "http://" host ":80/" by default; ends in "/".
    static QString ResultsServerUrl();
    // Results server, secure base address: "https://" host "/" by default; ends in "/". An
    // override serves both bases with the one address it gives.
    static QString ResultsServerSecureUrl();
    // Host name and port of the plain base, for callers that open a connection by host and port.
    static QString ResultsServerHost();
    static int ResultsServerPort();

    // The federation's site root (rating lists, photo archive); ends in "/".
    static QString FederationSiteUrl();

    // The lidraughts platform, scheme and host without a trailing "/": append "/@/" + account,
    // "/api/games/user/" + account and the like.
    static QString LidraughtsUrl();
    // The platform's host name as shown to the user ("lidraughts.org"; host:port for an override).
    static QString LidraughtsHost();

    static constexpr const char* kResultsServerVariable = "KORVEX_RESULTS_SERVER_URL";
    static constexpr const char* kFederationSiteVariable = "KORVEX_FEDERATION_SITE_URL";
    static constexpr const char* kLidraughtsVariable = "KORVEX_LIDRAUGHTS_URL";
    static constexpr const char* kDefaultResultsServerHost = "results.fmjd.org";
    static constexpr const char* kDefaultFederationSiteUrl = "https://www.fmjd.org/";
    static constexpr const char* kDefaultLidraughtsUrl = "https://lidraughts.org";
};
