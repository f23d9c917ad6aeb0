#pragma once

// The station: tanks, pumps, shifts, parameters, fuel contracts: the forms of this area.
namespace posto {

// Puts the forms of this area in the main window's menu table; called once at start.
void instalaFormsPosto();

} // namespace posto
