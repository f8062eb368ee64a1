/*
 * Turns the program's arguments into a CommandLine value, and supplies the help text and the error
 * text. Parse walks the arguments once, splits off a value attached with '=', and hands each
 * option that takes a value to one shared lambda, which moves the loop index on when the value is
 * the next argument. Mistakes never stop the walk: they gather in `errors`, the fields concerned
 * keep their defaults or earlier values, and ErrorText prints them together. Whether the options
 * suit the chosen run is left to Check, which relies on the `given` set filled here.
 */
#include "app/CommandLine.h"

#include "engine/render/RenderQuality.h"
#include "play/AutopilotProfile.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace {
// Succeeds only when the whole text is one number: from_chars stops at the first character it
// can't use, so "12x" leaves ptr short of the end and is refused. Empty text, a leading space or
// '+', and a number too big for long long fail as well.
bool ParseInt(std::string_view text, long long& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}
} // namespace

// Starts at 1 because argv[0] is the program's name. A repeated option overwrites its earlier
// value, except --set, which adds to a list.
CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine cl;
    for (int i = 1; i < argc; i++) {
        std::string_view arg = argv[i];
        // "--seed=3" is "--seed 3"; the value after '=' may itself hold '=' (--set=KEY=VALUE).
        std::optional<std::string_view> attached;
        // Only arguments that start with "--" are split, and at the first '=':
        // "--set=developer=true" becomes the option "--set" with the value "developer=true". A
        // short form such as "-v=1" stays whole and ends up as an unknown option.
        if (size_t equals = arg.find('='); arg.starts_with("--") && equals != std::string_view::npos) {
            attached = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        }
        // Noted before the value is looked at, so an option counts as given even if its value is
        // refused below. Names are kept as typed apart from -h, and an argument taken as another
        // option's value never gets here, since the index has already passed it.
        if (arg.starts_with("-"))
            cl.given.insert(std::string(arg == "-h" ? "--help" : arg));
        // Fetches the current option's value, attached or from the next argument. On false the
        // error is already recorded and `out` is untouched, so callers only skip their own checks.
        // Resetting `attached` marks it as used; without that the test at the end of the loop
        // would also report that the option takes no value.
        auto value = [&](std::string& out) {
            if (attached) {
                if (attached->empty()) {
                    cl.errors.push_back(std::string(arg) + " needs a value, not an empty one");
                    attached.reset();
                    return false;
                }
                out = *attached;
                attached.reset();
                return true;
            }
            if (i + 1 >= argc) {
                cl.errors.push_back(std::string(arg) + " needs a value");
                return false;
            }
            // The empty argument is stepped over as well, or the next turn of the loop would
            // report it a second time as an unknown option.
            if (argv[i + 1][0] == '\0') {
                cl.errors.push_back(std::string(arg) + " needs a value, not an empty one");
                ++i;
                return false;
            }
            // The next argument is taken even if it starts with '-'. That lets "--seed -1" reach
            // the range check and get the message about the allowed numbers.
            out = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--version") {
            cl.version = true;
        } else if (arg == "--verbose" || arg == "-v") {
            cl.verbose = true;
        } else if (arg == "--quiet" || arg == "-q") {
            cl.quiet = true;
        } else if (arg == "--developer") {
            cl.developer = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--demo") {
            cl.demo = true;
        } else if (arg == "--data") {
            value(cl.dataPath);
        } else if (arg == "--seed") {
            if (value(v)) {
                // long long is wider than the unsigned field, so 4294967296 is read in full and
                // refused here instead of wrapping to 0 in the cast.
                if (ParseInt(v, n) && n >= 0 && n <= 0xffffffffLL)
                    cl.seed = static_cast<unsigned>(n);
                else
                    cl.errors.push_back("--seed takes a whole number from 0 to 4294967295, not '" + v + "'");
            }
        } else if (arg == "--frames") {
            if (value(v)) {
                // 0 is refused because the field uses it for "not given". The upper limit also
                // keeps the cast to int in range.
                if (ParseInt(v, n) && n >= 1 && n <= 100000000)
                    cl.frames = static_cast<int>(n);
                else
                    cl.errors.push_back("--frames takes a whole number from 1 to 100000000, not '" + v + "'");
            }
        } else if (arg == "--screenshot") {
            value(cl.screenshot);
        } else if (arg == "--write-sounds") {
            value(cl.soundsPath);
        } else if (arg == "--scene") {
            value(cl.scene);
        } else if (arg == "--mode") {
            if (value(v)) {
                // The headless runners test only for "single" and treat other text as battle, so a
                // misspelt mode has to be stopped here.
                if (v == "single" || v == "battle")
                    cl.mode = v;
                else
                    cl.errors.push_back("--mode takes single or battle, not '" + v + "'");
            }
        } else if (arg == "--world") {
            if (value(v)) {
                if (v == "city" || v == "pirate" || v == "scifi")
                    cl.world = v;
                else
                    cl.errors.push_back("--world takes city, pirate or scifi, not '" + v + "'");
            }
        } else if (arg == "--autoplay") {
            cl.autoplay = true;
        } else if (arg == "--autoplay-bonus") {
            cl.autoplayBonus = true;
        } else if (arg == "--profile") {
            if (value(v)) {
                // RunHeadlessPlay dereferences the result of Named for this text without testing
                // it, so a name that Named doesn't know must not be stored.
                if (AutopilotProfile::Named(v))
                    cl.profile = v;
                else
                    cl.errors.push_back("--profile takes expert or newPlayer, not '" + v + "'");
            }
        } else if (arg == "--robot-level") {
            if (value(v)) {
                // Starts at 1 since 0 in the field means the saved level, and Check takes a value
                // above 0 as the sign that the option was used.
                if (ParseInt(v, n) && n >= 1 && n <= 1000)
                    cl.robotLevel = static_cast<int>(n);
                else
                    cl.errors.push_back("--robot-level takes a whole number from 1 to 1000, not '" + v + "'");
            }
        } else if (arg == "--matches") {
            if (value(v)) {
                // A count above 0 is enough for Chosen to pick a headless match when --headless is
                // given, even without --mode.
                if (ParseInt(v, n) && n >= 1 && n <= 10000)
                    cl.matches = static_cast<int>(n);
                else
                    cl.errors.push_back("--matches takes a whole number from 1 to 10000, not '" + v + "'");
            }
        } else if (arg == "--report") {
            value(cl.reportPath);
        } else if (arg == "--quality") {
            if (value(v)) {
                // ParseLevel serves only as a test here; the text itself is what is kept.
                if (RenderQuality::ParseLevel(v))
                    cl.quality = v;
                else
                    cl.errors.push_back("--quality takes auto, software or full, not '" + v + "'");
            }
        } else if (arg == "--config") {
            value(cl.configPath);
        } else if (arg == "--set") {
            // Kept in the order typed, which is the order LoadGameConfig applies them in. The
            // KEY=VALUE form isn't checked here; a refusal comes from the configuration's
            // Override.
            if (value(v))
                cl.configOverrides.push_back(v);
        } else {
            // Words without a leading dash land here too, as the program takes no plain arguments.
            // The `continue` skips the test below, so "--foo=1" gives one error and not two.
            cl.errors.push_back("unknown option '" + std::string(arg) + "'");
            continue;
        }
        // A value given with '=' to an option that takes none.
        if (attached)
            cl.errors.push_back(std::string(arg) + " takes no value");
    }
    // Tested after the loop so that the order of the two options doesn't matter.
    if (cl.verbose && cl.quiet)
        cl.errors.push_back("--verbose and --quiet cannot be combined");
    return cl;
}

