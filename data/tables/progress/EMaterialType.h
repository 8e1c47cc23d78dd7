#pragma once

// The `type` of a TMaterial row.
enum class EMaterialType : int {
    scroll = 1,     // rune stone of an equipment part (ids 101-106)
    skillOrb = 2,   // orb that raises one skill (ids 201-236)
    heroBadge = 3,  // spent on hero levels (id 301)
};
