#pragma once
// What the ordering screens do to the cart, each as one CartChange: all of it reaches the
// in-memory cart and the cart table, or none of it does (the call then answers false and the
// screen shows CartChange::NOT_SAVED).
//
// Lines of a dish are the cart lines whose `pluCode` is the dish's code: its dish lines
// (`anumber` "0" or empty) and the add-on lines of their priced cooking methods. A temporary
// dish is never merged: each step up gives it a line of its own.
#include "CartAmounts.h"

#include "entity/PosConddtl.h"
#include "entity/PosOrder.h"
#include "entity/PosPluAll.h"

#include <memory>
#include <vector>

namespace orvalen::view::diancai {

class CartEditor {
public:
    CartEditor() = delete;
    using Decimal = platform::core::Decimal;
    using LinePtr = std::shared_ptr<entity::PosOrder>;
    using Lines = std::vector<LinePtr>;

    static Lines linesOf(const platform::core::MaybeText& pluCode);
    static bool isDishLine(const entity::PosOrder& line);
    // The quantity of the dish's first dish line, 0 when it has none.
    static Decimal quantityOf(const platform::core::MaybeText& pluCode);
    // The same, read from its last dish line (the variant chooser's reading).
    static Decimal lastQuantityOf(const platform::core::MaybeText& pluCode);

    // A quantity stepper of the menu tile or the dish preview went from `previous` to `value`:
    // 0 takes every line of the dish out; above 0 rewrites the dish's lines, or adds a line of
    // quantity 1 when it has none. A temporary dish gets a new line on a step up and nothing
    // on a step down that stays above 0.
    static bool setDishQuantity(const entity::PosPluAll& dish, Decimal value, Decimal previous);

    struct VariantChoice {
        std::shared_ptr<entity::PosPluAll> variant;
        Decimal before;  // its quantity when the chooser opened
        Decimal after;   // its quantity on confirming
    };
    // The variant chooser's "确定": only the variants whose quantity changed are touched. A
    // merged variant is rewritten to its new quantity (or added with it); a temporary one gets
    // a line of the quantity added; 0 takes every line of the variant out.
    static bool applyVariantChoices(const std::vector<VariantChoice>& choices);

    // A cart line's quantity typed in the quantity editor.
    static bool setLineQuantity(LinePtr line, Decimal quantity);

    // Line numbers: `tnumber` is the line's 1-based place in the cart, and each add-on line's
    // `anumber` follows the dish line it stands under (the nearest dish line of its dish above
    // it), so a line taken out above never leaves an add-on line pointing at another dish's
    // number. Changed lines are rewritten, so the cart table numbers them as memory does.
    static bool numberLines();
    // The dish line an add-on line belongs to; none for a dish line or an orphan.
    static LinePtr dishLineOf(const LinePtr& addOn);
    static Lines addOnLinesOf(const LinePtr& dishLine);

    enum class RowQuantity { Saved, SameNameTemporary, NotSaved };
    // The cart row's stepper set `line` to `value`. 0 takes the line out: a dish line with its
    // add-on lines (an ordinary dish also with its other lines of the same name), an add-on
    // line alone, its method then taken out of its dish line's codes and cooking text. Above
    // 0 a dish line and the ordinary dish's lines of the same name take the quantity, an
    // add-on line alone does; a temporary dish sharing its name with another line is refused
    // (SameNameTemporary), since the two could not be told apart.
    static RowQuantity setRowQuantity(LinePtr line, Decimal value);
    // `list` ("11,1," or "辣,微辣,note") without its first element equal to `element`, with the
    // comma after it; elements are the pieces before each ",", so "辣" never matches inside
    // "微辣" and a text after the last comma (a free note) is no element.
    static QString withoutElement(const QString& list, const QString& element);

    // A temporary dish line edited: name, quantity, price and unit; its discount is kept,
    // except that a gift line stays free (its discount follows the new amount).
    static bool editTemporaryLine(LinePtr line, const QString& descript, Decimal quantity, const QString& price,
                                  const QString& unit);
    // Cooking methods chosen for `line`: its add-on lines are replaced by one per priced method
    // (directly below it, so they stand in reverse order of `priced`), and it takes the codes,
    // cooking text and note.
    static bool applyCookingMethods(LinePtr line, const QString& codes, const QString& cook, const QString& remark,
                                    const std::vector<std::shared_ptr<entity::PosConddtl>>& priced);

    // The whole-order remark: into LocalPlu and into `info` of every line.
    static bool setOrderRemark(const QString& codes, const QString& descs, const QString& remark);
    // Every line out, the remark emptied.
    static bool clearCart();
};

} // namespace orvalen::view::diancai
