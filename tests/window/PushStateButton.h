// Owner-drawn test button drawn through reflection: remembers the states it
// was asked to draw and paints pushed and released in different colours.
#pragma once

#include "platform/afx/CButton.h"

#include <vector>

class PushStateButton : public CButton
{
public:
    static constexpr COLORREF kPushedColor = RGB(200, 30, 30);
    static constexpr COLORREF kReleasedColor = RGB(30, 30, 200);

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

    std::vector<UINT> drawnStates;
};
