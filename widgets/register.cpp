#include "widgets/register.h"

#include <memory>

#include "widgets/table.h"

namespace widgets {

void registerWidgets(engine::SymbolRegistry& symbols) {
    for (WidgetRow& row : placementTable()) {
        WidgetContext context{std::make_shared<const WidgetRow>(std::move(row))};
        std::string name(context.row->name);
        symbols.add(name,
                    [context](const engine::ClipInit& init) { return context.row->make(init, context); });
    }
}

}  // namespace widgets
