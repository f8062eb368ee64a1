#pragma once

struct CommandLine;

// `--headless --autoplay --matches N [--mode single|battle] [--seed S] [--report FILE]`: the whole
// loop N times, a line per phase, then the JSON report with its `matches` list.
int RunHeadlessSessionCommand(const CommandLine& cl);
