#pragma once

// Whether the developer panel may open in this run: always in editor runs; on a device only
// when the setting `debugPanel` is on, so a released game cannot grant itself anything. The
// battle pause layer's debug button shows under the same condition.
class DebugPanelGate {
public:
    static bool allowed();
    // An editor run: key P toggles the panel, and its test video is granted at once.
    static bool editorRun();
};
