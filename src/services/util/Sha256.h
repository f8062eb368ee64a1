#pragma once

#include <string>
#include <string_view>

// SHA-256 of the bytes, as 64 lower-case hexadecimal digits (OpenSSL hashes on the desktop; the page
// has a portable implementation in Sha256.web.cpp).
std::string Sha256Hex(std::string_view bytes);
