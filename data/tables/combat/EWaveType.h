#pragma once

// The kind of a wave (TWave::type). Only monster waves are composed; no row is a boss wave.
enum class EWaveType : int {
    monster = 1,
    boos = 2,
};
