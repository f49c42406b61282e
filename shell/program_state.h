// Every module-level variable of the program as a run of the program finds it:
// the one place that gives them all their start values, which WinMain runs
// first and the tests run for each task. Each group of variables keeps its own
// initialiser beside its definitions; this names every group.
#pragma once

void InitProgramState();
