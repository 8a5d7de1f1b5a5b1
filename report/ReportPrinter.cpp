#include "report/ReportPrinter.h"
