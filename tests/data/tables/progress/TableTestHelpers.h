#pragma once

#include <sstream>
#include <string>
#include <vector>

// The first row with the id, or null: the look-up every table is read through.
template <class Row>
const Row* findRow(const std::vector<Row>& rows, int id) {
    for (const Row& row : rows) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

// The row would dangle: keep the table in a variable first.
template <class Row>
const Row* findRow(const std::vector<Row>&& rows, int id) = delete;

template <class Row>
std::vector<int> idsOf(const std::vector<Row>& rows) {
    std::vector<int> ids;
    ids.reserve(rows.size());
    for (const Row& row : rows) {
        ids.push_back(row.id);
    }
    return ids;
}

struct RewardItem {
    int type = 0;
    int id = 0;
    int count = 0;
    bool operator==(const RewardItem&) const = default;
};

// "type,id,count;..." as the tables store rewards. A malformed item comes back as {0, 0, 0} so
// that a comparison shows it.
inline std::vector<RewardItem> parseReward(const std::string& text) {
    std::vector<RewardItem> items;
    std::stringstream all(text);
    std::string piece;
    while (std::getline(all, piece, ';')) {
        RewardItem item;
        char comma1 = 0;
        char comma2 = 0;
        std::stringstream one(piece);
        if (!(one >> item.type >> comma1 >> item.id >> comma2 >> item.count) || comma1 != ',' || comma2 != ',' ||
            !one.eof()) {
            item = {};
        }
        items.push_back(item);
    }
    return items;
}
