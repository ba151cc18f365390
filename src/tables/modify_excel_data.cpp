/*
 * Instantiates the resource-backed lookups for the table of overrides.
 */
#include "tables/modify_excel_data.h"

#include "tables/resource_table_reader.h"

template class ResourceTable<ModifyExcelData>;
