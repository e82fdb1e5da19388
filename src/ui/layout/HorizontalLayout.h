#pragma once
// One row: the children that take part (toolkit components with includeInLayout on), in
// child order, with a gap between neighbours, placed by horizontalAlign ("left", "center",
// "right"; anything else as "left") and verticalAlign ("top", "middle", "bottom"; anything
// else as "top"). Centring ignores the paddings. Sizes are left alone: a row wider than its
// view runs past it, neither wrapped nor cut.
#include "ui/layout/BasicLayout.h"

#include <QString>

namespace pexo::layout {

class HorizontalLayout : public BasicLayout {
public:
    // Each setter stores and asks the view for a display pass, without comparing.
    double padding() const { return _padding; }
    // Also sets the four sides; a later change of one side leaves this as it was.
    void setPadding(double value);
    double paddingLeft() const { return _paddingLeft; }
    void setPaddingLeft(double value);
    double paddingTop() const { return _paddingTop; }
    void setPaddingTop(double value);
    double paddingRight() const { return _paddingRight; }
    void setPaddingRight(double value);
    double paddingBottom() const { return _paddingBottom; }
    void setPaddingBottom(double value);
    const QString& horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(const QString& value);
    const QString& verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(const QString& value);
    double gap() const { return _gap; }
    void setGap(double value);

    void updateLayout() override;

private:
    double getTotalWidth() const;
    void changed();

    double _padding = 0;
    double _paddingLeft = 0;
    double _paddingTop = 0;
    double _paddingRight = 0;
    double _paddingBottom = 0;
    QString _horizontalAlign = QStringLiteral("left");
    QString _verticalAlign = QStringLiteral("top");
    double _gap = 0;
};

} // namespace pexo::layout
