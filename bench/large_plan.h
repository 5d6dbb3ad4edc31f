#pragma once

#include <string>

class ZcDbDatabase;

// The 200,000-entity plan of bench/generate_plan.py: MARVO_BENCH_PLAN names it (default
// /tmp/plan.dxf), generated when missing.
std::string LargePlanPath();
// The plan read once; nullptr (with the reason on stderr) when it cannot be read.
ZcDbDatabase* LargePlan();
