/*
 * Writes the real-name request bodies as JSON and checks the service's answer, handing back either
 * a filled reply or an error text.
 */
#include "platform/RealNameData.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/settings/JsonParse.h"
#include "platform/JsonWholeNumber.h"

std::string CheckRealNameData::toJson() const {
    // ordered_json keeps the members in the order they are added.
    nlohmann::ordered_json j;
    j["appid"] = appid;
    return engine::dumpJson(j);
}

std::string VerifyRealNameData::toJson() const {
    nlohmann::ordered_json j;
    j["appid"] = appid;
    j["name"] = name;
    j["card"] = card;
    return engine::dumpJson(j);
}

RealNameRead RealNameRespData::fromJson(std::string_view text) {
    auto parsed = engine::parseJson(text);
    if (!parsed.ok) return {std::nullopt, "not JSON (" + parsed.error.describe() + ")"};
    if (!parsed.value.is_object()) return {std::nullopt, "not a JSON object"};
    const auto& j = parsed.value;
    RealNameRespData reply;
    std::string error;
    auto number = [&](const char* key, int& field) {
        auto it = j.find(key);
        // A missing or null member is no error: {} reads as state 0 and adult 0, which passed()
        // turns down.
        if (it == j.end() || it->is_null()) return;
        auto value = jsonWholeNumber(*it);
        // Checked before the cast to int, so 2147483648 is refused instead of changing its value.
        if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
            error = std::string("\"") + key + "\" is not a whole number";
        else
            field = static_cast<int>(*value);
    };
    auto readText = [&](const char* key, std::string& field) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return;
        if (it->is_string()) field = it->get<std::string>();
        else error = std::string("\"") + key + "\" is not a text";
    };
    number("code", reply.code);
    readText("message", reply.message);
    number("state", reply.state);
    number("adult", reply.adult);
    readText("cid", reply.cid);
    // One bad member rejects the whole reply. A later error replaces an earlier one: with
    // "message" and "cid" both numbers, only "cid" is named.
    if (!error.empty()) return {std::nullopt, error};
    return {reply, {}};
}
