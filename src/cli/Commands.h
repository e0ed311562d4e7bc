#pragma once
// The commands of orbisk-cli. Each returns the process exit code: 0 done,
// 1 failed (with a message on standard error); usage faults throw UsageError.
// Files that could not be written, and lost standard output, are reported by
// the program on the way out (cli/LostOutputs.h).

class CommandLine;

int runExport(CommandLine& line);
int runRender(CommandLine& line);
int runScript(CommandLine& line);
int runBatch(CommandLine& line);
int runReadout(CommandLine& line);
int runProfile(CommandLine& line);
int runPattern(CommandLine& line);
// An HTML page printed to a PDF file (the handout of the Links submenu).
int runPdf(CommandLine& line);
// The kept share, RMS error and PSNR of a picture's reconstruction.
int runMeasure(CommandLine& line);
