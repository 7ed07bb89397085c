// Stage scripts the play frame calls that are not written yet (stages 2 and 3
// and the ending). Until each lands, a weak stand-in in pending_stubs.cpp does
// nothing; each declaration moves to its owner's header when the owner arrives.
#pragma once

void RunStage2MapRows();
void RunStage2Area1();
void RunStage2Area2();
void RunStage2Area3();
void RunStage2Area4();
