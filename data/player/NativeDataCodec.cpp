/*
 * Turns the player record into JSON text and fills a record back from such text. One field list,
 * visitFields, drives both directions: write runs it with a Writer that builds a JSON object, and
 * read runs it with a Reader that looks each key up in the parsed object. Overloads chosen by
 * field type do the converting, so a field of a new type needs one in both visitors. Reading
 * tolerates damage: a field or element that does not fit is left out and its key reported, while
 * the rest still loads. A third pass collects the key names, to tell which stored keys have no
 * field.
 */
#include "data/player/NativeDataCodec.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "data/player/NativeData.h"
#include "engine/settings/JsonParse.h"

namespace {

using Json = nlohmann::ordered_json;
using EquipList = std::vector<std::shared_ptr<SaveEquipData>>;

// The worn slots are an equipment list whose empty entries are null; the bag has no such entry.
struct WornSlots {
    // Both equipment fields have the same vector type, so this wrapper is what lets overload
    // resolution pick the slot-preserving form for the worn one.
    EquipList& list;
};
// The writing twin: a const record's list cannot bind to the mutable reference above.
struct ConstWornSlots {
    const EquipList& list;
};

// The one list of the stored fields, in order, for writing and for reading.
template <class Record, class Visitor>
void visitFields(Record& d, Visitor& v) {
    // The string is the key in the stored text and the member is only where the value lives.
    // Changing a string makes older saves lose that value: the stored key turns up as unknown and
    // the field keeps what it held before the read.
    v("nativeId", d.nativeId);
    v("nativeVersion", d.nativeVersion);
    v("registerTime", d.registerTime);
    v("isNew", d.isNew);
    v("showNotice", d.showNotice);
    v("showCtrl", d.showCtrl);
    v("effectVolume", d.effectVolume);
    v("musicVolume", d.musicVolume);
    v("hideText", d.hideText);
    v("reduceEffect", d.reduceEffect);
    v("closeVibration", d.closeVibration);
    v("moveAttack", d.moveAttack);
    v("playerLevel", d.playerLevel);
    v("playerName", d.playerName);
    v("playerExp", d.playerExp);
    v("goldNum", d.goldNum);
    v("crystalNum", d.crystalNum);
    v("powerNum", d.powerNum);
    v("powerBackTime", d.powerBackTime);
    v("dayAdsPowerCount", d.dayAdsPowerCount);
    v("dayAdsGoldCount", d.dayAdsGoldCount);
    v("dayAdsCrystalCount", d.dayAdsCrystalCount);
    v("dayAdvEquipCount", d.dayAdvEquipCount);
    v("isDayFreeEquip", d.isDayFreeEquip);
    v("dayQuickAdvCount", d.dayQuickAdvCount);
    v("signDay", d.signDay);
    v("lastSignDate", d.lastSignDate);
    v("isSign", d.isSign);
    v("advCount", d.advCount);
    v("maxStage", d.maxStage);
    v("rewardStage", d.rewardStage);
    v("unlockSkillStage", d.unlockSkillStage);
    v("maxWave", d.maxWave);
    v("nowHero", d.nowHero);
    v("heroDic", d.heroDic);
    // Record is deduced as const when writing and as non-const when reading, and only the matching
    // branch is compiled. The wrapper is a named variable because visitors take a non-const lvalue
    // reference here; it refers to the record's own list, so what the Reader pushes lands in the
    // record.
    if constexpr (std::is_const_v<Record>) {
        ConstWornSlots worn{d.wearEquipList};
        v("wearEquipList", worn);
    } else {
        WornSlots worn{d.wearEquipList};
        v("wearEquipList", worn);
    }
    v("partLevelList", d.partLevelList);
    v("equipBagList", d.equipBagList);
    v("materialBagDic", d.materialBagDic);
    v("ownSkillDic", d.ownSkillDic);
    v("skillBoxList", d.skillBoxList);
    v("daySkillBoxBuyCount", d.daySkillBoxBuyCount);
    v("skillBoxRefreshCount", d.skillBoxRefreshCount);
    v("isFreeRefreshSkillBox", d.isFreeRefreshSkillBox);
    v("dateList", d.dateList);
    v("shopCrystalTime", d.shopCrystalTime);
    v("totalAdsCount", d.totalAdsCount);
    v("dayAdsCount", d.dayAdsCount);
    v("adsCount", d.adsCount);
    v("adsIgnore", d.adsIgnore);
    v("shopCrystalGetList", d.shopCrystalGetList);
    v("shopEquipBuyCount", d.shopEquipBuyCount);
    v("shopEquipList", d.shopEquipList);
    v("shopEquipPower", d.shopEquipPower);
    v("towerFloor", d.towerFloor);
    v("localUserID", d.localUserID);
    v("realNameType", d.realNameType);
    v("cid", d.cid);
}

// --- writing ---------------------------------------------------------------------------------

std::string formatDate(const std::tm& t) {
    char buf[48];
    // tm counts years from 1900 and months from 0, so tm_year 124, tm_mon 0, tm_mday 5 gives
    // "2024-01-05T00:00:00" at midnight. The zero padding keeps year 1 (tm_year -1899) as "0001".
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

Json equipJson(const SaveEquipData& e) { return Json{{"id", e.id}, {"quality", e.quality}}; }

struct Writer {
    // Starts as an object rather than null. The ordered JSON type keeps insertion order, so keys
    // appear in the order visitFields names them.
    Json out = Json::object();

    template <class T>
    void operator()(const char* key, const T& value) {
        out[key] = toJson(value);
    }

    static Json toJson(const std::string& v) { return v; }
    static Json toJson(std::int64_t v) { return v; }
    static Json toJson(int v) { return v; }
    static Json toJson(bool v) { return v; }
    static Json toJson(float v) { return v; }
    static Json toJson(const std::tm& v) { return formatDate(v); }
    static Json toJson(const std::vector<int>& v) { return v; }
    static Json toJson(const std::vector<bool>& v) {
        Json a = Json::array();
        // vector<bool> yields proxy objects, so each element is converted to a plain bool before
        // it becomes JSON.
        for (bool b : v) a.push_back(b);
        return a;
    }
    // Stored as an array of [key, value] pairs, since JSON object keys can only be strings. This
    // also keeps the map's iteration order: 3 -> 7 then 1 -> 2 becomes [[3,7],[1,2]].
    static Json toJson(const OrderedMap<int, int>& m) {
        Json a = Json::array();
        for (const auto& [k, v] : m) a.push_back(Json::array({k, v}));
        return a;
    }
    static Json toJson(const ConstWornSlots& slots) {
        Json a = Json::array();
        // An empty slot is written as null to hold its place, because the index stands for the
        // part: A, nothing, B becomes [A, null, B]. Dropping the null would move B to the second
        // part on the next load.
        for (const auto& e : slots.list) a.push_back(e ? equipJson(*e) : Json());
        return a;
    }
    static Json toJson(const EquipList& list) {
        Json a = Json::array();
        // Position carries no meaning in the bag, so null entries are simply left out; the Reader
        // would count a null here as malformed.
        for (const auto& e : list)
            if (e) a.push_back(equipJson(*e));
        return a;
    }
    static Json toJson(const OrderedMap<int, std::shared_ptr<SaveSkillData>>& m) {
        Json a = Json::array();
        for (const auto& [k, s] : m) {
            // A null skill is skipped together with its key, so that id is absent after loading.
            if (!s) continue;
            a.push_back(Json::array(
                {k, Json{{"id", s->id}, {"level", s->level}, {"exp", s->exp}, {"isLike", s->isLike}}}));
        }
        return a;
    }
    static Json toJson(const std::vector<std::shared_ptr<SaveBoxData>>& list) {
        Json a = Json::array();
        for (const auto& b : list)
            if (b) a.push_back(Json{{"id", b->id}, {"element", b->element}});
        return a;
    }
    static Json toJson(const std::vector<std::shared_ptr<SaveShopEquipData>>& list) {
        Json a = Json::array();
        for (const auto& s : list)
            if (s)
                a.push_back(
                    Json{{"id", s->id}, {"quality", s->quality}, {"isGet", s->isGet}, {"isSelect", s->isSelect}});
        return a;
    }
};

// --- reading ---------------------------------------------------------------------------------

std::optional<std::int64_t> asInt64(const Json& j) {
    // The unsigned case comes first because is_number_integer is also true for unsigned values,
    // and a direct get would wrap one above the signed maximum. 9223372036854775808 is therefore
    // refused instead of turning negative. Numbers stored with a fraction or exponent, such as
    // 5.0, are refused too.
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (j.is_number_integer()) return j.get<std::int64_t>();
    return std::nullopt;
}

std::optional<int> asInt(const Json& j) {
    auto v = asInt64(j);
    // Refuses what would not survive the narrowing: 3000000000 is a valid 64-bit value but gives
    // nullopt here.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<bool> asBool(const Json& j) {
    if (!j.is_boolean()) return std::nullopt;
    return j.get<bool>();
}

// Null when the key is absent. The pointer leads into the parsed document and is valid only as
// long as that document lives.
const Json* member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<int> intMember(const Json& object, const char* key) {
    const Json* m = member(object, key);
    return m ? asInt(*m) : std::nullopt;
}

std::optional<std::tm> parseDate(const std::string& s) {
    std::tm t{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int used = 0;
    if (std::sscanf(s.c_str(), "%d-%d-%dT%d:%d:%d%n", &year, &month, &day, &hour, &minute, &second, &used) != 6)
        return std::nullopt;
    // Second 60 is accepted because tm allows a leap second. The checks run before anything is
    // stored in t, so a rejected text yields no half-filled date.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 60)
        return std::nullopt;
    // Undoes the offsets of formatDate. The tm members that are not stored, such as the weekday,
    // stay zero.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

std::shared_ptr<SaveEquipData> readEquip(const Json& j) {
    if (!j.is_object()) return nullptr;
    auto id = intMember(j, "id");
    auto quality = intMember(j, "quality");
    if (!id || !quality) return nullptr;
    return SaveEquipData::create(*id, *quality);
}

struct Reader {
    const Json& in;
    NativeDataRead& report;

    template <class T>
    void operator()(const char* key, T& field) {
        const Json* value = member(in, key);
        // A key missing from the text is not an error: the field keeps the value it had before the
        // read, which is how a save written before a field existed still loads.
        if (!value) return;
        if (!read(*value, field)) report.skipped.push_back(key);
    }

    // Each returns false when the stored value is not of the field's form. A collection keeps
    // its well-formed elements and reports the rest by returning false.
    bool read(const Json& j, std::string& f) {
        // A stored null counts as an empty string, not as a malformed value.
        if (j.is_null()) return (f.clear(), true);
        if (!j.is_string()) return false;
        f = j.get<std::string>();
        return true;
    }
    bool read(const Json& j, std::int64_t& f) { return assign(asInt64(j), f); }
    bool read(const Json& j, int& f) { return assign(asInt(j), f); }
    bool read(const Json& j, bool& f) { return assign(asBool(j), f); }
    bool read(const Json& j, float& f) {
        if (!j.is_number()) return false;
        f = j.get<float>();
        return true;
    }
    bool read(const Json& j, std::tm& f) { return j.is_string() && assign(parseDate(j.get<std::string>()), f); }
    bool read(const Json& j, std::vector<int>& f) {
        return eachElement(j, f, [](const Json& e) { return asInt(e); });
    }
    bool read(const Json& j, std::vector<bool>& f) {
        return eachElement(j, f, [](const Json& e) { return asBool(e); });
    }
    bool read(const Json& j, OrderedMap<int, int>& f) {
        return eachPair(j, f, [](const Json& e) { return asInt(e); });
    }
    bool read(const Json& j, WornSlots& slots) {
        if (!j.is_array()) return false;
        bool clean = true;
        slots.list.clear();
        for (const Json& e : j) {
            // Null is a legal empty slot, while a malformed piece also becomes an empty slot but
            // makes the result false. Pushing in both cases keeps later pieces on their index: [A,
            // 5, B] loads as A, nothing, B.
            auto piece = e.is_null() ? nullptr : readEquip(e);
            if (!e.is_null() && !piece) clean = false;
            slots.list.push_back(piece);
        }
        return clean;
    }
    bool read(const Json& j, EquipList& f) {
        return eachElement(j, f, [](const Json& e) { return readEquip(e); });
    }
    bool read(const Json& j, OrderedMap<int, std::shared_ptr<SaveSkillData>>& f) {
        return eachPair(j, f, [](const Json& e) -> std::shared_ptr<SaveSkillData> {
            if (!e.is_object()) return nullptr;
            auto id = intMember(e, "id");
            auto level = intMember(e, "level");
            auto exp = intMember(e, "exp");
            const Json* like = member(e, "isLike");
            // A missing mark means false, but a mark that is present and not a boolean rejects the
            // whole skill entry.
            auto isLike = like ? asBool(*like) : std::optional<bool>(false);
            if (!id || !level || !exp || !isLike) return nullptr;
            return SaveSkillData::create(*id, *level, *exp, *isLike);
        });
    }
    bool read(const Json& j, std::vector<std::shared_ptr<SaveBoxData>>& f) {
        return eachElement(j, f, [](const Json& e) -> std::shared_ptr<SaveBoxData> {
            if (!e.is_object()) return nullptr;
            auto id = intMember(e, "id");
            auto element = intMember(e, "element");
            if (!id || !element) return nullptr;
            return SaveBoxData::create(*id, *element);
        });
    }
    bool read(const Json& j, std::vector<std::shared_ptr<SaveShopEquipData>>& f) {
        return eachElement(j, f, [](const Json& e) -> std::shared_ptr<SaveShopEquipData> {
            if (!e.is_object()) return nullptr;
            auto id = intMember(e, "id");
            auto quality = intMember(e, "quality");
            const Json* got = member(e, "isGet");
            const Json* sel = member(e, "isSelect");
            auto isGet = got ? asBool(*got) : std::optional<bool>(false);
            auto isSelect = sel ? asBool(*sel) : std::optional<bool>(false);
            if (!id || !quality || !isGet || !isSelect) return nullptr;
            auto slot = SaveShopEquipData::create(*id, *quality, *isGet);
            // The highlight is set separately because it is not among the arguments passed to
            // create.
            slot->isSelect = *isSelect;
            return slot;
        });
    }

    template <class T, class U>
    static bool assign(const std::optional<U>& v, T& f) {
        // On failure the field is left untouched, so a scalar of the wrong form keeps its earlier
        // value.
        if (!v) return false;
        f = *v;
        return true;
    }
    // A list: well-formed elements in order (a parser gives nullopt or null for a bad one).
    template <class List, class Parse>
    static bool eachElement(const Json& j, List& f, Parse parse) {
        // A value that is not an array leaves the list as it was. Once it is an array the old
        // contents are cleared, so [] really empties the list.
        if (!j.is_array()) return false;
        bool clean = true;
        f.clear();
        for (const Json& e : j) {
            auto v = parse(e);
            // Tests whether parsing succeeded, not the value itself: a stored false or 0 is kept.
            if (!v) {
                clean = false;
                continue;
            }
            f.push_back(*unwrap(v));
        }
        return clean;
    }
    // A map stored as [[key, value], ...]: the first entry of a key wins.
    template <class Map, class Parse>
    static bool eachPair(const Json& j, Map& f, Parse parse) {
        if (!j.is_array()) return false;
        bool clean = true;
        f.clear();
        for (const Json& e : j) {
            // The shape is checked before e[0] is touched. The value is parsed only under a valid
            // key; otherwise v is the parser's empty result.
            std::optional<int> key = e.is_array() && e.size() == 2 ? asInt(e[0]) : std::nullopt;
            auto v = key ? parse(e[1]) : decltype(parse(e[1])){};
            // A repeated key also makes the result false: [[1,5],[1,9]] keeps 1 -> 5 and drops the
            // second pair.
            if (!key || !v || f.contains(*key)) {
                clean = false;
                continue;
            }
            f.set(*key, *unwrap(v));
        }
        return clean;
    }
    // The two overloads let the list and map loops treat both parser results alike: an optional
    // gives its contained value, while a shared_ptr gives the pointer itself, where a plain
    // dereference would give the object.
    template <class T>
    static const T* unwrap(const std::optional<T>& v) {
        return &*v;
    }
    template <class T>
    static const std::shared_ptr<T>* unwrap(const std::shared_ptr<T>& v) {
        return &v;
    }
};

// Collects the stored names of the fields.
struct FieldNames {
    std::vector<std::string> names;
    template <class T>
    void operator()(const char* key, const T&) {
        names.emplace_back(key);
    }
};

}  // namespace

std::string NativeDataCodec::write(const NativeData& record) {
    Writer writer;
    visitFields(record, writer);
    return engine::dumpJson(writer.out);
}

// Fills the record in place, so the caller's existing values serve as defaults. On text that is
// not JSON, or whose top level is not an object, it returns with error set before touching the
// record.
NativeDataRead NativeDataCodec::read(std::string_view text, NativeData& record) {
    NativeDataRead report;
    auto parsed = engine::parseJson<Json>(text);
    if (!parsed.ok) {
        report.error = "not JSON (" + parsed.error.describe() + ")";
        return report;
    }
    if (!parsed.value.is_object()) {
        report.error = std::string("a JSON ") + parsed.value.type_name() + ", not an object";
        return report;
    }
    // Set before the fields are visited: single fields that fail appear in skipped without making
    // the record unreadable.
    report.readable = true;
    Reader reader{parsed.value, report};
    visitFields(record, reader);
    FieldNames names;
    visitFields(static_cast<const NativeData&>(record), names);
    // Unknown keys are only reported. The record has no place for them, so text produced by write
    // no longer contains them.
    for (auto it = parsed.value.begin(); it != parsed.value.end(); ++it)
        if (std::find(names.names.begin(), names.names.end(), it.key()) == names.names.end())
            report.unknown.push_back(it.key());
    return report;
}
