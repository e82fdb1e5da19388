#pragma once
// The header row of the ordered-dishes list: the titles of the line columns, white on a dark
// bar, placed as the cells of ItemRendererForDianCaiDetail are. It takes no touches.
#include "ui/core/SkinComponent.h"

#include <memory>
#include <vector>

namespace pexo::component { class Label; }

namespace orvalen::renderer {

class DianCaiDetailColumnHeader : public pexo::core::SkinComponent {
public:
    static constexpr double HEIGHT = 36;
    DianCaiDetailColumnHeader();
    ~DianCaiDetailColumnHeader() override;
    const std::vector<std::shared_ptr<pexo::component::Label>>& titles() const { return _titles; }

protected:
    void createChildren() override;
    void updateDisplayList() override;
    void drawSkin() override;

private:
    std::vector<std::shared_ptr<pexo::component::Label>> _titles;
};

} // namespace orvalen::renderer
