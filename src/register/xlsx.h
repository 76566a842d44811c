#pragma once

// Excel workbooks (.xlsx) as registers: read record by record like a CSV file, and written as a
// formatted table. All of it is in namespace Xlsx; the reader, the writer and the inspection of a
// file each have their own pair of files.
#include "register/xlsx_leser.h"
#include "register/xlsx_pruefung.h"
#include "register/xlsx_schreiber.h"
