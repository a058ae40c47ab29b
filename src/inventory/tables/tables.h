#pragma once

// One file per room defines these, in the vocabulary of framework/rules.h.
// A state that no close-up choice covers opens nothing, on purpose.

#include "inventory/inventory_table.h"

namespace doors::inventory_tables {

InventoryTable room16();
InventoryTable room17();
InventoryTable room18();
InventoryTable room19();
InventoryTable room20();
InventoryTable room21();
InventoryTable room22();
InventoryTable room23();
InventoryTable room24();
InventoryTable room25();
InventoryTable room26();
InventoryTable room27();
InventoryTable room28();
InventoryTable room29();
InventoryTable room30();

}  // namespace doors::inventory_tables
