#pragma once

struct TweenRecord;

// Reads what a tween starts from (resolving relative, From and rotation-path settings), and writes
// its value at eased progress `p`, `loopOffset` whole changes further on (incremental loops).
void CaptureTweenStart(TweenRecord& record);
void ApplyTweenValue(TweenRecord& record, float p, int loopOffset);
