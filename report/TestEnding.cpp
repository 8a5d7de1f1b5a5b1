#include "report/TestEnding.h"

#include "practice/TenFrameAct.h"

void TenFrameAct::EndLVL() {}
void TenFrameAct::ABORTENDLVL() {}
