/*
 * Cuts a URL down to its origin by text search alone; text without a scheme separator gives an
 * empty string.
 */
#include "engine/platform/HttpClient.h"

std::string HttpClient::Origin(const std::string& url) {
    size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        return "";
    size_t hostStart = scheme + 3;
    size_t end = url.find_first_of("/?#", hostStart);
    std::string authority = url.substr(hostStart, end == std::string::npos ? std::string::npos : end - hostStart);
    // The last @ ends the credentials, so u:p@host:80 becomes host:80.
    size_t at = authority.rfind('@');
    if (at != std::string::npos)
        authority = authority.substr(at + 1);
    return url.substr(0, hostStart) + authority;
}
