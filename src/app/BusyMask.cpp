/*
 * Passes calls to the one shared LoadingView, setting text and value before it opens so that it
 * appears with the current ones.
 */
#include "BusyMask.h"

#include "component/LoadingView.h"

namespace orvalen::app {

void BusyMask::open(const QString& text, double value)
{
    auto mask = component::LoadingView::getInstance();
    mask->setText(text);
    mask->setValue(value);
    mask->open();
}

void BusyMask::close()
{
    component::LoadingView::getInstance()->close();
}

bool BusyMask::isOpen() { return component::LoadingView::getInstance()->isOpen(); }

} // namespace orvalen::app
