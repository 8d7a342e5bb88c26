#pragma once

#include <array>
#include <string_view>

namespace palun {

// The application ids behind the launcher's buttons, in their order. Players meet only under the same id.
inline constexpr std::array<std::string_view, 4> kServerIds{"palunsim-1", "palunsim-2", "palunsim-3",
                                                            "palunsim-4"};

}  // namespace palun
