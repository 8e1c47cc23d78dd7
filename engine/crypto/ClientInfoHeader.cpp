/*
 * Builds the encrypted, signed client header and checks a received one. Building fills the fields,
 * signs them with the body's hash, writes them as ordered JSON, encrypts that and encodes it as
 * Base64. Checking undoes these steps in reverse, stops at the first that fails, and recomputes
 * the signature with the same function that made it. Both sides therefore need the same pair of
 * keys.
 */
#include "engine/crypto/ClientInfoHeader.h"

#include <array>
#include <charconv>

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Hash.h"
#include "engine/crypto/Xxtea.h"
#include "engine/settings/JsonParse.h"

namespace engine {
namespace {

// verify matches members to this list by position and fills ClientInfoFields by the same index, so
// the order here, in build and in that struct must agree.
constexpr std::array<const char*, 8> kKeys = {"uid", "aid", "did", "oid", "ts", "rd", "sig", "model"};

// The whole text must be the number: from_chars takes no leading blank or plus sign and reports
// overflow, and the end check refuses trailing text such as "12x".
std::optional<long long> positiveNumber(std::string_view text) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

}  // namespace

// For example 1234567890 is doubled to "12345678901234567890" and cut to "1234567890123456".
std::string ClientInfoKeys::genKey(long long value) {
    std::string once = std::to_string(value);
    return (once + once).substr(0, 16);
}

std::optional<ClientInfoKeys> ClientInfoKeys::fromSecrets(std::string_view signKey, std::string_view headerKey) {
    auto sign = positiveNumber(signKey);
    auto header = positiveNumber(headerKey);
    if (!sign || !header) return std::nullopt;
    return ClientInfoKeys{genKey(*sign), genKey(*header)};
}

// Reads neither f.sig nor f.model, so verify can pass in fields whose sig is already filled.
std::string ClientInfoHeader::signature(const ClientInfoFields& f, std::string_view body, std::string_view salt) {
    std::string material = f.uid + f.aid + f.did + f.oid + f.ts + f.rd + md5Hex(body);
    material += salt;
    return md5Hex(material);
}

std::string ClientInfoHeader::build(const Input& input, std::string_view body, const ClientInfoKeys& keys) {
    ClientInfoFields f;
    f.uid = "tpuid_" + input.uuid;
    f.did = input.localUserId;
    f.ts = std::to_string(input.unixSeconds);
    f.rd = input.random;
    // Has to come after the assignments above, which it reads; aid and oid stay empty and add
    // nothing to the signed text.
    f.sig = signature(f, body, keys.signSalt);
    f.model = input.model;
    nlohmann::ordered_json json;
    json["uid"] = f.uid;
    json["aid"] = f.aid;
    json["did"] = f.did;
    json["oid"] = f.oid;
    json["ts"] = f.ts;
    json["rd"] = f.rd;
    json["sig"] = f.sig;
    json["model"] = f.model;
    return base64Encode(xxteaEncrypt(dumpJson(json), keys.headerKey));
}

ClientInfoHeader::Checked ClientInfoHeader::verify(std::string_view header, std::string_view body,
                                                   const ClientInfoKeys& keys) {
    Checked out;
    auto encrypted = base64Decode(header);
    // An empty header is valid Base64 and would also pass decryption as empty text, so it is
    // stopped here.
    if (!encrypted || encrypted->empty()) {
        out.error = "client header is not Base64";
        return out;
    }
    auto plain = xxteaDecrypt(*encrypted, keys.headerKey);
    if (!plain) {
        out.error = "client header does not decrypt";
        return out;
    }
    auto parsed = parseJson<nlohmann::ordered_json>(*plain);
    // The exact member count also keeps the index in the loop below within kKeys and values.
    if (!parsed.ok || !parsed.value.is_object() || parsed.value.size() != kKeys.size()) {
        out.error = "client header is not the expected JSON object";
        return out;
    }
    std::size_t i = 0;
    std::array<std::string, 8> values;
    for (auto& [key, value] : parsed.value.items()) {
        if (key != kKeys[i] || !value.is_string()) {
            out.error = "client header member " + std::to_string(i + 1) + " should be the text '" + kKeys[i] + "'";
            return out;
        }
        values[i++] = value.get<std::string>();
    }
    out.fields = {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
    std::string expected = signature(out.fields, body, keys.signSalt);
    // The sizes are compared first because CRYPTO_memcmp reads expected.size() bytes from both
    // sides. On a mismatch the fields stay filled, so a caller has to look at ok().
    if (out.fields.sig.size() != expected.size() ||
        CRYPTO_memcmp(out.fields.sig.data(), expected.data(), expected.size()) != 0) {
        out.error = "client header signature does not match the body";
    }
    return out;
}

}  // namespace engine
