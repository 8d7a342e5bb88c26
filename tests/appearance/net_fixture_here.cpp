// The relay tests' rooms, for the tests here that play online.
#include "relay/net_fixture.cpp"  // NOLINT(bugprone-suspicious-include)
