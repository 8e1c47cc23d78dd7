#pragma once

#include "app/ui/BaseLayer.h"

// The update notice: everything it says is in its template; it only opens and closes.
class NoticeLayer : public BaseLayer {
public:
    std::string_view typeName() const override { return "NoticeLayer"; }
};
