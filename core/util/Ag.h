#pragma once
#include <QString>
#include <QUrl>

// Version and reachability checks. They report failure by their result only.

// The version of a program file as "major.minor.release.build". For the
// program itself it is the version the build stamps in; other files give an
// empty text (the executables this program runs beside carry no version
// resource it can read on this platform).
QString DosyaVersiyonu(const QString& fileName);

// HTTP reachability: true when a GET of the address answers status 200 or
// 302 (redirects are not followed). An address without "http://" or
// "https://" gets "http://" in front. The request bypasses every cache, uses
// the system's proxy settings and gives up after timeoutMs.
bool UrlKontrol(const QString& address, int timeoutMs = 10000);

// A web address typed by someone else (a banner's link, a setting) as the
// address to open: only http and https with a host; a text without a scheme
// is taken as http. Anything else (file:, a local path, another scheme)
// gives an empty address.
QUrl webAdresi(const QString& metin);

// True when a TCP connection to host:port opens within timeoutMs; the
// connection is closed at once.
bool PortKontrol(const QString& host, int port, int timeoutMs = 3000);
