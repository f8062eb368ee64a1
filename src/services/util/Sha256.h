#pragma once

#include <string>
#include <string_view>

// SHA-256 of the bytes, as 64 lower-case hexadecimal digits (OpenSSL does the hashing).
std::string Sha256Hex(std::string_view bytes);
