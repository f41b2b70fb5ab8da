#pragma once

#include "engine/platform/network/Http.h"

// The real network. All its work, name look-ups and handshakes included, happens on a thread of its own.
std::unique_ptr<HttpTransport> CreateCurlTransport();
