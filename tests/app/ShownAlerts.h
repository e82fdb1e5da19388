#pragma once
// The texts of the alert cards on the stage now, oldest first.
#include "support/DisplayTree.h"

#include "component/AlertWithIcon.h"

#include <QStringList>

namespace apptest {

inline QStringList shownAlertTexts(platform::display::DisplayObject* stage)
{
    QStringList out;
    for (const auto& a : screentest::findAll<orvalen::component::AlertWithIcon>(stage))
        if (screentest::isShowing(*a))
            out << a->text().value_or(QString());
    return out;
}

} // namespace apptest
