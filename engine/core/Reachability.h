#pragma once

#include <optional>
#include <string_view>

/// Whether the device could reach the internet. Like a phone's own answer, this looks only at the device's routes and
/// sends nothing: a route out does not promise that a server answers.
namespace Engine::Reachability {

bool IsInternetReachable();

/// Makes `IsInternetReachable` answer this, to try both cases; none asks the device again.
void Override(std::optional<bool> reachable);

/// Whether a routing table in the kernel's text form (the IPv4 or the IPv6 table) holds a usable default route on a
/// device other than loopback.
bool HasDefaultRoute(std::string_view ipv4Table, std::string_view ipv6Table);

}  // namespace Engine::Reachability
