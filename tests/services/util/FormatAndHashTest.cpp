/*
 * Pins the exact output of the number formatters and the SHA-256 helpers, and the properties of
 * the random password generator. The formatters and hashes run over tables of input and expected
 * text, while passwords are checked by length, character set and variation between calls.
 */
#include "services/util/MathUtils.h"
#include "services/util/QuillonUtils.h"
#include "services/util/Sha256.h"

#include <gtest/gtest.h>
#include <set>

TEST(QuillonUtils, FormatCoinWritesMillionsAndThousandsByTheTable) {
    struct Case {
        float coin;
        const char* text;
    };
    // Millions show at most two decimals and thousands up to three: 1234567 becomes 1.23M but 1234
    // becomes 1.234K. Trailing zeros go, so 1500 gives 1.5K, and values below 1000 have no suffix.
    for (Case c : {Case{2000000, "2M"}, Case{1234567, "1.23M"}, Case{1000000, "1M"}, Case{1990000, "1.99M"},
                   Case{1500, "1.5K"}, Case{1234, "1.234K"}, Case{1000, "1K"}, Case{999000, "999K"}, Case{999, "999"},
                   Case{250, "250"}, Case{0, "0"}, Case{12.5f, "12.5"}})
        EXPECT_EQ(QuillonUtils::FormatCoin(c.coin), c.text) << c.coin;
}

TEST(QuillonUtils, FormatChipGroupsThousandsWithAtLeastTwoDigits) {
    struct Case {
        float chip;
        const char* text;
    };
    // A single digit is padded to two, so 5 gives 05. The half in 12.5 goes up to 13, where
    // rounding to even would give 12.
    for (Case c : {Case{1234567, "1,234,567"}, Case{5, "05"}, Case{0, "00"}, Case{999, "999"}, Case{1000, "1,000"},
                   Case{12.5f, "13"}, Case{-1500, "-1,500"}})
        EXPECT_EQ(QuillonUtils::FormatChip(c.chip), c.text) << c.chip;
}

TEST(Sha256, RawBytesMatchTheStandardVectors) {
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes leave no room in a 64-byte block for the padding and length, so a second
    // block is needed. The million letters below fill exactly 15625 blocks, which puts the padding
    // in a block of its own.
    EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(Sha256Hex(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, TheTextHashReadsItsCodeUnitsAsUtf16LittleEndian) {
    struct Case {
        const char* text;
        const char* hex;
    };
    // The UTF-8 input is converted before hashing: abc is hashed as 61 00 62 00 63 00, so its
    // digest differs from the raw one above, while empty text gives the same digest. The last case
    // lies beyond U+FFFF and becomes a surrogate pair, 3D D8 00 DE.
    for (Case c : {Case{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
                   Case{"abc", "13e228567e8249fce53337f25d7970de3bd68ab2653424c7b8f9fd05e33caedf"},
                   Case{"Sinkhole", "93ccffe2b2190b815ac1b4da5914498e3082bffeb04837c98d0efb77c9fa4a7c"},
                   Case{"h\xC3\xA9llo", "7f72dcf08ef92c0582b018a06d8a1bebf1e5098b5c72c8ad53db57def1bf8bdb"},
                   Case{"\xF0\x9F\x98\x80", "81c96284b596ed3155a3f0f11da0dd13494dc91618323a3bff4c9701229015cc"}})
        EXPECT_EQ(MathUtils::getHashSha256(c.text), c.hex) << c.text;
}

TEST(PasswordGenerator, DrawsFromThePlainSetAndAStrongOneStartsWithPunctuation) {
    const std::string plain = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNOPQRSTUVWXYZ0123456789";
    const std::string special = "!#$%&'()*+,-./:;<=>?@[\\]_";
    // The output is random, so the checks are repeated over several draws.
    for (int run = 0; run < 20; run++) {
        std::string weak = MathUtils::PasswordGenerator(16, false);
        ASSERT_EQ(weak.size(), 16u);
        for (char c : weak)
            EXPECT_NE(plain.find(c), std::string::npos) << c;
        EXPECT_EQ(weak.find('l'), std::string::npos);
        EXPECT_EQ(weak.find('I'), std::string::npos);
        std::string strong = MathUtils::PasswordGenerator(12, true);
        ASSERT_EQ(strong.size(), 12u);
        EXPECT_NE(special.find(strong[0]), std::string::npos) << strong;
        for (char c : strong)
            EXPECT_TRUE(plain.find(c) != std::string::npos || special.find(c) != std::string::npos) << c;
    }
    EXPECT_EQ(MathUtils::PasswordGenerator(0, true), "");
    std::set<std::string> seen;
    for (int i = 0; i < 10; i++)
        seen.insert(MathUtils::PasswordGenerator(20, false));
    EXPECT_GT(seen.size(), 1u) << "each call starts from a fresh seed";
}
