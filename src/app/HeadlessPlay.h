#pragma once

struct CommandLine;

// `--headless --mode single|battle [--autoplay] [--seed N] [--report FILE]`: one match played without a
// window, a progress line per game second, then the JSON report on standard output (and in FILE).
int RunHeadlessPlay(const CommandLine& cl);
