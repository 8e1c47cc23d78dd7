#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Reuses the records handed out per hit and per shot (a damage number's payload, a bullet's
// launch record, its bookkeeping of a target, an effect's placement), so a warm battle does not
// touch the heap for them. Whoever lets go of a record hands it back (giveBack); it is kept for
// reuse only when nothing else holds it any more, so a receiver may keep its own for as long as
// it likes. take() gives a record reset to its defaults. Main thread only.
template <class T>
class PayloadPool {
public:
    static std::shared_ptr<T> take() {
        auto& idle = pool().idle;
        while (!idle.empty()) {
            std::shared_ptr<T> record = std::move(idle.back());
            idle.pop_back();
            if (record.use_count() != 1) continue;  // taken up again since it came back
            *record = T{};
            return record;
        }
        return std::make_shared<T>();
    }

    // Takes the holder's record from it (leaving it null) and keeps it when no one else holds it.
    static void giveBack(std::shared_ptr<T>& record) {
        if (!record) return;
        auto& idle = pool().idle;
        if (record.use_count() == 1 && idle.size() < kMaxIdle) idle.push_back(std::move(record));
        record.reset();
    }

private:
    static constexpr std::size_t kMaxIdle = 4096;
    struct Idle {
        std::vector<std::shared_ptr<T>> idle;
    };
    static Idle& pool() {
        static Idle instance;
        return instance;
    }
};
