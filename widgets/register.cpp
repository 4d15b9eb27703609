/*
 * Turns widget rows into symbol factories that build each clip through its row's `make`, and into
 * the lists of names that the room check reads.
 */
#include "widgets/register.h"

#include <memory>
#include <string>

namespace widgets {

void registerRows(engine::SymbolRegistry& symbols, std::vector<WidgetRow> rows) {
    for (WidgetRow& row : rows) {
        WidgetContext context{std::make_shared<const WidgetRow>(std::move(row))};
        // `row` has been moved from by now, so the name is read from the shared copy.
        std::string name(context.row->name);
        symbols.add(name,
                    [context](const engine::ClipInit& init) { return context.row->make(init, context); });
    }
}

std::vector<room::WidgetNames> namesOf(const std::vector<WidgetRow>& rows) {
    std::vector<room::WidgetNames> names;
    for (const WidgetRow& row : rows) {
        room::WidgetNames n{.symbol = std::string(row.name)};
        for (const Gate& g : row.gates) n.uses.flags.insert(std::string(g.flag));
        room::collect(row.atSolve, n.uses);
        room::collect(row.results, n.uses);
        names.push_back(std::move(n));
    }
    return names;
}

}  // namespace widgets
