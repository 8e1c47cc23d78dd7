#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The client-information header ("x-vaspar-ci") that every real-name request carries, built
// by the game and checked by the game server (tools/devserver stands in for it). It is
// Base64 of the XXTEA-encrypted JSON {uid, aid, did, oid, ts, rd, sig, model} (all texts, in
// that order), where sig = md5(uid + aid + did + oid + ts + rd + md5(body) + salt).

// The salt and the encryption key, both 16 decimal digits, made from the two positive whole
// numbers shared with the game server. They are secrets: never log, save or send them.
struct ClientInfoKeys {
    std::string signSalt;
    std::string headerKey;

    // The decimal text of value written twice in a row, cut to its first 16 characters.
    static std::string genKey(long long value);
    // From the two shared numbers as decimal texts (as settings hold them); nothing when
    // either is not a positive whole number.
    static std::optional<ClientInfoKeys> fromSecrets(std::string_view signKey, std::string_view headerKey);
};

struct ClientInfoFields {
    std::string uid, aid, did, oid, ts, rd, sig, model;
};

class ClientInfoHeader {
public:
    struct Input {
        std::string uuid;          // becomes uid = "tpuid_" + uuid
        std::string localUserId;   // did
        long long unixSeconds = 0; // ts
        std::string random;        // rd: the first 8 digits of a new GUID (newGuidHex)
        std::string model;         // device name + "_" + device model
    };

    // The header value for a request body.
    static std::string build(const Input& input, std::string_view body, const ClientInfoKeys& keys);

    // sig for the other fields and a body.
    static std::string signature(const ClientInfoFields& fields, std::string_view body, std::string_view salt);

    struct Checked {
        ClientInfoFields fields;
        std::string error;  // empty when the header is sound and signs this body
        bool ok() const { return error.empty(); }
    };
    // Decodes, decrypts and checks a received header against the body it came with: every
    // member present as a text, in the order above, and the signature matching.
    static Checked verify(std::string_view header, std::string_view body, const ClientInfoKeys& keys);
};

}  // namespace engine
