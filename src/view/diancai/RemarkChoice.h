#pragma once
// What the whole-order remark dialog holds, without the widgets: the remark codes offered,
// the ones marked (in marking order, each once) and the free text, opened from the stored
// remark and written back through the cart (into LocalPlu and every line's `info`).
#include "entity/CodeBase.h"

#include <QString>
#include <memory>
#include <vector>

namespace orvalen::view::diancai {

class RemarkChoice {
public:
    using Code = std::shared_ptr<entity::CodeBase>;

    // The remark codes of the local cache ("pos_remark", in use), read once.
    void load();
    void setCodes(std::vector<Code> codes) { _codes = std::move(codes); }
    const std::vector<Code>& codes() const { return _codes; }

    // Marks the stored codes that are still offered, in the stored order; the free text.
    void open();
    bool isMarked(const Code& code) const;
    void toggle(const Code& code);
    const std::vector<Code>& marked() const { return _marked; }
    QString note;

    // Stores the remark; false when the cart table refused it (nothing changed then).
    bool confirm() const;
    QString codesText() const;
    QString descsText() const;

private:
    std::vector<Code> _codes;
    std::vector<Code> _marked;
};

} // namespace orvalen::view::diancai
