/*
 * Builds the table of fighter actions: one idle, one run and one die row, two escape rows and a
 * long list of attacks. create() writes the rows as literals, passes them to numberWithinFamilies,
 * which fills in the one field not written by hand, and returns them by value. Nothing is kept
 * between calls, so a second call gives an equal table. The numbering is the only computation, and
 * it depends on the order of the rows.
 */
#include "data/tables/combat/TAction.h"

namespace {

// The five type values equal the leading digit of the ids they go with (100001 is idle, 500002 is
// escape) and the ids in TActionType, so keep all three in step.
constexpr int idle = 1;
// By the header's timing rule, row 200001 with {0.5, 2.2, 0.13, 0.13} fires at 0.13 s, ends at
// 0.26 s and allows a new attack at 2.46 s, before attackSpeedUp is counted in.
constexpr int attack = 2;
constexpr int run = 3;
constexpr int die = 4;
// Escape rows hold two typeInfo entries where attacks hold four: {12, 3} starts 12 s after spawn
// and is over at 15 s, {22, 3} at 25 s.
constexpr int escape = 5;

// Equal to the field's default, so rows outside the attack family read as plain too; miniType
// tells something only when type is attack.
constexpr int plain = 0;
// A sprint row must also fill miniTypeInfo: {20, 0.2} covers 20 x 0.2 = 4 units, {15, 0.2} covers
// 3. The 0.2 s matches the lifeTime that charge() gives its hit zones in TBullet.cpp, so change
// both together.
constexpr int sprint = 1;
constexpr int walk = 2;

// index counts the rows of each family (the id's leading digit) in table order.
void numberWithinFamilies(std::vector<TAction>& rows) {
    // One zeroed slot for each possible leading digit, fresh on each call.
    int counts[10] = {};
    for (TAction& row : rows) {
        // Works on a copy so the id stays whole: 200037 shrinks to 20003, 2000, 200, 20 and 2. Ids
        // must not be negative, since the loop would skip them and the result would index outside
        // counts.
        int family = row.id;
        while (family >= 10) family /= 10;
        // The counter goes up before it is stored, so numbering starts at 1. Both 200037 rows are
        // counted, as 37 and 38, so 200038 gets 39.
        row.index = ++counts[family];
    }
}

}  // namespace

