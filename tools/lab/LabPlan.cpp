/*
 * Turns the command line into a LabPlan, and the plan into the flat list of matches to play. Parse
 * starts from the plan's defaults and lets an option overwrite its own field. Mistakes are
 * collected instead of ending the parse, so a plan is fit for use only when `errors` stayed empty.
 * Jobs then expands the lists into one LabJob per match.
 */
#include "LabPlan.h"

#include "play/AutopilotProfile.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <sstream>

namespace {

// Empty parts are dropped: "city,,pirate," gives two names and "," gives none. Spaces are kept, so
// "city, pirate" yields " pirate", which is no known name.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

// The whole text must be the number: `at == end` turns down "5x". `out` may already be overwritten
// when the range check fails, so callers use it only after true.
bool ParseInt(const std::string& text, long min, long max, long& out) {
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && at == end && out >= min && out <= max;
}

// A list whose every entry is one of `known`.
void Names(const std::string& option, const std::string& value, const std::vector<std::string>& known,
           std::vector<std::string>& out, std::vector<std::string>& errors) {
    std::vector<std::string> parts = Split(value);
    if (parts.empty())
        errors.push_back(fmt::format("{} needs at least one name", option));
    for (const std::string& p : parts)
        if (std::find(known.begin(), known.end(), p) == known.end())
            errors.push_back(fmt::format("{}: '{}' is not one of {}", option, p, fmt::join(known, ", ")));
    // The given list replaces the default, even when a name in it was reported as unknown.
    out = parts;
}

} // namespace

LabPlan LabPlan::Parse(const std::vector<std::string>& args, std::vector<std::string>& errors) {
    LabPlan plan;
    for (size_t i = 0; i < args.size(); i++) {
        const std::string& arg = args[i];
        if (arg == "--help") {
            plan.help = true;
            continue;
        }
        // Every option but --help takes the next argument as its value, so one in last place has
        // none.
        if (i + 1 >= args.size()) {
            errors.push_back(fmt::format("{} needs a value", arg));
            continue;
        }
        const std::string& value = args[++i];
        long n = 0;
        if (arg == "--worlds") {
            Names(arg, value, {"city", "pirate", "scifi"}, plan.worlds, errors);
        } else if (arg == "--modes") {
            Names(arg, value, {"battle", "single"}, plan.modes, errors);
        } else if (arg == "--profiles") {
            Names(arg, value, AutopilotProfile::Names(), plan.profiles, errors);
        } else if (arg == "--robot-levels") {
            // The defaults go first, so that the given levels replace 1, 5 and 10 instead of
            // joining them.
            plan.robotLevels.clear();
            for (const std::string& p : Split(value)) {
                if (ParseInt(p, 1, 1000, n))
                    plan.robotLevels.push_back(static_cast<int>(n));
                else
                    errors.push_back(fmt::format("--robot-levels: '{}' is not a level from 1 to 1000", p));
            }
            if (plan.robotLevels.empty())
                errors.push_back("--robot-levels needs at least one level");
        } else if (arg == "--matches") {
            if (ParseInt(value, 1, 100000, n))
                plan.matches = static_cast<int>(n);
            else
                errors.push_back(fmt::format("--matches takes a whole number from 1 to 100000, not '{}'", value));
        } else if (arg == "--first-seed") {
            // The bound leaves room below 4294967295, the largest 32-bit unsigned: with at most
            // 100000 matches, the last seed is 4000099999 and cannot wrap.
            if (ParseInt(value, 0, 4000000000L, n))
                plan.firstSeed = static_cast<unsigned>(n);
            else
                errors.push_back(fmt::format("--first-seed takes a whole number, not '{}'", value));
        } else if (arg == "--jobs") {
            if (ParseInt(value, 1, 1024, n))
                plan.parallel = static_cast<int>(n);
            else
                errors.push_back(fmt::format("--jobs takes a whole number from 1 to 1024, not '{}'", value));
        } else if (arg == "--out") {
            plan.outDir = value;
        } else {
            errors.push_back(fmt::format("unknown option '{}'", arg));
            // With "--foo --jobs 4" the step back lets --jobs still be read as an option.
            i--; // its value, if any, is read as the next option
        }
    }
    return plan;
}

std::string LabPlan::Usage() {
    return "Usage: sinkhole_lab [options]   plays headless matches in parallel and writes\n"
           "                                DIR/matches.csv, DIR/lab.svg and DIR/summary.md\n"
           "  --worlds LIST        city,pirate,scifi (default all three)\n"
           "  --modes LIST         battle,single (default both)\n"
           "  --profiles LIST      expert,newPlayer (default both)\n"
           "  --robot-levels LIST  Single's robot levels (default 1,5,10)\n"
           "  --matches N          matches per cell, seeds from --first-seed on (default 200)\n"
           "  --first-seed N       the first seed (default 1)\n"
           "  --jobs N             matches at once (default: one per core)\n"
           "  --out DIR            where the files go (default lab)\n";
}

// With the defaults, each of 3 worlds and 2 profiles has 1 Battle cell and 3 Single cells, 24 in
// all; at 200 matches each that makes 4800 jobs.
std::vector<LabJob> LabPlan::Jobs() const {
    std::vector<LabJob> jobs;
    for (const std::string& world : worlds)
        for (const std::string& mode : modes)
            for (const std::string& profile : profiles) {
                // Battle gets a single level of 0, so the loops below run once for it instead of
                // once per robot level.
                std::vector<int> levels = mode == "single" ? robotLevels : std::vector<int>{0};
                // Each cell counts up from the same first seed, and its first match is the sample
                // that records scores.
                for (int level : levels)
                    for (int i = 0; i < matches; i++)
                        jobs.push_back(
                            LabJob{world, mode, profile, level, firstSeed + static_cast<unsigned>(i), i == 0});
            }
    return jobs;
}
