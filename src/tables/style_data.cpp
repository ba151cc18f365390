/*
 * Instantiates the resource-backed lookups for the style table.
 */
#include "tables/style_data.h"

#include "tables/resource_table_reader.h"

template class ResourceTable<StyleData>;
