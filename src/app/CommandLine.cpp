#include "app/CommandLine.h"

#include "engine/render/RenderQuality.h"

#include <charconv>
#include <string_view>

namespace {
bool ParseInt(std::string_view text, long long& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}
} // namespace

CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine cl;
    for (int i = 1; i < argc; i++) {
        std::string_view arg = argv[i];
        if (arg.starts_with("-"))
            cl.given.insert(std::string(arg == "-h" ? "--help" : arg));
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                cl.errors.push_back(std::string(arg) + " needs a value");
                return false;
            }
            if (argv[i + 1][0] == '\0') {
                cl.errors.push_back(std::string(arg) + " needs a value, not an empty one");
                ++i;
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--demo") {
            cl.demo = true;
        } else if (arg == "--data") {
            value(cl.dataPath);
        } else if (arg == "--seed") {
            if (value(v)) {
                if (ParseInt(v, n) && n >= 0 && n <= 0xffffffffLL)
                    cl.seed = static_cast<unsigned>(n);
                else
                    cl.errors.push_back("--seed takes a whole number from 0 to 4294967295, not '" + v + "'");
            }
        } else if (arg == "--frames") {
            if (value(v)) {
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
        } else if (arg == "--matches") {
            if (value(v)) {
                if (ParseInt(v, n) && n >= 1 && n <= 10000)
                    cl.matches = static_cast<int>(n);
                else
                    cl.errors.push_back("--matches takes a whole number from 1 to 10000, not '" + v + "'");
            }
        } else if (arg == "--report") {
            value(cl.reportPath);
        } else if (arg == "--quality") {
            if (value(v)) {
                if (RenderQuality::ParseLevel(v))
                    cl.quality = v;
                else
                    cl.errors.push_back("--quality takes auto, software or full, not '" + v + "'");
            }
        } else if (arg == "--config") {
            value(cl.configPath);
        } else if (arg == "--set") {
            if (value(v))
                cl.configOverrides.push_back(v);
        } else {
            cl.errors.push_back("unknown option '" + std::string(arg) + "'");
        }
    }
    return cl;
}

std::string CommandLine::Usage() {
    return "Usage: sinkhole [options]\n"
           "  --help            show this help\n"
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
           "  --scene NAME      window or screenshot: scene to open (default: City)\n"
           "  --mode single|battle  with --headless: play one match in that mode\n"
           "  --world city|pirate|scifi  headless match or --matches: play that world (default: the one chosen\n"
           "                    in the shop, which stays saved)\n"
           "  --autoplay        headless match: the autopilot steers the player's hole\n"
           "  --autoplay-bonus  the autopilot takes the result's rewarded bonus, not the plain reward\n"
           "  --matches N       headless: play the whole loop N times (start-up, home, upgrades, Play, match,\n"
           "                    result); --mode turns the carousel first\n"
           "  --report FILE     headless match: also write the JSON report to FILE\n"
           "  --config FILE     the game's configuration (default: $XDG_CONFIG_HOME/sinkhole/sinkhole.conf,\n"
           "                    else ~/.config/sinkhole/sinkhole.conf)\n"
           "  --set KEY=VALUE   override one configuration key (collector, remote_config, remote_config_timeout,\n"
           "                    app_open_ids, ad_app_key, attribution_app_id, attribution_dev_key)\n"
           "  --quality auto|software|full  drawing quality (default auto: software on a software\n"
           "                    renderer such as llvmpipe, full on a GPU)\n"
           "An option that would do nothing in the chosen run is refused (exit code 2).\n";
}
