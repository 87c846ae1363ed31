/*
 * Keeps one function-local LayerTexts, overwritten whole by SetLayerTexts and handed out by
 * reference to readers.
 */
#include "ui/dialog/LayerTexts.h"

namespace ui {
namespace {

LayerTexts& Store()
{
    static LayerTexts texts;
    return texts;
}

} // namespace

void SetLayerTexts(const LayerTexts& texts)
{
    Store() = texts;
}

const LayerTexts& InstalledLayerTexts()
{
    return Store();
}

} // namespace ui
