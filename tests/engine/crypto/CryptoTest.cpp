/*
 * Pins the digest, cipher, Base64, id and signing code to fixed outputs, so a change in a single
 * byte fails here. The pieces stack: the client header is Base64 text over XXTEA-encrypted JSON,
 * so the header tests also lean on the codecs that the earlier tests check alone. Decoders report
 * bad input through a result that tests false, and verify() through ok() and an error text.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/crypto/Base64.h"
#include "engine/crypto/ClientInfoHeader.h"
#include "engine/crypto/GiftCodeSign.h"
#include "engine/crypto/Guid.h"
#include "engine/crypto/Hash.h"
#include "engine/crypto/Xxtea.h"

namespace engine {
namespace {

TEST(Hash, MatchesPublishedDigests) {
    struct Case { std::string text, md5, sha1; };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
         "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
        // UTF-8 bytes, not code points.
        {"实名认证", "5197d03d47f6125121d5c0c0e3dc8938", "2ad59de38e4029d3b4dc6907fcfd3aaa11c5526c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(md5Hex(c.text), c.md5) << c.text;
        EXPECT_EQ(sha1Hex(c.text), c.sha1) << c.text;
    }
}

TEST(Xxtea, MatchesThePublishedVector) {
    // Five bytes fill two words, and the length word makes three: 12 sealed bytes, which Base64
    // turns into 16 characters without padding.
    EXPECT_EQ(base64Encode(xxteaEncrypt("hello", "1234567812345678")), "My5aho24TDKt0Qfh");
}

// A key is brought to 16 bytes before use: "short" gains 11 zero bytes, and a longer key loses
// what follows its 16th byte. Both ends must do the same, or equal keys would stop matching.
TEST(Xxtea, RoundTripsEveryLengthAndPadsOrCutsTheKey) {
    const std::string key = "short";
    const std::string padded = std::string("short") + std::string(11, '\0');
    // Lengths 0 to 13 meet every remainder of a four-byte word. For n = 5 the size is ((5 + 3) / 4
    // + 1) * 4 = 12, for n = 13 it is 20.
    for (std::size_t n = 0; n <= 13; ++n) {
        std::string data;
        // The product is taken before the remainder, giving a, h, o, v, c and so on. Neighbours
        // differ, so a swapped or lost byte shows after the round trip.
        for (std::size_t i = 0; i < n; ++i) data += static_cast<char>('a' + i * 7 % 26);
        std::string sealed = xxteaEncrypt(data, key);
        // Whole words plus the length word; nothing for nothing.
        EXPECT_EQ(sealed.size(), n == 0 ? 0 : ((n + 3) / 4 + 1) * 4) << n;
        EXPECT_EQ(sealed, xxteaEncrypt(data, padded)) << n;
        EXPECT_EQ(xxteaDecrypt(sealed, key), data) << n;
    }
    EXPECT_EQ(xxteaEncrypt("hello", "1234567812345678-and-more"), xxteaEncrypt("hello", "1234567812345678"));
}

TEST(Xxtea, RejectsDataThatCannotBeItsOwnOutput) {
    // Eleven bytes seal to three data words and the length word, 16 bytes; the cuts below leave 15
    // and 4.
    std::string sealed = xxteaEncrypt("hello world", "1234567812345678");
    EXPECT_FALSE(xxteaDecrypt(sealed.substr(0, sealed.size() - 1), "1234567812345678"));  // not whole words
    EXPECT_FALSE(xxteaDecrypt(sealed.substr(0, 4), "1234567812345678"));                  // one word only
    EXPECT_FALSE(xxteaDecrypt(sealed, "another key 1234"));  // length word garbled
}

TEST(Base64, MatchesTheStandardVectors) {
    // The last pair is built with an explicit length, because a plain literal would end at its
    // zero byte. It also reaches the '/' symbol.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(base64Encode(plain), text);
        EXPECT_EQ(base64Decode(text), plain) << text;
    }
}

TEST(Base64, StrictDecodeRejectsLooseText) {
    // "Zh==" and "Zm9=" have the right length and padding but leave non-zero bits behind the last
    // whole byte. Accepting them would let several texts decode to the same bytes. "-_8A" uses the
    // URL alphabet, which this decoder refuses.
    for (const char* bad : {"Zg=", "Zg", "Zg==Zg==", "Z===", "====", "Zh==", "Zm9=", "Zm9v\n", "Zm 9", "Zm9*", "-_8A"}) {
        EXPECT_FALSE(base64Decode(bad)) << bad;
    }
}

TEST(Guid, IsFreshLowerCaseHex) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string g = newGuidHex();
        ASSERT_EQ(g.size(), 32u);
        EXPECT_EQ(g.find_first_not_of("0123456789abcdef"), std::string::npos) << g;
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(GiftCodeSign, IsSha1OfTimestampNonceAndClientId) {
    // Compared with a literal rather than with a fresh sha1Hex() call, so a change in the order or
    // joining of the three parts is caught.
    EXPECT_EQ(giftCodeSign(1700000000, "aB3xZ", "abcdefghij01234567"), "c31a201226042304dfc8749a8febd1a1074fc8c1");
}

class ClientInfoHeaderTest : public ::testing::Test {
protected:
    const std::string body = R"({"appid":"thornmarch"})";
    // fromSecrets() yields nothing for a bad secret, so the dereference relies on both numbers
    // here being valid.
    ClientInfoKeys keys = *ClientInfoKeys::fromSecrets("12345678", "87654321");
    ClientInfoHeader::Input input{"dev-1", "dev-1", 1700000000, "0123abcd", "pc_x"};
};

// Doubling comes before the cut, and a short number is not padded: 123 gives only six characters.
TEST_F(ClientInfoHeaderTest, KeysAreTheNumberWrittenTwiceCutTo16) {
    EXPECT_EQ(keys.signSalt, "1234567812345678");
    EXPECT_EQ(keys.headerKey, "8765432187654321");
    EXPECT_EQ(ClientInfoKeys::genKey(123), "123123");
    for (auto bad : {"", "0", "-5", "12ab", "1.5"}) EXPECT_FALSE(ClientInfoKeys::fromSecrets(bad, "1")) << bad;
}

TEST_F(ClientInfoHeaderTest, MatchesAnIndependentlyComputedHeader) {
    std::string header = ClientInfoHeader::build(input, body, keys);
    // Only the two ends of the header are compared as text; the verify() call below covers the
    // middle by reading the fields back.
    EXPECT_EQ(header.rfind("b2ToIiYI9JJnM5It51UrCiZGiQFADxwliu9IPGAMzfNc", 0), 0u) << header;
    EXPECT_TRUE(header.ends_with("+CVsPb9cZYfQo+rwYqgK2PT9Jw==")) << header;

    auto checked = ClientInfoHeader::verify(header, body, keys);
    ASSERT_TRUE(checked.ok()) << checked.error;
    EXPECT_EQ(checked.fields.uid, "tpuid_dev-1");
    EXPECT_EQ(checked.fields.did, "dev-1");
    EXPECT_EQ(checked.fields.ts, "1700000000");
    EXPECT_EQ(checked.fields.sig, "0ecf3fbcedac51959ed7aa3f5e7d78ab");
    EXPECT_EQ(checked.fields.model, "pc_x");
}

// Each of the first three attempts changes one thing only. With another salt the header still
// decrypts, so the signature has to catch it, as it does for another body.
TEST_F(ClientInfoHeaderTest, VerifyRejectsTamperingAndWrongKeys) {
    std::string header = ClientInfoHeader::build(input, body, keys);
    EXPECT_FALSE(ClientInfoHeader::verify(header, R"({"appid":"other"})", keys).ok());
    auto otherSalt = *ClientInfoKeys::fromSecrets("11111111", "87654321");
    EXPECT_FALSE(ClientInfoHeader::verify(header, body, otherSalt).ok());
    auto otherKey = *ClientInfoKeys::fromSecrets("12345678", "22222222");
    EXPECT_FALSE(ClientInfoHeader::verify(header, body, otherKey).ok());
    EXPECT_FALSE(ClientInfoHeader::verify("not base64!", body, keys).ok());
    // Sound encryption of a JSON object with the members in another order.
    std::string reordered = base64Encode(xxteaEncrypt(
        R"({"aid":"","uid":"tpuid_dev-1","did":"dev-1","oid":"","ts":"1","rd":"x","sig":"y","model":"m"})",
        keys.headerKey));
    // The signature in this object is a dummy too, so the error text is what proves that the
    // member order was the reason given.
    EXPECT_NE(ClientInfoHeader::verify(reordered, body, keys).error.find("member 1"), std::string::npos);
}

}  // namespace
}  // namespace engine