// The adjacent literals join into one string. Nothing ties this text to Parse, so an option or a
// permitted word changed there has to be changed here by hand.
std::string CommandLine::Usage() {
    return "Usage: sinkhole [options]   (an option's value may follow it or an '=': --seed 3, --seed=3)\n"
           "  --help            show this help\n"
           "  --version         show the version\n"
           "  --verbose, -v     log everything, debug lines included (console and log file)\n"
           "  --quiet, -q       log errors only on the console\n"
           "                    (default: warnings and errors on the console, info and up in the log file,\n"
           "                    $XDG_STATE_HOME/sinkhole/logs, else ~/.local/state/sinkhole/logs; the last 5 runs)\n"
           "  --developer       development aids: the F2 panel, F3 statistics, weapon keys 1-8, key C (also\n"
           "                    developer = true in the configuration file)\n"
           "  --headless        run without a window: with --mode a match, else the demonstration\n"
           "  --demo            play the headless demonstration of the runtime\n"
           "  --write-sounds DIR  development: write every game sound as a WAV file into DIR\n"
           "  --data PATH       saved-state database, windowed and headless alike (default:\n"
           "                    $XDG_DATA_HOME/sinkhole/prefs.db, else ~/.local/share/sinkhole/prefs.db;\n"
           "                    ':memory:' keeps nothing)\n"
           "  --seed N          seed of the random draws, for a repeatable run\n"
           "  --frames N        headless match or demonstration: stop after N frames;\n"
           "                    with --screenshot: frames before the shot\n"
           "  --screenshot FILE render the frames into a window (or offscreen with SDL_VIDEODRIVER=offscreen)\n"
           "                    and write the last one as a PNG\n"
           "  --scene NAME      window or screenshot: scene to open (default: Loading, the start-up loader)\n"
           "  --mode single|battle  with --headless: play one match in that mode; with --autoplay in the\n"
           "                    window: the mode the autopilot plays\n"
           "  --world city|pirate|scifi  headless match or --matches: play that world (default: the one chosen\n"
           "                    in the shop, which stays saved)\n"
           "  --autoplay        headless match: the autopilot steers the player's hole; in the window it\n"
           "                    plays the whole game on screen (presses Play, steers, answers the dialogs)\n"
           "  --autoplay-bonus  the autopilot takes the result's rewarded bonus, not the plain reward\n"
           "  --profile expert|newPlayer  how the autopilot plays (default expert: knows the town, steers\n"
           "                    true; newPlayer: sees only the screen, reacts late, forgets the fortress)\n"
           "  --robot-level N   headless Single match: meet the robot of level N (the saved level stays)\n"
           "  --matches N       headless: play the whole loop N times (start-up, home, upgrades, Play, match,\n"
           "                    result); --mode turns the carousel first\n"
           "  --report FILE     headless match: also write the JSON report to FILE\n"
           "  --config FILE     the game's configuration (default: $XDG_CONFIG_HOME/sinkhole/sinkhole.conf,\n"
           "                    else ~/.config/sinkhole/sinkhole.conf)\n"
           "  --set KEY=VALUE   override one configuration key (collector, remote_config, remote_config_timeout,\n"
           "                    app_open_ids, ad_app_key, attribution_app_id, attribution_dev_key, developer)\n"
           "  --quality auto|software|full  drawing quality (default auto: software on a software\n"
           "                    renderer such as llvmpipe, full on a GPU)\n"
           "An option that would do nothing in the chosen run is refused (exit code 2).\n";
}

// Each error gets its own line, and only the first carries the hint: two errors "a" and "b" give
// "sinkhole: a. Try --help." and then "sinkhole: b". Without errors the text is empty.
std::string CommandLine::ErrorText() const {
    std::string text;
    for (size_t i = 0; i < errors.size(); i++)
        text += "sinkhole: " + errors[i] + (i == 0 ? ". Try --help." : "") + "\n";
    return text;
}
