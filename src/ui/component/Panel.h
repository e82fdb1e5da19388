#pragma once
// The titled container: a title band (a centred Label) above a content group laid out by a
// replaceable layout. Every ordinary child operation acts on the content group; the raw
// children are the content group and then the title, so the title lies above the content.
#include "ui/core/RawView.h"
#include "platform/core/MaybeText.h"

namespace pexo::layout { class ILayout; }

namespace pexo::component {

class Group;
class Label;

class Panel : public core::RawView {
public:
    Panel();
    ~Panel() override;

    double titleHeight() const { return _titleHeight; }
    void setTitleHeight(double value);
    const platform::core::MaybeText& title() const { return _title; }
    void setTitle(const platform::core::MaybeText& value);
    // Handed to the content group at the next properties pass; by default places nothing.
    const std::shared_ptr<layout::ILayout>& layout() const { return _layout; }
    void setLayout(std::shared_ptr<layout::ILayout> value);

    double contentWidth() const;
    double contentHeight() const;
    const std::shared_ptr<Group>& contentGroup() const { return _contentGroup; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    void drawSkin() override;

    std::shared_ptr<Label> titleDisplay;

private:
    std::shared_ptr<Group> _contentGroup;
    double _titleHeight = 30;
    platform::core::MaybeText _title;
    std::shared_ptr<layout::ILayout> _layout;
};

} // namespace pexo::component
