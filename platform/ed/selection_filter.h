#pragma once

struct resbuf;
class ZcDbEntity;

// True when the entity passes the filter chain of zcedSSGet (nullptr passes everything).
bool MatchesFilter(const ZcDbEntity& entity, const resbuf* filter);
