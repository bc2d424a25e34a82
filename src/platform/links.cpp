/*
 * Checks a link as text and passes it to SDL only if it is accepted. The check scans every
 * character, strips the scheme, cuts out the part before the path, then splits that into host and
 * port for the small helpers. These work on views of the caller's string, so nothing is copied or
 * changed.
 */
#include "platform/links.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>

namespace qm::platform {

namespace {

// Only `s` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
            return false;
    }
    return true;
}

// IPv4 addresses pass here too, as digits and dots.
bool hostName(std::string_view h) {
    if (h.empty() || h.front() == '.' || h.front() == '-')
        return false;
    bool alnum = false;
    for (char c : h) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            alnum = true;
        } else if (c != '.' && c != '-') {
            return false;
        }
    }
    return alnum;
}

bool ipv6(std::string_view h) {
    if (h.size() < 3 || h.front() != '[' || h.back() != ']')
        return false;
    h = h.substr(1, h.size() - 2);
    bool colon = false;
    for (char c : h) {
        if (c == ':') {
            colon = true;
        } else if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '.') {
            return false;
        }
    }
    return colon;
}

bool port(std::string_view p) {
    // Five digits at most keep `v` within 99999, so it cannot overflow before the range test.
    if (p.empty() || p.size() > 5)
        return false;
    unsigned v = 0;
    for (char c : p) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    return v >= 1 && v <= 65535;
}

}  // namespace

bool isWebLink(std::string_view url) {
    if (url.size() > 2048)
        return false;
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f || c == '\\')
            return false;  // whitespace, controls, non-ASCII
    }
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (startsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos)
        return false;  // a user name can disguise the host
    std::string_view host = authority, portText;
    // A colon with a ']' after it belongs to the IPv6 address: [::1] has no port, while [::1]:8080
    // splits at the last colon. A colon with nothing after it fails as an empty port.
    std::size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        host = authority.substr(0, colon);
        portText = authority.substr(colon + 1);
        if (!port(portText))
            return false;
    }
    if (host.empty())
        return false;
    return host.front() == '[' ? ipv6(host) : hostName(host);
}

bool SdlLinks::open(const std::string& url) {
    if (!isWebLink(url))
        return false;
    // SDL hands the link to the desktop's opener as one argument; no shell sees it.
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::fprintf(stderr, "links: cannot open %s: %s\n", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace qm::platform
