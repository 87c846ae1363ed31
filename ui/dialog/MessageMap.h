#pragma once

#include "ui/dialog/Dialog.h"

#include <span>

// A dialog's message map: which handler answers which notification of
// which control. A page lists its handlers once, as data, and its OnCommand
// hands every notification to Dispatch.
namespace ui {

template <class Page> struct MessageEntry {
    Notification code;
    int firstId;
    int lastId;
    void (Page::*handler)() = nullptr;
    // For a range of controls: the handler is told which one.
    void (Page::*rangeHandler)(int controlId) = nullptr;
};

template <class Page> constexpr MessageEntry<Page> On(Notification code, int controlId, void (Page::*handler)())
{
    return {code, controlId, controlId, handler, nullptr};
}

template <class Page>
constexpr MessageEntry<Page> OnRange(Notification code, int firstId, int lastId, void (Page::*handler)(int))
{
    return {code, firstId, lastId, nullptr, handler};
}

// Runs the handler of the first entry that matches; false when none does.
template <class Page>
bool Dispatch(Page& page, std::span<const MessageEntry<Page>> map, int controlId, Notification code)
{
    for (const MessageEntry<Page>& entry : map) {
        if (entry.code != code || controlId < entry.firstId || controlId > entry.lastId)
            continue;
        if (entry.handler)
            (page.*entry.handler)();
        else
            (page.*entry.rangeHandler)(controlId);
        return true;
    }
    return false;
}

} // namespace ui
