#pragma once

// A page whose tab on the page bar carries a red point: the role page (something to raise,
// merge or wear) and the skill page (a skill that can be raised). The page bar asks it on the
// events that can change the answer; a page that is not one counts as showing nothing.
class PageRedPoint {
public:
    virtual ~PageRedPoint() = default;
    // Re-checks every up arrow and red point the page owns (each one, also after one shows)
    // and says whether any of them shows.
    virtual bool checkTabRedPoint() = 0;
};