// Monster attacks keep melee swings quick (cooldown 1.2 to 2.5 s, wind-up up to 0.3 s) and
// give ranged shots a readable wind-up (0.4 to 0.6 s, cooldown 3 to 4 s); elites take the
// longer end. The first entry mirrors the monster's attack range.
std::vector<TAction> TAction::create() {
    // Designated initialisers must follow the order in which the struct declares its fields; a
    // field left out keeps its default, such as an empty beginTrigger.
    std::vector<TAction> rows = {
        {.id = 100001, .type = idle},
        {.id = 200001, .type = attack, .typeInfo = {0.5f, 2.2f, 0.13f, 0.13f}, .miniType = plain, .emitterArr = {16}},
        {.id = 200002, .type = attack, .typeInfo = {1, 3, 0.9f, 0.8f}, .miniType = plain, .emitterArr = {23},
         .beginTrigger = {1, 1002}},
        {.id = 200003, .type = attack, .typeInfo = {0.7f, 2.4f, 1.2f, 0.8f}, .miniType = plain, .emitterArr = {17},
         .beginTrigger = {1, 1003}},
        {.id = 200004, .type = attack, .typeInfo = {0.8f, 5, 1, 0.35f}, .miniType = plain, .emitterArr = {52},
         .beginTrigger = {1, 1005}},
        {.id = 200005, .type = attack, .typeInfo = {1.2f, 5, 1, 0.35f}, .miniType = plain, .emitterArr = {53},
         .beginTrigger = {1, 1006}},
        {.id = 200006, .type = attack, .typeInfo = {5, 3, 0.5f, 0.4f}, .miniType = plain, .emitterArr = {11}},
        {.id = 200007, .type = attack, .typeInfo = {0.8f, 2, 0.2f, 0.3f}, .miniType = plain, .emitterArr = {15}},
        {.id = 200008, .type = attack, .typeInfo = {4, 3, 0.4f, 0.3f}, .miniType = plain, .emitterArr = {3}},
        {.id = 200009, .type = attack, .typeInfo = {4, 3.5f, 0.6f, 0.5f}, .miniType = plain, .emitterArr = {12}},
        {.id = 200010, .type = attack, .typeInfo = {3, 3, 0.4f, 0.4f}, .miniType = plain, .emitterArr = {22}},
        {.id = 200011, .type = attack, .typeInfo = {0.5f, 2.5f, 0.2f, 0.3f}, .miniType = plain, .emitterArr = {27}},
        {.id = 200012, .type = attack, .typeInfo = {4, 3.5f, 0.5f, 0.5f}, .miniType = plain, .emitterArr = {28}},
        {.id = 200013, .type = attack, .typeInfo = {0.5f, 2, 0.15f, 0.2f}, .miniType = plain, .emitterArr = {30}},
        {.id = 200014, .type = attack, .typeInfo = {4, 3, 0.5f, 0.3f}, .miniType = plain, .emitterArr = {29}},
        {.id = 200015, .type = attack, .typeInfo = {0.5f, 2.2f, 0.2f, 0.25f}, .miniType = plain, .emitterArr = {33}},
        {.id = 200016, .type = attack, .typeInfo = {0.7f, 2.4f, 0.25f, 0.3f}, .miniType = plain, .emitterArr = {34}},
        {.id = 200017, .type = attack, .typeInfo = {2, 3.5f, 0.4f, 0.5f}, .miniType = plain, .emitterArr = {44}},
        {.id = 200018, .type = attack, .typeInfo = {4, 3.5f, 0.5f, 0.5f}, .miniType = plain, .emitterArr = {45}},
        {.id = 200019, .type = attack, .typeInfo = {3, 3, 0.4f, 0.35f}, .miniType = plain, .emitterArr = {49}},
        {.id = 200020, .type = attack, .typeInfo = {0.5f, 2.4f, 0.3f, 0.3f}, .miniType = plain, .emitterArr = {50}},
        {.id = 200021, .type = attack, .typeInfo = {0.5f, 1.5f, 0.1f, 0.2f}, .miniType = plain, .emitterArr = {51}},
        // No action list names 200022, and no emitter row 32 exists.
        {.id = 200022, .type = attack, .typeInfo = {10, 0.3f, 0.2f, 0.2f}, .miniType = plain, .emitterArr = {32}},
        {.id = 200023, .type = attack, .typeInfo = {6, 0.2f, 0.07f, 0.13f}, .miniType = plain, .emitterArr = {101}},
        {.id = 200024, .type = attack, .typeInfo = {0.5f, 2, 0.2f, 0.2f}, .miniType = plain, .emitterArr = {59}},
        {.id = 200025, .type = attack, .typeInfo = {4, 2.5f, 0, 0.8f}, .miniType = plain, .emitterArr = {60}},
        {.id = 200026, .type = attack, .typeInfo = {5, 3.5f, 0.6f, 0.5f}, .miniType = plain, .emitterArr = {61}},
        {.id = 200027, .type = attack, .typeInfo = {4, 3.5f, 0.5f, 0.5f}, .miniType = plain, .emitterArr = {62}},
        {.id = 200028, .type = attack, .typeInfo = {0.5f, 1.2f, 0.1f, 0.15f}, .miniType = plain, .emitterArr = {63}},
        {.id = 200029, .type = attack, .typeInfo = {0.4f, 1.8f, 0.2f, 0.2f}, .miniType = plain, .emitterArr = {64}},
        {.id = 200030, .type = attack, .typeInfo = {5, 4, 0.6f, 0.55f}, .miniType = plain, .emitterArr = {65}},
        {.id = 200031, .type = attack, .typeInfo = {3, 3, 0.4f, 0.3f}, .miniType = plain, .emitterArr = {67}},
        {.id = 200032, .type = attack, .typeInfo = {4.2f, 3, 0.4f, 0.4f}, .miniType = plain, .emitterArr = {69}},
        {.id = 200033, .type = attack, .typeInfo = {0.6f, 2, 0.2f, 0.3f}, .miniType = plain, .emitterArr = {70}},
        {.id = 200034, .type = attack, .typeInfo = {4, 3, 1, 0.2f}, .miniType = plain, .emitterArr = {71},
         .beginTrigger = {1, 3001}},
        {.id = 200035, .type = attack, .typeInfo = {5, 0.2f, 0.07f, 0.13f}, .miniType = plain, .emitterArr = {102}},
        {.id = 200036, .type = attack, .typeInfo = {7, 0.2f, 0.07f, 0.13f}, .miniType = plain, .emitterArr = {103}},
        {.id = 200037, .type = attack, .typeInfo = {6, 0.2f, 0.07f, 0.13f}, .miniType = plain, .emitterArr = {104}},
        // Shadowed by the row above: the mini spider (monster 38) attacks with hero 4's shot.
        {.id = 200037, .type = attack, .typeInfo = {0.7f, 1, 0.32f, 0.35f}, .miniType = plain, .emitterArr = {76}},
        {.id = 200038, .type = attack, .typeInfo = {3.5f, 3.5f, 0.5f, 0.5f}, .miniType = plain, .emitterArr = {77}},
        {.id = 200039, .type = attack, .typeInfo = {0.5f, 2.2f, 0.2f, 0.3f}, .miniType = plain, .emitterArr = {81}},
        {.id = 200040, .type = attack, .typeInfo = {4, 2, 0, 2}, .miniType = plain, .emitterArr = {82}},
        {.id = 201001, .type = attack, .typeInfo = {2, 4, 1.14f, 0.4f}, .miniType = sprint, .miniTypeInfo = {20, 0.2f},
         .emitterArr = {14}, .beginTrigger = {1, 2001}},
        {.id = 201002, .type = attack, .typeInfo = {1.6f, 3, 0.75f, 0.45f}, .miniType = sprint,
         .miniTypeInfo = {15, 0.2f}, .emitterArr = {54}, .beginTrigger = {1, 2002}},
        {.id = 201003, .type = attack, .typeInfo = {2, 3, 0.75f, 0.45f}, .miniType = sprint, .miniTypeInfo = {20, 0.2f},
         .emitterArr = {55, 56}, .beginTrigger = {1, 2003}},
        {.id = 201004, .type = attack, .typeInfo = {1.6f, 3, 0.75f, 0.3f}, .miniType = sprint,
         .miniTypeInfo = {15, 0.2f}, .emitterArr = {57}, .beginTrigger = {1, 2002}},
        {.id = 202001, .type = attack, .typeInfo = {6, 0.4f, 0.07f, 0.13f}, .miniType = walk, .emitterArr = {101}},
        {.id = 202002, .type = attack, .typeInfo = {5, 0.4f, 0.07f, 0.13f}, .miniType = walk, .emitterArr = {102}},
        {.id = 202003, .type = attack, .typeInfo = {7, 0.4f, 0.07f, 0.13f}, .miniType = walk, .emitterArr = {103}},
        {.id = 202004, .type = attack, .typeInfo = {6, 0.4f, 0.07f, 0.13f}, .miniType = walk, .emitterArr = {104}},
        {.id = 300001, .type = run},
        {.id = 400001, .type = die},
        {.id = 500001, .type = escape, .typeInfo = {12, 3}},
        {.id = 500002, .type = escape, .typeInfo = {22, 3}},
    };
    // Must wait until the list is complete. A row inserted in the middle shifts the index of the
    // later rows in its family.
    numberWithinFamilies(rows);
    return rows;
}
