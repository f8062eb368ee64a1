/*
 * Hashes the bytes in one OpenSSL call and spells the digest out as hexadecimal text.
 */
#include "services/util/Sha256.h"

#include <openssl/evp.h>

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; i++) {
        // The high half of the byte goes first: 0xAF becomes "af".
        out.push_back(HEX[digest[i] >> 4]);
        out.push_back(HEX[digest[i] & 0xF]);
    }
    return out;
}
