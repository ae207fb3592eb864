/*
 * Looks for a default route in the routing tables that the Linux kernel shows as text under
 * /proc/net. An overriding answer is returned before either file is opened. Reading and parsing
 * are separate, so `HasDefaultRoute` can be given table text from elsewhere.
 */
#include "engine/core/Reachability.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Text.h"

namespace Engine::Reachability {
namespace {

constexpr unsigned long RouteUp = 0x1;
constexpr unsigned long RouteReject = 0x200;

std::optional<bool>& Overridden() {
    static std::optional<bool> reachable;
    return reachable;
}

std::vector<std::string> Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

unsigned long Hex(const std::string& word) {
    try {
        return std::stoul(word, nullptr, 16);
    } catch (const std::exception&) {
        return 0;
    }
}

bool IsUsable(const std::string& device, unsigned long flags) {
    // A route can be up and still reject its packets, so both bits count: flags 0003 pass, 0201 do
    // not.
    return device != "lo" && (flags & RouteUp) != 0 && (flags & RouteReject) == 0;
}

// Columns: device, destination, gateway, flags, reference count, use, metric, mask, ...; the first line names them.
bool HasIpv4Default(std::string_view table) {
    for (std::string_view line : Split(table, '\n')) {
        const auto words = Words(line);
        // Also drops the empty piece that `Split` returns after the last line break.
        if (words.size() < 8 || words[0] == "Iface") continue;
        if (Hex(words[1]) == 0 && Hex(words[7]) == 0 && IsUsable(words[0], Hex(words[3]))) return true;
    }
    return false;
}

// Columns: destination, prefix length, source, source prefix length, next hop, metric, reference count, use, flags,
// device.
bool HasIpv6Default(std::string_view table) {
    for (std::string_view line : Split(table, '\n')) {
        const auto words = Words(line);
        if (words.size() < 10) continue;
        // The destination is compared as text because its 32 hexadecimal digits can overflow an
        // unsigned long, and `Hex` would turn that failure into 0, the very value sought.
        const bool anywhere = words[0].find_first_not_of('0') == std::string::npos && Hex(words[1]) == 0;
        if (anywhere && IsUsable(words[9], Hex(words[8]))) return true;
    }
    return false;
}

std::string ReadTable(const char* path) {
    std::ifstream file(path);
    std::ostringstream text;
    // A file that cannot be opened gives an empty text, which then counts as a table without
    // routes.
    text << file.rdbuf();
    return text.str();
}

}  // namespace

bool HasDefaultRoute(std::string_view ipv4Table, std::string_view ipv6Table) {
    return HasIpv4Default(ipv4Table) || HasIpv6Default(ipv6Table);
}

bool IsInternetReachable() {
    if (Overridden()) return *Overridden();
    return HasDefaultRoute(ReadTable("/proc/net/route"), ReadTable("/proc/net/ipv6_route"));
}

void Override(std::optional<bool> reachable) {
    Overridden() = reachable;
}

}  // namespace Engine::Reachability
