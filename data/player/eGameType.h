#pragma once

// The three kinds of battle run.
enum class eGameType { stage = 0, tower = 1, endless = 2 };
