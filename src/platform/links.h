#pragma once
// Opening web links in the user's browser. Only plain http and https links with a host are opened, and never
// through a shell.

#include <string>
#include <string_view>

#include "runtime/services.h"

namespace qm::platform {

// http:// or https://, a host (a name, IPv4 or [IPv6]) and an optional port; printable ASCII only: no
// whitespace, control characters, backslashes or user names.
bool isWebLink(std::string_view url);

class SdlLinks : public rt::Links {
  public:
    bool open(const std::string& url) override;
};

}  // namespace qm::platform
